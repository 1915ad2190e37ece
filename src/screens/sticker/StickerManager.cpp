// The stage itself: showing and emptying it, the preview, building a sticker from its template
// and filling its standing with avatars.
#include "screens/sticker/StickerManager.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/avatar/AvatarParts.h"
#include "app/avatar/ModelImport.h"
#include "app/files/FileManager.h"
#include "app/net/API_Friends.h"
#include "app/records/Avatars.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/Social.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelInstance.h"
#include "screens/sticker/stage/StickerContent.h"

#include <QDebug>

namespace {
constexpr QSize PreviewSize{512, 512};

// Cancelling only sets a flag, so a build has to ask for it after each wait that could have let a
// newer request in. A null token means the build can't be cancelled.
void throwIfCancelled(const std::shared_ptr<CancellationTokenSource>& token)
{
    if (token && token->cancelled)
        throw OperationCanceledException();
}

// Searches a list of pointers to some concrete avatar type and returns the first match as the
// common interface. The caller supplies idOf because some records are matched by their id field
// and others by AvatarId().
template <typename List, typename Id> std::shared_ptr<IAvatarData> byId(const List& list, const QString& id, Id idOf)
{
    for (const auto& a : list)
        if (idOf(a) == id)
            return a;
    return nullptr;
}
} // namespace

// mParent is declared before m_Stage, so it is set when the stage is built on it; the "ARSticker"
// node must therefore exist already. No graphics context is made here, as ensureGpu does that on
// first use.
StickerManager::StickerManager(QuibixApp& app, QStringList contentDirs)
    : AbstractAppManager(app), mParent(app.FindChild(QStringLiteral("ARSticker"))), m_Stage(*mParent),
      m_Content(std::make_unique<StickerContent>(std::move(contentDirs)))
{
    m_LoginListener = app.userLoginStateUpdateEvent.add([this](bool signedIn) {
        if (!signedIn)
            ClearUserCaches();
    });
    m_UpdateListener = QuibixApp::OnUpdate.add([this] { RenderPreview(this->app.loop().frameTime()); });
}

// The listeners go first, since both call back into this object.
StickerManager::~StickerManager()
{
    app.userLoginStateUpdateEvent.remove(m_LoginListener);
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    // The stage's objects go before the context that drew them.
    m_Stage.destroyScene();
    // Render targets hold graphics resources, so their context has to be current while they are
    // released.
    if (m_Gpu)
        m_Gpu->makeCurrent();
    m_PreviewTarget.reset();
    m_ThumbnailTarget.reset();
    m_GifTarget.reset();
}

// Creates the context and renderer once, then makes the context current on every call. It has to
// run before a target is created or anything is drawn.
void StickerManager::ensureGpu()
{
    if (!m_Gpu) {
        m_Gpu = std::make_unique<engine::GpuContext>();
        m_Renderer = std::make_unique<engine::Renderer>(*m_Gpu);
    }
    m_Gpu->makeCurrent();
}

// Made on first request and kept until destruction, so the pointer that ChangeStickerPreview
// passes on stays valid across builds.
engine::RenderTarget& StickerManager::previewTarget()
{
    ensureGpu();
    if (!m_PreviewTarget)
        m_PreviewTarget = std::make_unique<engine::RenderTarget>(PreviewSize, 4);
    return *m_PreviewTarget;
}

void StickerManager::setEnableStickerPreview(bool value)
{
    mParent->setActive(value);
    if (!value)
        ClearStickerCache(false);
}

bool StickerManager::stickerPreviewEnabled() const
{
    return mParent->activeSelf();
}

void StickerManager::ClearStickerCache(bool unloadAsset)
{
    (void)unloadAsset; // models and motions are shared and freed with their last user
    m_Stage.destroyScene();
    // Takes children from the back until none are left, because detaching shrinks the list and
    // would upset an ordinary iteration.
    while (!mParent->children().empty())
        mParent->children().back()->detach();
    // A negative start time means nothing is playing, and RenderPreview then returns at once.
    m_PlayStart = -1;
}

