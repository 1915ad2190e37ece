/*
 * Runs the sticker store for one channel at a time, with three fixed tags and lists that are bound
 * to the tabs the server names. Refresh loads the shared data, bindSlots ties tabs to slots, and
 * ResetAppearanceToggle switches on the wanted tag. A tag that is on leads through
 * _onTagValueChagne to RefreshList, which stores the tab's data before it sets the row count;
 * ProvideData then fills cells from that stored data. The enumerator name of a tab is the shared
 * key: it is the tag id, the list's tag and the key of both maps.
 */
#include "screens/shop/store/UIStickerIpStorePanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/ApiCallback.h"
#include "app/records/Json.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/StoreCells.h"
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"

#include <QDateTime>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace {
// The promotion-code box (its label, its field and a gap) sits above the event area and pushes
// it down by its height.
constexpr double kPromocodeHeight = 96.0;

// Gives the enumerator's name, such as "Main_Gif", or "None" for a value the enum does not
// describe. The name serves as a key, and tabOf turns it back into the value.
QString tabName(IPStoreTabs tab)
{
    return QString::fromLatin1(boost::describe::enum_to_string(tab, "None"));
}

// The reverse of tabName. A text that names no enumerator gives nullopt, so callers can tell an
// unknown tag from IPStoreTabs::None.
std::optional<IPStoreTabs> tabOf(const QString& name)
{
    IPStoreTabs tab{};
    if (!boost::describe::enum_from_string(name.toLatin1().constData(), tab))
        return std::nullopt;
    return tab;
}

bool isMain(IPStoreTabs t)
{
    return t == IPStoreTabs::Main_Line || t == IPStoreTabs::Main_Gif;
}
bool isEvent(IPStoreTabs t)
{
    return t == IPStoreTabs::Event_Line || t == IPStoreTabs::Event_Gif;
}
bool isCategory(IPStoreTabs t)
{
    return t == IPStoreTabs::Category_Line || t == IPStoreTabs::Category_Gif;
}
} // namespace

// The cell type made by a list must match the casts in bindSlots and ProvideData: the event list
// makes set cards, the home and category lists make rows. A cell of another type would fail the
// cast and stay unfilled.
UIStickerIpStorePanel::UIStickerIpStorePanel(QObject* parent)
    : UIAnimatedPanel(parent), m_TagHome(this), m_TagEvent(this), m_TagCategory(this),
      m_ListHome([this] { return static_cast<QObject*>(new UIStickerIpItemContent(this)); }, false, this),
      m_ListEvent([this] { return static_cast<QObject*>(new UIStickerIpContent(this)); }, false, this),
      m_ListCategory([this] { return static_cast<QObject*>(new UIStickerIpItemContent(this)); }, false, this),
      m_Selection(this)
{
    m_TagHome.setObjectName(QStringLiteral("m_ListTagContentHome"));
    m_TagEvent.setObjectName(QStringLiteral("m_ListTagContent"));
    m_TagCategory.setObjectName(QStringLiteral("m_ListTagContentCategory"));
    // Tags start disabled; bindSlots enables those for which the server has a tab.
    for (UITagContent* t : {&m_TagHome, &m_TagEvent, &m_TagCategory})
        t->setEnabled(false);
}

void UIStickerIpStorePanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Selection.Init(app);
    m_PromocodeInput.setText({});
    m_PromocodeInput.setLabel(TextConst::IpStore_PromoCodeLabel());
    m_PromocodeInput.setPlaceholder(TextConst::IpStore_PromoCodePlaceholder());
    m_Promocode.setVisible(true);
    m_PasteBtn.setVisible(false);
    m_PasteBtn.setText(TextConst::IpStore_PasteBtn());
    m_RedeemBtn.setText(TextConst::IpStore_PromoCodeRedeemBtn());
    m_RedeemBtn.onClick([this] { OnRedeemBtnClick(); });
    m_PasteBtn.onClick([this] { OnPasteBtnClick(); });
    m_NoEventText.setText(TextConst::IpStore_NoEvent());
}

