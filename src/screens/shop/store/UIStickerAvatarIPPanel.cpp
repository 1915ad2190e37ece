/*
 * Shows the licensed characters the user can pick for stickers, one swipeable page per tag with a
 * chip for each. Refresh loads the characters for the current sticker type, then rebuilds chips,
 * lists and per-tag data together, all keyed by tag id. Chips and pages steer each other: a chip
 * switched on snaps its page into view, and a released swipe checks the chip of the page it landed
 * on. A tapped character opens the credit panel unless it has expired by then.
 */
#include "screens/shop/store/UIStickerAvatarIPPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/avatar/cells/UIAvatarIPContent.h"
#include "screens/home/UIMainPanel.h"
#include "screens/sticker/cells/StickerTabs.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"

#include <QDateTime>

UIStickerAvatarIPPanel::UIStickerAvatarIPPanel(QObject* parent) : UIAnimatedPanel(parent) {}

void UIStickerAvatarIPPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // The chips built in addPage join this same group, which ties them to the pages. The page
    // template has to be complete before addPage creates pages from it.
    m_HorizontalScroll.toggleGroup = &m_TagContentToggleGroup;
    m_HorizontalScroll.pageTemplate.backgroundText = false;
    m_HorizontalScroll.pageTemplate.pullRefresh = true;
    m_HorizontalScroll.pageTemplate.cell = [this] { return static_cast<QObject*>(new UIAvatarIPContent(this)); };
    m_HorizontalScroll.onRelease.add([this](const QString& tagId) { OnScrollRelease(tagId); });
    // The scroll's callback cannot await, so the refresh runs on as a detached task.
    m_HorizontalScroll.OnRefresh_Loop = [this](UIPullRefreshLoopScroll*) { engine::forget(OnPullToRefresh()); };
}

QString UIStickerAvatarIPPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerAvatarIpPanel();
}

QCoro::Task<> UIStickerAvatarIPPanel::Refresh(UIParams uiParams)
{
    UserDataSO& user = app()->UserData();
    // The type comes from the first parameter, else from the current order if that order is for a
    // licensed character. Otherwise the type of the previous refresh is kept.
    if (const auto type = uiParam<StickerType>(uiParams, 0))
        stickerType = *type;
    else if (const auto order = user.CurrentStickerOrder(); order && order->IpId > 0)
        stickerType = order->stickerType;

    // Without a login nothing is fetched, and the pages are built from whatever tags and
    // characters are already held.
    if (user.IsLogin()) {
        co_await app()->AppData().UpdateIPTags();
        if (stickerType == StickerType::LINE) {
            co_await user.GetIpAvatars();
        } else {
            co_await user.UpdateStickerCreditGif();
            co_await user.GetGifIpAvatars();
        }
        co_await user.UpdateStickerVerifyRecords(stickerType);
    }

    // The old pages go only after the loading above has finished, so they stay up meanwhile. A
    // frame then passes before new ones are built.
    clearPages();
    co_await app()->loop().nextFrame(this);

    m_TagContentParent.setVisible(true);
    // One time is read for the whole rebuild, so a character cannot count as valid on one page and
    // expired on the next.
    const qint64 now = engine::calendar().secsSinceEpoch();
    const std::vector<AvatarIpData>* characters = user.IpAvatars(stickerType);
    for (const TagData& tag : app()->AppData().ipTags.value_or(std::vector<TagData>{})) {
        std::vector<AvatarIpData> onPage;
        // A character with two tags lands on both pages. A tag whose characters are all expired,
        // or that has none, gets neither chip nor page.
        for (const AvatarIpData& character : characters ? *characters : std::vector<AvatarIpData>{})
            if (character.CheckTag(tag.id) && !character.IsExpire(now))
                onPage.push_back(character);
        if (!onPage.empty())
            addPage(tag, std::move(onPage));
    }
    emit tagsChanged();
    co_await app()->loop().nextFrame(this);
}

void UIStickerAvatarIPPanel::clearPages()
{
    // The two maps hold plain pointers to lists and chips owned elsewhere, so each is emptied
    // before its owner destroys them. The signal comes last, when tags() already returns an empty
    // list.
    m_DTabLoopScroll.clear();
    m_HorizontalScroll.DestroyContents();
    m_DTagContent.clear();
    m_TagContents.clear();
    ipAvatarDataList.clear();
    emit tagsChanged();
}

void UIStickerAvatarIPPanel::addPage(const TagData& tag, std::vector<AvatarIpData> characters)
{
    // Chips start in the muted, unselected look; OnTagValueChange changes it once one is checked.
    auto chip =
        makeTagContent(this, app(), tag, &m_TagContentToggleGroup, [this](UITagContent* c) { OnTagValueChange(c); });
    chip->SetTextColor(QStringLiteral("muted"));
    chip->SetTextFontStyles(false);
    m_DTagContent[tag.id] = chip.get();
    m_TagContents.push_back(std::move(chip));
    // Counted before the move below, which leaves `characters` without its contents.
    const int count = static_cast<int>(characters.size());
    ipAvatarDataList[tag.id] = std::move(characters);

    UILoopScrollRect* list = m_HorizontalScroll.CreateContentLoopElememt(tag.id)->list();
    list->Init(tag.id, {}, {},
               [this](QObject* cell, int index, const QString& tagId) { ProvideStickerData(cell, index, tagId); });
    // Setting the count can make the list ask for cells, so the page's characters and the cell
    // provider must already be in place.
    list->model()->setTotalCount(count);
    m_DTabLoopScroll[tag.id] = list;
}

