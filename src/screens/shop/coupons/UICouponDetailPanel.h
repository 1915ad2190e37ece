/*
 * Keeps a copy of the coupon between OnOpen, which takes it from the parameters, and OnClose,
 * which drops it; the labels and the colour keep their last values until another coupon is opened.
 */
#pragma once
// One coupon in full: its ticket, what it offers, its last day and its rules.
#include "app/records/Commerce.h"
#include "app/ui/UIAnimatedPanel.h"

#include <QColor>

#include <optional>

class UICouponDetailPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_TypeName)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Code)
    UI_CONTROL(LabelState, m_BannerEndTime)
    UI_CONTROL(LabelState, m_DescriptionTitle)
    UI_CONTROL(LabelState, m_Description)
    UI_CONTROL(LabelState, m_EndTimeTitle)
    UI_CONTROL(LabelState, m_EndTime)
    UI_CONTROL(LabelState, m_RuleTitle)
    UI_CONTROL(LabelState, m_Rule)
    Q_PROPERTY(QColor background READ background NOTIFY stateChanged)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [coupon, flag]; the flag is not used.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_Data.reset(); }

    QColor background() const { return m_Background; }
    // Refers to the member itself, so a caller that holds on to it sees it become empty at
    // OnClose. Check it before reading.
    const std::optional<CouponData>& Data() const { return m_Data; }

private:
    // Empty before the first coupon arrives.
    std::optional<CouponData> m_Data;
    QColor m_Background;
};
