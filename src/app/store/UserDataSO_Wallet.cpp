// The wallet: coupons and their redemption, the stored e-invoice settings, the start of a card
// payment, the Vex point balance and the purchase history.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Coupons.h"
#include "app/net/API_IPStore.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>

namespace {
/// The error code with which the store tells a coupon that it knows but refuses.
const QString kStoreCouponRefused = QStringLiteral("13004");

qint64 nowUtc()
{
    return engine::calendar().secsSinceEpoch();
}

/// The server's message when the error body carries one (with `code` when given), else `fallback`.
QString refusal(const QString& body, const QString& fallback, const QString& code = {})
{
    auto error = store::readError(body);
    // With the code 13004 given, a body carrying another code brings the fallback even if it has a
    // message. With no code given, any message that is not empty is used.
    if (!error || error->message.isEmpty() || (!code.isEmpty() && error->ErrorCode() != code))
        return fallback;
    return error->Message();
}
/// What a redeem call brought: the answer, or the error body of a refusal. Any other failure
/// is logged and brings neither.
template <typename T> struct Redeemed {
    // At most one of the two is set. When both are empty, the failure has already been logged and
    // the caller has only its general text to show.
    std::optional<T> answer;
    std::optional<QString> errorBody;
};

// Shared by both redeem calls. It does not throw the call's failure on, so callers test errorBody
// first and then the answer.
template <typename T> QCoro::Task<Redeemed<T>> redeem(QCoro::Task<Maybe<T>> call, const char* noAnswer)
{
    Redeemed<T> r;
    try {
        r.answer = co_await std::move(call);
        // Thrown into the catch below, so a missing answer takes the same path as a failed call.
        if (!r.answer)
            throw store::NoAnswer(noAnswer);
    } catch (...) {
        r.errorBody = store::errorBodyOf(std::current_exception());
        if (!r.errorBody)
            store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return r;
}

} // namespace

// Gives a sorted copy and leaves the stored coupons as they are. The time is read once, so the
// filter and the sort judge each coupon by the same moment.
std::vector<CouponData> UserDataSO::ValidCoupons() const
{
    const qint64 now = nowUtc();
    std::vector<CouponData> out;
    std::ranges::copy_if(coupons, std::back_inserter(out), [&](const CouponData& c) { return c.IsValid(now); });
    CouponData::sortWallet(out, now);
    return out;
}

// The exact counterpart of ValidCoupons: at one and the same moment, a coupon is in one of the two
// lists and not in both.
std::vector<CouponData> UserDataSO::InvalidCoupons() const
{
    const qint64 now = nowUtc();
    std::vector<CouponData> out;
    std::ranges::copy_if(coupons, std::back_inserter(out), [&](const CouponData& c) { return !c.IsValid(now); });
    CouponData::sortWallet(out, now);
    return out;
}

// Replaces the list only when it differs and the same sign-in still holds. After a failure the
// earlier coupons remain.
QCoro::Task<> UserDataSO::UpdateCoupons()
{
    const int generation = m_SignInGeneration;
    try {
        auto list = co_await API::GetCoupons();
        if (!list)
            throw store::NoAnswer("no coupon list");
        if (generation == m_SignInGeneration && *list != coupons)
            coupons = std::move(*list);
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
}

// The text in the result has two meanings: on success it is the coupon's channel, on failure the
// message to show, with an amount of 0.
QCoro::Task<UserDataSO::RedeemResult> UserDataSO::RedeemCoupon(QString code, bool jumpToPanel)
{
    auto [coupon, errorBody] = co_await redeem(API::PostCoupon(code), "no redeemed coupon");
    if (errorBody)
        co_return RedeemResult{false, refusal(*errorBody, TextConst::PromoNumIsInvalid()), 0};
    if (!coupon)
        co_return RedeemResult{false, TextConst::PromoNumIsInvalid(), 0};

    // Added locally, so the listeners of the event below find the coupon without a new download of
    // the list.
    coupons.push_back(*coupon);
    controller().userCouponNeedUpdateEvent.raise();
    if (coupon->type == CouponType::Credit) {
        controller().userStikcerCreditNeedUpdateEvent.raise();
        const bool line = coupon->channel == CouponData::CouponTypeCreditLine;
        const bool gif = coupon->channel == CouponData::CouponTypeCreditGif;
        // The dialog is offered only for the LINE and GIF credit channels, since the panel it
        // leads to needs one of these types. Other credit coupons still raise both events.
        if (jumpToPanel && (line || gif)) {
            UIDialog::DialogData dialog;
            dialog.title = TextConst::Dialog_RedeemCredit_Title();
            // The amount takes the place of {0}, so a coupon of 5 shows 5 there.
            dialog.description =
                (line ? TextConst::Dialog_RedeemCredit_Description() : TextConst::Dialog_RedeemCredit_Gif_Description())
                    .replace(QStringLiteral("{0}"), QString::number(coupon->amount));
            dialog.buttonYesText = TextConst::Dialog_RedeemCredit_Yes();
            // The dialog's button may be pressed long after this task has ended, so the handler
            // copies the pointer and the flag and refers to nothing local.
            QuibixApp* owner = app;
            dialog.onYes = [owner, line] {
                owner->firebaseManager().LogEvent(FirebaseConst::Event_CouponPanel_Click_Exchang,
                                                  QStringLiteral("content"),
                                                  line ? FirebaseConst::Value_CouponPanel_CheckCredit
                                                       : FirebaseConst::Value_CouponPanel_CheckGifCredit);
                owner->jumpToPanel(
                    UIPanelType::UIStickerCreditPanel, true, false,
                    UIParams{std::shared_ptr<AvatarIpData>(), line ? StickerType::LINE : StickerType::GIF});
            };
            controller().OpenDialog(dialog, false);
        }
    }
    co_return RedeemResult{true, coupon->channel, coupon->amount};
}

// With a response, the text is the channel, which is empty if the answer has no sGroup. Without
// one, the text is the message to show.
QCoro::Task<std::pair<QString, std::optional<PostIPStoreCouponResponse>>> UserDataSO::RedeemIpstoreCoupon(QString code)
{
    auto [res, errorBody] = co_await redeem(API::PostIPStoreCoupon(code), "no store coupon answer");
    const QString failed = TextConst::IpStore_Goupon_RedemptionFailedDescription();
    // Only a refusal coded 13004 shows the server's own message; any other gets the general text.
    if (errorBody)
        co_return std::pair{refusal(*errorBody, failed, kStoreCouponRefused), std::nullopt};
    if (!res)
        co_return std::pair{failed, std::nullopt};
    // Copied out before the response is moved into the result on the next line.
    const QString channel = res->sGroup ? res->sGroup->channel : QString();
    co_return std::pair{channel, std::move(res)};
}

// An empty text marks a valid code. The type alone does not tell, because a failure returns
// defaultType, which may equal the type found for a valid code.
QCoro::Task<std::pair<CouponType, QString>> UserDataSO::ValidateCouponCode(QString code, CouponType defaultType)
{
    const bool storeSet = defaultType == CouponType::IPStoreSetLine || defaultType == CouponType::IPStoreSetGif;
    const QString fallback =
        storeSet ? TextConst::IpStore_Goupon_RedemptionFailedDescription() : TextConst::PromoNumIsInvalid();
    std::optional<QString> errorBody;
    try {
        const CouponType found = co_await API::GetCouponCodeValidate(code);
        co_return std::pair{found, QStringLiteral("")};
    } catch (const std::exception& e) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            AppLogger::LogWarning(QStringLiteral("Validate Coupon Code Failed: ") + QString::fromUtf8(e.what()), true);
    }
    // For store sets the server's message counts only with the code 13004; for other types any
    // message it sends is used.
    if (errorBody)
        co_return std::pair{defaultType, refusal(*errorBody, fallback, storeSet ? kStoreCouponRefused : QString())};
    co_return std::pair{defaultType, fallback};
}

// Creates the settings on first use, so callers always get an object. A sign-out discards it, so
// the reference must not be kept beyond that.
InvoiceData& UserDataSO::RemoteInvoiceData()
{
    if (!remoteInvoiceData)
        remoteInvoiceData.emplace();
    return *remoteInvoiceData;
}

// Without an answer the settings already held stay as they are. A failed call is not caught here
// and reaches the caller.
QCoro::Task<> UserDataSO::UpdateInvoiceData()
{
    auto res = co_await API::GetInvoiceInfo();
    if (!res)
        co_return;
    InvoiceData& invoice = RemoteInvoiceData();
    // Cleared first, so that nothing from the earlier settings survives in a field the copying
    // below does not set.
    invoice.Clear();
    invoice.issueType = res->issueType;
    // The server sends its flags as text: Y is true, and anything else, an empty text included, is
    // false.
    invoice.printOutFlag = res->printOutFlag == QLatin1String("Y");
    invoice.donee = res->donee == QLatin1String("Y");
    invoice.buyerName = res->buyerName;
    invoice.buyerId = res->buyerId;
    invoice.buyerType = res->buyerType;
    invoice.buyerTitle = res->buyerTitle;
    invoice.address = res->address;
    invoice.zipCode = res->zipCode;
    invoice.email = res->email;
    invoice.carrierType = res->carrierType;
    invoice.carrierId = res->carrierId;
}

// Empty when the server gave no answer or refused with an error body, whose message is then
// logged. Other failures are thrown on, so the caller must be ready for both.
QCoro::Task<std::optional<PostAvatarOrderPaymentResponse>>
UserDataSO::SendPaymentInvoiceData(LocalTempAvatarOrderData tempAvatarOrderData)
{
    std::optional<QString> errorBody;
    try {
        co_return co_await API::PostAvatarOrderPayment(tempAvatarOrderData);
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (const auto error = store::readError(*errorBody))
        AppLogger::LogError(error->message);
    co_return std::nullopt;
}

// Treats failures as SendPaymentInvoiceData does. An answer also updates isPelko, which otherwise
// keeps its earlier value.
QCoro::Task<std::optional<GetAvatarOrderGetVexBalanceResponse>> UserDataSO::GetVexBalance()
{
    std::optional<QString> errorBody;
    try {
        auto res = co_await API::GetAvatarOrderGetVexBalance();
        if (res)
            isPelko = res->isPelko;
        co_return res;
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (const auto error = store::readError(*errorBody))
        AppLogger::LogError(error->message);
    co_return std::nullopt;
}

// Sorts the stored list itself, newest purchase first, at each call, because UpdateTransaction
// stores it as the server sent it. Positions in the list may therefore shift after an update.
std::vector<TransactionData>& UserDataSO::Transactions()
{
    store::stableSort(transactions,
                      [](const TransactionData& a, const TransactionData& b) { return a.buyDate > b.buyDate; });
    return transactions;
}

// Does nothing while no one is signed in. A failure or a missing answer keeps the earlier history,
// and an answer that arrives after a sign-out is dropped.
QCoro::Task<> UserDataSO::UpdateTransaction()
{
    if (!IsLogin())
        co_return;
    const int generation = m_SignInGeneration;
    try {
        auto list = co_await API::GetShoppingList();
        if (list && generation == m_SignInGeneration)
            transactions = std::move(*list);
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}
