/*
 * Keeps the user's picks in step with the order in progress. Refresh loads the data, fills the
 * tabs and prunes stale picks; showPage turns one tab into cells; a tap on a cell runs
 * ChangeSticker, and SwapAvatars moves the shown sticker to its next avatar arrangement. All of
 * them work on the shared m_CurrentOrder, where stickerRecords maps a sticker id to its
 * arrangement and stickerDatas holds the stickers themselves. Much of this runs in coroutines, so
 * the order, the page or the cells may have changed after a co_await, and several methods check
 * for that before they go on.
 */
#include "screens/sticker/wizard/UIStickerSelectPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/ApiCallback.h"
#include "app/records/StickerOrders.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/sticker/StickerManager.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <QDateTime>

#include <algorithm>

namespace {
// A null order counts as not GIF, so callers can ask after the order has been released and get the
// LINE branch.
bool isGif(const LocalTempStickerOrderData* order)
{
    return order && order->stickerType == StickerType::GIF;
}

void logClick(const LocalTempStickerOrderData* order, const QString& value)
{
    FirebaseManager::LogEvent(isGif(order) ? FirebaseConst::Event_StickerSelectGif_Click
                                           : FirebaseConst::Event_StickerSelect_Click,
                              FirebaseConst::Paremeter_Content, value);
}
} // namespace

// The sheet is a member that also has this panel as its QObject parent. Members are destroyed
// before the QObject base deletes its children, so the sheet has left the child list by then and
// is not deleted twice.
UIStickerSelectPanel::UIStickerSelectPanel(QObject* parent) : UIAnimatedPanel(parent), m_UIEditStickerOptions(this) {}

void UIStickerSelectPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_UIEditStickerOptions.Init(app);
    m_UIEditStickerOptions.setEnabled(false);
    m_NextBtn.setText(TextConst::Button_UIStickerSelectNextBtn());
    // OnNextBtnClick returns a task, which the button cannot await, so it is handed to
    // engine::forget; the swap button below does the same.
    m_NextBtn.onClick([this] { engine::forget(OnNextBtnClick()); });
    m_StickerPreview.setVisible(false);
    m_StickerNotAllow.setVisible(false);
    m_SwapAvatarBtn.setVisible(false);
    m_SwapAvatarBtn.setIcon(QStringLiteral("arrow-repeat"));
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_SwapAvatarBtn.onClick([this] {
        logClick(m_CurrentOrder.get(), FirebaseConst::Value_StickerSelectPanel_SwapAvatar);
        engine::forget(SwapAvatars());
    });
    // The returned id is kept because Dispose needs it to take this listener off the app-wide
    // event.
    m_AvatarUpdateListener = app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); });
}

QString UIStickerSelectPanel::PanelTitle() const
{
    // Reads the order from the user data and not from m_CurrentOrder, since OnOpen asks for the
    // title before it sets that member.
    const auto order = app()->UserData().CurrentStickerOrder();
    if (!order)
        return {};
    return TextConst::Format(TextConst::Title_UIStickerSelectPanel(),
                             {QString::number(order->credit), stickerTypeName(order->stickerType)});
}

void UIStickerSelectPanel::Dispose()
{
    // The event belongs to the app and its callback captures this panel, so it has to be removed
    // here.
    app()->userAvatarUpdateEvent.remove(m_AvatarUpdateListener);
    UIAnimatedPanel::Dispose();
    m_SwapAvatarBtn.clearListeners();
    m_NextBtn.clearListeners();
}

// Picks the list by the kind of the current order and returns a reference to the app data's own
// list, not a copy. Without an order it is the LINE list.
const std::vector<StickerData>& UIStickerSelectPanel::catalogue() const
{
    const AppDataSO& data = app()->AppData();
    return isGif(m_CurrentOrder.get()) ? data.gifStickers : data.stickers;
}

