#pragma once
// The sandbox's topics, one file each. A topic adds its routes to the router, defines the steps
// it schedules, and fills its sample data into a fresh state. To add one: write Topic.cpp with
// `void registerTopic(Sandbox&, Router&)` (and, if it has sample data, `void seedTopic(Sandbox&)`),
// declare them here and list them in `registerAll` and `seedAll` (Topics.cpp).
#include "Router.h"

namespace sandbox {

void registerControl(Sandbox& sb, Router& router);
void registerStorage(Sandbox& sb, Router& router);
void registerSignIn(Sandbox& sb, Router& router);
void registerMember(Sandbox& sb, Router& router);
void registerResources(Sandbox& sb, Router& router);
void registerFriends(Sandbox& sb, Router& router);
void registerAvatars(Sandbox& sb, Router& router);
void registerMetaAvatars(Sandbox& sb, Router& router);
void registerStickers(Sandbox& sb, Router& router);
void registerShop(Sandbox& sb, Router& router);
void registerStore(Sandbox& sb, Router& router);
void registerEvents(Sandbox& sb, Router& router);
void registerWallet(Sandbox& sb, Router& router);
void registerNotifications(Sandbox& sb, Router& router);
void registerPages(Sandbox& sb, Router& router);
void registerRemoteConfig(Sandbox& sb, Router& router);
void registerStageSamples(Sandbox& sb, Router& router);

void seedFriends(Sandbox& sb);
void seedMetaAvatars(Sandbox& sb);
void seedResources(Sandbox& sb);
void seedStore(Sandbox& sb);
void seedShop(Sandbox& sb);
void seedEvents(Sandbox& sb);
void seedWallet(Sandbox& sb);
void seedNotifications(Sandbox& sb);
/// After the resources and the notifications: replaces their plain sticker list.
void seedStickerSamples(Sandbox& sb);
/// After the resources: the shooting stage's music, backgrounds and watermark, and the GIFs.
void seedStageSamples(Sandbox& sb);

/// Every topic's routes and steps.
void registerAll(Sandbox& sb, Router& router);
/// Every topic's sample data, into a state that has none yet.
void seedAll(Sandbox& sb);

} // namespace sandbox