void UIStickerAvatarIPPanel::OnOpen(const UIParams&)
{
    m_PanelTitle.setText(PanelTitle());
    ResetStickerToggle();
}

void UIStickerAvatarIPPanel::OnClose()
{
    // Every opening loads the characters again.
    m_NeedRefresh = true;
}

// Goes back to the first page and refills its list. Used after an opening and after a pull to
// refresh.
void UIStickerAvatarIPPanel::ResetStickerToggle()
{
    m_HorizontalScroll.MoveToIndex(0);
    const std::vector<AvatarIpData>* characters = app()->UserData().IpAvatars(stickerType);
    if (!characters || characters->empty())
        return;
    const auto list = m_DTabLoopScroll.find(m_HorizontalScroll.CurrentTab());
    // Writes the list's own count back to it, the same call OnTagValueChange uses to fill a page.
    // An empty or unknown page is left alone.
    if (list != m_DTabLoopScroll.end() && list->second->model()->totalCount() > 0)
        list->second->model()->setTotalCount(list->second->model()->totalCount());
}

// Runs for the chip switched off as well as for the one switched on; the former only gets its
// muted look back.
void UIStickerAvatarIPPanel::OnTagValueChange(UITagContent* chip)
{
    const bool on = chip->ContentToggle()->checked();
    chip->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
    chip->SetTextFontStyles(on);
    if (!on)
        return;
    m_HorizontalScroll.SnapToKey(chip->Data.id);
    const auto list = m_DTabLoopScroll.find(chip->Data.id);
    // A page seen for the first time fills from its first cell; one already shown keeps its place.
    if (list != m_DTabLoopScroll.end() && list->second->madeCells() == 0)
        list->second->model()->setTotalCount(list->second->model()->totalCount());
}

void UIStickerAvatarIPPanel::OnScrollRelease(const QString& tagId)
{
    const auto chip = m_DTagContent.find(tagId);
    // Checking the chip is enough: its change handler, OnTagValueChange, does the styling and the
    // snapping. A tag without a chip is ignored.
    if (chip != m_DTagContent.end())
        chip->second->ContentToggle()->setChecked(true);
}

const std::vector<AvatarIpData>& UIStickerAvatarIPPanel::Characters(const QString& tagId) const
{
    // A static empty list lets the function return a reference for an unknown tag too. References
    // to real entries end with the next clearPages.
    static const std::vector<AvatarIpData> none;
    const auto it = ipAvatarDataList.find(tagId);
    return it == ipAvatarDataList.end() ? none : it->second;
}

void UIStickerAvatarIPPanel::ProvideStickerData(QObject* cell, int index, const QString& tagId)
{
    auto* content = qobject_cast<UIAvatarIPContent*>(cell);
    const std::vector<AvatarIpData>& characters = Characters(tagId);
    // A cell of another type, or an index past the page's characters, is left untouched.
    if (!content || index < 0 || index >= static_cast<int>(characters.size()))
        return;
    const AvatarIpData& character = characters[static_cast<std::size_t>(index)];
    content->setEnabled(true);
    // Names the cell after its character, so character 12 gives "ip_12" whatever its position on
    // the page.
    content->setObjectName(QStringLiteral("ip_") + QString::number(character.IpId()));
    content->Init(app(), character, [this](const AvatarIpData& c) { OnClick_SelectIp(c); }, stickerType);
}

void UIStickerAvatarIPPanel::OnClick_SelectIp(const AvatarIpData& character)
{
    // Expiry is checked again because the pages were filtered when they were built: a character
    // valid then may have run out while the panel stayed open.
    if (character.IsExpire(engine::calendar().secsSinceEpoch())) {
        UIDialog::DialogData d;
        d.description = TextConst::Dialog_StickerIpExpire();
        d.buttonYesText = TextConst::Dialog_Default_Confirm();
        // With the close button off, confirming is the way on, and it jumps to the main panel. The
        // callback captures the app, not this panel, which that jump may close.
        d.buttonCloseEnable = false;
        d.onYes = [app = app()] { app->JumpToPanel<UIMainPanel>(true); };
        app()->OpenDialog(d);
        return;
    }
    app()->OpenPanel<UIStickerCreditPanel>({std::any(character), std::any(stickerType)});
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerAvatar_Select_IPStore, FirebaseConst::Paremeter_ItemID,
                              character.ipName);
}

QCoro::Task<> UIStickerAvatarIPPanel::OnPullToRefresh()
{
    // The flag is raised before Resume, as OnClose does for the next opening. Passing the current
    // type keeps Refresh from taking it from the current order.
    m_NeedRefresh = true;
    co_await Resume({std::any(stickerType)});
    ResetStickerToggle();
}

QList<QObject*> UIStickerAvatarIPPanel::tags() const
{
    // Follows the order in which Refresh added the pages. The pointers stay owned by m_TagContents
    // and are valid until clearPages.
    QList<QObject*> out;
    for (const auto& chip : m_TagContents)
        out.append(chip.get());
    return out;
}