// Empties the page, waits a frame, then loads and rebuilds. With no order in progress it stops
// after the emptying, which leaves no tabs and no cells.
QCoro::Task<> UIStickerSelectPanel::Refresh(UIParams)
{
    for (const auto type : {FileManager::ThumbnailType::Aniamtion, FileManager::ThumbnailType::Character,
                            FileManager::ThumbnailType::Background, FileManager::ThumbnailType::Music})
        FileManager::ReleaseTexutureRes(type);
    m_StickerPreview.setVisible(false);
    co_await app()->loop().nextFrame(this);
    retireRows(m_Cells);
    retireRows(m_DTagContent);
    m_StickerDatas.clear();
    // showPage compares its key with m_CurrentTab. Were the old key left here, showing that page
    // again would just re-mark the cells, which have been retired, and build no new ones.
    m_CurrentTab.clear();
    emit cellsChanged();
    emit tabsChanged();
    co_await app()->loop().nextFrame(this);

    UserDataSO& user = app()->UserData();
    m_CurrentOrder = user.CurrentStickerOrder();
    if (!m_CurrentOrder)
        co_return;
    AppDataSO& data = app()->AppData();
    // These loads are awaited before any page is built, because buildTagPages reads the tags and
    // the catalogue, and buildIpPage and cleanChoice read the catalogue as well.
    co_await data.UpdateStickerBlackUnits();
    co_await data.UpdateStickerTags(false);
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
    if (isGif(m_CurrentOrder.get()))
        co_await data.UpdateGifSticker(false);
    else
        co_await data.UpdateLineSticker(false);
    co_await user.UpdateStickerVerifyRecords(m_CurrentOrder->stickerType);

    // A licensed character's page that cannot be filled leaves the choice as stored: without
    // the catalogue or the character there is nothing to tell a stale record from a good one.
    bool filled = true;
    // An IpId of 0 gives the tag pages, an IpId of 5 the single character page. ChangeSticker
    // makes the same split with IpId > 0, so the two tests have to agree.
    if (m_CurrentOrder->IpId < 1)
        buildTagPages();
    else
        filled = buildIpPage();
    emit tabsChanged();
    if (!filled)
        co_return;
    // Runs after the loads, since it judges the stored picks against the fresh catalogue.
    cleanChoice();
    co_await app()->loop().nextFrame(this);
}

// The tab lists come first, as tagsWithTabs draws on them to pick the tags that get a toggle. Tags
// that have not loaded count as an empty list.
void UIStickerSelectPanel::buildTagPages()
{
    m_TagContentParent.setVisible(true);
    m_StickerDatas.buildTagTabs(catalogue(), engine::calendar().secsSinceEpoch(), "UIStickerSelectPanel");
    for (const TagData& tag :
         m_StickerDatas.tagsWithTabs(app()->AppData().stickerTags.value_or(std::vector<TagData>{})))
        m_DTagContent.push_back(makeTagContent(this, app(), tag, &m_TagContentToggleGroup,
                                               [this](UITagContent* t) { OnTagValueChange(t); }));
}

// The tag strip is hidden before the checks, so it stays hidden when the page cannot be filled. No
// tag rows are made here, which is why ResetStickerToggle falls back to the first tab.
bool UIStickerSelectPanel::buildIpPage()
{
    m_TagContentParent.setVisible(false);
    UserDataSO& user = app()->UserData();
    const AvatarIpData* ip = m_CurrentOrder->GetAvatarIpData(user.IpAvatars(m_CurrentOrder->stickerType));
    if (catalogue().empty() || !ip || !ip->bundles)
        return false;
    m_StickerDatas.buildIpTab(catalogue(), *ip, engine::calendar().secsSinceEpoch());
    return true;
}

void UIStickerSelectPanel::cleanChoice()
{
    // A stored choice may name stickers that left the catalogue or are blocked for this package.
    const auto& stickers = catalogue();
    // The ids are copied out first: drop erases from stickerRecords, and doing that inside the
    // loop would invalidate the iterator the loop stands on.
    QStringList going;
    for (const auto& [id, comb] : m_CurrentOrder->stickerRecords) {
        const auto it = std::ranges::find(stickers, id, &StickerData::id);
        if (it == stickers.end() ||
            app()->CheckStickIsLocked(m_CurrentOrder->stickerType, m_CurrentOrder->credit, it->GetBundleId(false)))
            going << id;
    }
    for (const QString& id : going)
        drop(nullptr, id);
}

