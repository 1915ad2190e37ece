// The one import step of every avatar model: FBX bytes in memory to an inactive, A-posed model.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/avatar/OffLoop.h"
#include "engine/import/Importer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

// Turns FBX bytes into a model root that callers own, or into null when anything fails. The public
// loaders only choose options; loadFbx wraps them in a context of its own, starts runImport
// detached and waits in awaitImport. The two coroutines meet only in that shared context: success
// sets CustomData, failure cancels the context's token, and either one ends the wait. The root has
// to be built, deactivated and posed before CustomData is set, because the waiter moves it out as
// soon as it wakes.
AssetLoaderOptions AvatarManager::initAssetLoaderOptions(QByteArray textureBytes, QString textureExtension,
                                                         AlphaMaterialMode alphaMaterialMode) const
{
    auto textures = std::make_shared<VrcTextureMapper>();
    textures->Init(std::move(textureBytes), std::move(textureExtension));
    return initAssetLoaderOptions(std::move(textures), alphaMaterialMode);
}

AssetLoaderOptions AvatarManager::initAssetLoaderOptions(std::shared_ptr<const TextureMapper> textures,
                                                         AlphaMaterialMode alphaMaterialMode) const
{
    AssetLoaderOptions options;
    // Each import gets the manager's mappers here, while loadFBX_byte_noAsset bypasses this method
    // and so goes without them.
    options.materialMappers = m_MaterialMappers;
    options.textureMapper = std::move(textures);
    options.alphaMaterialMode = alphaMaterialMode;
    options.enforceTPose = true;
    return options;
}

// The context is shared by the detached import and the waiter, so it lives until both have let go
// of it. Each call needs its own cancellation source, since a failure cancels the one it was
// given.
std::shared_ptr<AssetLoaderContext> AvatarManager::startImport(QByteArray bytes, QString fileName,
                                                               AssetLoaderOptions options,
                                                               std::shared_ptr<CancellationTokenSource> cancellation)
{
    auto context = std::make_shared<AssetLoaderContext>();
    context->bytes = std::move(bytes);
    context->fileName = std::move(fileName);
    context->options = std::move(options);
    context->cancellation = std::move(cancellation);
    engine::forget(runImport(context));
    return context;
}

QCoro::Task<> AvatarManager::runImport(std::shared_ptr<AssetLoaderContext> context)
{
    // The coroutine keeps its own reference to the flag, because the manager may be destroyed
    // during the awaits below and m_Alive could then no longer be read.
    const std::shared_ptr<bool> alive = m_Alive;
    try {
        // The supplied picture decodes beside the import instead of on the loop when the
        // materials are made.
        auto decoding = offLoop([textures = context->options.textureMapper] {
            if (textures)
                textures->decode();
            return true;
        });
        const engine::Model model = co_await engine::importModel(context->bytes, engine::ModelFormat::Fbx);
        // Waiting for the picture before buildModel means that the materials find it decoded.
        co_await std::move(decoding);
        // Nothing of the manager may be touched after the awaits until this check has passed.
        if (!*alive)
            co_return;
        context->RootGameObject = buildModel(model, context->options);
        OnAvatarLoad(*context);
        OnAvatarMaterialLoad(*context);
    } catch (...) {
        if (*alive)
            OnLoadAvatarError(*context, std::current_exception());
    }
}

QCoro::Task<std::unique_ptr<engine::Node>> AvatarManager::awaitImport(std::shared_ptr<AssetLoaderContext> context)
{
    // Both outcomes must end this wait: a failed import never sets CustomData, so without the
    // token its caller would wait for ever.
    co_await app.loop().until([context] { return context->CustomData || context->cancellation->cancelled; });
    // The cause is not rethrown here; OnLoadAvatarError has already logged it and kept it in the
    // context. CustomData is what decides, so a finished import counts even if its token is
    // cancelled too.
    if (!context->CustomData)
        throw OperationCanceledException();
    // Moving the root out empties the context, so a context can be awaited for its model only
    // once.
    co_return std::move(context->RootGameObject);
}

void AvatarManager::OnAvatarLoad(AssetLoaderContext& context)
{
    engine::Node& root = *context.RootGameObject;
    root.setActive(false);
    // An Animator already on the root is reused, so that the model does not end up with two.
    Animator* animator = root.get<Animator>();
    if (!animator)
        animator = &root.add<Animator>();
    animator->applyRootMotion = true;
    animator->setController(mAposeAnimationController);
}

// This is the success signal awaitImport polls for, hence the last step of runImport.
void AvatarManager::OnAvatarMaterialLoad(AssetLoaderContext& context)
{
    context.CustomData = true;
}

void AvatarManager::OnLoadAvatarError(AssetLoaderContext& context, std::exception_ptr error)
{
    AppLogger::LogException(LogLevel::CRITICAL, error);
    context.error = error;
    // Only this import's wait ends: another import running beside it goes on.
    context.cancellation->Cancel();
}

// Every exception ends here as a log line and a null root, so callers test the pointer instead of
// catching. Without options, default ones are used.
QCoro::Task<std::unique_ptr<engine::Node>> AvatarManager::loadFbx(QByteArray fbxData,
                                                                  std::optional<AssetLoaderOptions> options)
{
    try {
        auto context = startImport(std::move(fbxData), {}, options.value_or(AssetLoaderOptions{}),
                                   std::make_shared<CancellationTokenSource>());
        co_return co_await awaitImport(std::move(context));
    } catch (...) {
        AppLogger::Log(QStringLiteral("Load FBX Fail : ") + AppLogger::describe(std::current_exception()));
    }
    co_return std::unique_ptr<engine::Node>();
}

// Not a coroutine itself: the options are built during the call and loadFbx's task is handed on.
QCoro::Task<std::unique_ptr<engine::Node>> AvatarManager::loadFBX_byte(QByteArray fbxData, QByteArray textureBytes,
                                                                       QString textureExtension,
                                                                       AlphaMaterialMode alphaMaterialMode)
{
    return loadFbx(std::move(fbxData),
                   initAssetLoaderOptions(std::move(textureBytes), std::move(textureExtension), alphaMaterialMode));
}

QCoro::Task<std::unique_ptr<engine::Node>> AvatarManager::loadFBX_byte(QByteArray fbxData,
                                                                       std::shared_ptr<const TextureMapper> textures,
                                                                       AlphaMaterialMode alphaMaterialMode)
{
    return loadFbx(std::move(fbxData), initAssetLoaderOptions(std::move(textures), alphaMaterialMode));
}

// Suits models whose materials are set afterwards, as importHair does through dressHair.
QCoro::Task<std::unique_ptr<engine::Node>> AvatarManager::loadFBX_byte_noAsset(QByteArray fbxData)
{
    return loadFbx(std::move(fbxData), std::nullopt);
}
