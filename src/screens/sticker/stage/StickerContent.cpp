#include "screens/sticker/stage/StickerContent.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
/// Keys come from catalogue records: a key names a file below a content folder, nothing else.
bool safeKey(const QString& key)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_\\-]+(/[A-Za-z0-9_\\-]+)*(\\.[a-z]+)?$"));
    return shape.match(key).hasMatch();
}
} // namespace

QString StickerContent::find(const QString& relative) const
{
    if (!safeKey(relative))
        return {};
    for (const QString& dir : m_dirs) {
        const QString path = QDir(dir).filePath(relative);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

bool StickerContent::hasTemplate(const QString& bundleId) const
{
    return !find(QStringLiteral("stickers/templates/") + bundleId + QStringLiteral(".json")).isEmpty();
}
