#pragma once
// The shooting stage's backgrounds, painted in the look's palette: a sky, a park, a room and a
// stage, each at any size, upright or wide.
#include <QImage>
#include <QStringList>

namespace art {

/// The names of the scenes, "sky", "park", "room", "stage".
QStringList sceneNames();
/// The scene `name` painted at `size`; throws for a name not in `sceneNames()`.
QImage paintScene(const QString& name, QSize size);

} // namespace art
