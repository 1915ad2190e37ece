// Swapping the haircut and outfit of an assembled selfie avatar, and dropping cached ones.
#include "app/AppLogger.h"
#include "app/avatar/AvatarManager.h"
#include "engine/loop/FrameLoop.h"

namespace {
// Turns a stored exception into text for the log. The rethrow is how the type held in an
// exception_ptr is got at, so e must not be null. A runtime_error("the haircut did not load")
// gives back that sentence, and anything not derived from std::exception gives the fixed text.
QString messageOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

/// Ends a part change whose avatar went while the part loaded: the editor closed, say, and its
/// staged copy with it. Binding the part then would write into the freed avatar.
void requireStill(const std::weak_ptr<const void>& avatarRoot)
{
    if (avatarRoot.expired())
        throw engine::TaskCancelled();
}
} // namespace

// An empty name or a null avatar is logged and ends the task normally, so the caller sees no
// exception. A failed load or combine is logged and then rethrown, while a cancellation passes on
// without a log line.
QCoro::Task<> AvatarManager::ChangeHair(MetaAvatarRoot* avatarRoot, QString hairName)
{
    if (hairName.isEmpty()) {
        AppLogger::LogError(QStringLiteral("ChangeHair fail. hairName is null"), false);
        co_return;
    }
    if (!avatarRoot) {
        AppLogger::LogError(QStringLiteral("ChangeHair error, avatarRoot == null"), false);
        co_return;
    }
    std::exception_ptr failure;
    try {
        engine::SkinnedMeshRenderer* mesh = nullptr;
        // A haircut this avatar already wears or wore needs no load: its mesh is switched on
        // again, and this path runs without suspending.
        if (avatarRoot->TryGetHairCache(hairName, mesh)) {
            mesh->node().setActive(true);
        } else {
            // Taken before the load suspends, because the raw avatarRoot pointer cannot tell
            // afterwards whether the avatar still exists.
            const std::weak_ptr<const void> watched = avatarRoot->watch();
            ::Hair* hair = co_await LoadHair(avatarRoot->avatarData, hairName);
            requireStill(watched);
            if (!hair)
                throw std::runtime_error("the haircut did not load");
            mesh = CombineMeshToSkeleton(avatarRoot->Body->node(), hair->SkinnedMeshRenderer(), hairName);
        }
        // Reached with a cached or a freshly combined mesh alike, so both paths end in the same
        // hand-over to the avatar.
        avatarRoot->SetupHair(hairName, mesh);
        co_return;
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    AppLogger::LogError(QStringLiteral("ChangeHair ") + hairName + QStringLiteral(" Failed: ") + messageOf(failure),
                        true);
    std::rethrow_exception(failure);
}

// Guards, logging and rethrowing follow ChangeHair; the change itself happens in showPart, whose
// exceptions arrive here through the co_await.
QCoro::Task<> AvatarManager::ChangeOutfit(MetaAvatarRoot* avatarRoot, QString outfitName)
{
    if (outfitName.isEmpty()) {
        AppLogger::LogError(QStringLiteral("ChangeOutfit fail. outfitName is null"), false);
        co_return;
    }
    if (!avatarRoot) {
        AppLogger::LogError(QStringLiteral("ChangeOutfit error, avatarRoot == null"), false);
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await showPart(avatarRoot, outfitName);
        co_return;
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    AppLogger::LogError(QStringLiteral("ChangeOutfit ") + outfitName + QStringLiteral(" Failed: ") + messageOf(failure),
                        true);
    std::rethrow_exception(failure);
}

QCoro::Task<> AvatarManager::showPart(MetaAvatarRoot* avatarRoot, QString outfitName)
{
    const std::weak_ptr<const void> watched = avatarRoot->watch();
    engine::SkinnedMeshRenderer* mesh = nullptr;
    // Only tells whether a load is needed. The mesh found here is not used, since the lookup is
    // repeated after masking.
    if (!avatarRoot->TryGetOutfitCache(outfitName, mesh)) {
        ::Outfit* loaded = co_await LoadOutfit(outfitName);
        requireStill(watched);
        if (!loaded)
            throw std::runtime_error("the outfit did not load");
    }
    ::Outfit* outfit = DOutfitCache.value(outfitName);
    engine::SkinnedMeshRenderer* body = avatarRoot->Body->SkinnedMeshRenderer();
    // The outfit is read back from DOutfitCache on both paths, because the mask comes from it even
    // when the avatar already has the mesh. A missing entry reads as null and ends here.
    if (!outfit || !body)
        throw std::runtime_error("no outfit or body to mask");
    // The masked body is made before the outfit shows, and the outfit, its mask and the old
    // outfit's going then come in one frame: no frame shows two outfits, or one over the body
    // masked for another.
    engine::TexturePtr masked = co_await MaskBodyTexture(avatarRoot->Body->BodyTexture, outfit->BodyVisibilityMask);
    requireStill(watched);
    // Asked again because another change may have built this mesh while masking was suspended;
    // combining once more would then give the avatar a second copy. Nothing from here on suspends,
    // so the check just made on the avatar holds to the end.
    if (avatarRoot->TryGetOutfitCache(outfitName, mesh))
        mesh->node().setActive(true);
    else
        mesh = CombineMeshToSkeleton(avatarRoot->Body->node(), outfit->SkinnedMeshRenderer(), outfitName);
    ReplaceBodyTexture(*body, std::move(masked));
    avatarRoot->SetupOutfitMesh(outfitName, mesh);
}

void AvatarManager::ClearHairCache(const QString& avatarId)
{
    const auto it = DHairCache.find(avatarId);
    if (it == DHairCache.end()) {
        AppLogger::LogError(QStringLiteral("ClearHairCache Fail, Can't find avatar id:") + avatarId, false);
        return;
    }
    // keys() returns a separate list, so taking entries out of the map does not disturb the loop.
    // The emptied map stays under avatarId, so clearing the same id again finds it and logs no
    // error.
    for (const QString& name : it->keys()) {
        ::Hair* hair = it->take(name);
        hair->node().detach();
    }
}

void AvatarManager::DeleteCacheMetaAvatar(const QString& avatarId)
{
    // take removes the entry before the node is detached, so later lookups no longer find this
    // avatar. An unknown id yields null and is only logged.
    MetaAvatarRoot* root = DMetaAvatarCache.take(avatarId);
    if (!root) {
        AppLogger::LogError(QStringLiteral("DeleteCacheMetaAvatar Fail, Can't find avatar id:") + avatarId, false);
        return;
    }
    root->node().detach();
}
