/*
 * Orders the wallet's coupons and fills the cell that shows one, fixing its colour and spent state
 * at the time of Init.
 */
#include "screens/shop/coupons/CouponCells.h"

#include "engine/loop/Calendar.h"

#include <QDateTime>

#include <algorithm>

std::vector<CouponData> walletOrder(std::vector<CouponData> coupons, qint64 nowUtc)
{
    // `end()` stands for none found. Coupons ending in 9, 3 and 5 days come out as 3, 9, 5: only
    // the soonest moves, and the rotation shifts those before it down by one. Reading endTime
    // relies on IsExpireInSevenDays being true only for coupons that have an end.
    auto first = coupons.end();
    for (auto it = coupons.begin(); it != coupons.end(); ++it)
        if (it->IsExpireInSevenDays(nowUtc) && (first == coupons.end() || *it->endTime < *first->endTime))
            first = it;
    if (first != coupons.end())
        std::rotate(coupons.begin(), first, first + 1);
    return coupons;
}

UICouponContent::UICouponContent(QObject* parent) : UIListContent(parent)
{
    m_Button.onClick([this] {
        if (m_ClickCallback)
            m_ClickCallback(this);
    });
}

void UICouponContent::Init(QuibixApp* app, CouponData coupon, std::function<void(UICouponContent*)> clickCallback)
{
    UIListContent::Init(app);
    Data = std::move(coupon);
    m_ClickCallback = std::move(clickCallback);
    m_Toggle.setInteractable(false);
    setObjectName(QStringLiteral("coupon_") + Data.id);
    const qint64 now = engine::calendar().secsSinceEpoch();
    m_Background = Data.BackgroundColor(now);
    m_Spent = !Data.IsValid(now);
    m_TypeName.setText(Data.TypeName());
    m_Title.setText(Data.title);
    m_Code.setText(Data.code);
    m_EndTime.setText(Data.FormatedEndTime());
    emit stateChanged();
}