void UIStickerSelectPanel::OnOpen(const UIParams&)
{
    m_PanelTitle.setText(PanelTitle());
    m_StickerNotAllow.setVisible(false);
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    m_Steps.show(UIPanelType::UIStickerSelectPanel, m_CurrentOrder.get());
    if (!m_CurrentOrder)
        return;
    NormalStickersUpdate();
}

// Releasing m_CurrentOrder also tells a ChangeSticker still waiting on a load that the page has
// closed, as its stillOpen test then fails.
void UIStickerSelectPanel::OnClose()
{
    currentStickerId.clear();
    currentStickerTag.clear();
    currentContent = nullptr;
    m_CurrentOrder.reset();
    m_NeedRefresh = true;
    app()->EnableStickerPreview(false, true);
}

void UIStickerSelectPanel::NormalStickersUpdate()
{
    app()->EnableStickerPreview(true, false);
    ResetStickerToggle();
    UpdateNextBtn();
}

void UIStickerSelectPanel::ResetStickerToggle()
{
    if (m_StickerDatas.empty())
        return;
    const QString first = m_DTagContent.empty() ? m_StickerDatas.tabs().front().first : m_DTagContent.front()->Data.id;
    // The lambda captures nothing and takes the panel and key as parameters. Parameters are copied
    // into the coroutine's frame, while captures would live in the temporary lambda object, which
    // is gone once this statement ends and the task may still be suspended.
    engine::forget([](UIStickerSelectPanel* self, QString key) -> QCoro::Task<> {
        co_await self->showPage(key);
        // Passing false previews the first sticker without choosing it. The cells exist only once
        // showPage has finished, hence the await before this.
        if (!self->m_Cells.empty() && self->m_Cells.front()->Data)
            co_await self->ChangeSticker(*self->m_Cells.front()->Data, false, self->m_Cells.front().get());
    }(this, first));
}

void UIStickerSelectPanel::OnTagValueChange(UITagContent* tag)
{
    const bool on = tag->ContentToggle()->checked();
    tag->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
    tag->SetTextFontStyles(on);
    // A tab that was switched off just gets its muted look; the page load and the event belong to
    // the one switched on.
    if (!on)
        return;
    engine::forget(showPage(tag->Data.id));
    FirebaseManager::LogEvent(isGif(m_CurrentOrder.get()) ? FirebaseConst::Event_StickerSelect_Select_GifStickerType
                                                          : FirebaseConst::Event_StickerSelect_Select_StickerType,
                              FirebaseConst::Paremeter_ItemID, tag->Data.id);
}

QCoro::Task<> UIStickerSelectPanel::showPage(QString key)
{
    const auto tag = std::ranges::find_if(m_DTagContent, [&](const auto& t) { return t->Data.id == key; });
    if (tag != m_DTagContent.end() && !(*tag)->ContentToggle()->checked())
        (*tag)->ContentToggle()->setCheckedWithoutNotify(true);
    for (const auto& t : m_DTagContent) {
        const bool on = t->Data.id == key;
        t->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
        t->SetTextFontStyles(on);
    }
    if (key == m_CurrentTab) {
        // The page shown again: its cells follow the choice as it stands now (the editor may
        // have dropped stickers meanwhile).
        for (const auto& c : m_Cells)
            MarkStickerCell(c.get());
        co_return;
    }
    m_CurrentTab = key;
    // currentContent points into m_Cells without owning the cell, so it is cleared before those
    // cells are retired and found again by sticker id once the new ones are in place.
    if (currentContent && std::ranges::any_of(m_Cells, [&](const auto& c) { return c.get() == currentContent; }))
        currentContent = nullptr;
    retireRows(m_Cells);
    emit cellsChanged();
    // The cells are gathered in a local list because each one is awaited. If tag A is tapped and
    // then B while A still loads, m_CurrentTab is B when A finishes, and A's cells are discarded
    // below instead of replacing B's.
    std::vector<std::unique_ptr<UIStickerContent>> cells;
    for (const StickerData& sticker : m_StickerDatas.listOf(key)) {
        auto cell = std::make_unique<UIStickerContent>(this);
        co_await ProvideStickerData(cell.get(), sticker);
        cells.push_back(std::move(cell));
    }
    if (key != m_CurrentTab)
        co_return; // another page was asked for meanwhile
    m_Cells = std::move(cells);
    for (const auto& c : m_Cells)
        if (c->Data && c->Data->id == currentStickerId)
            currentContent = c.get();
    emit cellsChanged();
}

