// The manager's construction and the loading of scanned avatars from their scan files.
#include "app/avatar/AvatarManager.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/store/UserDataSO.h"
#include "engine/animation/Playback.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

const QString AvatarManager::GENERATED_HAIR_NAME = QStringLiteral("generated");

namespace {
// How far the arms hang below the T-pose in the pose that imported avatars are held in.
constexpr float AposeArmDegrees = 45;

void placeHolder(engine::Node* holder, QVector3D worldPosition)
{
    // A holder that is not in the scene is skipped here, but loadAvatar uses the avatar cache
    // holder without a test, so that one must exist.
    if (holder)
        holder->setWorldPosition(worldPosition);
}

QString statusDetail(vrc::StatusCode status, const QString& error)
{
    // Used for a fresh failure and for a remembered one, so both report the same text.
    return QStringLiteral("%1 - %2").arg(vrc::statusName(status), error);
}

/// Whether a renderer's material takes the body picture: it has a "Texture" property.
bool takesTexture(const engine::SkinnedMeshRenderer& r)
{
    // Only the first material is looked at; an empty list or a null entry counts as no.
    return !r.materials().empty() && r.materials().front() && r.materials().front()->has(engine::prop::Texture);
}
} // namespace

AvatarManager::AvatarManager(QuibixApp& app, QStringList contentDirs)
    : AbstractAppManager(app), mLoadAvatarCancellationTokenSource(std::make_shared<CancellationTokenSource>()),
      m_ContentDirs(std::move(contentDirs))
{
    m_AvatarCacheParent = holder(QStringLiteral("Avatar/AvatarCache"));
    m_MetaAvatarCacheParent = holder(QStringLiteral("Avatar/MetaAvatarCache"));
    m_HairCacheParent = holder(QStringLiteral("Avatar/HairCache"));
    m_OutfitCacheParent = holder(QStringLiteral("Avatar/OutfitCache"));
    placeHolder(m_AvatarCacheParent, {300, 0, 0});
    placeHolder(m_MetaAvatarCacheParent, {200, 0, 0});
    placeHolder(m_HairCacheParent, {200, 0, 0});
    placeHolder(m_OutfitCacheParent, {200, 0, 0});
    m_MainPanelAvatarParent = holder(QStringLiteral("Avatar/MainMenuAvatar"));
    if (engine::Node* camera = holder(QStringLiteral("Avatar/ThumbnailCamera")))
        m_ThumbnailCamera = camera->get<engine::Camera>();
    // Has to happen before the first GetContents, which takes no key of its own.
    vrc::OfflineClient::SetApiKey(app.settings().scanApiKey);
    // This controller and the next hold the same pose, arms 45 degrees down, and differ only by
    // name.
    mAposeAnimationController =
        AnimationController::armsLowered(QStringLiteral("Avatars/AposeController"), AposeArmDegrees);
    // The home stage holds this pose until its dance (homeDance) is read and plays.
    mBBoyAnimationController =
        AnimationController::armsLowered(QStringLiteral("Avatars/bboy_hip_hop_move"), AposeArmDegrees);
    m_MaterialMappers.push_back(std::make_shared<AvatarUrpMaterialMapper>());
}

AvatarManager::~AvatarManager()
{
    *m_Alive = false;
}

engine::Node* AvatarManager::holder(const QString& path)
{
    return app.FindChild(path);
}

// Takes one of the manager's busy flags, named by a member pointer so that one function can serve
// several. The id is passed by value because the coroutine may outlive the caller's string. On
// return the flag is set and the caller must clear it.
QCoro::Task<> AvatarManager::waitForTurn(bool AvatarManager::* busy, QString memberId)
{
    // The loop resumes every waiter whose test passed in a frame, so a waiter tests the flag
    // again on waking: the first one takes it and the others wait on.
    while (this->*busy) {
        co_await app.loop().until([this, busy] { return !(this->*busy); });
        // Throws before the flag is taken, so a cancelled waiter has nothing to release.
        requireMember(memberId);
    }
    // Nothing is awaited between the last test and this line, so no other coroutine on the loop
    // can take the flag in between.
    this->*busy = true;
}

// Called after waits, during which the user may have logged out or changed: work begun for one
// member must not go on for another.
void AvatarManager::requireMember(const QString& memberId) const
{
    if (app.UserData().memberId != memberId)
        throw engine::TaskCancelled();
}

QCoro::Task<AvatarRoot*> AvatarManager::LoadAvatar(std::shared_ptr<IAvatarVrcData> data)
{
    // Taken before the first wait, so that later checks compare with the member who asked.
    const QString memberId = app.UserData().memberId;
    co_await waitForTurn(&AvatarManager::m_IsLoadingAvatar, memberId);
    // Clears the flag on return and on an exception; a flag left set would keep later loads
    // waiting forever. It is made only once the turn is won, so a cancelled wait cannot clear the
    // flag of the load that is running.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{m_IsLoadingAvatar};
    if (!data->FileDownloaded() || data->IsFileNeedDownload()) {
        AppLogger::Log(QStringLiteral("VRC模型下載"));
        co_await data->DownloadFile();
        requireMember(memberId);
    }
    // Awaited here instead of handing the task on, so that the flag stays set until the import has
    // ended.
    co_return co_await loadAvatar(std::move(data));
}

