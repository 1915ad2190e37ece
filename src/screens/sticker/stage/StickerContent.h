#pragma once
// Where the sticker stage reads its content: sticker templates by bundle and the motions and the
// default preview character that they name, searched in a list of content folders.
#include "engine/animation/Retarget.h"
#include "screens/sticker/stage/StickerTemplate.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

class StickerContent {
public:
    explicit StickerContent(QStringList dirs) : m_dirs(std::move(dirs)) {}

    /// The template of `bundleId`, or nothing when no folder holds it. A malformed file throws.
    std::optional<StickerTemplate> loadTemplate(const QString& bundleId) const;
    /// Whether the template of `bundleId` is on the device.
    bool hasTemplate(const QString& bundleId) const;
    /// The humanoid motion of content key `key` ("cast/motions/wave"), read once.
    std::shared_ptr<const engine::HumanoidMotion> motion(const QString& key, const QString& clip);
    /// A fresh instance of the character that stands in for nobody.
    std::unique_ptr<engine::Node> defaultCharacter();

private:
    QString find(const QString& relative) const;
    engine::Model model(const QString& relative);

    QStringList m_dirs;
    QHash<QString, engine::Model> m_models;
    QHash<QString, std::shared_ptr<const engine::HumanoidMotion>> m_motions;
};
