// The home screen's dancing avatar, the scan QR code and the scan-platform account.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/avatar/AvatarManager.h"
#include "app/net/ApiCallback.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "engine/animation/Playback.h"
#include "engine/import/Importer.h"

#include <QDir>
#include <QFile>

namespace {
// Places one avatar on the home stage and makes it dance, produces the scan QR code, opens scan
// accounts and trims the cache of scanned avatars. A change of avatar loads the model first, then
// clears the stage, places the new node and starts a player on its rig. The motion is read from
// this path below a content folder and kept for later avatars. The stage node and its player
// belong together, so both are dropped in ClearMainMenuAvatar, the player first.
const QString HomeDanceFile = QStringLiteral("cast/motions/bboy_hip_hop_move.glb");
}

// Switches the parent, not the avatar, so the avatar's own active state is kept while the panel is
// off.
void AvatarManager::setEnableMainPanelAvatar(bool value)
{
    if (m_MainPanelAvatarParent)
        m_MainPanelAvatarParent->setActive(value);
}

QCoro::Task<> AvatarManager::ChangeMainMenuAvatar(std::shared_ptr<AvatarData> data)
{
    // The old avatar is hidden at once but stays in place until the new model has arrived.
    if (m_MainMenuAvatarGO)
        m_MainMenuAvatarGO->setActive(false);
    ModelRef model = co_await data->LoadModel(true);
    // The stage takes ownership of the node below, so a model that comes without an owned node is
    // refused.
    if (!model.owned) {
        AppLogger::LogError(QStringLiteral("ChangeMainMenuAvatar load model is null"), false);
        co_return;
    }
    // Clearing after the await also removes an avatar that another call placed while this one was
    // loading.
    ClearMainMenuAvatar();
    engine::Node& placed = m_MainPanelAvatarParent->addChild(std::move(model.owned));
    placed.setLocalPosition({0, 0, 0});
    placed.setLocalRotation({});
    const auto animators = placed.getInChildren<Animator>(true);
    if (!animators.empty())
        animators.front()->setController(mBBoyAnimationController);
    placed.setActive(true);
    m_MainMenuAvatarGO = &placed;
    startDancing(placed);
}

// Folders are tried in order and the first one holding the file decides: if two folders have it,
// the second is not read, even when the first file has no clips. In that case the result is null
// and the next call searches again.
std::shared_ptr<const engine::HumanoidMotion> AvatarManager::homeDance()
{
    if (m_HomeDance)
        return m_HomeDance;
    for (const QString& dir : m_ContentDirs) {
        const QString path = QDir(dir).filePath(HomeDanceFile);
        if (!QFile::exists(path))
            continue;
        const engine::Model motion = engine::importModelFile(path);
        if (!motion->clips.empty())
            m_HomeDance = std::make_shared<const engine::HumanoidMotion>(
                engine::HumanoidMotion::fromClip(motion, motion->clips.front()));
        break;
    }
    return m_HomeDance;
}

void AvatarManager::startDancing(engine::Node& avatar)
{
    // The previous player goes before anything can fail, so it cannot go on with an avatar that is
    // no longer shown.
    m_MainMenuDancer.reset();
    try {
        // Inside the try because reading the motion file can throw as well; a missing dance just
        // leaves the avatar undriven.
        std::shared_ptr<const engine::HumanoidMotion> dance = homeDance();
        if (!dance)
            return;
        m_MainMenuDancer = std::make_unique<engine::MotionPlayer>(engine::Rig::of(avatar));
        m_MainMenuDancer->play(std::move(dance));
        m_MainMenuDancer->drive(app.loop());
    } catch (const std::exception& e) {
        // A model that is no humanoid, or a damaged motion, keeps its still pose.
        AppLogger::LogWarning(QStringLiteral("the home dance does not play: %1").arg(QString::fromUtf8(e.what())));
        // Drops a player that was created before play or drive threw.
        m_MainMenuDancer.reset();
    }
}

// The player was built on this avatar's rig, so it has to go before the node is detached. Calling
// this with an empty stage does nothing.
void AvatarManager::ClearMainMenuAvatar()
{
    m_MainMenuDancer.reset();
    if (m_MainMenuAvatarGO)
        m_MainMenuAvatarGO->detach();
    m_MainMenuAvatarGO = nullptr;
}

QCoro::Task<QImage> AvatarManager::GenerateScanQRCode()
{
    UserDataSO& user = app.UserData();
    if (!user.IsVrcDataValid())
        co_await user.UpdateVrcData();
    co_await user.UpdateAvatars(true, std::make_shared<BaseApiCallback>());
    std::vector<std::shared_ptr<VrcAvatarData>> scanSlots = user.VrcAvatars();
    std::shared_ptr<VrcAvatarData> slot;
    // Only the last slot is considered for reuse: while its status has not passed NotScaned, its
    // existing code is shown again instead of adding another slot.
    if (!scanSlots.empty() && scanSlots.back()->status <= AvatarStatus::NotScaned) {
        slot = scanSlots.back();
    } else {
        const vrc::Response r = vrc::OfflineClient::CreateQRCodeString(user.vrcId);
        slot = co_await user.AddAvatar(false, r.RelationId, r.OfflineQrCode);
        // scanSlots is a copy taken before the slot was added, so it is read again for the count
        // below.
        scanSlots = user.VrcAvatars();
    }
    const int n = int(scanSlots.size());
    // The colour cycles through 0, 1 and 2 with the number of slots: one slot gives 0, two give 1,
    // three give 2, and four give (4 - 1) % 3 = 0 again.
    const int colorType = n <= 1 ? 0 : (n - 1) % 3;
    co_return Utility::GenerateQRCodeTexture(slot->qrCodeString, mQrCodeSize, colorType);
}

// Both platform calls run synchronously, so the caller is held until they return. The response
// handed back is the QR code call's, not the account call's; an exception is logged and becomes
// nullopt.
std::optional<vrc::Response> AvatarManager::CreateVrcId(const QString& email, const QString& password)
{
    const QString memberId = app.UserData().memberId;
    try {
        AppLogger::Log(QStringLiteral("[VRC] CreateVrcId start memberId:%1, email:%2").arg(memberId, email), true);
        const vrc::Response account = vrc::OfflineClient::CreateVrcId(email, password);
        AppLogger::Log(QStringLiteral("[VRC] CreateVrcId end memberId:%1, email:%2").arg(memberId, email), true);
        if (account.Status != vrc::StatusCode::OK)
            AppLogger::LogError(QStringLiteral("[VRC] CreateVrcId Error memberId:%1, email:%2, status:%3, error:%4")
                                    .arg(memberId, email, vrc::statusName(account.Status), account.Error),
                                true);
        return vrc::OfflineClient::CreateQRCodeString(account.VrcId);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception(), {{QStringLiteral("vrcEmail"), email}});
    }
    return std::nullopt;
}

void AvatarManager::ClearAvatar(const QString& actAvatarID)
{
    // keys() returns a separate list, so entries can be taken out of the hash during the loop. If
    // the given id is not cached, the whole cache is emptied.
    for (const QString& id : DAvatarCache.keys()) {
        if (id == actAvatarID)
            continue;
        // Taking the entry out first leaves no pointer to the detached avatar in the cache.
        DAvatarCache.take(id)->node().detach();
    }
}
