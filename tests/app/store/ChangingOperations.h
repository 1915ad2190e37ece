/*
 * Runs the store's changing calls through one common form. The small coroutines at the top turn
 * the different ways a call reports trouble, such as an error text, a flag, a missing value or an
 * exception, into one bool that is true on failure. changingOperations pairs a name with a
 * function that starts the call on a given store and passes its task through the fitting
 * coroutine, so a test can loop over the table. localState writes the store out as text; taken
 * before and after an operation, it shows whether a failure left something changed.
 */
#pragma once
// Every store operation that changes something on the back end, each answering whether it
// failed. One table serves every way of taking the network away: nothing listening, or the
// connection dropped halfway through the answer.
#include "app/QuibixApp.h"
#include "app/net/API_Coupons.h"
#include "app/net/API_IPStore.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

#include <functional>
#include <vector>

namespace changing_operations {
// For calls that answer with an error text: an empty text means success. The task is taken by
// value, so it lives in this coroutine's frame while it is awaited.
inline QCoro::Task<bool> textFailure(QCoro::Task<QString> task)
{
    co_return !(co_await std::move(task)).isEmpty();
}

// For calls that answer true on success, so the flag is turned round.
inline QCoro::Task<bool> boolFailure(QCoro::Task<bool> task)
{
    co_return !co_await std::move(task);
}

// Counts as a failure only when the flag is false and a text explains it. A false flag with an
// empty text gives false here, so a test also notices a failure that tells the user nothing.
inline QCoro::Task<bool> pairFailure(QCoro::Task<std::pair<bool, QString>> task)
{
    const auto [ok, text] = co_await std::move(task);
    co_return !ok && !text.isEmpty();
}

// For calls that report trouble by throwing. Any exception counts, whatever its type, and the
// value of a call that completes is dropped.
template <typename T> QCoro::Task<bool> throws(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return true;
    }
    co_return false;
}

// Builds the smallest order with matching parts: one avatar, and one sticker, 7, whose record
// names that avatar and whose thumbnail lies under the same key. Each call makes a new order, so
// no operation sees one that another has altered.
inline std::shared_ptr<LocalTempStickerOrderData> anOrder(const QString& avatarId)
{
    auto o = std::make_shared<LocalTempStickerOrderData>();
    o->avatarIds = {avatarId};
    o->stickerRecords.insert_or_assign(QStringLiteral("7"), avatarId);
    o->thumbnails.insert_or_assign(QStringLiteral("7"), QImage(4, 4, QImage::Format_RGB32));
    return o;
}

// Stricter than the others: the kind must be -1 and the text must be the one for a failed sticker
// order. Another error text does not count as this failure.
inline QCoro::Task<bool> storeOrderFailure(QCoro::Task<std::pair<int, QString>> task)
{
    const auto [kind, text] = co_await std::move(task);
    co_return kind == -1 && text == TextConst::Error_SendStickerOrderFailed();
}

// Only the ok flag decides; whatever else the result holds is not looked at.
inline QCoro::Task<bool> redeemFailure(QCoro::Task<UserDataSO::RedeemResult> task)
{
    co_return !(co_await std::move(task)).ok;
}

// For calls that answer with an optional value: having none is the failure.
template <typename T> QCoro::Task<bool> nothing(QCoro::Task<std::optional<T>> task)
{
    co_return !(co_await std::move(task)).has_value();
}

// Both halves must agree: no response, and a text to show. A missing response without a text is
// not counted.
inline QCoro::Task<bool>
storeCouponFailure(QCoro::Task<std::pair<QString, std::optional<PostIPStoreCouponResponse>>> task)
{
    const auto [text, res] = co_await std::move(task);
    co_return !res && !text.isEmpty();
}

using Operation = std::function<QCoro::Task<bool>(UserDataSO&)>;