// Lighter than ClearStickerCache: it drops the scene and stops playback but leaves other children
// of the root alone.
QCoro::Task<> StickerManager::DestroySticker()
{
    m_Stage.destroyScene();
    m_PlayStart = -1;
    co_return;
}

QCoro::Task<> StickerManager::ChangeStickerPreview(StickerData stickerData, QString avatarIds, bool defaultAvatar,
                                                   StickerType stickerType)
{
    // The older build is cancelled before the new token replaces it, and it stops at its next
    // throwIfCancelled. This happens even when the stage is hidden, so a build begun earlier
    // doesn't finish onto it.
    if (mStickerCTS)
        mStickerCTS->Cancel();
    auto token = std::make_shared<CancellationTokenSource>();
    mStickerCTS = token;
    if (!stickerPreviewEnabled())
        co_return;
    try {
        co_await ChangeSticker(stickerData, avatarIds, &previewTarget(), defaultAvatar, stickerType, true, token);
        // Playback starts only after the build has ended, so the time spent loading isn't skipped
        // from the animation.
        PlaySticker();
    } catch (const OperationCanceledException&) {
        qWarning().noquote() << "Cancel Change Preview Sticker:" << stickerData.name;
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what();
    }
}

// Empties the stage before building, so a failed load leaves no old sticker behind. Cancellation
// is logged as a mere warning, other errors as critical, and both go on to the caller.
QCoro::Task<std::optional<StickerTemplate>>
StickerManager::ChangeSticker(StickerData stickerData, QString avatarIds, engine::RenderTarget* target,
                              bool defaultAvatar, StickerType stickerType, bool compress,
                              std::shared_ptr<CancellationTokenSource> token)
{
    co_await DestroySticker();
    try {
        co_return co_await build(stickerData, avatarIds, target, defaultAvatar, stickerType, compress, token);
    } catch (const OperationCanceledException&) {
        qWarning().noquote() << "Cancel Change Sticker : " + stickerData.name;
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        throw;
    }
}

QCoro::Task<std::optional<StickerTemplate>> StickerManager::build(StickerData stickerData, QString avatarIds,
                                                                  engine::RenderTarget* target, bool defaultAvatar,
                                                                  StickerType stickerType, bool compress,
                                                                  std::shared_ptr<CancellationTokenSource> token)
{
    co_await app.loop().nextFrame();
    const std::shared_ptr<const StickerTemplate> loaded = co_await FileManager::LoadStickerDataSO(stickerData);
    if (!loaded)
        co_return std::nullopt;
    // A copy of the loaded template, so the result handed to the caller stands apart from the
    // shared one.
    const std::optional<StickerTemplate> t = *loaded;
    // Must come before spawnScene: a cancelled build that went on would put its scene in place of
    // the newer one.
    throwIfCancelled(token);
    m_Stage.spawnScene(*t);
    // Marks the scene as this build's own. Say build A places scene 1 and waits for an avatar
    // while build B places scene 2; when A is then cancelled, 1 no longer equals 2 and B's scene
    // stays.
    const int mine = ++m_SceneSerial;
    try {
        co_await InitCharacter(loaded, stickerData, avatarIds, defaultAvatar, stickerType, compress, token);
        m_StageTarget = target;
        co_await app.loop().nextFrame();
        throwIfCancelled(token);
    } catch (...) {
        // A superseded build empties only the scene it placed, never a newer build's.
        if (m_SceneSerial == mine)
            m_Stage.destroyScene();
        throw;
    }
    co_return t;
}

// Needs only the template, no stage. A template without characters gives 0, which differs from the
// empty result for one that didn't load.
QCoro::Task<std::optional<int>> StickerManager::SlotCount(StickerData stickerData)
{
    const std::shared_ptr<const StickerTemplate> t = co_await FileManager::LoadStickerDataSO(stickerData);
    if (!t)
        co_return std::nullopt;
    co_return int(t->characters.size());
}

