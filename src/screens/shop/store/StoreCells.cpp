/*
 * Fills the store's recyclable cells: a set card, a set tile, a banner and a row that serves as
 * category, banner or personal entry. Init gives a cell its data and callbacks, and clicks later
 * read what the cell then holds, going through openSet for cards and tiles. ClearContent readies a
 * cell for its next use. Downloads may end after a cell has changed its use, so the banner and the
 * row each count generations and drop results that belong to an older one.
 */
#include "screens/shop/store/StoreCells.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/StoreSetTexts.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <QDateTime>

namespace shop {

// Set and handler are taken by value, so they outlive the await even if the cell is given other
// data in the meantime.
QCoro::Task<> openSet(QuibixApp* app, std::optional<StickerGroupBase> set, StoreSetHandler handler)
{
    if (!set || !handler)
        co_return;
    // Expiry is tested at the click, because a set may run out while its card is on screen.
    if (set->IsExpire(engine::calendar().secsSinceEpoch())) {
        UIDialog::DialogData d;
        d.title = TextConst::IpStore_StickerExpiredTitle();
        d.description = TextConst::IpStore_StickerExpiredDesciption();
        app->OpenDialog(d);
        co_return;
    }
    co_await handler(set->sGroupId, set->IsCoupon());
}

namespace {
void showPrice(LabelState& label, const StickerGroupBase& set, const QString& defaultColor)
{
    const shop::PriceText price = shop::cardPrice(set);
    if (price.rich)
        label.setMarkup(price.text);
    else
        label.setText(price.text);
    // A colour that comes with the price wins; defaultColor is used when there is none.
    label.setColor(price.color.isEmpty() ? defaultColor : price.color);
}

void startPicture(UIListContent* cell, const StickerGroupBase& set)
{
    // The default picture is set first, so a reused cell doesn't show the former set's picture
    // while the new one loads.
    cell->SetDefautThumbnail();
    engine::forget(cell->LoadThumbnail(std::make_shared<StickerGroupThumbnail>(set)));
}
} // namespace

} // namespace shop

// ---- set card -------------------------------------------------------------------------------

UIStickerIpContent::UIStickerIpContent(QObject* parent) : UIListContent(parent)
{
    m_Number.setVisible(false);
}

void UIStickerIpContent::Init(QuibixApp* app, StickerGroupBase data, StoreSetHandler onClick, const QString&)
{
    UIListContent::Init(app);
    clickEvent = std::move(onClick);
    m_Tag.setVisible(false);
    m_TagText.setVisible(false);
    m_Title.setText(data.GetName(app->GetLocale()));
    shop::showPrice(m_Price, data, {});
    if (shop::isOfferSet(data)) {
        // An offer with couponCount 2 and amount 40 shows the tag and a subtitle built from "40"
        // and "2"; with couponCount 0 the tag is hidden and the subtitle is the plain sticker
        // count.
        const bool coupon = data.couponCount > 0;
        m_Tag.setVisible(coupon);
        m_TagText.setVisible(coupon);
        m_TagText.setText(TextConst::IpStore_Event_Tag_Project());
        m_SubTitle.setText(coupon ? TextConst::Format(TextConst::IpStore_Event_SubTitle(),
                                                      {QString::number(data.amount), QString::number(data.couponCount)})
                                  : shop::stickerCount(data));
        m_LimitTime.setText(shop::offerEndText(data));
        m_LimitTime.setColor(QStringLiteral("orange"));
        m_LimitTime.setVisible(true);
    } else {
        m_SubTitle.setText(shop::stickerCount(data));
        m_SubTitle.setColor({});
        // The card may have shown an offer before, so the end time has to be hidden explicitly.
        m_LimitTime.setVisible(false);
    }
    m_Number.setVisible(false);
    Data = data;
    emit stateChanged();
    // The handler captures the cell, not the set, and so opens whatever Data holds when it is
    // clicked.
    m_ContentBtn.onClick([this] { engine::forget(shop::openSet(this->app(), Data, clickEvent)); });
    shop::startPicture(this, data);
}

void UIStickerIpContent::ClearContent()
{
    m_ContentBtn.clearListeners();
    // Loads still under way belong to the set that is leaving the cell.
    ForgetPendingLoads();
}

// ---- set tile -------------------------------------------------------------------------------

UIStickerIpSquareContent::UIStickerIpSquareContent(QObject* parent) : UIListContent(parent) {}

