#pragma once
// The coupons that can no longer be used, on two pages: the used ones, and the expired or
// invalidated ones. A tap opens a coupon's details.
#include "app/records/Commerce.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"

#include <map>
#include <vector>

class UICouponContent;

class UICouponHistoryPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ToggleState, m_IsUsedTag)
    UI_CONTROL(ToggleState, m_IsExpireTag)
    Q_PROPERTY(UIHorizontalScrollSnap* pager READ pager CONSTANT)
public:
    static inline const QString m_IsUsedTabKey = QStringLiteral("IsUsed");
    static inline const QString m_IsExpireTabKey = QStringLiteral("IsExpire");

    explicit UICouponHistoryPanel(QObject* parent = nullptr);
    ~UICouponHistoryPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;

    UIHorizontalScrollSnap* pager() { return &m_HorizontalScroll; }
    /// The coupons listed on the page `key`, in their order.
    const std::vector<CouponData>& Coupons(const QString& key) const;

private:
    void OnTagChanged(const QString& key, const QString& logValue, bool on);
    QCoro::Task<> OnPullRefresh();
    void ProvideData(QObject* cell, int index, const QString& key);

    UIHorizontalScrollSnap m_HorizontalScroll;
    ToggleGroupState m_Tabs;
    std::map<QString, std::vector<CouponData>> m_Pages;
    int m_CouponListener = 0;
};