// Fixed slots keep their own avatar, the others take the ids in order, and leftover slots get the
// fallback. With "a,b", three slots and "x" fixed in the second, the result is a, x, b. With "a"
// and nothing fixed it is a, a, a, or a and two empty entries when defaultAvatar is set.
QStringList StickerManager::SlotAvatarIds(const StickerData& stickerData, int slotCount, const QString& avatarIds,
                                          bool defaultAvatar)
{
    const QStringList entries = avatarIds.isEmpty() ? QStringList() : avatarIds.split(QLatin1Char(','));
    const QString first = entries.isEmpty() ? QString() : entries.front();
    const QString fallback = defaultAvatar ? QString() : first;
    QStringList standing;
    int cursor = 0;
    for (int s = 0; s < slotCount; ++s) {
        // Positions in the sticker data count from 1, the slots here from 0.
        const QString fixed = stickerData.GetPositionDefaultAvatarId(s + 1);
        if (!fixed.isEmpty()) {
            standing << fixed;
        } else if (cursor < entries.size()) {
            // The cursor moves only when a free slot takes an entry, so a fixed slot doesn't use
            // up one of the given ids. An empty entry, as in "a,,c", still counts and becomes the
            // fallback.
            const QString& e = entries[cursor++];
            standing << (e.isEmpty() ? fallback : e);
        } else {
            standing << fallback;
        }
    }
    return standing;
}

// Fills the slots one after another, waiting for each avatar, model and motion in turn. The
// template is passed as a shared pointer because references into it are held across those waits.
QCoro::Task<> StickerManager::InitCharacter(std::shared_ptr<const StickerTemplate> t, StickerData stickerData,
                                            QString avatarIds, bool defaultAvatar, StickerType stickerType,
                                            bool compress, std::shared_ptr<CancellationTokenSource> token)
{
    // The first avatar is resolved before any slot, whether a slot then takes it or not.
    if (const QString first = avatarIds.section(QLatin1Char(','), 0, 0); !first.isEmpty())
        co_await GetAvatarDatas(first, stickerType);
    const QStringList standing = SlotAvatarIds(stickerData, int(t->characters.size()), avatarIds, defaultAvatar);
    for (int s = 0; s < standing.size(); ++s) {
        std::shared_ptr<IAvatarData> avatar;
        if (!standing[s].isEmpty())
            avatar = co_await GetAvatarDatas(standing[s], stickerType);
        throwIfCancelled(token);
        const AvatarType kind = avatar ? avatar->GetAvatarType() : AvatarType::None;
        if (kind != AvatarType::None && kind != AvatarType::Vrc && kind != AvatarType::MetaPerson)
            AppLogger::LogWarning(
                QStringLiteral("avatar type isn't defined, please check avaratr. id: ") + avatar->AvatarId(), false);
        // An empty slot has no avatar and shows the default character, which shares the Normal
        // setting with Vrc avatars.
        const IKAvatarType ikType = kind == AvatarType::MetaPerson                        ? IKAvatarType::MetaPerson
                                    : kind == AvatarType::None || kind == AvatarType::Vrc ? IKAvatarType::Normal
                                                                                          : IKAvatarType::None;
        const StickerCharacterData& plain = t->characters[std::size_t(s)];
        // The selfie variants may cover fewer slots than the plain list, so the index is checked
        // before use.
        const StickerCharacterData* meta =
            std::size_t(s) < t->characters_meta.size() ? &t->characters_meta[std::size_t(s)] : nullptr;
        for (std::size_t c = 0; c < plain.controllers.size(); ++c) {
            // The choice is made per controller, and the plain list sets the count. With two plain
            // controllers and one selfie variant, a MetaPerson avatar uses the variant for the
            // first and the plain one for the second.
            const bool useMeta = kind == AvatarType::MetaPerson && meta && c < meta->controllers.size();
            const StickerController& controller = useMeta ? meta->controllers[c] : plain.controllers[c];
            const float height = useMeta ? meta->normalizeHeight : plain.normalizeHeight;
            bool normalize = useMeta ? false : t->normalizeCharacter;
            // Each controller gets its own instance, so a slot with two controllers puts two
            // models of the same avatar on the stage.
            std::unique_ptr<engine::Node> instance = co_await SpawnCharacter(avatar);
            throwIfCancelled(token);
            // A model that doesn't load just leaves its place empty, whereas a missing motion
            // below fails the whole build.
            if (!instance)
                continue;
            if (normalize && kind == AvatarType::MetaPerson) {
                // Selfie models come at their true size: they stand at scale 1, and are fitted to
                // the slot only where the template's selfie variants leave the first slot bare.
                instance->setLocalScale(QVector3D(1, 1, 1));
                normalize = !t->characters_meta.empty() && t->characters_meta.front().controllers.empty();
            }
            AnimationData motion;
            motion.bundleId = controller.motion;
            engine::MotionPtr played = co_await motion.LoadAnimation();
            throwIfCancelled(token);
            if (!played)
                throw std::runtime_error("the motion " + controller.motion.toStdString() + " did not load");
            m_Stage.addCharacter(s, std::move(instance), controller, std::move(played), height, normalize, compress,
                                 ikType);
        }
    }
    // Called once, after the characters of every slot have been added.
    m_Stage.finishScene();
}

