#pragma once
// The page of one store category: its title with the number of sets over a list of set cards.
// A tap on a card opens the set as on the store screen, without a tab and without analytics.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "screens/shop/store/StoreSetSelection.h"

class UIStickerIpStoreGroupPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UILoopScrollRect* m_ScrollRect READ scrollRect CONSTANT)
    Q_PROPERTY(UIStickerAvatarPicker* m_AvatarPicker READ avatarPicker CONSTANT)
public:
    explicit UIStickerIpStoreGroupPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [category or none, `StickerType`]; none keeps the category and channel shown last.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }

    QCoro::Task<> OnContentClick(QString sGroupId, bool isCoupon);
    void ProvideData(QObject* cell, int index, const QString& tag);

    UILoopScrollRect* scrollRect() { return &m_List; }
    UIStickerAvatarPicker* avatarPicker() { return m_Selection.picker(); }
    const std::optional<IPStoreCategoryData>& CurrentCategory() const { return m_CurrentCategoryData; }
    const shop::StoreSetSelection& selection() const { return m_Selection; }

    StickerType stickerType = StickerType::LINE;

private:
    UILoopScrollRect m_List;
    std::optional<IPStoreCategoryData> m_CurrentCategoryData;
    shop::StoreSetSelection m_Selection;
};