QCoro::Task<> UIStickerSelectPanel::ProvideStickerData(UIStickerContent* cell, StickerData sticker)
{
    cell->setObjectName(sticker.id);
    co_await cell->Init(
        app(), sticker, [this](UIStickerContent* c) { return OnStickerContentClick(c); },
        stickerTypeName(m_CurrentOrder->stickerType));
    // Marking follows Init, because MarkStickerCell passes over a cell that has no Data.
    MarkStickerCell(cell);
}

void UIStickerSelectPanel::MarkStickerCell(UIStickerContent* cell)
{
    if (!cell->Data || !m_CurrentOrder)
        return;
    const QString& id = cell->Data->id;
    if (cell->IsBlock(m_CurrentOrder->stickerType, m_CurrentOrder->credit)) {
        if (m_CurrentOrder->stickerRecords.contains(id))
            drop(cell, id);
        cell->EnableSelectedMark(false);
    } else {
        cell->EnableSelectedMark(m_CurrentOrder->stickerRecords.contains(id));
    }
    // Separate from the chosen mark: this tells the cell which sticker is on show, and a sticker
    // can be shown without being chosen.
    cell->onSelectOther(currentStickerId);
}

void UIStickerSelectPanel::selectContent(const QString& id)
{
    for (const auto& c : m_Cells)
        c->onSelectOther(id);
}

// Taps are ignored while another sticker loads. The event is logged after the change, so it
// carries the id then on show: if the load failed, that is still the previous sticker.
QCoro::Task<> UIStickerSelectPanel::OnStickerContentClick(UIStickerContent* cell)
{
    if (m_IsInitializing || mIsLoading || !cell->Data)
        co_return;
    co_await ChangeSticker(*cell->Data, true, cell);
    FirebaseManager::LogEvent(isGif(m_CurrentOrder.get()) ? FirebaseConst::Event_StickerSelect_Select_Gif_Sticker
                                                          : FirebaseConst::Event_StickerSelect_Select_Sticker,
                              FirebaseConst::Paremeter_ItemID, currentStickerId);
}

void UIStickerSelectPanel::SetIsLoading(bool on)
{
    mIsLoading = on;
    setInteractable(!on);
}

// Besides answering, this switches the banner on or off, so it has to run for every arrangement
// that comes on show. It looks up currentStickerId, which must be set before the call.
bool UIStickerSelectPanel::alreadyOrdered(const QString& comb)
{
    const bool ordered =
        app()->UserData().IsSelectedStickerRecordExist(m_CurrentOrder->stickerType, currentStickerId, comb);
    m_StickerNotAllow.setVisible(ordered);
    if (ordered)
        m_StickerNotAllowText.setText(isGif(m_CurrentOrder.get()) ? TextConst::Sticker_NotAllowCreateTip_2()
                                                                  : TextConst::Sticker_NotAllowCreateTip_1());
    return ordered;
}

// Replaces the arrangement if the sticker is already recorded and adds its data at most once. The
// package limit is not checked here; ChangeSticker does that before calling.
void UIStickerSelectPanel::choose(UIStickerContent* cell, const StickerData& sticker, const QString& comb)
{
    if (cell)
        cell->EnableSelectedMark(true);
    m_CurrentOrder->stickerRecords.insert_or_assign(sticker.id, comb);
    if (std::ranges::find(m_CurrentOrder->stickerDatas, sticker.id, &StickerData::id) ==
        m_CurrentOrder->stickerDatas.end())
        m_CurrentOrder->stickerDatas.push_back(sticker);
}

// A null cell is fine for a sticker that has none on the page. stickerId must not refer to a
// string inside stickerRecords or stickerDatas, since it is still read after the first erase.
void UIStickerSelectPanel::drop(UIStickerContent* cell, const QString& stickerId)
{
    if (cell)
        cell->EnableSelectedMark(false);
    m_CurrentOrder->stickerRecords.erase(stickerId);
    std::erase_if(m_CurrentOrder->stickerDatas, [&](const StickerData& s) { return s.id == stickerId; });
}

