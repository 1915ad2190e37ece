#pragma once
// The cells of the licensed-character store, made and recycled by its lists: the set card, the
// small set tile of a category row, and the store row (a category with its strip of tiles, a
// banner, or the entry to the personal sticker packages). A reused cell never raises the
// handler of its previous set, and a late picture never lands on it.
#include "app/records/StickerOrders.h"
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"

#include <QCoroTask>

#include <functional>
#include <optional>

/// The store's set handler: the set's id and whether it is opened with the user's vouchers.
using StoreSetHandler = std::function<QCoro::Task<>(QString sGroupId, bool isCoupon)>;

namespace shop {
/// The tap on a card or tile: the expired dialog for a set off sale, else the set handler.
QCoro::Task<> openSet(QuibixApp* app, std::optional<StickerGroupBase> set, StoreSetHandler handler);
} // namespace shop

class UIStickerIpContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    UI_CONTROL(LabelState, m_Number)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_SubTitle)
    UI_CONTROL(LabelState, m_Price)
    UI_CONTROL(LabelState, m_LimitTime)
    UI_CONTROL(ControlState, m_Tag)
    UI_CONTROL(LabelState, m_TagText)
    Q_PROPERTY(QString setId READ setId NOTIFY stateChanged)
public:
    explicit UIStickerIpContent(QObject* parent = nullptr);
    using UIListContent::Init;
    /// The list's tag is accepted and not used.
    void Init(QuibixApp* app, StickerGroupBase data, StoreSetHandler onClick, const QString& tag);
    void ClearContent();
    /// The set's `sGroupId`, which names the card whatever the language.
    QString setId() const { return Data ? Data->sGroupId : QString(); }

    std::optional<StickerGroupBase> Data;

private:
    StoreSetHandler clickEvent;
};

/// A set's tile in a category's strip: its cover, name, price and sticker count.
class UIStickerIpSquareContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Price)
    UI_CONTROL(LabelState, m_Count)
    Q_PROPERTY(QString setId READ setId NOTIFY stateChanged)
public:
    explicit UIStickerIpSquareContent(QObject* parent = nullptr);
    using UIListContent::Init;
    void Init(QuibixApp* app, StickerGroupBase data, StoreSetHandler clickStickerGroup);
    void ClearContent();
    QString setId() const { return Data ? Data->sGroupId : QString(); }

    std::optional<StickerGroupBase> Data;

private:
    StoreSetHandler clickEvent;
};

/// A banner picture of a store row: shown only when it is current and its picture loads.
class UIStickerIpStoreBanner : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a store row")
    UI_CONTROL(PictureState, m_Picture)
    Q_PROPERTY(double aspect READ aspect NOTIFY stateChanged)
public:
    explicit UIStickerIpStoreBanner(QObject* parent = nullptr);
    /// False, with the banner hidden, when it is expired or its picture is missing or empty.
    QCoro::Task<bool> Show(BannerData data);
    void Hide();
    /// Width over height of the picture shown.
    double aspect() const { return m_Aspect; }

private:
    int m_Generation = 0;
    double m_Aspect = 2.4;
};

class UIStickerIpItemContent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    Q_PROPERTY(UIStickerIpStoreBanner* m_Banner READ banner CONSTANT)
    Q_PROPERTY(UILoopScrollRect* loopRect READ loopRect CONSTANT)
    Q_PROPERTY(int kind READ kind NOTIFY stateChanged)
    Q_PROPERTY(int categoryId READ categoryId NOTIFY stateChanged)
    UI_CONTROL(ControlState, m_ItemGroup)
    UI_CONTROL(ButtonState, m_Title)
    UI_CONTROL(ControlState, m_PersonalEntry)
    UI_CONTROL(PictureState, m_PersonalEntryImg)
    UI_CONTROL(ControlState, m_PersonalEntryRedPoint)
    UI_CONTROL(LabelState, m_PersonalEntryTitle)
    UI_CONTROL(ButtonState, m_PersonalEntryBtn)
    UI_CONTROL(ButtonState, m_BannerBtn)
public:
    enum Kind { Empty = 0, Category = 1, Banner = 2, Entry = 3 };
    explicit UIStickerIpItemContent(QObject* parent = nullptr);

    /// A category row; `count` puts the number of sets into the title.
    void Init(QuibixApp* app, IPStoreCategoryData data, std::function<void(IPStoreCategoryData)> onClick,
              StoreSetHandler clickStickerGroup, bool count);
    /// A banner row; it hides itself when the banner cannot be shown.
    void Init(QuibixApp* app, BannerData bannerData, StoreSetHandler clickStickerGroup);
    /// The entry row to the personal sticker packages; `img` may be empty.
    void Init(QuibixApp* app, const QString& img, StickerType type);
    void ClearContent();

    void ClickToCategory();
    QCoro::Task<> ClickBanner();
    void ClickEntry();
    void ProvideData(QObject* cell, int index);
    void ReturnAppearanceData(QObject* cell);

    UIStickerIpStoreBanner* banner() { return &m_BannerView; }
    UILoopScrollRect* loopRect() { return &m_Tiles; }
    int kind() const { return m_Kind; }
    int categoryId() const { return _Data ? _Data->categoryId : 0; }

    std::optional<IPStoreCategoryData> _Data;
    std::optional<BannerData> _BannerData;

private:
    QCoro::Task<> showBanner(BannerData data, int generation);
    void setKind(Kind k);
    void bindButtons();

    UIStickerIpStoreBanner m_BannerView;
    UILoopScrollRect m_Tiles;
    Kind m_Kind = Empty;
    int m_BannerGeneration = 0;
    std::function<void(IPStoreCategoryData)> _clickCategoryEvent;
    StoreSetHandler _clickStickerGroup;
    StickerType m_StickerType = StickerType::GIF;
};
