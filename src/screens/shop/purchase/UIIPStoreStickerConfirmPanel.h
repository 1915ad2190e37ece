#pragma once
// The last page before a store set is ordered: the set and order names, the cover, the sheet
// with every sticker, the amount, the member's points and how many to use, the card option,
// the terms and the pay button. Paying re-checks the set, posts the order and, by the answer,
// shows the order received, hands over to the e-invoice form or tells the failure.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "screens/shop/purchase/UIIPStoreStickerContent.h"

#include <memory>
#include <optional>

class UIIPStoreStickerConfirmPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UIIPStoreStickerContent* m_UIIPStoreStickerContent READ stickerContent CONSTANT)
    Q_PROPERTY(UIDropDownContent* m_LineStoreContentGo READ lineStoreContent CONSTANT)
    UI_CONTROL(ControlState, m_LineScroll)
    UI_CONTROL(PictureState, m_CoverStickerImage)
    UI_CONTROL(LabelState, m_StickerTitleText)
    UI_CONTROL(LabelState, m_StickerOrderNameText)
    UI_CONTROL(LabelState, m_StickerAmountText)
    UI_CONTROL(ButtonState, m_CheckStickerBtn)
    UI_CONTROL(ButtonState, m_Exit)
    UI_CONTROL(ButtonState, m_BuyBtn)
    UI_CONTROL(LabelState, m_TermsText)
    UI_CONTROL(LabelState, m_HyperText)
    UI_CONTROL(ControlState, m_Pelko)
    UI_CONTROL(LabelState, m_PelkoTitle)
    UI_CONTROL(ControlState, m_HavePelkoPoint)
    UI_CONTROL(ControlState, m_NoPelkoPoint)
    UI_CONTROL(LabelState, m_HavePelkoInfo)
    UI_CONTROL(LabelState, m_NoPelkoInfo)
    UI_CONTROL(LabelState, m_AllPointText)
    UI_CONTROL(InputState, m_UseVexPointInput)
    UI_CONTROL(ControlState, m_VexInputDisable)
    UI_CONTROL(ControlState, m_PayType)
    UI_CONTROL(LabelState, m_PayTypeTitle)
    UI_CONTROL(ToggleState, m_CreditCardToggle)
public:
    /// How the amount is paid, fixed at opening except between the two point forms.
    enum class Presentation { Free, NoPoints, Partial, CoverAll, NotMember };

    explicit UIIPStoreStickerConfirmPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams&) override;
    void OnClose() override;

    /// The pay button: one order flow at a time, whatever the taps.
    void OnBuyBtnClick();
    /// The points field lost focus with `text` in it.
    Q_INVOKABLE void OnInputUnSelect(const QString& text);
    Q_INVOKABLE void OnClickHyperText(const QString& linkId);
    void OnBuyStickerGroupFinish(const QString& orderNo);

    UIIPStoreStickerContent* stickerContent() { return &m_UIIPStoreStickerContent; }
    UIDropDownContent* lineStoreContent() { return &m_LineStoreContentGo; }
    Presentation presentation() const { return m_Presentation; }
    int UseVexPoint() const { return useVexPoint; }
    int PriceWillPay() const { return priceWillPay; }
    bool isBuying() const { return m_Buying; }

private:
    void RefreshLine();
    void Present(Presentation p);
    void UpdateBuyBtnText();
    void TogglePayTypeChanged(bool isOn);
    QCoro::Task<> Buy();
    QCoro::Task<> AddIPStoreStickerOrder();
    QCoro::Task<> RefreshOrderList();
    QCoro::Task<> HandOverToInvoice();
    QCoro::Task<> BlockBuyButton();
    QCoro::Task<> CheckStickers();
    void FailCallback();
    void DialogGoHome(const QString& title, const QString& text, const QString& button);
    void LogPurchase(const QString& parameter, const QString& value) const;

    UIIPStoreStickerContent m_UIIPStoreStickerContent;
    UIDropDownContent m_LineStoreContentGo;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    std::optional<StickerGroup> m_CurStickerGroup;
    Presentation m_Presentation = Presentation::NotMember;
    int priceStickerGroup = 0;
    int allVexPoint = 0;
    int useVexPoint = 0;
    int priceWillPay = 0;
    bool m_Buying = false;
    int m_FinishedListener = 0;
};