void UIStickerIpSquareContent::Init(QuibixApp* app, StickerGroupBase data, StoreSetHandler clickStickerGroup)
{
    UIListContent::Init(app);
    clickEvent = std::move(clickStickerGroup);
    m_Title.setText(data.GetName(app->GetLocale()));
    // Unlike the card, which passes no colour, the tile falls back to orange.
    shop::showPrice(m_Price, data, QStringLiteral("orange"));
    m_Count.setText(shop::stickerCount(data));
    Data = data;
    emit stateChanged();
    m_ContentBtn.onClick([this] { engine::forget(shop::openSet(this->app(), Data, clickEvent)); });
    shop::startPicture(this, data);
}

void UIStickerIpSquareContent::ClearContent()
{
    m_Title.setText({});
    m_Count.setText({});
    SetDefautThumbnail();
    m_ContentBtn.clearListeners();
    ForgetPendingLoads();
}

// ---- banner ---------------------------------------------------------------------------------

UIStickerIpStoreBanner::UIStickerIpStoreBanner(QObject* parent) : UIBase(parent) {}

// Returns true when the picture is shown. Each call takes a new generation: if this call holds 5
// and Hide raises the counter to 6 during the download, the late picture is dropped and the result
// is false.
QCoro::Task<bool> UIStickerIpStoreBanner::Show(BannerData data)
{
    const int generation = ++m_Generation;
    if (data.IsExpire(engine::calendar().secsSinceEpoch())) {
        Hide();
        co_return false;
    }
    QImage picture;
    try {
        picture = co_await FileManager::DownloadImage(data.imageUrl);
    } catch (const engine::TaskCancelled&) {
        // Cancellation must reach the awaiting task and is therefore kept apart from a failed
        // download, which is swallowed below.
        throw;
    } catch (...) {
        // A banner that cannot be fetched is left out; the row hides itself.
    }
    // Tested before the picture is judged, because the Hide below would otherwise remove a newer
    // banner.
    if (generation != m_Generation)
        co_return false; // hidden or shown again meanwhile
    // Also keeps the division for the aspect ratio from meeting a zero height.
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        Hide();
        co_return false;
    }
    // One operand is cast first to avoid integer division: 1000 by 400 gives 2.5, not 2.
    m_Aspect = double(picture.width()) / picture.height();
    m_Picture.setTexture(picture);
    setEnabled(true);
    co_return true;
}

void UIStickerIpStoreBanner::Hide()
{
    // Makes a download still under way out of date, so it can't bring the banner back.
    ++m_Generation;
    setEnabled(false);
    m_Picture.clear();
}

// ---- store row ------------------------------------------------------------------------------

UIStickerIpItemContent::UIStickerIpItemContent(QObject* parent)
    : UIBase(parent), m_BannerView(this),
      m_Tiles([this] { return static_cast<QObject*>(new UIStickerIpSquareContent(this)); }, false, this)
{
    // Bound once for the row's lifetime; the Init variants change the data and callbacks that the
    // click methods read.
    bindButtons();
}

void UIStickerIpItemContent::bindButtons()
{
    m_Title.onClick([this] { ClickToCategory(); });
    m_BannerBtn.onClick([this] { engine::forget(ClickBanner()); });
    m_PersonalEntryBtn.onClick([this] { ClickEntry(); });
}

void UIStickerIpItemContent::setKind(Kind k)
{
    m_Kind = k;
    m_ItemGroup.setVisible(k == Category);
    m_Title.setVisible(k == Category);
    m_PersonalEntry.setVisible(k == Entry);
    m_BannerBtn.setVisible(k == Banner);
    emit stateChanged();
}

void UIStickerIpItemContent::Init(QuibixApp* app, IPStoreCategoryData data,
                                  std::function<void(IPStoreCategoryData)> onClick, StoreSetHandler clickStickerGroup,
                                  bool count)
{
    // A banner task left from the row's former use sees the new number and no longer touches the
    // row's enabled state.
    ++m_BannerGeneration;
    m_BannerView.Hide();
    setKind(Category);
    InitBase(app);
    _BannerData.reset();
    _clickCategoryEvent = std::move(onClick);
    _clickStickerGroup = std::move(clickStickerGroup);
    // Has to come before the move below, which leaves data without dependable content.
    m_Title.setText(data.GetTitle(count, app->GetLocale()));
    _Data = std::move(data);
    emit stateChanged();
    setEnabled(true);
    // The list gets one callback to clear tiles it takes back and one to fill a tile for an index.
    m_Tiles.Init(
        _Data->categoryName, nullptr, [this](QObject* cell) { ReturnAppearanceData(cell); },
        [this](QObject* cell, int index, const QString&) { ProvideData(cell, index); });
    // A category without a set list counts as empty, so no tile is requested for it.
    m_Tiles.model()->setTotalCount(_Data->sGroups ? int(_Data->sGroups->size()) : 0);
}