/// The operations on the selfie avatar `meta` and the scanned avatar `vrc`; `creation` is the
/// selfie being made for `meta`.
inline std::vector<std::pair<const char*, Operation>>
changingOperations(const std::shared_ptr<MetaAvatarData>& meta, const std::shared_ptr<VrcAvatarData>& vrc,
                   const std::shared_ptr<TempCreateMetaAvatarData>& creation)
{
    // The ids are copied out so that the functions below hold their own strings. Entries that need
    // the whole avatar or the selfie being made capture the shared pointer and keep it alive as
    // long as the table.
    const QString metaId = meta->id;
    const QString vrcId = vrc->id;
    // Building the table starts nothing; a call is made only when its function is invoked with a
    // store. A new entry needs the wrapper that fits how its call reports failure, and belongs
    // above DeleteMemberData, which has to stay last.
    return {
        {"SaveMemberData",
         [](UserDataSO& u) { return textFailure(u.SaveMemberData(QStringLiteral("n"), {}, false, {})); }},
        {"InviteFriend", [](UserDataSO& u) { return textFailure(u.InviteFriend(QStringLiteral("uid"))); }},
        {"AgreeFriendInvite",
         [metaId](UserDataSO& u) {
             // Accepts the invite and offers the selfie avatar as the one to share.
             return textFailure(u.AgreeFriendInvite(QStringLiteral("9"), QStringList{metaId}));
         }},
        {"DeleteMetaAvatar", [metaId](UserDataSO& u) { return textFailure(u.DeleteMetaAvatar(metaId)); }},
        {"SaveAvatarAuth",
         [metaId](UserDataSO& u) { return boolFailure(u.SaveAvatarAuth(metaId, AvatarAuthStatus::Public, {})); }},
        {"SaveAvatarsAuth",
         [metaId](UserDataSO& u) {
             // The map is made anew on each run, with one default record under the selfie avatar's
             // id.
             OrderedMap<TempAvatarAuthData> auth;
             auth.insert_or_assign(metaId, TempAvatarAuthData{});
             return boolFailure(u.SaveAvatarsAuth(auth));
         }},
        {"UpdateAvatarFromId", [metaId](UserDataSO& u) { return boolFailure(u.UpdateAvatarFromId(metaId)); }},
        {"AddStickerOrder", [vrcId](UserDataSO& u) { return pairFailure(u.AddStickerOrder(anOrder(vrcId))); }},
        {"PostIPStoreStickerGroupOrder",
         [vrcId](UserDataSO& u) { return storeOrderFailure(u.PostIPStoreStickerGroupOrder(anOrder(vrcId), 30)); }},
        {"RedeemCoupon", [](UserDataSO& u) { return redeemFailure(u.RedeemCoupon(QStringLiteral("C"), false)); }},
        {"RedeemIpstoreCoupon",
         [](UserDataSO& u) { return storeCouponFailure(u.RedeemIpstoreCoupon(QStringLiteral("C"))); }},
        {"SendPaymentInvoiceData",
         [metaId](UserDataSO& u) {
             // Only the avatar id is filled in; the other invoice fields keep their defaults. The
             // call answers with an optional, hence the wrapper that looks for a missing value.
             LocalTempAvatarOrderData order;
             order.avatarId = metaId;
             return nothing(u.SendPaymentInvoiceData(order));
         }},
        {"AddCampaignOrder",
         [](UserDataSO& u) { return pairFailure(u.AddCampaignOrder(QStringLiteral("c1"), QStringLiteral("p1"))); }},
        {"UploadMetaAvatarPicture",
         [creation](UserDataSO& u) { return boolFailure(u.UploadMetaAvatarPicture(creation)); }},
        {"UploadAiCardAndMetaPicture",
         [creation](UserDataSO& u) { return boolFailure(u.UploadAiCardAndMetaPicture(creation)); }},
        {"MetaAvatarPicUploadConfirm",
         [metaId](UserDataSO& u) { return throws(u.MetaAvatarPicUploadConfirm(QStringLiteral("50"), metaId)); }},
        {"CampaignPicUploadConfirm",
         [metaId](UserDataSO& u) {
             return throws(u.CampaignPicUploadConfirm(QStringLiteral("c1"), metaId, QStringLiteral("50")));
         }},
        {"UploadMetaAvatarThumbnail",
         [meta](UserDataSO& u) { return throws(u.UploadMetaAvatarThumbnail(meta, QImage(), QImage())); }},
        {"ConfirmAvatarAppearance",
         [meta](UserDataSO& u) { return throws(u.ConfirmAvatarAppearance(meta, 1, 2, {3})); }},
        {"CreratMetaAvatar", [](UserDataSO& u) { return throws(u.CreratMetaAvatar()); }},
        {"UpdateVrcData", [](UserDataSO& u) { return throws(u.UpdateVrcData()); }},
        {"AddAvatar",
         [](UserDataSO& u) { return throws(u.AddAvatar(false, QStringLiteral("r"), QStringLiteral("q"))); }},
        {"UploadAvatarThumbnail",
         [vrc](UserDataSO& u) { return throws(u.UploadAvatarThumbnail(vrc, QImage(), QImage())); }},
        // Last: a back end that acted on it has no member left for the others.
        {"DeleteMemberData",
         [](UserDataSO& u) { return textFailure(u.DeleteMemberData(QStringLiteral("1"), {}, true)); }},
    };
}

/// What the store holds that a changing operation could touch, one line a field, to compare
/// before and after a failure.
inline std::string localState(QuibixApp& app)
{
    // Only reads the store, so it can be called on both sides of an operation. A field that a new
    // operation may change needs a line here, or a leftover change in it goes unseen.
    UserDataSO& u = app.UserData();
    QStringList lines{QStringLiteral("member %1 %2").arg(u.userName, u.uid),
                      QStringLiteral("main avatar %1").arg(u.MainMenuAvatarId()),
                      QStringLiteral("poll armed %1").arg(app.mStartCheckMetaStatus)};
    for (RemoteAvatarData& r : u.remoteAvatars) {
        // Status and sharing are held twice, in the remote record and in the avatar it gives out.
        // Both are written as a pair, so a change that reached only one of them shows, as in "2/3"
        // where "2/2" stood before. Every remote record must have an avatar to give, since it is
        // read straight away.
        const auto held = r.GetAvatarData();
        lines << QStringLiteral("avatar %1 %2/%3 shared %4/%5")
                     .arg(r.id)
                     .arg(static_cast<int>(r.status))
                     .arg(static_cast<int>(held->status))
                     .arg(static_cast<int>(r.authStatus))
                     .arg(static_cast<int>(held->authStatus));
    }
    // These lines hold sizes only: an item added or removed shows up, but a change inside one does
    // not. For the invoice just its presence is noted.
    lines << QStringLiteral("coupons %1, invoice %2").arg(u.coupons.size()).arg(u.remoteInvoiceData.has_value())
          << QStringLiteral("friends %1, invites %2").arg(u.friendInfos.size()).arg(u.inviteFriends.size())
          << QStringLiteral("orders %1 + %2 gif, unfinished %3 + %4 store")
                 .arg(u.stickerOrders.size())
                 .arg(u.gifStickerOrders.size())
                 .arg(u.DTempStickerOrder.size())
                 .arg(u.DIpStoreTempStickerOrder.size());
    // One field a line in a std::string lets a failed comparison print readable text that points
    // to the line that changed.
    return lines.join(QLatin1Char('\n')).toStdString();
}
} // namespace changing_operations
