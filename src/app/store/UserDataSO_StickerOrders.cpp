// Placed LINE and GIF orders, the order being composed, the unfinished orders kept per package,
// and placing a personal sticker set with its thumbnails.
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Stickers.h"
#include "app/records/Json.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

#include <algorithm>

namespace {
/// The order type of the user's own sets; the store's orders carry 2.
constexpr int kOwnOrder = 1;

// Type 1 with name 77 and sticker 3 gives 77_3, while type 2 gives 2_77_3, so the same id in both
// kinds of order does not share a file.
QString thumbnailName(const QString& name, const QString& stickerId, int orderType)
{
    if (orderType < 2)
        return name + QLatin1Char('_') + stickerId;
    // Name and sticker id go in through one call, so a percent sign with a digit inside the name
    // is not taken for a placeholder.
    return QStringLiteral("%1_%2_%3").arg(orderType).arg(name, stickerId);
}
} // namespace

// True only when the stored list was replaced. False covers a failure, an unchanged list, an
// answer without a list and a sign-out meanwhile; m_StickerOrdersFailed tells the failure from the
// rest.
QCoro::Task<bool> UserDataSO::UpdateStickerOrders()
{
    const int generation = m_SignInGeneration;
    m_StickerOrdersFailed = false;
    try {
        auto res = co_await API::GetStickerOrders();
        // A missing answer counts as failed, but an answer that merely carries no list does not.
        m_StickerOrdersFailed = !res;
        if (!res || !res->stickerOrders || generation != m_SignInGeneration || *res->stickerOrders == stickerOrders)
            co_return false;
        auto sorted = std::move(*res->stickerOrders);
        // Newest first by update time.
        store::stableSort(sorted, [](const auto& a, const auto& b) { return a.updatedTime > b.updatedTime; });
        stickerOrders = std::move(sorted);
        co_return true;
    } catch (...) {
        m_StickerOrdersFailed = true;
        store::log(LogLevel::ERROR, std::current_exception());
    }
    co_return false;
}