void UIStickerIpStorePanel::OnOpen(const UIParams&)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_MetaEdit);
}

void UIStickerIpStorePanel::OnClose()
{
    m_NeedRefresh = true;
    // Drops the toggle handlers, so a toggle that changes while the panel is closed starts no list
    // refresh. The next bindSlots passes the handler in again through the Init of the tags it
    // binds.
    detachTags();
    m_PasteBtn.setVisible(false);
}

void UIStickerIpStorePanel::detachTags()
{
    for (UITagContent* t : {&m_TagHome, &m_TagEvent, &m_TagCategory})
        t->ContentToggle()->onChanged(nullptr);
}

IPStoreTabs UIStickerIpStorePanel::mainTab() const
{
    return stickerType == StickerType::GIF ? IPStoreTabs::Main_Gif : IPStoreTabs::Main_Line;
}

QCoro::Task<> UIStickerIpStorePanel::Refresh(UIParams uiParams)
{
    for (auto t : {FileManager::ThumbnailType::Aniamtion, FileManager::ThumbnailType::Character,
                   FileManager::ThumbnailType::Background, FileManager::ThumbnailType::Music})
        FileManager::ReleaseTexutureRes(t);
    const bool coupons = app()->checkCouponMechanism();
    m_Promocode.setVisible(coupons);
    m_EventTop = coupons ? kPromocodeHeight : 0.0;
    m_PromocodeInput.setText({});
    UserDataSO& user = app()->UserData();
    // The updates are awaited one after the other, ahead of bindSlots, which reads the tabs stored
    // by UpdateIPStoreTabs.
    co_await app()->AppData().UpdateStickerTags(false);
    co_await user.UpdateIPStoreTabs();
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());

    // Without a type parameter the last tab is kept. With one, the tab comes from the second
    // parameter, and None is replaced below by the channel's main tab: [GIF] alone leads to
    // Main_Gif. The type has to be stored before mainTab() is called, since that reads it.
    IPStoreTabs tab = curIpStoreTab;
    if (const auto type = uiParam<StickerType>(uiParams, 0)) {
        stickerType = *type;
        tab = uiParam<IPStoreTabs>(uiParams, 1).value_or(IPStoreTabs::None);
    }
    m_PanelTitle.setText(
        TextConst::Format(TextConst::Title_UIStickersStorePanel(),
                          {stickerType == StickerType::GIF ? QStringLiteral("GIF") : QStringLiteral("LINE")}));
    if (tab == IPStoreTabs::None)
        tab = mainTab();
    if (stickerType == StickerType::GIF)
        co_await app()->AppData().UpdateGifSticker(true);
    else
        co_await app()->AppData().UpdateLineSticker(true);
    m_EventDatas.reset();
    // Names bound for the previous channel must go, or rowCount and RefreshList would still find a
    // list for them.
    m_DTabStickerContents.clear();
    co_await app()->loop().nextFrame(this);
    co_await bindSlots();
    co_await ResetAppearanceToggle(tab);
}

UITagContent* UIStickerIpStorePanel::tagOfSlot(Slot s)
{
    return s == MainSlot ? &m_TagHome : s == EventSlot ? &m_TagEvent : &m_TagCategory;
}

UILoopScrollRect* UIStickerIpStorePanel::listOfSlot(Slot s)
{
    return s == MainSlot ? &m_ListHome : s == EventSlot ? &m_ListEvent : &m_ListCategory;
}

