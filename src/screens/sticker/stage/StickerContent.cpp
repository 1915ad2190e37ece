#include "screens/sticker/stage/StickerContent.h"

#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {
// The character that shows a slot nobody fills.
const QString DefaultCharacter = QStringLiteral("cast/characters/mia_maple.glb");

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

std::optional<StickerTemplate> StickerContent::loadTemplate(const QString& bundleId) const
{
    const QString path = find(QStringLiteral("stickers/templates/") + bundleId + QStringLiteral(".json"));
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseStickerTemplate(f.readAll(), bundleId);
}

engine::Model StickerContent::model(const QString& relative)
{
    if (auto it = m_models.find(relative); it != m_models.end())
        return *it;
    const QString path = find(relative);
    if (path.isEmpty())
        throw std::runtime_error("no content " + relative.toStdString());
    engine::Model m = engine::importModelFile(path);
    m_models.insert(relative, m);
    return m;
}

std::shared_ptr<const engine::HumanoidMotion> StickerContent::motion(const QString& key, const QString& clip)
{
    const QString id = key + QLatin1Char('#') + clip;
    if (auto it = m_motions.find(id); it != m_motions.end())
        return *it;
    const engine::Model m = model(key + QStringLiteral(".glb"));
    if (m->clips.empty())
        throw std::runtime_error("the motion " + key.toStdString() + " holds no clip");
    auto chosen = std::find_if(m->clips.begin(), m->clips.end(),
                               [&](const engine::ClipData& c) { return !clip.isEmpty() && c.name == clip; });
    auto motion = std::make_shared<const engine::HumanoidMotion>(
        engine::HumanoidMotion::fromClip(m, chosen != m->clips.end() ? *chosen : m->clips.front()));
    m_motions.insert(id, motion);
    return motion;
}

std::unique_ptr<engine::Node> StickerContent::defaultCharacter()
{
    return engine::instantiate(model(DefaultCharacter));
}
