#pragma once
// Sticker orders as the LINE, GIF and store topics share them: a placed order, its signed
// thumbnail uploads, its wire form, and the review that launches it (the step "review").
#include "Router.h"

namespace sandbox {

/// A new order of `channel` ("line" or "gif") with one record per sticker of `multiRecord`
/// (sticker id to avatar combination). `orderType` is 1 for the user's own sets, 2 for a store set.
Json& createOrder(Sandbox& sb, const std::string& memberId, const std::string& channel, const Json& multiRecord,
                  int orderType);
/// A member's order, or 404.
Json& ownOrder(Sandbox& sb, const std::string& memberId, const std::string& orderId);
/// A promotion code as the samples keep it: codes are matched whatever their case.
std::string promoCode(std::string code);
/// A store set by its `sGroupId`, or nullptr.
const Json* storeSet(const Sandbox& sb, const std::string& sGroupId);
/// A member's store order by its order number ("IP" and the order id), or 404.
Json& storeOrder(Sandbox& sb, const std::string& memberId, const std::string& orderNo);
/// Sticker id to a fresh signed upload URL, for every sticker of the order.
Json uploadUrls(Sandbox& sb, const Json& order);
std::string uploadUrl(Sandbox& sb, const Json& order, const std::string& stickerId);
/// The order as its owner `c` reads it, with its stickers' pictures.
Json orderWire(const Call& c, const Json& order);
/// Starts the review once the order is paid for (or free).
void submitForReview(Sandbox& sb, const Json& order);
/// A store order paid for, by points or card: placed, entered in its buyer's purchase history
/// and sent to review.
void placePaidStoreOrder(Sandbox& sb, Json& order);
/// The storage object of a sticker's thumbnail in an order.
std::string thumbnailObject(const Json& order, const std::string& stickerId);
/// The furnished member's placed LINE and GIF orders (StickerOrderSamples.cpp).
void giveSampleStickerOrders(Sandbox& sb, const std::string& memberId);

} // namespace sandbox
