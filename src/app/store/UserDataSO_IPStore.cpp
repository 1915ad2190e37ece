// The licensed-character store's data (tabs, banners, pages, single sets) and its orders: a
// free set is uploaded at once, a priced one waits on the device for its payment.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_IPStore.h"
#include "app/records/Json.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

#include <algorithm>

namespace {
/// The order type of the store's orders.
constexpr int kStoreOrder = 2;

// Tabs come out in the order they stand in the list, so the sort done once by UpdateIPStoreTabs
// holds for the Line and the Gif view alike. The result is a copy: it stays valid when ipStoreTabs
// is replaced, but does not follow the change.
std::vector<TabData> tabsOf(const std::vector<TabData>& tabs, StickerType type)
{
    std::vector<TabData> out;
    std::ranges::copy_if(tabs, std::back_inserter(out), [&](const TabData& t) { return t.GetStickerType() == type; });
    return out;
}
} // namespace

// Reads the tabs of both sticker types in one call. A failure is logged and not passed on, so a
// caller that needs to know whether new tabs arrived can't tell from this task.
QCoro::Task<> UserDataSO::UpdateIPStoreTabs()
{
    try {
        auto tabs = co_await API::GetIPStoreTabs();
        if (!tabs)
            co_return; // no answer: the tabs read before stay
        // The answer is sorted before it is moved in, so readers never meet a half-ordered list.
        // The sort is stable: tabs with orders 2, 1, 2 become 1, 2, 2, and the two that share a 2
        // keep the order the server sent.
        store::stableSort(*tabs, [](const TabData& a, const TabData& b) { return a.orders < b.orders; });
        ipStoreTabs = std::move(*tabs);
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

std::vector<TabData> UserDataSO::IpStoreTabs_Line() const
{
    return tabsOf(ipStoreTabs, StickerType::LINE);
}

std::vector<TabData> UserDataSO::IpStoreTabs_Gif() const
{
    return tabsOf(ipStoreTabs, StickerType::GIF);
}

QCoro::Task<> UserDataSO::UpdateIPStoreBanners()
{
    try {
        // The assignment happens only once the call has returned, so a call that throws leaves the
        // earlier banners in place.
        ipStoreBanners = co_await API::GetIPStoreBanner();
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Loads one page of the store and files it by kind: category pages go into ipStoreCategoriesDic
// under the tab's number, event pages into the single ipStoreEventList. The channel is used for
// event tabs only, and a tab outside both groups does nothing. Failures are logged here and leave
// the page read before.
QCoro::Task<> UserDataSO::UpdatePageByTab(IPStoreTabs tab, QString channel)
{
    try {
        switch (tab) {
        case IPStoreTabs::Main_Line:
        case IPStoreTabs::Main_Gif:
        case IPStoreTabs::Category_Line:
        case IPStoreTabs::Category_Gif: {
            auto page = co_await API::GetIPStoreCatgoryDatas(static_cast<int>(tab));
            if (!page)
                throw store::NoAnswer("no store page");
            store::stableSort(
                *page, [](const IPStoreCategoryData& a, const IPStoreCategoryData& b) { return a.orders < b.orders; });
            // The key is the same number that GetIpStoreCategoriesDic takes as its tag, so each of
            // the four category tabs keeps its own page.
            ipStoreCategoriesDic[static_cast<int>(tab)] = std::move(*page);
            break;
        }
        case IPStoreTabs::Event_Line:
        case IPStoreTabs::Event_Gif:
            // Both event tabs write to this one list, so the page loaded last replaces the
            // other's.
            ipStoreEventList = co_await API::GetIPStoreEventDatas(channel);
            break;
        default:
            break;
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Gives null for a tab whose page was never loaded. Otherwise the pointer leads into the store's
// own data: a later UpdatePageByTab for the same tab swaps the contents, so don't keep it, or
// references to its elements, across a wait.
std::vector<IPStoreCategoryData>* UserDataSO::GetIpStoreCategoriesDic(int tag)
{
    const auto it = ipStoreCategoriesDic.find(tag);
    return it == ipStoreCategoriesDic.end() ? nullptr : &it->second;
}

// Answers from the cache unless forceRefresh is set. The flag beside the set is true only after a
// fetch that found the prices and the event mark as they were cached, or found nothing cached to
// compare with. It is false for a cache hit, for a missing answer and for a fetch that found a
// difference.
QCoro::Task<std::pair<std::optional<StickerGroup>, bool>>
UserDataSO::GetIPStoreSingleGroupsStickers(QString sGroupId, bool isCoupon, bool forceRefresh,
                                           std::shared_ptr<BaseApiCallback> callback)
{
    // The coupon flag is part of the key, so the same set read with and without a coupon is cached
    // as two entries.
    const std::pair key{isCoupon, sGroupId};
    if (const auto cached = ipStoreStickerGroupDic.find(key); cached != ipStoreStickerGroupDic.end() && !forceRefresh)
        co_return std::pair{std::optional<StickerGroup>(cached->second), false};
    auto set = co_await API::GetIPStoreSingleGroupsStickers(sGroupId, isCoupon, std::move(callback));
    if (!set)
        co_return std::pair{std::optional<StickerGroup>(), false}; // nothing read, nothing cached
    bool unchanged = true;
    // Looked up afresh because the cache may have changed during the wait, which could leave the
    // earlier iterator pointing nowhere.
    if (const auto cached = ipStoreStickerGroupDic.find(key); cached != ipStoreStickerGroupDic.end()) {
        const StickerGroup& old = cached->second;
        unchanged = old.isEvent == set->isEvent && old.disIapPrice == set->disIapPrice &&
                    old.originalIapPrice == set->originalIapPrice;
    }
    // Cached as a copy before the set is moved into the result; the other way round the cache
    // would receive a moved-from set.
    ipStoreStickerGroupDic[key] = *set;
    co_return std::pair{std::move(set), unchanged};
}

// Tries the addresses at hand first and, if that upload reports false, hands over to
// ReuploadIPStoreOrderThumbnails for one more try. The pictures are moved only into the second
// attempt, because the first must leave them intact for it.
QCoro::Task<bool> UserDataSO::uploadThenRetry(QString name, int orderType, OrderedMap<QString> thumbnailUrl,
                                              OrderedMap<QImage> thumbnails, StickerType stickerType, bool /*store*/)
{
    if (co_await UploadStickerOrderThumbnails(name, orderType, thumbnailUrl, thumbnails))
        co_return true;
    PostIPStoreOrderThumbnailResponse old;
    old.orderNo = name;
    old.thumbnailUrl = std::move(thumbnailUrl);
    co_return co_await ReuploadIPStoreOrderThumbnails(name, std::move(thumbnails), stickerType, std::move(old));
}

// The number in the result tells the caller how to read the text: -1 comes with an error message,
// 0 with the number of an order still to be paid, 1 with the number of a free order. Failures that
// carry no server text leave as exceptions.
QCoro::Task<std::pair<int, QString>>
UserDataSO::PostIPStoreStickerGroupOrder(std::shared_ptr<LocalTempStickerOrderData> orderData, int price)
{
    std::optional<PostIPStoreStickerOrderResponse> res;
    std::optional<QString> errorBody;
    try {
        res = co_await API::PostIPStoreStickerGroupOrder(*orderData, price);
    } catch (const JsonReadError&) {
        // An unreadable answer is no answer: the order failed, and the screen says so.
        store::log(LogLevel::ERROR, std::current_exception());
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (errorBody)
        co_return std::pair{-1, store::orderRefusal(*errorBody)};
    if (!res)
        co_return std::pair{-1, TextConst::Error_SendStickerOrderFailed()};
    int kind = 0;
    if (res->isFree) {
        kind = 1;
        co_await uploadThenRetry(res->orderNo, kStoreOrder, res->thumbnailUrl.value_or(OrderedMap<QString>{}),
                                 orderData->thumbnails, orderData->stickerType, true);
    } else {
        // Kept under the order number until StickerOrderPaySuccessUploadThumbnail picks it up,
        // since the pictures can only be sent after payment.
        DIpStoreTempStickerOrder[res->orderNo] = orderData;
    }
    ipStoreOrderNo = res->orderNo;
    co_return std::pair{kind, res->orderNo};
}

// Finishes a paid order: asks for upload addresses, draws a picture for each sticker of the held
// order and uploads them. The text is the order number on success and the server's message on
// refusal.
QCoro::Task<std::pair<bool, QString>> UserDataSO::StickerOrderPaySuccessUploadThumbnail(QString orderNo)
{
    std::pair<bool, QString> answer{true, orderNo};
    const auto held = DIpStoreTempStickerOrder.find(orderNo);
    // An order not held here, such as a free one or one already finished by an earlier call,
    // counts as done and uploads nothing.
    if (held == DIpStoreTempStickerOrder.end())
        co_return answer;
    // Sharing ownership keeps the order data alive through the waits below, even if the entry
    // leaves the map meanwhile.
    const std::shared_ptr<LocalTempStickerOrderData> order = held->second;
    std::optional<QString> errorBody;
    std::exception_ptr failure;
    try {
        const auto urls = co_await API::GetIPStoreOrderThumbnailUploadUrls(orderNo);
        if (!urls)
            throw store::NoAnswer("no upload addresses for the paid order");
        const auto& catalogue = order->stickerType == StickerType::GIF ? controller().AppData().gifStickers
                                                                       : controller().AppData().stickers;
        OrderedMap<QImage> images;
        for (const auto& [stickerId, avatarIds] : order->stickerRecords) {
            const auto sticker = std::ranges::find(catalogue, stickerId, &StickerData::id);
            // A sticker no longer in the catalogue is left out, and the rest of the order still
            // goes up.
            if (sticker == catalogue.end())
                continue;
            images.insert_or_assign(
                stickerId, co_await controller().CaptureStickerThumbnail(*sticker, avatarIds, order->stickerType));
        }
        co_await uploadThenRetry(orderNo, kStoreOrder, urls->thumbnailUrl.value_or(OrderedMap<QString>{}),
                                 std::move(images), order->stickerType, true);
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            failure = std::current_exception();
    }
    // Reached after success and failure alike, which is why the exception is stored and thrown
    // again only afterwards.
    DIpStoreTempStickerOrder.erase(orderNo);
    if (failure)
        std::rethrow_exception(failure);
    if (errorBody)
        answer = {false, store::nonEmptyMessage(*errorBody).value_or(*errorBody)};
    co_return answer;
}

QCoro::Task<bool> UserDataSO::ReuploadIPStoreOrderThumbnails(QString orderNo, OrderedMap<QImage> thumbnails,
                                                             StickerType stickerType,
                                                             PostIPStoreOrderThumbnailResponse oldRes)
{
    try {
        // Starts out filled, so the check for missing addresses can only fire for LINE stickers,
        // where a new set is requested. Other types try the old addresses once more.
        std::optional<PostIPStoreOrderThumbnailResponse> fresh = oldRes;
        if (stickerType == StickerType::LINE)
            fresh = co_await API::GetIPStoreOrderThumbnailUploadUrls(orderNo);
        if (!fresh)
            throw store::NoAnswer("no fresh upload addresses");
        // Awaited inside the try, so an exception from the upload itself also ends as a log entry
        // and false.
        co_return co_await UploadStickerOrderThumbnails(
            orderNo, kStoreOrder, fresh->thumbnailUrl.value_or(OrderedMap<QString>{}), std::move(thumbnails));
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}
