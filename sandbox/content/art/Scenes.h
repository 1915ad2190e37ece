#pragma once
// The shooting stage's backgrounds, painted in the look's palette: a sky, a park, a room and a
// stage, each at any size, upright or wide.
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace art {

/// A four-pointed sparkle of radius `r` at `c`, as the look strews them over stages and scenes.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour);
/// The names of the scenes, "sky", "park", "room", "stage".
QStringList sceneNames();
/// The scene `name` painted at `size`; throws for a name not in `sceneNames()`.
QImage paintScene(const QString& name, QSize size);

} // namespace art