// Previews a sticker and, when changeOrder is true, toggles it in the order. The sticker is taken
// by value so that it outlives the cell it came from while the load is awaited.
QCoro::Task<> UIStickerSelectPanel::ChangeSticker(StickerData stickerData, bool changeOrder, UIStickerContent* content)
{
    if (!m_CurrentOrder)
        co_return;
    // The page may close, or take up another order, while the sticker loads: what comes after
    // is then no longer its own to show or record.
    const std::shared_ptr<LocalTempStickerOrderData> order = m_CurrentOrder;
    const auto stillOpen = [this, order] { return m_CurrentOrder == order; };
    const LoadingFlag loading([this](bool on) { SetIsLoading(on); });
    try {
        // Tapping the sticker already shown skips the load and goes straight to the toggle below,
        // with the arrangement last swapped to.
        if (stickerData.id != currentStickerId) {
            const std::optional<int> slotCount = co_await app()->stickerManager().SlotCount(stickerData);
            if (!stillOpen())
                co_return;
            QStringList combs;
            if (slotCount) {
                if (m_CurrentOrder->IpId > 0) {
                    const AvatarIpData* ip =
                        m_CurrentOrder->GetAvatarIpData(app()->UserData().IpAvatars(m_CurrentOrder->stickerType));
                    combs = stickerData.GenerateAvatarConbinationsWithIp(
                        *slotCount, m_CurrentOrder->avatarIds, ip ? ip->AvatarId() : QString(), stickerData.IpFixedPos);
                } else {
                    combs = stickerData.GenerateAvatarConbinations(*slotCount, m_CurrentOrder->avatarIds);
                }
            }
            // Nothing about the shown sticker has been changed up to here, so on failure the
            // selection simply goes back to currentStickerId.
            if (!slotCount || combs.isEmpty()) {
                app()->ShowToastErrorNetwork();
                if (content)
                    selectContent(currentStickerId);
                AppLogger::LogError(QStringLiteral("UIStickerSelectPanel ChangeSticker avatarCombs is null"));
                co_return;
            }
            // Only a sticker that can be posed replaces the one shown and its arrangement.
            currentAvatarCombIndex = 0;
            avatarCombs = combs;
            m_SwapAvatarBtn.setVisible(avatarCombs.size() > 1);
            currentStickerId = stickerData.id;
            currentStickerTag = m_CurrentTab;
            currentContent = content;
            selectContent(currentStickerId);
            co_await OnChangePreview();
            if (!stillOpen())
                co_return;
        }
        const QString comb = avatarCombs.value(currentAvatarCombIndex);
        const bool recorded = m_CurrentOrder->stickerRecords.contains(currentStickerId);
        // An arrangement already ordered cannot stay in the choice, so a recorded sticker is
        // dropped here even when this is the automatic preview.
        if (alreadyOrdered(comb)) {
            if (recorded)
                drop(content, currentStickerId);
        } else if (changeOrder) {
            // Only a tap chooses: the automatic preview of the first sticker never does.
            if (recorded)
                drop(content, currentStickerId); // a second tap on a chosen sticker unchooses it
            else if (int(m_CurrentOrder->stickerRecords.size()) < m_CurrentOrder->credit &&
                     !(content && content->m_IsLocked))
                choose(content, stickerData, comb);
        }
        UpdateNextBtn();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

// Changes which arrangement is shown but never adds a sticker. If a swap lands on an ordered
// arrangement the sticker is dropped, and swapping on to a free one does not bring it back: that
// takes a tap.
QCoro::Task<> UIStickerSelectPanel::SwapAvatars()
{
    if (avatarCombs.isEmpty() || !m_CurrentOrder)
        co_return;
    const LoadingFlag loading([this](bool on) { SetIsLoading(on); });
    try {
        // Wraps round: with three arrangements the index goes 0, 1, 2 and back to 0. The check for
        // an empty list above also keeps this from dividing by zero.
        currentAvatarCombIndex = (currentAvatarCombIndex + 1) % int(avatarCombs.size());
        const QString comb = avatarCombs.at(currentAvatarCombIndex);
        const bool recorded = m_CurrentOrder->stickerRecords.contains(currentStickerId);
        if (alreadyOrdered(comb)) {
            if (recorded)
                drop(currentContent, currentStickerId);
        } else if (recorded) {
            // The record follows the arrangement shown, also with a full package.
            if (currentContent)
                currentContent->EnableSelectedMark(true);
            m_CurrentOrder->stickerRecords.insert_or_assign(currentStickerId, comb);
        }
        UpdateNextBtn();
        co_await OnChangePreview();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

QCoro::Task<> UIStickerSelectPanel::OnChangePreview()
{
    // Looks in the tab the sticker was picked from, not in m_CurrentTab, because the user may have
    // turned the page before swapping avatars.
    if (const StickerData* sticker = m_StickerDatas.stickerIn(currentStickerTag, currentStickerId))
        co_await showStickerPreview(app(), &m_StickerPreview, *sticker, avatarCombs.value(currentAvatarCombIndex),
                                    false, m_CurrentOrder->stickerType);
}

void UIStickerSelectPanel::UpdateNextBtn()
{
    if (!m_CurrentOrder)
        return;
    // The package size goes in first and the chosen count second: a credit of 8 with 3 stickers
    // chosen passes 8, then 3.
    m_SelectTipText.setText(
        TextConst::Format(TextConst::Button_SelectSticker(), {QString::number(m_CurrentOrder->credit),
                                                              QString::number(m_CurrentOrder->stickerRecords.size())}));
}

void UIStickerSelectPanel::OnExitBtnClick()
{
    logClick(m_CurrentOrder.get(), FirebaseConst::Value_StickerSelectPanel_Exit);
    // The stored order keeps its avatars and stickers for the package page to continue.
    askToLeaveWizard(app(), [this] {
        // Checked inside the callback because OnClose may have released the order before it runs.
        if (m_CurrentOrder) {
            m_CurrentOrder->englishTitle.clear();
            m_CurrentOrder->title.clear();
            m_CurrentOrder->coverSticker.clear();
            m_CurrentOrder->ClearThumbnails(QString());
        }
        m_CurrentOrder.reset();
    });
}

QCoro::Task<> UIStickerSelectPanel::OnNextBtnClick()
{
    if (!m_CurrentOrder || mIsLoading)
        co_return;
    FirebaseManager::LogEvent(isGif(m_CurrentOrder.get()) ? FirebaseConst::Event_StickerSelect_Select_Gif_Sticker
                                                          : FirebaseConst::Event_StickerSelect_Select_Sticker,
                              FirebaseConst::Paremeter_Content, FirebaseConst::Value_StickerSelectPanel_Edit);
    currentStickerId.clear(); // so that the next tap previews again
    m_StickerPreview.setVisible(false);
    // The sheet is refreshed before it opens. Its parameters go by position: the callback that
    // returns to this step, the one that moves on, then the title.
    co_await m_UIEditStickerOptions.Refresh({});
    engine::forget(
        m_UIEditStickerOptions.Open(false, {UIEditStickerOptionList::Callback([this] { EditStickerPageCallback(); }),
                                            UIEditStickerOptionList::Callback([this] { EditStickerPageNextBtn(); }),
                                            TextConst::StickersSelect_StickerEditTitle()}));
}

// Back from the sheet, the first page is shown again and the count rewritten, because stickers may
// have been dropped there.
void UIStickerSelectPanel::EditStickerPageCallback()
{
    m_StickerPreview.setVisible(true);
    NormalStickersUpdate();
}

void UIStickerSelectPanel::EditStickerPageNextBtn()
{
    app()->EnableStickerPreview(false, false);
    // A GIF order goes straight to confirmation; a LINE set goes through the cover step first.
    if (isGif(m_CurrentOrder.get()))
        app()->openPanel(UIPanelType::UIStickerConfirmPanel, false, {});
    else
        app()->openPanel(UIPanelType::UIStickerCoverPanel, false, {});
}