void UIStickerIpItemContent::Init(QuibixApp* app, BannerData bannerData, StoreSetHandler clickStickerGroup)
{
    // The number is handed to the task, which compares it after the download to learn whether the
    // row is still in the same use.
    const int generation = ++m_BannerGeneration;
    InitBase(app);
    _Data.reset();
    _clickCategoryEvent = nullptr;
    // Copied here for ClickBanner, before the parameter is moved into the task.
    _BannerData = bannerData;
    _clickStickerGroup = std::move(clickStickerGroup);
    setKind(Banner);
    engine::forget(showBanner(std::move(bannerData), generation));
}

// The view's own generation guards the picture, the row's guards the row: without the second test,
// a late banner result could disable a row that now shows a category.
QCoro::Task<> UIStickerIpItemContent::showBanner(BannerData data, int generation)
{
    const bool shown = co_await m_BannerView.Show(std::move(data));
    if (generation != m_BannerGeneration)
        co_return; // the row went to another use meanwhile
    setEnabled(shown);
}

void UIStickerIpItemContent::Init(QuibixApp* app, const QString& img, StickerType type)
{
    ++m_BannerGeneration;
    m_BannerView.Hide();
    setKind(Entry);
    // The red point and the free label go together, and appear for GIF when UserData reports a red
    // point.
    const bool freeGif = type == StickerType::GIF && app->UserData().RedPointShow();
    m_PersonalEntryRedPoint.setVisible(freeGif);
    m_PersonalEntryTitle.setText(TextConst::IpStore_PersonalEntryTitle());
    m_PersonalEntryBtn.setText(freeGif ? TextConst::StickerCredit_FreeBtn() : QStringLiteral("GO"));
    InitBase(app);
    setEnabled(true);
    if (img.isEmpty())
        m_PersonalEntryImg.clear();
    else
        m_PersonalEntryImg.setArt(img);
    m_StickerType = type;
}

void UIStickerIpItemContent::ClearContent()
{
    ++m_BannerGeneration;
    // Category and entry set-ups have already hidden the banner view themselves.
    if (_BannerData)
        m_BannerView.Hide();
    m_Title.setText({});
    // Takes the tiles away with the category they belong to.
    m_Tiles.model()->setTotalCount(0);
}

void UIStickerIpItemContent::ClickToCategory()
{
    if (_Data && _clickCategoryEvent)
        _clickCategoryEvent(*_Data);
}

QCoro::Task<> UIStickerIpItemContent::ClickBanner()
{
    // A banner of another action, or one that expired while on screen, does nothing; openSet's
    // dialog isn't used on this path.
    if (!_BannerData || !_clickStickerGroup || _BannerData->GetBannerAction() != BannerAction::StickerGroup ||
        _BannerData->IsExpire(engine::calendar().secsSinceEpoch()))
        co_return;
    // Passes false where openSet passes the set's coupon state, since the banner supplies just the
    // group id.
    co_await _clickStickerGroup(_BannerData->sGroupId, false);
}

void UIStickerIpItemContent::ClickEntry()
{
    // Cleared before the page opens, so a sticker order begun earlier isn't carried into this new
    // one.
    app()->UserData().SetCurrentStickerOrder(nullptr);
    app()->openPanel(UIPanelType::UIStickerCreditPanel, false, {std::any(), std::any(m_StickerType)});
    FirebaseManager::LogEvent(m_StickerType == StickerType::GIF ? FirebaseConst::Event_IpStore_Select_GIF_FreeSelect
                                                                : FirebaseConst::Event_IpStore_Select_Line_FreeSelect,
                              FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_IpStore_ClickPersonalFriendSticker);
}

void UIStickerIpItemContent::ProvideData(QObject* cell, int index)
{
    auto* tile = qobject_cast<UIStickerIpSquareContent*>(cell);
    // The index is checked against the current set list, as the request may come from a count that
    // no longer fits.
    if (!tile || !_Data || !_Data->sGroups || index >= int(_Data->sGroups->size()))
        return;
    tile->setEnabled(true);
    tile->setObjectName(QString::number(index));
    // The tile receives a copy of the handler, because the row needs its own for the other tiles
    // and the banner.
    tile->Init(app(), (*_Data->sGroups)[std::size_t(index)], _clickStickerGroup);
}

void UIStickerIpItemContent::ReturnAppearanceData(QObject* cell)
{
    if (auto* tile = qobject_cast<UIStickerIpSquareContent*>(cell))
        tile->ClearContent();
}
