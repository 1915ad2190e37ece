/*
 * Runs the wallet: a field to redeem a promotion code and the list of valid coupons. Refresh
 * fetches the coupons and rebuilds the rows in walletOrder; a tap on a row opens its details.
 * RedeemCoupon validates the code first and then takes one of two ways: an ordinary coupon is
 * redeemed at once, while a sticker set goes through RedeemStoreSet, whose success dialog can lead
 * on to the store by way of GoToGrantedSet. Messages about a refused code go to
 * m_RedeemResultText, and the loading mask covers the panel while a code is being checked.
 */
#include "screens/shop/coupons/UICouponPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/net/API_IPStore.h"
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

qint64 now()
{
    return engine::calendar().secsSinceEpoch();
}

void logClick(const QString& event, const QString& value)
{
    FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content, value);
}

} // namespace

UICouponPanel::UICouponPanel(QObject* parent) : UIRowListPanel(parent) {}

UICouponPanel::~UICouponPanel()
{
    // Init sets both the app and the listener, so without an app nothing was added.
    if (app())
        app()->userCouponNeedUpdateEvent.remove(m_CouponListener);
}

void UICouponPanel::Init(QuibixApp* app)
{
    UIRowListPanel::Init(app);
    m_PromoCodeInputField.setText({});
    m_PromoCodeInputField.setPlaceholder(TextConst::IpStore_PromoCodePlaceholder());
    m_PromoCodeInputField.setLabel(TextConst::Coupon_CodeLabel());
    m_RedeemResultText.setText({});
    m_RedeemResultText.setColor(QStringLiteral("red"));
    m_PasteBtn.setVisible(false);
    m_PasteBtn.setText(TextConst::IpStore_PasteBtn());
    m_RedeemBtn.setText(TextConst::IpStore_PromoCodeRedeemBtn());
    m_HistoryCouponBtn.setText(TextConst::Title_UICouponHistoryPanel());
    m_EmptyText.setText(TextConst::Coupon_Empty());
    m_EmptyLine.setText(TextConst::Coupon_EmptyLine());
    m_EmptyText.setVisible(false);
    m_RedeemBtn.onClick([this] { engine::forget(RedeemCoupon()); });
    // Inside Init the parameter hides the method app(), and the handlers capture only the panel,
    // hence the explicit this->app().
    m_PasteBtn.onClick([this] {
        m_PromoCodeInputField.setText(this->app()->phone().clipboard().text());
        m_PasteBtn.setVisible(false);
    });
    m_HistoryCouponBtn.onClick([this] {
        logClick(FirebaseConst::Event_CouponPanel_Click, FirebaseConst::Value_CouponPanel_History);
        this->app()->openPanel(UIPanelType::UICouponHistoryPanel, false, {});
    });
    m_CouponListener = app->userCouponNeedUpdateEvent.add([this] { OnDataUpdated(); });
}

QString UICouponPanel::PanelTitle() const
{
    return TextConst::Title_UICouponPanel();
}

void UICouponPanel::OnOpen(const UIParams& uiParams)
{
    m_PromoCodeInputField.setText({});
    if (!uiParams.empty()) {
        // The parameters are [flag, code], the code being optional: {true, "abc"} puts abc in the
        // field and passes true on to the detail panel. Without parameters, m_DetailFlag keeps its
        // value from the opening before.
        if (const auto flag = uiParam<bool>(uiParams, 0)) {
            m_DetailFlag = *flag;
            m_PromoCodeInputField.setText(uiParam<QString>(uiParams, 1).value_or(QString()));
        } else {
            AppLogger::LogWarning(QStringLiteral("UICouponPanel opened with a first parameter that is no flag"));
        }
    }
    m_RedeemResultText.setText({});
    ScrollToTop();
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_CouponPanel);
}

QCoro::Task<> UICouponPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    co_await user.UpdateCoupons();
    // The builder refers to locals of this coroutine; awaiting it here keeps them alive while it
    // runs.
    co_await RebuildRows(&m_CouponContents, [&](auto& cells) {
        for (const CouponData& coupon : walletOrder(user.ValidCoupons(), now())) {
            auto cell = std::make_unique<UICouponContent>(this);
            cell->Init(app(), coupon, [this](UICouponContent* c) { OnCouponClick(c); });
            cells.push_back(std::move(cell));
        }
        // Decided here, where the new rows are known, so the empty text matches the list just
        // built.
        m_EmptyText.setVisible(cells.empty());
    });
}

void UICouponPanel::OnCouponClick(UICouponContent* cell)
{
    logClick(FirebaseConst::Event_CouponPanel_Click, FirebaseConst::Value_CouponPanel_CheckDetail);
    app()->openPanel(UIPanelType::UICouponDetailPanel, false, {std::any(cell->Data), std::any(m_DetailFlag)});
}

void UICouponPanel::OnInputFieldOld()
{
    // Pasting is offered only while the field is selected and the clipboard holds something other
    // than the text already there. The field is then emptied, and the paste button fills it.
    const QString clip = app()->phone().clipboard().text();
    if (!m_PromoCodeInputField.IsSelected() || clip.isEmpty() || clip == m_PromoCodeInputField.text())
        return;
    m_PasteBtn.setVisible(true);
    m_PromoCodeInputField.setText({});
}

void UICouponPanel::OnPanelTab()
{
    m_PasteBtn.setVisible(false);
}

