/*
 * Turns catalogue records into models and motions for the stage. A character's file is downloaded
 * when the cache needs it, imported once into m_Models under its path, and instantiated anew at
 * each call; motions are left to the StickerContent.
 */
#include "screens/shoot/stage/StageContent.h"

#include "app/files/FileManager.h"
#include "app/records/StageCatalogue.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "screens/sticker/stage/StickerContent.h"

#include <stdexcept>

namespace {
const QString CharacterFolder = QStringLiteral("Character");
const QString MotionFolder = QStringLiteral("cast/motions/");
} // namespace

StageContent::StageContent(QStringList contentDirs)
    : m_Motions(std::make_unique<StickerContent>(std::move(contentDirs)))
{}

// Defined here because the header only declares StickerContent, and unique_ptr needs the complete
// type to delete it.
StageContent::~StageContent() = default;

QCoro::Task<std::unique_ptr<engine::Node>> StageContent::SpawnCharacter(CharacterData data)
{
    if (data.modelUrl.isEmpty())
        throw std::runtime_error("the character " + data.id.toStdString() + " has no model");
    // This path is both the place on disk and the key in m_Models, so the removal after a download
    // must use the same string.
    const QString path = FileManager::RootFolder() + QLatin1Char('/') + CharacterFolder + QLatin1Char('/') +
                         FileManager::CheckName(data.id) + QStringLiteral(".glb");
    if (FileManager::IsFileNeedDownload(path, data.updatedTime)) {
        co_await FileManager::DownloadFile(data.modelUrl, path, data.updatedTime);
        m_Models.remove(path); // a newer file replaces the one read before
    }
    auto it = m_Models.find(path);
    if (it == m_Models.end())
        it = m_Models.insert(path, engine::importModelFile(path));
    co_return engine::instantiate(*it);
}

std::shared_ptr<const engine::HumanoidMotion> StageContent::Motion(const AnimationData& data)
{
    return m_Motions->motion(MotionFolder + data.bundleId, {});
}