// Without force, a list that already has entries is kept and the server is not asked; an empty one
// is asked for each time. The orders stay in the server's sequence, and a failure leaves the
// earlier list standing with the flag raised.
QCoro::Task<> UserDataSO::UpdateGifStickerOrders(bool force)
{
    if (!force && !gifStickerOrders.empty())
        co_return;
    const int generation = m_SignInGeneration;
    m_GifStickerOrdersFailed = false;
    try {
        auto res = co_await API::GetStickerOrdersByGif();
        if (!res)
            throw store::NoAnswer("no GIF order list");
        if (res->stickerOrders && generation == m_SignInGeneration && *res->stickerOrders != gifStickerOrders)
            gifStickerOrders = std::move(*res->stickerOrders);
    } catch (...) {
        m_GifStickerOrdersFailed = true;
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Both the order type and the id must match. The pointer leads into the stored list, so it must
// not be kept across an update of the orders or a sign-out; look the order up again after a wait.
const StickerOrderData* UserDataSO::GetStickerOrderData(int orderType, const QString& id, StickerType listType) const
{
    const auto& list = listType == StickerType::GIF ? gifStickerOrders : stickerOrders;
    const auto it = std::ranges::find_if(list, [&](const auto& o) { return o.orderType == orderType && o.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Gives the unfinished order of a package, or null. The caller shares the stored object, so edits
// made to it are what SavedDatas writes out.
std::shared_ptr<LocalTempStickerOrderData> UserDataSO::GetTempStickerOrder(StickerType orderType, int credit, bool ipId)
{
    auto& table = ipId ? DIpTempStickerOrder : DTempStickerOrder;
    const auto it = table.find({orderType, credit});
    if (it == table.end() || !it->second)
        return nullptr;
    // One sticker whose avatar combination was already ordered is enough to drop the whole
    // unfinished order. This relies on the records that UpdateStickerVerifyRecords loaded last.
    for (const auto& [stickerId, avatarIds] : it->second->stickerRecords) {
        if (IsSelectedStickerRecordExist(orderType, stickerId, avatarIds)) {
            it->second.reset(); // ordered already: the package keeps its key without a record
            return nullptr;
        }
    }
    return it->second;
}

// Replaces what the package held. A null order is allowed: GetTempStickerOrder then returns null
// and SavedDatas skips the entry.
void UserDataSO::SetTempStickerOrder(StickerType orderType, int credit,
                                     std::shared_ptr<LocalTempStickerOrderData> order, bool ipId)
{
    (ipId ? DIpTempStickerOrder : DTempStickerOrder)[{orderType, credit}] = std::move(order);
}

// Brings true with the new order's id, or false with the text to show. A failure that is neither
// an unreadable answer nor a refusal with an error body is thrown on to the caller.
QCoro::Task<std::pair<bool, QString>> UserDataSO::AddStickerOrder(std::shared_ptr<LocalTempStickerOrderData> orderData)
{
    std::optional<PostStickerOrderResponse> res;
    std::optional<QString> errorBody;
    try {
        res = orderData->stickerType == StickerType::GIF ? co_await API::PostStickerOrdersByGif(*orderData)
                                                         : co_await API::PostStickerOrder(*orderData);
    } catch (const JsonReadError&) {
        // An unreadable answer is no answer: the order failed, and the screen says so.
        store::log(LogLevel::ERROR, std::current_exception());
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (errorBody)
        co_return std::pair{false, store::orderRefusal(*errorBody)};
    if (!res)
        co_return std::pair{false, TextConst::Error_SendStickerOrderFailed()};

    // The order exists on the server by now, so thumbnail trouble no longer changes the result. A
    // failed upload gets one second attempt, whose outcome is not looked at.
    if (!co_await UploadStickerOrderThumbnails(
            res->stickerOrderId, kOwnOrder, res->thumbnailUrl.value_or(OrderedMap<QString>{}), orderData->thumbnails))
        co_await ReuploadStickerOrderThumbnails(res->stickerOrderId, orderData->thumbnails, orderData->stickerType,
                                                *res);
    // Refreshed before the events are raised, so that listeners asking for the unfinished order
    // are checked against the new combinations. If the refresh fails, it is logged and the events
    // still go out.
    co_await UpdateStickerVerifyRecords(orderData->stickerType);
    controller().userStickerOrderNeedUpdateEvent.raise();
    controller().userStikcerCreditNeedUpdateEvent.raise();
    co_return std::pair{true, res->stickerOrderId};
}

// The maps and images are taken by value because the task runs on past its waits and may outlast
// what the caller passed. Any failure is logged and turned into false.
QCoro::Task<bool> UserDataSO::UploadStickerOrderThumbnails(QString name, int orderType,
                                                           OrderedMap<QString> thumbnailUrl,
                                                           OrderedMap<QImage> thumbnails)
{
    try {
        // A QCoro task starts running when it is created, so the uploads overlap. They are
        // collected here and waited for together below, and success is reported only after the
        // last one is done.
        std::vector<QCoro::Task<>> uploads;
        for (const auto& [stickerId, image] : thumbnails) {
            const QString fileName = thumbnailName(name, stickerId, orderType);
            if (fileName.isEmpty())
                continue;
            // The local copy is written before the upload address is looked up, so it is there
            // even if the upload fails.
            co_await FileManager::SaveStickerOrderThumbnail(fileName, image);
            const QString* url = thumbnailUrl.find(stickerId);
            // Caught below: one sticker without an address makes the whole result false.
            if (!url)
                throw std::out_of_range("a sticker has no upload address");
            uploads.push_back(FileManager::UploadImage(*url, image));
        }
        for (auto& upload : uploads)
            co_await std::move(upload);
        co_return true;
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}

// The second attempt after a failed upload. It sends every thumbnail again, including those that
// had already arrived.
QCoro::Task<bool> UserDataSO::ReuploadStickerOrderThumbnails(QString orderId, OrderedMap<QImage> thumbnails,
                                                             StickerType orderType, PostStickerOrderResponse oldRes)
{
    try {
        std::optional<PostStickerOrderResponse> fresh = oldRes;
        // Only LINE asks the server for new upload addresses. A GIF order tries again with those
        // that came with the placed order.
        if (orderType == StickerType::LINE)
            fresh = co_await API::GetStickerOrderThumbnailUploadUrls(orderId);
        if (!fresh)
            throw store::NoAnswer("no fresh upload addresses");
        co_return co_await UploadStickerOrderThumbnails(fresh->stickerOrderId, kOwnOrder,
                                                        fresh->thumbnailUrl.value_or(OrderedMap<QString>{}),
                                                        std::move(thumbnails));
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}
