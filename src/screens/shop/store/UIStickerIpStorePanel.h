#pragma once
// The licensed-character sticker store of one channel (LINE or GIF) at a time. The back end
// defines the channel's tabs; the screen has three slots (main, event, category) and binds
// each server tab of a known kind to its slot. The main slot lists a banner, the entry to the
// personal sticker packages and one strip per category; the event slot the cards of the first
// event page under the promotion-code box; the category slot one row per category with its count.
#include "app/records/StickerOrders.h"
#include "app/ui/StoreEntry.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/shop/store/StoreSetSelection.h"

#include <map>

class UIStickerIpStorePanel : public UIAnimatedPanel, public StoreEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UITagContent* m_ListTagContentHome READ tagHome CONSTANT)
    Q_PROPERTY(UITagContent* m_ListTagContent READ tagEvent CONSTANT)
    Q_PROPERTY(UITagContent* m_ListTagContentCategory READ tagCategory CONSTANT)
    Q_PROPERTY(UILoopScrollRect* m_ListLoopScrollHome READ listHome CONSTANT)
    Q_PROPERTY(UILoopScrollRect* m_ListLoopScroll READ listEvent CONSTANT)
    Q_PROPERTY(UILoopScrollRect* m_ListLoopScrollCategory READ listCategory CONSTANT)
    Q_PROPERTY(int slot READ slot NOTIFY slotChanged)
    Q_PROPERTY(double eventTop READ eventTop NOTIFY slotChanged)
    Q_PROPERTY(UIStickerAvatarPicker* m_AvatarPicker READ avatarPicker CONSTANT)
    UI_CONTROL(ControlState, m_EventRoot)
    UI_CONTROL(ControlState, m_NoEventRoot)
    UI_CONTROL(LabelState, m_NoEventText)
    UI_CONTROL(ControlState, m_Promocode)
    UI_CONTROL(UIInputField, m_PromocodeInput)
    UI_CONTROL(ButtonState, m_PasteBtn)
    UI_CONTROL(ButtonState, m_RedeemBtn)
public:
    /// Which list area shows: the slot of the tag that is on.
    enum Slot { MainSlot = 0, EventSlot = 1, CategorySlot = 2 };

    explicit UIStickerIpStorePanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    /// [`StickerType`] or [`StickerType`, `IPStoreTabs`]; none keeps the channel and the last tab.
    QCoro::Task<> Refresh(UIParams uiParams) override;

    void OnCategoryContentClick(int categoryId) override;
    void OnCategoryContentClick(const IPStoreCategoryData& category);
    /// Set selection; awaited by the rows.
    QCoro::Task<> OnContentClick(QString sGroupId, bool isCoupon);
    /// The same, started for callers that opened the store first.
    void OnContentCiick(const QString& sGroupId, bool isCoupon) override;
    void ProvideData(QObject* cell, int index, const QString& tag);

    void OnRedeemBtnClick();
    void OnPasteBtnClick();
    /// A finger held on the code field: offers to paste a differing clipboard text.
    Q_INVOKABLE void OnInputFieldOld();
    /// Any tap hides the paste offer.
    Q_INVOKABLE void OnPanelTab();
    QCoro::Task<> OnRedeemIpstoreCoupon(QString code);
    QCoro::Task<> OnRedeemCoupon(QString code);

    StickerType stickerType = StickerType::LINE;
    IPStoreTabs curIpStoreTab = IPStoreTabs::None;
    std::optional<BannerData> curBannerData;

    UITagContent* tagHome() { return &m_TagHome; }
    UITagContent* tagEvent() { return &m_TagEvent; }
    UITagContent* tagCategory() { return &m_TagCategory; }
    UILoopScrollRect* listHome() { return &m_ListHome; }
    UILoopScrollRect* listEvent() { return &m_ListEvent; }
    UILoopScrollRect* listCategory() { return &m_ListCategory; }
    UIStickerAvatarPicker* avatarPicker() { return m_Selection.picker(); }
    int slot() const { return m_Slot; }
    double eventTop() const { return m_EventTop; }
    /// The rows of the list bound to `tab`, or -1 when no list is bound to it.
    int rowCount(IPStoreTabs tab) const;

signals:
    void slotChanged();

private:
    QCoro::Task<> bindSlots();
    QCoro::Task<> ResetAppearanceToggle(IPStoreTabs tab);
    void OnTagValueChange(UITagContent* tag);
    QCoro::Task<> _onTagValueChagne(UITagContent* tag);
    QCoro::Task<> RefreshList(IPStoreTabs tab);
    QCoro::Task<> fillList(UILoopScrollRect* list, int count);
    QCoro::Task<> redeem(QString code);
    QCoro::Task<> viewRedeemedSet(StickerGroup set, QString channel, bool reload);
    void logCode(const QString& value);
    IPStoreTabs mainTab() const;
    UITagContent* tagOfSlot(Slot s);
    UILoopScrollRect* listOfSlot(Slot s);
    void detachTags();
    void setSlot(Slot s);

    UITagContent m_TagHome, m_TagEvent, m_TagCategory;
    ToggleGroupState m_TagGroup;
    UILoopScrollRect m_ListHome, m_ListEvent, m_ListCategory;
    std::vector<TabData> m_IpSotreTabs;
    std::map<QString, std::vector<IPStoreCategoryData>> m_CategoryDatas;
    std::optional<std::vector<IPStoreEventData>> m_EventDatas;
    std::map<QString, UILoopScrollRect*> m_DTabStickerContents;
    shop::StoreSetSelection m_Selection;
    int m_Slot = MainSlot;
    double m_EventTop = 0.0;
};
