#include "Topics.h"

namespace sandbox {

void registerAll(Sandbox& sb, Router& router)
{
    registerControl(sb, router);
    registerStorage(sb, router);
    registerSignIn(sb, router);
    registerPages(sb, router);
    registerMember(sb, router);
    registerResources(sb, router);
    registerFriends(sb, router);
    registerAvatars(sb, router);
    registerMetaAvatars(sb, router);
    registerStickers(sb, router);
    registerShop(sb, router);
    registerStore(sb, router);
    registerEvents(sb, router);
    registerWallet(sb, router);
    registerNotifications(sb, router);
    registerRemoteConfig(sb, router);
    registerStageSamples(sb, router);
}

void seedAll(Sandbox& sb)
{
    seedResources(sb);
    seedMetaAvatars(sb);
    seedFriends(sb);
    seedStore(sb);
    seedEvents(sb);
    seedWallet(sb);
    seedNotifications(sb);
    seedStickerSamples(sb);
    // After the store and the wallet, whose samples it replaces and extends, and the sticker
    // catalogue, which it adds its sets' own stickers to.
    seedShop(sb);
    seedStageSamples(sb);
}

} // namespace sandbox
