/*
 * Shows that a payment failed and lets the user try again. OnOpen checks its parameters, stores
 * the record and buy type, and has SetResult fill the page with the points-only or the general
 * texts. The retry button logs the click and jumps back to the confirmation page, relying on the
 * current order still being held by UserData.
 */
#include "screens/shop/purchase/UIPaymentResultPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"

#include <stdexcept>

void UIPaymentResultPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_CloseBtn.onClick([this] {
        // Logged before the panel closes, so that leaving and paying again can be told apart in
        // the events.
        FirebaseManager::LogEvent(FirebaseConst::Event_PaymentResult_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_PaymentResultPanel_Exit);
        OnCloseBtnClick();
    });
}

QString UIPaymentResultPanel::PanelTitle() const
{
    return fromBuyType == InvoiceBuyType::IpStoreStickerBuyZero ? TextConst::Title_UIPaymentResultPanel_pelko()
                                                                : TextConst::Title_UIPaymentResultPanel();
}

void UIPaymentResultPanel::OnOpen(const UIParams& uiParams)
{
    if (uiParams.empty())
        return;
    try {
        // Positions 0 and 2 are read; the result flag at position 1 is not, and the failure texts
        // appear for either value.
        const auto record = uiParam<std::shared_ptr<LocalTempAvatarOrderData>>(uiParams, 0);
        const auto buyType = uiParam<InvoiceBuyType>(uiParams, 2);
        // Both values are checked before a field is assigned. A bad parameter list ends in the
        // catch below, is logged, and leaves the page with its former content.
        if (!record || !buyType)
            throw std::invalid_argument("UIPaymentResultPanel opens with [payment record, result, buy type]");
        mTempAvatarOrderData = *record;
        fromBuyType = *buyType;
        // Runs after fromBuyType is stored, since the title and both texts are chosen by it.
        SetResult();
        FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                                  FirebaseConst::Value_PaymentResultPanel_Fail);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

void UIPaymentResultPanel::SetResult()
{
    // SetResult runs again on later openings, so the former listener is removed before a new one
    // is attached.
    m_OrangeBtn.clearListeners();
    m_OrangeBtn.setVisible(false);
    m_PanelTitle.setText(PanelTitle());
    const bool pointsOnly = fromBuyType == InvoiceBuyType::IpStoreStickerBuyZero;
    m_ResultText.setText(pointsOnly ? TextConst::PaymentResult_Fail_pelko() : TextConst::PaymentResult_Fail());
    m_DetailText.setText(pointsOnly ? TextConst::PaymentReason_Fail_pelko() : TextConst::PaymentReason_Fail());
    m_OrangeBtn.setText(TextConst::Button_Invoice_Repay());
    m_OrangeBtn.onClick([this] { OnNextBtnClick(); });
    m_OrangeBtn.setVisible(true);
}

void UIPaymentResultPanel::OnNextBtnClick()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_PaymentResult_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_PaymentResultPanel_Repay);
    // Read from UserData and not from the stored payment record; without a current order the retry
    // is logged as a Line purchase.
    const auto order = app()->UserData().CurrentStickerOrder();
    FirebaseManager::LogEvent(order && order->stickerType == StickerType::GIF
                                  ? FirebaseConst::Event_IpStore_Click_Gif_Purchase
                                  : FirebaseConst::Event_IpStore_Click_Line_Purchase,
                              FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_RetryPayment);
    app()->JumpToPanel<UIIPStoreStickerConfirmPanel>(true);
}
