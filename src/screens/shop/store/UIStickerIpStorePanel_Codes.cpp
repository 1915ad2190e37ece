// The store's promotion codes: a store-set code grants a set and offers to open it, a credit
// code adds free package credits, any other code goes to the coupon page.
#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/net/API_IPStore.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "platform/Clipboard.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"

#include <QDateTime>

namespace {
// Every rejected redemption ends in this dialog. An empty text falls back to the general
// description, which is why the catch-all in OnRedeemIpstoreCoupon can pass {} and still show
// something readable.
void failureDialog(QuibixApp* app, const QString& text)
{
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_Goupon_RedemptionFailed();
    d.description = text.isEmpty() ? TextConst::IpStore_Goupon_RedemptionFailedDescription() : text;
    d.buttonYesText = TextConst::IpStore_Goupon_RedemptionFailedButton();
    app->OpenDialog(d);
}

// Shown at two moments: right after a redemption whose set has already run out, and when the set
// runs out while the success dialog is still open.
void expiredDialog(QuibixApp* app)
{
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_Goupon_RedemptionPeriodExpired();
    d.description = TextConst::IpStore_Goupon_RedemptionPeriodExpiredDescription();
    d.buttonYesText = TextConst::IpStore_Goupon_RedemptionPeriodExpiredButton();
    app->OpenDialog(d);
}

// Both expiry checks take their time from here, in whole seconds since the epoch, so they measure
// a set against the same clock.
qint64 now()
{
    return engine::calendar().secsSinceEpoch();
}
} // namespace

// The event follows stickerType as it is at the moment of the call. Code that logs and also
// switches the sticker kind must log first, as viewRedeemedSet does, or the entry lands under the
// new kind.
void UIStickerIpStorePanel::logCode(const QString& value)
{
    FirebaseManager::LogEvent(stickerType == StickerType::GIF ? FirebaseConst::Event_IpStore_Select_Gif_Event
                                                              : FirebaseConst::Event_IpStore_Select_Line_Event,
                              FirebaseConst::Paremeter_Content, value);
}

void UIStickerIpStorePanel::OnInputFieldOld()
{
    const QString clip = app()->phone().clipboard().text();
    // When the clipboard equals the field, the code has been pasted already; without that test the
    // next call would wipe it and offer the paste button again.
    if (!m_PromocodeInput.focused() || clip.isEmpty() || clip == m_PromocodeInput.text())
        return;
    m_PromocodeInput.setText({});
    m_PasteBtn.setVisible(true);
}

void UIStickerIpStorePanel::OnPanelTab()
{
    m_PasteBtn.setVisible(false);
}

void UIStickerIpStorePanel::OnPasteBtnClick()
{
    m_PromocodeInput.setText(app()->phone().clipboard().text());
    m_PasteBtn.setVisible(false);
}

void UIStickerIpStorePanel::OnRedeemBtnClick()
{
    // The code is copied into the coroutine, so typing in the field while the check is under way
    // doesn't change what is redeemed.
    engine::forget(redeem(m_PromocodeInput.text()));
}

// Validates the code once, then routes it by the type that comes back. The empty field is answered
// here, without a call to the user data.
QCoro::Task<> UIStickerIpStorePanel::redeem(QString code)
{
    if (code.isEmpty()) {
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_Goupon_RedemptionFailed();
        d.description = TextConst::PromoCodeIsNull();
        app()->OpenDialog(d);
        co_return;
    }
    // The hint only tells which sticker kind is on screen. The branches below go by the returned
    // type, so a credit code entered on the GIF side still reaches OnRedeemCoupon.
    const auto hint = stickerType == StickerType::GIF ? CouponType::IPStoreSetGif : CouponType::IPStoreSetLine;
    const auto [type, message] = co_await app()->UserData().ValidateCouponCode(code, hint);
    // A non-empty message means the code was refused, and it must be tested before the type is
    // used.
    if (!message.isEmpty()) {
        logCode(FirebaseConst::Value_IpStore_RedeemCouponFail);
        failureDialog(app(), message);
        co_return;
    }
    if (type == CouponType::IPStoreSetLine || type == CouponType::IPStoreSetGif) {
        co_await OnRedeemIpstoreCoupon(code);
    } else if (type == CouponType::Credit) {
        co_await OnRedeemCoupon(code);
    } else {
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_Goupon_RedeemNotFormat();
        d.description = TextConst::IpStore_Goupon_RedeemNotFormatDescription();
        d.buttonYesText = TextConst::Dialog_Default_Confirm();
        QuibixApp* a = app();
        // The button may be pressed long after this coroutine has ended, so the handler holds its
        // own copy of the code and not a reference into the frame.
        d.onYes = [a, code] {
            a->jumpToPanel(UIPanelType::UICouponPanel, false, false, {std::any(false), std::any(code)});
        };
        app()->OpenDialog(d);
    }
}

