#pragma once
// The coupon wallet: the coupons that can still be used, soonest-ending first when one ends
// within a week, a promotion-code box with Redeem and Paste, and the way to the history. A
// store-set code grants a set and leads to it in the store.
#include "app/ui/panels/UIRowListPanel.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/shop/coupons/CouponCells.h"

#include <memory>
#include <vector>

class StickerGroup;

class UICouponPanel : public UIRowListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(UIInputField, m_PromoCodeInputField)
    UI_CONTROL(LabelState, m_RedeemResultText)
    UI_CONTROL(ButtonState, m_PasteBtn)
    UI_CONTROL(ButtonState, m_RedeemBtn)
    UI_CONTROL(ButtonState, m_HistoryCouponBtn)
    UI_CONTROL(LabelState, m_EmptyText)
    UI_CONTROL(LabelState, m_EmptyLine)
    Q_PROPERTY(QList<QObject*> couponRows READ couponRows NOTIFY rowsChanged)
public:
    explicit UICouponPanel(QObject* parent = nullptr);
    ~UICouponPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [], [flag] or [flag, promotion code]: the code goes into the box, unredeemed.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }
    QCoro::Task<> Refresh(UIParams uiParams) override;

    QCoro::Task<> RedeemCoupon();
    /// A finger held on the selected code box offers the clipboard.
    Q_INVOKABLE void OnInputFieldOld();
    /// A tap anywhere puts the offer away.
    Q_INVOKABLE void OnPanelTab();

    QList<QObject*> couponRows() const { return cellObjects(m_CouponContents); }
    const std::vector<std::unique_ptr<UICouponContent>>& CouponContents() const { return m_CouponContents; }

private:
    QCoro::Task<> RedeemStoreSet(QString code);
    QCoro::Task<> GoToGrantedSet(QString channel, StickerGroup set);
    void OnCouponClick(UICouponContent* cell);
    void ShowNoAvatarDialog();

    std::vector<std::unique_ptr<UICouponContent>> m_CouponContents;
    bool m_DetailFlag = false;
    int m_CouponListener = 0;
};
