#pragma once
// The coupon cell that the wallet and the history share: the coupon's kind on a coloured band,
// its title, its code and its last day; a tap hands the cell to the page.
#include "app/records/Commerce.h"
#include "app/ui/lists/UIListContent.h"

#include <QColor>

#include <functional>
#include <vector>

/// The wallet's coupons as shown: the one that ends first within a week (the earlier of equal
/// ends) moves to the top; the others keep the order given.
std::vector<CouponData> walletOrder(std::vector<CouponData> coupons, qint64 nowUtc);

class UICouponContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_TypeName)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Code)
    UI_CONTROL(LabelState, m_EndTime)
    UI_CONTROL(ButtonState, m_Button)
    Q_PROPERTY(QColor background READ background NOTIFY stateChanged)
    /// Used, withdrawn or past its end: the coupon can no longer be used.
    Q_PROPERTY(bool spent READ spent NOTIFY stateChanged)
public:
    explicit UICouponContent(QObject* parent = nullptr);
    using UIListContent::Init;
    void Init(QuibixApp* app, CouponData coupon, std::function<void(UICouponContent*)> clickCallback);

    QColor background() const { return m_Background; }
    bool spent() const { return m_Spent; }

    CouponData Data;

private:
    QColor m_Background;
    bool m_Spent = false;
    std::function<void(UICouponContent*)> m_ClickCallback;
};