QCoro::Task<AvatarRoot*> AvatarManager::loadAvatar(std::shared_ptr<IAvatarVrcData> avatarData)
{
    const QString id = avatarData->AvatarId();
    // Callers asking for the same id share this one avatar; it is not a copy.
    if (AvatarRoot* cached = DAvatarCache.value(id))
        co_return cached;
    // A file that the client has refused once fails again at once with the same status, without
    // being read.
    if (const auto failed = DAvatarErrorCache.find(id); failed != DAvatarErrorCache.end()) {
        const VrcFileException e(id, statusDetail(failed->first, failed->second));
        AppLogger::LogException(LogLevel::CRITICAL, std::make_exception_ptr(e));
        throw e;
    }
    // Unless the file is cached, it must be here after its download (a download may report
    // success and leave nothing).
    const QString path = avatarData->FilePath();
    // This failure is not remembered, so a later call can succeed once the file is there.
    if (!avatarData->FileDownloaded())
        throw VrcFileException(id, QStringLiteral("File not exist: ") + path);
    co_await app.loop().nextFrame();
    // Copied out first: the lambda captures these values, so the worker thread never touches
    // avatarData.
    const QString vrcId = avatarData->VrcId(), password = avatarData->VrcPassword(),
                  relationId = avatarData->RelationId();
    // The decoding runs on a pool thread, and the coroutine goes on only when it is done, so the
    // scene work below stays out of the worker.
    const vrc::Response response = co_await QtConcurrent::run(
        [=] { return vrc::OfflineClient::GetContents(vrcId, password, path, vrc::AvatarType::Original, relationId); });
    if (response.Status != vrc::StatusCode::OK && response.Status != vrc::StatusCode::Completed) {
        // Only a bad status is remembered. The missing file above and the missing contents below
        // are looked at anew on each call.
        DAvatarErrorCache.insert(id, {response.Status, response.Error});
        const VrcFileException e(id, statusDetail(response.Status, response.Error));
        AppLogger::LogException(LogLevel::CRITICAL, std::make_exception_ptr(e));
        throw e;
    }
    // A good status does not promise contents, and the lines below dereference both DataInfo and
    // BodyTexture.
    if (!response.DataInfo || response.DataInfo->FbxData.isEmpty() || !response.DataInfo->BodyTexture)
        throw VrcFileException(id, QStringLiteral("Can't get FbxData and BodyTexture"));
    // A reference into response, which lives in the coroutine's frame and so outlasts the waits
    // below.
    const vrc::TextureInfo& bodyTexture = *response.DataInfo->BodyTexture;

    AssetLoaderOptions options;
    options.materialMappers.push_back(std::make_shared<VrcUrpMaterialMapper>());
    auto textures = std::make_shared<VrcTextureMapper>();
    // The mapper must hold the picture before the import starts; the same object is asked for the
    // decoded texture afterwards.
    textures->Init(bodyTexture.Data, bodyTexture.Ext);
    options.textureMapper = textures;
    // A new source for each import, so that cancelling an earlier one does not reach this one.
    // Loads through LoadAvatar take turns, so none of them replaces it while another is importing.
    mLoadAvatarCancellationTokenSource = std::make_shared<CancellationTokenSource>();
    auto context = startImport(response.DataInfo->FbxData, QStringLiteral("output"), std::move(options),
                               mLoadAvatarCancellationTokenSource);
    // Nothing has been put into the scene or the avatar cache yet, so an import that throws leaves
    // both as they were.
    std::unique_ptr<engine::Node> model = co_await awaitImport(std::move(context));

    // The outer node carries the id and the AvatarRoot, and the model hangs below it. Placing and
    // turning the outer node leaves the model's own transform alone.
    auto rootNode = std::make_unique<engine::Node>(id);
    engine::Node& modelRoot = rootNode->addChild(std::move(model));
    auto& root = rootNode->add<AvatarRoot>();
    root.avatarData = avatarData;
    root.avatar = &modelRoot;
    // The picture that the import decoded, not a second decoding of it.
    if (const engine::TexturePtr texture = textures->picture()) {
        for (auto* r : modelRoot.getInChildren<engine::SkinnedMeshRenderer>(true))
            if (takesTexture(*r))
                r->ownMaterial().set(engine::prop::Texture, texture);
    }
    rootNode->setLocalPosition({0, 0, 0});
    rootNode->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180));
    // Switched off before it joins the scene, so it does not show up in the cache holder; whoever
    // uses the avatar has to activate it.
    rootNode->setActive(false);
    // The holder now owns the node, and DAvatarCache keeps only a plain pointer into it. Whoever
    // removes the node must drop the entry too, or the next load returns a dangling pointer.
    engine::Node& placed = m_AvatarCacheParent->addChild(std::move(rootNode));
    AvatarRoot* cached = placed.get<AvatarRoot>();
    DAvatarCache.insert(id, cached);
    // The entry is already in place, so if the task ends during this wait the next call still
    // finds the avatar.
    co_await app.loop().nextFrame();
    co_return cached;
}