QCoro::Task<> UIStickerIpStorePanel::bindSlots()
{
    UserDataSO& user = app()->UserData();
    m_IpSotreTabs = stickerType == StickerType::GIF ? user.IpStoreTabs_Gif() : user.IpStoreTabs_Line();
    // All three tags are disabled first, so a slot for which this channel has no server tab stays
    // disabled and ResetAppearanceToggle passes over it.
    for (UITagContent* t : {&m_TagHome, &m_TagEvent, &m_TagCategory})
        t->setEnabled(false);
    const int locale = app()->GetLocale();
    // Tabs of an unknown kind are skipped. If two server tabs fall into the same slot, the later
    // one takes over its tag and list.
    for (const TabData& server : m_IpSotreTabs) {
        const auto kind = static_cast<IPStoreTabs>(server.id);
        Slot s;
        if (isMain(kind))
            s = MainSlot;
        else if (isEvent(kind))
            s = EventSlot;
        else if (isCategory(kind))
            s = CategorySlot;
        else
            continue;
        const QString name = tabName(kind);
        UILoopScrollRect* list = listOfSlot(s);
        // Clears a cell when the list hands it back. The two handlers differ because the event
        // list holds cards and the other two hold rows.
        auto ret = s == EventSlot ? UILoopScrollRect::ReturnObject_([](QObject* c) {
            if (auto* card = qobject_cast<UIStickerIpContent*>(c))
                card->ClearContent();
        })
                                  : UILoopScrollRect::ReturnObject_([](QObject* c) {
                                        if (auto* row = qobject_cast<UIStickerIpItemContent*>(c))
                                            row->ClearContent();
                                    });
        // The name given here comes back as the tag argument of ProvideData, which derives the tab
        // from it.
        list->Init(name, nullptr, std::move(ret),
                   [this](QObject* cell, int index, const QString& tag) { ProvideData(cell, index, tag); });
        TagData data;
        data.id = name;
        // Locale 2 shows the Japanese name, 1 the English one and any other value the default
        // name.
        data.name = locale == 2 ? server.displayNameJp : locale == 1 ? server.displayNameEn : server.displayName;
        UITagContent* tag = tagOfSlot(s);
        tag->Init(app(), data, &m_TagGroup, [this](UITagContent* t) { OnTagValueChange(t); }, LocalizedResType::none);
        tag->setEnabled(true);
        m_DTabStickerContents[name] = list;
    }
    for (auto& [name, list] : m_DTabStickerContents)
        list->model()->setTotalCount(0);
    co_await app()->loop().nextFrame(this);
}

QCoro::Task<> UIStickerIpStorePanel::ResetAppearanceToggle(IPStoreTabs tab)
{
    if (tab == IPStoreTabs::None)
        tab = mainTab();
    std::vector<UITagContent*> tags;
    for (UITagContent* t : {&m_TagHome, &m_TagEvent, &m_TagCategory})
        if (t->Enabled())
            tags.push_back(t);
    // Switches on the tag of the wanted tab. If no enabled tag matches, the toggles stay as they
    // are and the loop below loads whichever tag is already on.
    for (UITagContent* t : tags) {
        if (tabOf(t->Data.id) == tab) {
            if (!t->ContentToggle()->checked())
                t->ContentToggle()->setChecked(true);
            break;
        }
    }
    // Handles the tags directly rather than relying on a toggle change, because the wanted tag may
    // have been on already. Tags that are off are just restyled; the one that is on loads its
    // list, and awaiting it makes Refresh last until the rows are set.
    for (UITagContent* t : tags)
        co_await _onTagValueChagne(t);
}

// The toggle callback cannot await, so the task is started and left to run by itself.
void UIStickerIpStorePanel::OnTagValueChange(UITagContent* tag)
{
    engine::forget(_onTagValueChagne(tag));
}

