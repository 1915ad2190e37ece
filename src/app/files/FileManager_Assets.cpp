// Motions, characters and sticker templates from the asset system, held in memory so that the
// stages reuse what they showed before. Each cache is bounded by emptying it whole once it holds
// more than its limit; a load answers nothing rather than failing.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "app/records/StageCatalogue.h"
#include "app/records/StickerTemplate.h"
#include "engine/loop/FrameLoop.h"

#include <QDir>
#include <QFileInfo>

#include <ranges>

namespace {
// Beyond these counts a load empties the cache first: they bound the memory the stages keep.
constexpr qsizetype MaxAnimations = 9;
constexpr qsizetype MaxCharacters = 10;
constexpr qsizetype MaxStickerTemplates = 32;

/// Hands every cached asset back to the asset system and empties the cache.
template <typename Table>
void releaseAll(Table& table, engine::AssetSystem* assets, QString (*assetKey)(const QString&))
{
    if (assets)
        for (const QString& key : table.keys())
            assets->release(assetKey(key));
    table.clear();
}

/// Past `limit` a motion or character load empties its cache and lets a frame pass, and then
/// loads without a lookup; below it, it answers what the cache holds (nothing on a miss).
template <typename Value>
QCoro::Task<Value> heldOrMakeRoom(const QHash<QString, Value>* table, QString key, qsizetype limit, void (*release)(),
                                  engine::FrameLoop* loop)
{
    if (table->size() <= limit)
        co_return table->value(key);
    release();
    co_await loop->nextFrame();
    co_return Value();
}

/// Stores a loaded asset under `key` when there is one, and answers it.
template <typename Value> Value keep(QHash<QString, Value>& table, const QString& key, Value loaded)
{
    if (loaded)
        table.insert(key, loaded);
    return loaded;
}

/// A failed load is reported and answers nothing; a shutdown that cancels the wait is no failure.
void logAssetFailure(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, e);
    }
}
} // namespace

engine::AssetCatalogue FileManager::PackagedAssets(const QStringList& contentDirs)
{
    engine::AssetCatalogue catalogue;
    for (const QString& dir : std::views::reverse(contentDirs)) {
        catalogue.addCast(dir + QStringLiteral("/cast"));
        const QDir templates(dir + QStringLiteral("/stickers/templates"));
        for (const QString& name : templates.entryList({QStringLiteral("*.json")}, QDir::Files))
            catalogue.add(GetStickerAddressablePath(QFileInfo(name).completeBaseName()),
                          {templates.filePath(name), {}, 0});
    }
    return catalogue;
}

void FileManager::SetAssetSystem(std::unique_ptr<engine::AssetSystem> assets)
{
    ReleaseAnimationControllers();
    ReleaseCharacterObject();
    ReleaseStickerDataSO();
    state().assets = std::move(assets);
}

engine::AssetSystem& FileManager::assets()
{
    if (!state().assets)
        throw InvalidFileOperation("the app has no asset system");
    return *state().assets;
}

const QHash<QString, engine::MotionPtr>& FileManager::animationTemps()
{
    return state().animations;
}

const QHash<QString, engine::Model>& FileManager::characterTemps()
{
    return state().characters;
}

const QHash<QString, std::shared_ptr<const StickerTemplate>>& FileManager::stickerDataTemps()
{
    return state().stickerTemplates;
}

void FileManager::ReleaseAnimationControllers()
{
    releaseAll(state().animations, state().assets.get(), &GetAnimationAddressablePath);
}

void FileManager::ReleaseCharacterObject()
{
    releaseAll(state().characters, state().assets.get(), &GetCharacterAddressablePath);
}

void FileManager::ReleaseStickerDataSO()
{
    releaseAll(state().stickerTemplates, state().assets.get(), &GetStickerAddressablePath);
}

QCoro::Task<engine::MotionPtr> FileManager::LoadAnimation(AnimationData data)
{
    try {
        if (auto held = co_await heldOrMakeRoom(&state().animations, data.bundleId, MaxAnimations,
                                                &ReleaseAnimationControllers, &controller().loop()))
            co_return held;
        engine::MotionPtr motion = co_await assets().loadMotion(GetAnimationAddressablePath(data.bundleId));
        co_return keep(state().animations, data.bundleId, std::move(motion));
    } catch (...) {
        logAssetFailure(std::current_exception());
    }
    co_return engine::MotionPtr();
}

QCoro::Task<engine::Model> FileManager::LoadCharacter(CharacterData data)
{
    try {
        if (auto held = co_await heldOrMakeRoom(&state().characters, data.bundleId, MaxCharacters,
                                                &ReleaseCharacterObject, &controller().loop()))
            co_return held;
        engine::Model model = co_await assets().loadModel(GetCharacterAddressablePath(data.bundleId));
        co_return keep(state().characters, data.bundleId, std::move(model));
    } catch (...) {
        logAssetFailure(std::current_exception());
    }
    co_return engine::Model();
}

QCoro::Task<std::shared_ptr<const StickerTemplate>> FileManager::LoadStickerDataSO(StickerData data)
{
    const QString key = data.GetBundleId(true);
    try {
        if (auto held = state().stickerTemplates.value(key))
            co_return held;
        if (state().stickerTemplates.size() > MaxStickerTemplates)
            ReleaseStickerDataSO();
        const QByteArray bytes = co_await assets().loadBytes(GetStickerAddressablePath(key));
        co_return keep(state().stickerTemplates, key,
                       std::make_shared<const StickerTemplate>(parseStickerTemplate(bytes, key)));
    } catch (...) {
        logAssetFailure(std::current_exception());
    }
    co_return std::shared_ptr<const StickerTemplate>();
}
