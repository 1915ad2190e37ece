/*
 * Sets the fixed headings once in Init and the coupon's own texts and colour at each opening.
 */
#include "screens/shop/coupons/UICouponDetailPanel.h"

#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>

void UICouponDetailPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_DescriptionTitle.setText(TextConst::CouponDetail_Description());
    m_EndTimeTitle.setText(TextConst::CouponDetail_EndTime());
    m_RuleTitle.setText(TextConst::CouponDetail_Rule());
}

QString UICouponDetailPanel::PanelTitle() const
{
    return TextConst::Title_UICouponDetailPanel();
}

void UICouponDetailPanel::OnOpen(const UIParams& uiParams)
{
    // An opening without a coupon keeps the one still held; if none is held, the method returns
    // and the labels stay as they are.
    if (const auto coupon = uiParam<CouponData>(uiParams, 0))
        m_Data = *coupon;
    if (!m_Data)
        return;
    // Worked out from the time of opening, so the colour does not change while the panel stays
    // open.
    m_Background = m_Data->BackgroundColor(engine::calendar().secsSinceEpoch());
    m_TypeName.setText(m_Data->TypeName());
    m_Title.setText(m_Data->title);
    m_Code.setText(m_Data->code);
    m_BannerEndTime.setText(m_Data->FormatedEndTime());
    m_Description.setText(m_Data->description);
    m_EndTime.setText(m_Data->FormatedEndTime());
    m_Rule.setText(m_Data->rule);
    emit stateChanged();
}