QCoro::Task<> UIStickerIpStorePanel::_onTagValueChagne(UITagContent* tag)
{
    // Read from the toggle at the time of the call, so the same code serves a tag that was
    // switched on and one that was switched off.
    const bool on = tag->ContentToggle()->checked();
    tag->SetTextColor(on ? QStringLiteral("brightOrange") : QStringLiteral("muted"));
    tag->SetTextFontStyles(on);
    tag->SetCheckMark(on);
    if (!on)
        co_return;
    if (const auto tab = tabOf(tag->Data.id)) {
        // The slot changes before the data is loaded, so the area of the chosen tab shows while
        // its rows are still on their way.
        setSlot(tag == &m_TagHome ? MainSlot : tag == &m_TagEvent ? EventSlot : CategorySlot);
        co_await RefreshList(*tab);
    }
}

void UIStickerIpStorePanel::setSlot(Slot s)
{
    if (m_Slot == s)
        return;
    m_Slot = s;
    emit slotChanged();
}

QCoro::Task<> UIStickerIpStorePanel::RefreshList(IPStoreTabs tab)
{
    // Remembered for a later Refresh without parameters, for category lookup by id and for the
    // selection of a set.
    curIpStoreTab = tab;
    app()->EnableLoadingMask(true);
    UserDataSO& user = app()->UserData();
    int count = 0;
    // Has to finish first: the categories and event pages read further down come from the same
    // user data.
    co_await user.UpdatePageByTab(tab,
                                  stickerType == StickerType::GIF ? QStringLiteral("gif") : QStringLiteral("line"));
    curBannerData.reset();
    const QString name = tabName(tab);
    if (isMain(tab)) {
        // A main tab starts with one row, the entry to the personal packages. A valid banner adds
        // one and each kept category one more: a banner and 3 categories make 5 rows. ProvideData
        // undoes this sum, so both must change together.
        count = 1;
        co_await user.UpdateIPStoreBanners();
        const BannerType want = tab == IPStoreTabs::Main_Line ? BannerType::IPStore_Line : BannerType::IPStore_Gif;
        const qint64 now = engine::calendar().secsSinceEpoch();
        if (const auto& banners = user.IpStoreBanners())
            for (const BannerData& b : *banners)
                if (b.GetBannerType() == want && !b.IsExpire(now)) {
                    curBannerData = b;
                    ++count;
                    break;
                }
    }
    if (isMain(tab) || isCategory(tab)) {
        if (const auto* categories = user.GetIpStoreCategoriesDic(static_cast<int>(tab))) {
            // Categories without sets are left out here, so the row count and the indexes in
            // ProvideData refer to the same shortened list.
            std::vector<IPStoreCategoryData> kept;
            for (const IPStoreCategoryData& c : *categories)
                if (c.sGroups && !c.sGroups->empty())
                    kept.push_back(c);
            count += int(kept.size());
            m_CategoryDatas[name] = std::move(kept);
        }
    } else if (isEvent(tab)) {
        m_EventDatas = user.GetIPStoreEventData();
        if (m_EventDatas) {
            // The first event page alone is shown. If it is missing or has no sets, the "no event"
            // area replaces the event area and the count is 0.
            const bool any = !m_EventDatas->empty() && !m_EventDatas->front().AllGroup().empty();
            count = any ? int(m_EventDatas->front().AllGroup().size()) : 0;
            m_EventRoot.setVisible(any);
            m_NoEventRoot.setVisible(!any);
        }
    }
    // A tab that bindSlots did not bind has no list, so its data is stored but no rows are set.
    if (const auto it = m_DTabStickerContents.find(name); it != m_DTabStickerContents.end())
        co_await fillList(it->second, count);
    app()->EnableLoadingMask(false);
}

QCoro::Task<> UIStickerIpStorePanel::fillList(UILoopScrollRect* list, int count)
{
    // Dropping to zero and waiting a frame separates the old rows from the new ones. Setting the
    // count directly would be no change at all when both tabs have the same number of rows, and
    // the list is shared by the channels.
    list->model()->setTotalCount(0);
    co_await app()->loop().nextFrame(this);
    list->model()->setTotalCount(count);
}

int UIStickerIpStorePanel::rowCount(IPStoreTabs tab) const
{
    const auto it = m_DTabStickerContents.find(tabName(tab));
    return it == m_DTabStickerContents.end() ? -1 : it->second->model()->totalCount();
}