QCoro::Task<> UIStickerIpStorePanel::OnRedeemIpstoreCoupon(QString code)
{
    // Declared outside the try block because the set and its channel are needed after it, when the
    // result is shown.
    std::optional<StickerGroup> set;
    QString channel;
    try {
        logCode(FirebaseConst::Value_IpStore_ClickRedeemCoupon);
        // The returned text has two meanings: with a set it is the channel, such as "line", and
        // without one it is the message for the failure dialog.
        auto [text, res] = co_await app()->UserData().RedeemIpstoreCoupon(code);
        channel = text;
        if (!res || !res->sGroup) {
            logCode(FirebaseConst::Value_IpStore_RedeemCouponFail);
            failureDialog(app(), text);
            co_return;
        }
        set = res->sGroup;
    } catch (const engine::TaskCancelled&) {
        // Cancellation has to pass through before the catch-all, which would otherwise log it as
        // an error and open a failure dialog.
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        failureDialog(app(), {});
        co_return;
    }
    // The redemption itself has gone through by now; an expired set gets its own dialog and log
    // value in place of the success ones.
    if (set->IsExpire(now())) {
        logCode(FirebaseConst::Value_IpStore_CouponExpired);
        expiredDialog(app());
        co_return;
    }
    logCode(FirebaseConst::Value_IpStore_RedeemCouponSuccess);
    const bool line = channel == QLatin1String("line");
    // True for the "line" channel on tab number 3 (3 + 1 = 4) and for any other channel on tab
    // number 4 (4 + 0 = 4). A "gif" set redeemed on tab 3 gives 3, so the lists are reloaded and
    // the tab is switched.
    const bool onItsEventTab = static_cast<int>(curIpStoreTab) + (line ? 1 : 0) == 4;
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_Goupon_RedemptionSuccessful();
    d.description = TextConst::Format(onItsEventTab ? TextConst::IpStore_Goupon_Redeem_Description()
                                                    : TextConst::IpStore_Goupon_RedemptionSuccessfulDescription(),
                                      {channel.toUpper()});
    d.buttonYesText = TextConst::IpStore_Goupon_RedemptionSuccessfulButton();
    // The set and channel are captured by value, since the dialog outlives this coroutine. Reload
    // is the opposite of already being on the right tab.
    d.onYes = [this, s = *set, channel, reload = !onItsEventTab] {
        engine::forget(viewRedeemedSet(s, channel, reload));
    };
    d.onExist = [this] { logCode(FirebaseConst::Value_IpStore_RedeemCouponDialogExit); };
    app()->OpenDialog(d);
}

QCoro::Task<> UIStickerIpStorePanel::viewRedeemedSet(StickerGroup set, QString channel, bool reload)
{
    // Checked a second time because the success dialog can stay open past the set's end.
    if (set.IsExpire(now())) {
        // This runs from the success dialog's own button handler, so the next dialog is held back
        // for three frames.
        for (int i = 0; i < 3; ++i)
            co_await app()->loop().nextFrame(this);
        logCode(FirebaseConst::Value_IpStore_CouponExpired);
        expiredDialog(app());
        co_return;
    }
    // Without reload the user is already on the matching tab, and the lists and tab stay as they
    // are. With it, a channel other than "line" or "gif" refreshes just the tags and keeps the
    // current tab.
    if (reload) {
        co_await app()->AppData().UpdateStickerTags(false);
        logCode(FirebaseConst::Value_IpStore_RedeemCouponSuccessGoTo);
        if (channel == QLatin1String("line")) {
            stickerType = StickerType::LINE;
            curIpStoreTab = IPStoreTabs::Event_Line;
            co_await app()->AppData().UpdateLineSticker(false);
        } else if (channel == QLatin1String("gif")) {
            stickerType = StickerType::GIF;
            curIpStoreTab = IPStoreTabs::Event_Gif;
            co_await app()->AppData().UpdateGifSticker(false);
        }
    } else {
        logCode(FirebaseConst::Value_IpStore_RedeemCouponSuccessGoTo);
    }
    m_NeedRefresh = true;
    engine::forget(OnContentClick(set.sGroupId, set.IsCoupon()));
}

// As with set codes, the result's text changes meaning: an error message when ok is false,
// otherwise the sticker kind the credits belong to.
QCoro::Task<> UIStickerIpStorePanel::OnRedeemCoupon(QString code)
{
    logCode(FirebaseConst::Value_IpStore_ClickRedeemCoupon);
    const UserDataSO::RedeemResult r = co_await app()->UserData().RedeemCoupon(code, true);
    if (!r.ok) {
        failureDialog(app(), r.text);
        co_return;
    }
    logCode(FirebaseConst::Value_IpStore_RedeemCouponSuccess);
    const bool line = r.text == QLatin1String("line");
    // The texts and tabs below exist for two kinds only, so a credit of another kind ends here
    // without a dialog.
    if (!line && r.text != QLatin1String("gif"))
        co_return;
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_RedeemCredit_Title();
    d.description = TextConst::Format(line ? TextConst::Dialog_RedeemCredit_Description()
                                           : TextConst::Dialog_RedeemCredit_Gif_Description(),
                                      {QString::number(r.amount)});
    d.buttonYesText = TextConst::Dialog_RedeemCredit_Yes();
    d.onYes = [this, line] {
        // Set before the panel opens, because stickerType is also the argument handed to the
        // credit panel.
        stickerType = line ? StickerType::LINE : StickerType::GIF;
        curIpStoreTab = line ? IPStoreTabs::Main_Line : IPStoreTabs::Main_Gif;
        FirebaseManager::LogEvent(FirebaseConst::Event_CouponPanel_Click_Exchang, FirebaseConst::Paremeter_Content,
                                  line ? FirebaseConst::Value_CouponPanel_CheckCredit
                                       : FirebaseConst::Value_CouponPanel_CheckGifCredit);
        app()->openPanel(UIPanelType::UIStickerCreditPanel, false, {std::any(), std::any(stickerType)});
    };
    app()->OpenDialog(d);
}
