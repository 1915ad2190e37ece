// The model loads of the user's own avatar records: the cached model, or a copy of it whose
// textured materials are its own, so that a stage can change them without touching the cache.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"

#include <QFileInfo>

#include <stdexcept>

namespace {
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

ModelRef copyOf(const engine::Node& model)
{
    std::unique_ptr<engine::Node> copy = model.clone();
    for (auto* r : copy->getInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (r->materials().empty() || !r->materials().front() || !r->materials().front()->has(engine::prop::Texture))
            continue;
        engine::Material& own = r->ownMaterial();
        if (const engine::TexturePtr texture = own.getTexture(engine::prop::Texture))
            own.set(engine::prop::Texture, std::make_shared<engine::Texture>(*texture));
    }
    ModelRef ref;
    ref.node = copy.get();
    ref.owned = std::move(copy);
    return ref;
}

AvatarManager& avatars()
{
    return QuibixApp::instance()->avatarManager();
}
} // namespace

QCoro::Task<ModelRef> VrcAvatarData::LoadModel(bool isInstantiate)
{
    if (status <= AvatarStatus::NotScaned)
        throw InvalidOperation("Avatar not scanned.");
    UserDataSO& user = QuibixApp::instance()->UserData();
    if (!user.IsVrcDataValid())
        co_await user.UpdateVrcData();
    // The manager keeps the record with the cached avatar, so it gets a copy of its own.
    AvatarRoot* root =
        co_await avatars().LoadAvatar(std::static_pointer_cast<IAvatarVrcData>(std::make_shared<VrcAvatarData>(*this)));
    if (isInstantiate)
        co_return copyOf(*root->avatar);
    co_return ModelRef{root->avatar, nullptr};
}

QCoro::Task<bool> MetaAvatarData::IsModelDownloaded()
{
    const QString path = FilePath();
    co_await QuibixApp::instance()->loop().nextFrame();
    co_return QFileInfo::exists(path);
}

QCoro::Task<ModelRef> MetaAvatarData::LoadAvatar_Meta(bool Instantiate)
{
    // Until the production has delivered a model there is nothing to load, and nothing is asked
    // of the avatar engine.
    if (status <= AvatarStatus::NotScaned)
        co_return ModelRef{};
    MetaAvatarRoot* root = co_await avatars().LoadAvatar(
        std::static_pointer_cast<IAvatarMetaData>(std::make_shared<MetaAvatarData>(*this)));
    if (!root)
        co_return ModelRef{};
    if (Instantiate)
        co_return copyOf(root->node());
    co_return ModelRef{&root->node(), nullptr};
}

QCoro::Task<ModelRef> MetaAvatarData::LoadModel(bool isInstantiate)
{
    ModelRef model = co_await LoadAvatar_Meta(isInstantiate);
    if (!model)
        AppLogger::LogError(QStringLiteral("LoadModel Fail, MetaAvatarRoot is null"), true);
    co_return model;
}