void UIStickerIpStorePanel::ProvideData(QObject* cell, int index, const QString& tag)
{
    m_PromocodeInput.setText({});
    const auto tab = tabOf(tag);
    if (!tab || static_cast<int>(*tab) > 6)
        return;
    const StoreSetHandler onSet = [this](QString id, bool coupon) { return OnContentClick(std::move(id), coupon); };
    if (isMain(*tab) || isCategory(*tab)) {
        auto* row = qobject_cast<UIStickerIpItemContent*>(cell);
        if (!row)
            return;
        // On a main tab the leading rows are taken off the index. With a banner, index 0 gives -2
        // (banner), 1 gives -1 (package entry) and 2 gives 0, the first category; without one,
        // index 0 gives -1 and 1 gives 0. On a category tab the index is used as it is.
        int i = index;
        if (isMain(*tab))
            i = index - 1 - (curBannerData ? 1 : 0);
        if (i == -2 && curBannerData) {
            row->Init(app(), *curBannerData, onSet);
        } else if (i < 0) {
            row->Init(app(), QStringLiteral("mochi-point"), stickerType);
        } else {
            const auto& categories = m_CategoryDatas[tag];
            // The index may be past the end, for instance when nothing is stored under this tag;
            // the cell is then left alone.
            if (i >= int(categories.size()))
                return;
            row->Init(
                app(), categories[std::size_t(i)], [this](IPStoreCategoryData c) { OnCategoryContentClick(c); }, onSet,
                isCategory(*tab));
        }
        return;
    }
    // Event data is reset at each Refresh, so a cell asked for before RefreshList has stored it
    // again is left unfilled.
    if (!m_EventDatas || m_EventDatas->empty())
        return;
    auto* card = qobject_cast<UIStickerIpContent*>(cell);
    const auto& sets = m_EventDatas->front().AllGroup();
    if (!card || index >= int(sets.size()))
        return;
    card->setEnabled(true);
    card->Init(app(), sets[std::size_t(index)], onSet, tag);
}

void UIStickerIpStorePanel::OnCategoryContentClick(int categoryId)
{
    if (!m_IsInitialized)
        return;
    // Searches the categories stored for the current tab, which exclude those without sets. An id
    // that is not among them does nothing.
    const auto it = m_CategoryDatas.find(tabName(curIpStoreTab));
    if (it == m_CategoryDatas.end())
        return;
    for (const IPStoreCategoryData& c : it->second)
        if (c.categoryId == categoryId) {
            OnCategoryContentClick(c);
            return;
        }
}

void UIStickerIpStorePanel::OnCategoryContentClick(const IPStoreCategoryData& category)
{
    if (!m_IsInitialized)
        return;
    FirebaseManager::LogEvent(stickerType == StickerType::GIF ? FirebaseConst::Event_IpStore_Select_Gif_Category
                                                              : FirebaseConst::Event_IpStore_Select_Line_Category,
                              FirebaseConst::Paremeter_ItemID, category.categoryName);
    // The group panel reads these by position and type: the category at 0, the channel at 1.
    app()->OpenPanel<UIStickerIpStoreGroupPanel>({std::any(category), std::any(stickerType)});
}

QCoro::Task<> UIStickerIpStorePanel::OnContentClick(QString sGroupId, bool isCoupon)
{
    if (!m_IsInitialized)
        co_return;
    // Passes the current tab and asks for logging, unlike the group panel, which selects sets with
    // no tab and no logging.
    co_await m_Selection.Select(std::move(sGroupId), isCoupon, stickerType, {.tab = curIpStoreTab, .logSelect = true});
}

void UIStickerIpStorePanel::OnContentCiick(const QString& sGroupId, bool isCoupon)
{
    engine::forget(OnContentClick(sGroupId, isCoupon));
}