QCoro::Task<> UICouponPanel::RedeemCoupon()
{
    logClick(FirebaseConst::Event_CouponPanel_Click, FirebaseConst::Value_CouponPanel_Redeem);
    // Each early return below takes the mask down itself; a new one must do so too, or the panel
    // stays covered.
    app()->EnableLoadingMask(true);
    // Codes are sent in lower case, so ABC12 and abc12 count as the same input.
    const QString code = m_PromoCodeInputField.text().toLower();
    if (code.isEmpty()) {
        m_RedeemResultText.setText(TextConst::PromoCodeIsNull());
        app()->EnableLoadingMask(false);
        co_return;
    }
    UserDataSO& user = app()->UserData();
    const auto [type, message] = co_await user.ValidateCouponCode(code, CouponType::Promotion);
    // A message means the code was refused, and the type is then not looked at.
    if (!message.isEmpty()) {
        m_RedeemResultText.setText(message);
        app()->EnableLoadingMask(false);
        co_return;
    }
    if (type == CouponType::IPStoreSetLine || type == CouponType::IPStoreSetGif) {
        co_await RedeemStoreSet(code);
    } else {
        const UserDataSO::RedeemResult r = co_await user.RedeemCoupon(code, true);
        // Success clears the line, so an error from an earlier try does not stay.
        m_RedeemResultText.setText(r.ok ? QString() : r.text);
    }
    app()->EnableLoadingMask(false);
}

QCoro::Task<> UICouponPanel::RedeemStoreSet(QString code)
{
    try {
        auto [text, response] = co_await app()->UserData().RedeemIpstoreCoupon(code);
        // The text has two meanings: without a set it is the reason for the failure, with one it
        // names the channel, which the dialog shows in capitals and GoToGrantedSet compares as it
        // came.
        if (!response || !response->sGroup) {
            m_RedeemResultText.setText(text.isEmpty() ? TextConst::IpStore_Goupon_RedemptionFailedDescription() : text);
            co_return;
        }
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_Goupon_RedemptionSuccessful();
        d.description = TextConst::Format(TextConst::IpStore_Goupon_Redeem_Description(), {text.toUpper()});
        d.buttonYesText = TextConst::IpStore_Goupon_RedemptionSuccessfulButton();
        // Channel and set are copied into the handler because the button is pressed after this
        // coroutine and its response are gone.
        d.onYes = [this, channel = text, set = *response->sGroup] { engine::forget(GoToGrantedSet(channel, set)); };
        app()->OpenDialog(d);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_Goupon_RedemptionFailed();
        d.description = TextConst::IpStore_Goupon_RedemptionFailedDescription();
        d.buttonYesText = TextConst::IpStore_Goupon_RedemptionFailedButton();
        app()->OpenDialog(d);
    }
}

QCoro::Task<> UICouponPanel::GoToGrantedSet(QString channel, StickerGroup set)
{
    UserDataSO& user = app()->UserData();
    // The checks run in order, and the first that fails ends the way to the store: no avatar,
    // avatar not ready, set expired, unknown channel. The set stays granted in each case, as it
    // was redeemed before this method starts.
    if (!user.HasScannedAvatar()) {
        for (int i = 0; i < 3; ++i)
            co_await app()->loop().nextFrame(this);
        ShowNoAvatarDialog();
        co_return;
    }
    if (user.IsMetaAvatarNotReady(true))
        co_return;
    // Tested when the button is pressed, since the set may have run out while the dialog was open.
    if (set.IsExpire(now())) {
        for (int i = 0; i < 3; ++i)
            co_await app()->loop().nextFrame(this);
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_StickerExpiredTitle();
        d.description = TextConst::IpStore_StickerExpiredDesciption();
        app()->OpenDialog(d);
        co_return;
    }
    // The comparison is exact and in lower case: "line" opens the LINE tab, "gif" the GIF tab, and
    // any other channel opens nothing.
    const bool line = channel == QLatin1String("line");
    if (!line && channel != QLatin1String("gif"))
        co_return;
    // The panel has to be open before the set can be chosen in it, so the opening is awaited; a
    // null result ends here.
    auto* store = co_await app()->OpenPanelAsync<UIStickerIpStorePanel>(
        {std::any(line ? StickerType::LINE : StickerType::GIF),
         std::any(line ? IPStoreTabs::Event_Line : IPStoreTabs::Event_Gif)});
    if (store)
        store->OnContentCiick(set.sGroupId, set.IsCoupon());
}

void UICouponPanel::ShowNoAvatarDialog()
{
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_NoAvatarTipsTitle();
    d.description = TextConst::IpStore_NoAvatarTipsDescription();
    d.buttonYesText = TextConst::IpStore_NoAvatarTipsButton();
    d.buttonYesMode = UIDialog::DialogBtnMode::Light;
    // Both answers are logged under the same event and told apart by value; only this one leaves
    // the panel, for the avatar preview.
    d.onYes = [this] {
        logClick(FirebaseConst::Event_CouponPanel_Check_Click, FirebaseConst::Value_CouponPanel_GoCreateAvatar);
        app()->openPanel(UIPanelType::UIAvatarPreviewPanel, false, {});
    };
    d.onExist = [] {
        logClick(FirebaseConst::Event_CouponPanel_Check_Click, FirebaseConst::Value_CouponPanel_CancelCreateAvatar);
    };
    app()->OpenDialog(d);
}
