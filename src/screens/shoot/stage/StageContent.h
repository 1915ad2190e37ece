#pragma once
// What the shooting stage stands and plays: catalogue characters, downloaded from their model
// address into the file cache and read once per file, and the motions shipped with the app.
#include "engine/animation/Retarget.h"
#include "engine/import/ModelData.h"

#include <QCoroTask>
#include <QHash>
#include <QStringList>

#include <memory>

class CharacterData;
class AnimationData;
class StickerContent;
namespace engine {
class Node;
}

class StageContent {
public:
    /// `contentDirs` hold the motions (cast/motions/).
    explicit StageContent(QStringList contentDirs);
    ~StageContent();

    /// A fresh instance of the character's model. Fails when it has no model address or the
    /// file cannot be fetched or read.
    QCoro::Task<std::unique_ptr<engine::Node>> SpawnCharacter(CharacterData data);
    /// The motion of `data`, read once. Fails when the app holds no motion of its bundle id.
    std::shared_ptr<const engine::HumanoidMotion> Motion(const AnimationData& data);

private:
    std::unique_ptr<StickerContent> m_Motions;
    QHash<QString, engine::Model> m_Models;
};