// The cache is keyed by id alone; the type matters only for the search on a miss. An unknown id
// throws and isn't stored, so a later request searches again.
QCoro::Task<std::shared_ptr<IAvatarData>> StickerManager::GetAvatarDatas(QString avatarId, StickerType type)
{
    if (auto hit = mAvatarDataCache.find(avatarId); hit != mAvatarDataCache.end()) {
        // A copy: co_returning the entry itself would move it out of the cache, and every later
        // lookup would find nobody and draw the default character in the avatar's place.
        std::shared_ptr<IAvatarData> cached = *hit;
        co_return cached;
    }
    std::shared_ptr<IAvatarData> found = co_await findAvatar(avatarId, type);
    if (!found)
        throw std::logic_error("AvatarData id: " + avatarId.toStdString() + " not found");
    mAvatarDataCache.insert(avatarId, found);
    co_return found;
}

// Looks through the user's own avatars first, then the defaults, the licensed ones and the
// friends' avatars already loaded; the first match wins. Only when all of these miss is a friend's
// record requested.
QCoro::Task<std::shared_ptr<IAvatarData>> StickerManager::findAvatar(QString avatarId, StickerType type)
{
    UserDataSO& user = app.UserData();
    const auto recordId = [](const auto& a) { return a->id; };
    const auto avatarIdOf = [](const auto& a) { return a->AvatarId(); };
    if (auto a = byId(user.VrcAvatars(), avatarId, recordId))
        co_return a;
    if (auto a = byId(user.MetaAvatars(), avatarId, recordId))
        co_return a;
    // These lists hold plain records, while byId needs shared pointers. The copies also keep the
    // found avatar independent of the list, and a null list simply counts as empty.
    const auto copies = [](const std::vector<AvatarIpData>* list) {
        std::vector<std::shared_ptr<AvatarIpData>> out;
        if (list)
            for (const AvatarIpData& a : *list)
                out.push_back(std::make_shared<AvatarIpData>(a));
        return out;
    };
    if (auto a = byId(copies(&user.DefaultStickerAvatars()), avatarId, avatarIdOf))
        co_return a;
    if (auto a = byId(copies(user.IpAvatars(type)), avatarId, avatarIdOf))
        co_return a;
    if (auto a = byId(user.FriendAvatars(), avatarId, avatarIdOf))
        co_return a;
    for (const auto& friendInfo : user.FriendInfos()) {
        const bool lists = std::any_of(friendInfo->avatarsInfo.begin(), friendInfo->avatarsInfo.end(),
                                       [&](const auto& info) { return info->id == avatarId; });
        if (lists) {
            // Requests the one avatar from the first friend who lists it, and then the friends'
            // avatars are searched again. If it is still absent the result is null, which
            // GetAvatarDatas turns into an exception.
            co_await user.UpdateFriendAvatars({RequestFriendData{friendInfo->memberId, QStringList{avatarId}}});
            break;
        }
    }
    co_return byId(user.FriendAvatars(), avatarId, avatarIdOf);
}

// The caller owns the returned node in every case. LoadAvatar_Meta hands over its node directly,
// while the avatar manager's models are cloned, so changing the scale or pose of the instance
// leaves the manager's model as it was.
QCoro::Task<std::unique_ptr<engine::Node>> StickerManager::SpawnCharacter(std::shared_ptr<IAvatarData> avatar)
{
    if (!avatar)
        co_return co_await spawnDefaultCharacter();
    std::unique_ptr<engine::Node> instance;
    if (auto own = std::dynamic_pointer_cast<MetaAvatarData>(avatar)) {
        instance = std::move((co_await own->LoadAvatar_Meta(true)).owned);
    } else if (auto meta = std::dynamic_pointer_cast<IAvatarMetaData>(avatar);
               meta && avatar->GetAvatarType() == AvatarType::MetaPerson) {
        MetaAvatarRoot* root = co_await app.avatarManager().LoadAvatar(meta);
        instance = root ? root->node().clone() : nullptr;
    } else if (auto vrc = std::dynamic_pointer_cast<IAvatarVrcData>(avatar);
               vrc && avatar->GetAvatarType() == AvatarType::Vrc) {
        AvatarRoot* root = co_await app.avatarManager().LoadAvatar(vrc);
        instance = root && root->avatar ? root->avatar->clone() : nullptr;
    } else {
        throw std::logic_error("no model for the avatar " + avatar->AvatarId().toStdString());
    }
    if (instance)
        instance->setName(avatar->AvatarId());
    co_return instance;
}

QCoro::Task<std::unique_ptr<engine::Node>> StickerManager::spawnDefaultCharacter()
{
    AppDataSO& catalogue = app.AppData();
    // The catalogue is fetched only if the default character isn't known yet. If it is still unset
    // afterwards, value() throws and the build fails.
    if (!catalogue.defaultPreviewCaracter)
        co_await catalogue.UpdateARVideoResource(false);
    const CharacterData character = catalogue.defaultPreviewCaracter.value();
    const engine::Model model = co_await character.LoadModel();
    // An empty result is not an error here; InitCharacter skips the placement.
    if (!model)
        co_return std::unique_ptr<engine::Node>();
    std::unique_ptr<engine::Node> instance = engine::instantiate(model);
    instance->setName(character.bundleId);
    co_return instance;
}

bool StickerManager::IsStickerDownloaded(const StickerData& stickerData) const
{
    return m_Content->hasTemplate(stickerData.GetBundleId(true));
}

void StickerManager::PlaySticker()
{
    // Uses the same frame clock that the update listener passes to RenderPreview, so their
    // difference is the playing time.
    m_PlayStart = app.loop().frameTime();
}

void StickerManager::RenderPreview(double now)
{
    // Draws only while a sticker plays on a visible stage with a camera and a target, and never
    // during a capture, which needs the poses for itself.
    if (m_PlayStart < 0 || m_Capturing || !stickerPreviewEnabled() || !m_Stage.camera() || !m_PreviewTarget)
        return;
    const StickerTemplate* t = m_Stage.stickerTemplate();
    // The animation loops by the remainder: started at 10 and drawn at 17.5 with a 3 second
    // template, it shows 7.5 mod 3 = 1.5 seconds. The remainder is taken in double, so a long
    // running clock loses no precision before the cast.
    const float seconds = float(std::fmod(now - m_PlayStart, double(t->seconds())));
    ensureGpu();
    m_Stage.poseAt(seconds);
    m_Renderer->render(*m_Stage.camera(), *mParent, *m_PreviewTarget);
}

// Thumbnails go together with the avatar records because they show those avatars. The scene on the
// stage isn't touched.
void StickerManager::ClearUserCaches()
{
    mAvatarDataCache.clear();
    DestroyThumbnailCatch();
}
