/*
 * Keeps a row of cells in step with the order in progress, where each change to the chosen
 * stickers is written straight into that order. Cells with a sticker come first, in the order of
 * `stickerDatas`, and the empty slots follow; `m_NullContent` points at those slots and
 * `selectedContent` at the cell being previewed, while `m_StickerThumbnailContents` owns them all.
 * Rebuilding, removing and random filling all keep that arrangement, since removal picks the next
 * selection by index. They then go through `RefreshPage`, or wait for the sheet to open, to bring
 * the preview and the buttons in line.
 */
#include "screens/sticker/wizard/UIEditStickerOptionList.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/sticker/StickerManager.h"
#include "screens/sticker/cells/StickerTabs.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace {
/// The candidates in an order drawn from `random`; equal keys keep their order.
template <typename T> std::vector<T> shuffled(const std::vector<T>& list, engine::Random& random)
{
    // Pairs a random draw with each element's index, so only the pairs are sorted: draws 7, 2, 7
    // for A, B, C sort to (2,1), (7,0), (7,2) and give B, A, C.
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keys.emplace_back(random.range(0, std::numeric_limits<int>::max()), i);
    std::ranges::sort(keys); // the index breaks ties, so the sort is stable
    std::vector<T> out;
    out.reserve(list.size());
    for (const auto& key : keys)
        out.push_back(list[key.second]);
    return out;
}
} // namespace

UIEditStickerOptionList::UIEditStickerOptionList(QObject* parent)
    : UIAnimatedComponent(parent), m_RandomBtn(this, QStringLiteral("m_RandomBtn"))
{}

void UIEditStickerOptionList::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Title.setVisible(true);
    m_ExitBtn.setIcon(QStringLiteral("chevron-down"));
    m_RemoveBtn.setIcon(QStringLiteral("trash3-fill"));
    m_RemoveBtn.setText(TextConst::StickersSelect_Remove());
    m_RemoveAllBtn.setText(TextConst::StickersSelect_RemoveAll());
    m_RandomBtn.setIcon(QStringLiteral("shuffle"));
    m_RandomBtn.SetButtonText(TextConst::StickersSelect_Random());
    m_NextBtn.setText(TextConst::Button_UIStickerSelectNextBtn());
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_RemoveBtn.onClick([this] { OnDeleteSelect(); });
    m_RemoveAllBtn.onClick([this] { OnDeleteAll(); });
    m_RandomBtn.onClick([this] { engine::forget(OnFillSelectRadom()); });
    m_NextBtn.onClick([this] { OnNextBtnClick(); });
}

void UIEditStickerOptionList::log(const QString& value) const
{
    // Without an order the event falls back to the one for still stickers.
    const bool gif = m_CurrentOrder && m_CurrentOrder->stickerType == StickerType::GIF;
    FirebaseManager::LogEvent(gif ? FirebaseConst::Event_StickerSelect_Select_Gif_Sticker
                                  : FirebaseConst::Event_StickerSelect_Select_Sticker,
                              FirebaseConst::Paremeter_Content, value);
}

void UIEditStickerOptionList::SetIsLoading(bool on)
{
    mIsLoading = on;
    setInteractable(!on);
}

bool UIEditStickerOptionList::full() const
{
    // Counts the records against the package size and wants them equal; without an order the
    // answer is false, so Next stays off.
    return m_CurrentOrder && int(m_CurrentOrder->stickerRecords.size()) == m_CurrentOrder->credit;
}

QCoro::Task<> UIEditStickerOptionList::Refresh(UIParams)
{
    // The mask lives in the coroutine's frame and so covers the whole rebuild, waits included.
    const LoadingMaskScope mask(app());
    co_await refreshUnit();
}

QCoro::Task<> UIEditStickerOptionList::refreshUnit()
{
    // These are plain pointers to cells owned by `m_StickerThumbnailContents`, so they are dropped
    // before the cells are retired.
    selectedContent = nullptr;
    m_NullContent.clear();
    retireRows(m_StickerThumbnailContents);
    emit cellsChanged();
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    if (!m_CurrentOrder)
        co_return;
    m_CurrentOrder->ClearThumbnails(QString());
    int freeSlots = m_CurrentOrder->credit;
    // A copy, because `CreateNewContent` erases from `stickerDatas` when a sticker can't be drawn,
    // which would upset a loop over the order's own list.
    const std::vector<StickerData> chosen = m_CurrentOrder->stickerDatas;
    for (const StickerData& sticker : chosen) {
        // A sticker without a recorded avatar combination gets no cell, and its place is filled by
        // an empty slot below.
        const QString* comb = m_CurrentOrder->stickerRecords.find(sticker.id);
        if (!comb)
            continue;
        UIStickerThumbnailContent* cell = co_await CreateNewContent(sticker.id, *comb);
        if (!cell)
            continue; // taken back: its slot stays free
        if (!selectedContent)
            selectedContent = cell;
        --freeSlots;
    }
    // Tops the row up to the package size: a credit of 8 with 5 cells made adds 3 empty slots,
    // always after the chosen ones.
    for (int i = 0; i < freeSlots; ++i)
        CreateNullContent();
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
}

QCoro::Task<UIStickerThumbnailContent*> UIEditStickerOptionList::CreateNewContent(QString stickerId, QString avatarIds)
{
    const std::vector<StickerData>& catalogue = stickerCatalogue(app(), m_CurrentOrder->stickerType);
    const auto sticker = std::ranges::find(catalogue, stickerId, &StickerData::id);
    QImage thumbnail;
    try {
        // Thrown inside the `try` so that a sticker missing from the catalogue ends like one whose
        // capture fails: logged and taken out of the order.
        if (sticker == catalogue.end())
            throw std::runtime_error("a chosen sticker left the catalogue: " + stickerId.toStdString());
        thumbnail = co_await app()->CaptureStickerThumbnail(*sticker, avatarIds, m_CurrentOrder->stickerType);
    } catch (const engine::TaskCancelled&) {
        // Cancelling says nothing about the sticker, so it must not reach the handler below, which
        // would remove the sticker from the order.
        throw;
    } catch (...) {
        // A sticker that cannot be shown is not kept chosen: its slot is free again.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        m_CurrentOrder->stickerRecords.erase(stickerId);
        std::erase_if(m_CurrentOrder->stickerDatas, [&](const StickerData& s) { return s.id == stickerId; });
        co_return nullptr;
    }
    auto cell = std::make_unique<UIStickerThumbnailContent>(this);
    bindSticker(cell.get(), stickerId, thumbnail);
    m_CurrentOrder->thumbnails.insert_or_assign(stickerId, thumbnail);
    m_StickerThumbnailContents.push_back(std::move(cell));
    // The vector holds `unique_ptr`s, so the returned pointer stays good when the vector grows; it
    // ends when the cell is retired or removed.
    co_return m_StickerThumbnailContents.back().get();
}

void UIEditStickerOptionList::bindSticker(UIStickerThumbnailContent* cell, const QString& stickerId,
                                          const QImage& thumbnail)
{
    // Serves both a new cell and an empty slot being filled, which keeps its place in the row and
    // only changes its content.
    cell->setObjectName(stickerId);
    cell->Init(app(), stickerId, thumbnail, &m_StickerContentToggleGroup,
               [this](UIStickerThumbnailContent* c) { OnStickerToggleValueChange(c); });
    // Switched off without notifying, so binding a cell does not run the toggle handler and start
    // a preview.
    cell->ContentToggle()->setCheckedWithoutNotify(false);
}

UIStickerThumbnailContent* UIEditStickerOptionList::CreateNullContent()
{
    auto cell = std::make_unique<UIStickerThumbnailContent>(this);
    cell->setObjectName(QStringLiteral("Non"));
    // An empty slot acts as the exit button: a click on it closes the sheet and runs the close
    // callback.
    cell->InitNonTip(app(), [this](UIStickerThumbnailContent*) { OnExitBtnClick(); });
    m_NullContent.push_back(cell.get());
    m_StickerThumbnailContents.push_back(std::move(cell));
    return m_NullContent.back();
}

void UIEditStickerOptionList::OnOpen(const UIParams& uiParams)
{
    // A parameter left out becomes an empty callback, which the button handlers test for before
    // calling.
    selectCloseCallback = uiParam<Callback>(uiParams, 0).value_or(Callback());
    selectNextCallback = uiParam<Callback>(uiParams, 1).value_or(Callback());
    m_Title.setText(uiParam<QString>(uiParams, 2).value_or(QString()));
    m_RandomBtn.SetStyle(1);
    app()->EnableStickerPreview(true, true);
    RefreshPage();
}

void UIEditStickerOptionList::RefreshPage()
{
    if (!selectedContent) {
        m_StickerPreview.setVisible(false);
        m_NullTip.setText(TextConst::StickersSelect_NotSelect());
    } else {
        // The toggle is set silently and the handler called by hand, so the mark, cover and
        // preview are renewed even if the cell was already on.
        selectedContent->ContentToggle()->setCheckedWithoutNotify(true);
        OnStickerToggleValueChange(selectedContent);
        m_NullTip.setText(QString());
    }
    // Next and random filling exclude each other: one needs the package full, the other needs it
    // not to be.
    m_NextBtn.setInteractable(full());
    m_RandomBtn.SetInteractable(!full());
    m_RemoveBtn.setInteractable(selectedContent != nullptr);
    m_RemoveAllBtn.setInteractable(m_CurrentOrder && m_CurrentOrder->stickerRecords.size() > 0);
}

void UIEditStickerOptionList::OnStickerToggleValueChange(UIStickerThumbnailContent* cell)
{
    // A cell going off loses only its mark; `selectedContent` stays until another cell goes on, so
    // the selection is never emptied from here.
    if (!cell->ContentToggle()->checked()) {
        cell->EnableSelectMark(false);
        return;
    }
    cell->EnableSelectMark(true);
    selectedContent = cell;
    m_RemoveBtn.setInteractable(true);
    const auto order = app()->UserData().CurrentStickerOrder();
    if (!order || !cell->StickerId)
        return;
    // The sticker selected last becomes the order's cover, also when `RefreshPage` makes the
    // selection.
    order->coverSticker = *cell->StickerId;
    const auto sticker = std::ranges::find(order->stickerDatas, *cell->StickerId, &StickerData::id);
    // Not awaited: the handler returns at once, and the coroutine works on its own copy of the
    // sticker, taken by value.
    if (sticker != order->stickerDatas.end())
        engine::forget(ChangeStickerPreview(*sticker));
}

QCoro::Task<> UIEditStickerOptionList::ChangeStickerPreview(StickerData sticker)
{
    const QString* comb = m_CurrentOrder ? m_CurrentOrder->stickerRecords.find(sticker.id) : nullptr;
    if (!comb)
        co_return;
    // Passes the loading state to `SetIsLoading`, which also makes the sheet unresponsive while it
    // is on.
    const LoadingFlag loading([this](bool on) { SetIsLoading(on); });
    try {
        co_await showStickerPreview(app(), &m_StickerPreview, sticker, *comb, false, m_CurrentOrder->stickerType);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        // A failed preview is only logged; the sticker stays chosen, unlike one whose thumbnail
        // fails in `CreateNewContent`.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

void UIEditStickerOptionList::OnExitBtnClick()
{
    log(FirebaseConst::Value_StickerSelectPanel_Return);
    if (selectCloseCallback)
        selectCloseCallback();
    Close();
}

void UIEditStickerOptionList::OnNextBtnClick()
{
    // Tested again here, so a call that does not come through the enabled button can't pass on an
    // incomplete package.
    if (!full())
        return;
    if (selectNextCallback)
        selectNextCallback();
    Close();
    const bool gif = m_CurrentOrder && m_CurrentOrder->stickerType == StickerType::GIF;
    log(gif ? FirebaseConst::Value_StickerSelectGifPanel_Next : FirebaseConst::Value_StickerSelectPanel_Next);
}

void UIEditStickerOptionList::OnDeleteSelect()
{
    // Held locally because `selectedContent` is moved to another cell before this one is let go.
    UIStickerThumbnailContent* cell = selectedContent;
    if (!cell || !cell->StickerId || !m_CurrentOrder)
        return;
    log(FirebaseConst::Value_StickerSelectPanel_Remove);
    const QString id = *cell->StickerId;
    auto& datas = m_CurrentOrder->stickerDatas;
    const auto found = std::ranges::find(datas, id, &StickerData::id);
    // The index in `stickerDatas` also serves as the index among the cells, since chosen cells
    // stand first and in the same order.
    const int i = int(found - datas.begin());
    if (found != datas.end()) {
        m_CurrentOrder->ClearThumbnails(id);
        m_CurrentOrder->stickerRecords.erase(id);
        datas.erase(found);
    }
    const auto at = std::ranges::find_if(m_StickerThumbnailContents, [&](const auto& c) { return c.get() == cell; });
    // Taken out of its `unique_ptr` before the erase, which would otherwise destroy the cell on
    // the spot.
    std::unique_ptr<UIStickerThumbnailContent> removed = std::move(*at);
    m_StickerThumbnailContents.erase(at);
    // Selects the cell that moves into the gap, or the new last one. Of A, B, C, removing B gives
    // min(1, 1) = 1, which is C; removing C gives min(2, 1) = 1, which is B. With nothing left the
    // selection is empty.
    selectedContent =
        datas.empty() ? nullptr : m_StickerThumbnailContents.at(std::min<std::size_t>(i, datas.size() - 1)).get();
    // Ownership passes to Qt, which deletes the cell later from the event loop, once the running
    // handlers are done with it.
    removed.release()->deleteLater();
    // The new slot goes to the end, so the row keeps its length and the chosen cells stay in
    // front.
    CreateNullContent();
    emit cellsChanged();
    RefreshPage();
}

void UIEditStickerOptionList::OnDeleteAll()
{
    log(FirebaseConst::Value_StickerSelectPanel_RemoveAll);
    UIDialog::DialogData dialog;
    dialog.title = TextConst::CancelAllSelectedStickersTitle();
    dialog.description = TextConst::CancelAllSelectedStickers();
    dialog.buttonYesText = TextConst::DialogBtn_Confirm();
    dialog.buttonYesMode = UIDialog::DialogBtnMode::Light;
    // Nothing is removed until the user confirms; the other way out only logs.
    dialog.onYes = [this] { engine::forget(ConfirmDeleteAll()); };
    dialog.onExist = [this] { log(FirebaseConst::Value_StickerSelectPanel_RemoveAllCancel); };
    app()->OpenDialog(dialog);
}

QCoro::Task<> UIEditStickerOptionList::ConfirmDeleteAll()
{
    log(FirebaseConst::Value_StickerSelectPanel_RemoveAllConfirm);
    if (!m_CurrentOrder)
        co_return;
    m_CurrentOrder->stickerRecords.clear();
    m_CurrentOrder->stickerDatas.clear();
    m_CurrentOrder->ClearThumbnails(QString());
    // With the order emptied, the rebuild makes one empty slot per credit and leaves no selection,
    // so `RefreshPage` shows the hint instead of a preview.
    co_await refreshUnit();
    RefreshPage();
}

QCoro::Task<> UIEditStickerOptionList::OnFillSelectRadom()
{
    // No empty slot means nothing to fill; it also covers a list whose cells have not been built.
    if (m_NullContent.empty() || !m_CurrentOrder)
        co_return;
    log(FirebaseConst::Value_StickerSelectPanel_Random);
    if (!NetworkUtility::CheckNetwork(true))
        co_return;
    {
        // The inner block ends the mask before `RefreshPage`, whose preview reports its own
        // loading.
        const LoadingMaskScope mask(app());
        m_StickerPreview.setVisible(false);
        UserDataSO& user = app()->UserData();
        // An order with a licensed character draws only from that character's bundles, any other
        // from the whole catalogue.
        if (const AvatarIpData* ip = m_CurrentOrder->GetAvatarIpData(user.IpAvatars(m_CurrentOrder->stickerType)))
            co_await RandomForIp(*ip);
        else
            co_await RandomForNormal();
        emit cellsChanged();
        if (m_StickerThumbnailContents.empty())
            co_await refreshUnit();
        else if (!selectedContent && m_StickerThumbnailContents.front()->StickerId)
            selectedContent = m_StickerThumbnailContents.front().get();
        app()->EnableStickerPreview(true, false);
    }
    RefreshPage();
}

QCoro::Task<> UIEditStickerOptionList::RandomForNormal()
{
    const std::vector<StickerData>& catalogue = stickerCatalogue(app(), m_CurrentOrder->stickerType);
    const qint64 now = engine::calendar().secsSinceEpoch();
    std::vector<StickerData> candidates;
    // Leaves stickers whose tags are known, that have not expired, are not in the order yet and
    // are not locked for this package size.
    for (const StickerData& s : catalogue)
        if (app()->AppData().CheckStickerTagsExist(s.tags) && !s.IsExpire(now) &&
            !m_CurrentOrder->stickerRecords.contains(s.id) &&
            !app()->CheckStickIsLocked(m_CurrentOrder->stickerType, m_CurrentOrder->credit, s.GetBundleId(false)))
            candidates.push_back(s);
    for (const StickerData& sticker : shuffled(candidates, app()->loop().random())) {
        // Tested before each candidate, as `fillSlot` takes the front slot without checking. A
        // candidate passed over uses no slot, so the loop goes on to the next; if the candidates
        // run out first, the remaining slots stay empty.
        if (full() || m_NullContent.empty())
            break;
        const std::optional<int> slotCount = co_await app()->stickerManager().SlotCount(sticker);
        if (!slotCount)
            continue;
        co_await fillSlot(sticker, sticker.GenerateAvatarConbinations(*slotCount, m_CurrentOrder->avatarIds));
    }
}

QCoro::Task<> UIEditStickerOptionList::RandomForIp(AvatarIpData ipData)
{
    if (!ipData.bundles)
        co_return;
    const std::vector<StickerData>& catalogue = stickerCatalogue(app(), m_CurrentOrder->stickerType);
    for (const AvatarIpData::IpBundleInfo& bundle : shuffled(*ipData.bundles, app()->loop().random())) {
        if (full() || m_NullContent.empty())
            break;
        // Bundles are matched to stickers by bundle id; one without a sticker in the catalogue is
        // passed over.
        const auto sticker = std::ranges::find_if(
            catalogue, [&](const StickerData& s) { return s.GetBundleId(false) == bundle.bundleId; });
        if (sticker == catalogue.end() || m_CurrentOrder->stickerRecords.contains(sticker->id))
            continue;
        const std::optional<int> slotCount = co_await app()->stickerManager().SlotCount(*sticker);
        if (!slotCount)
            continue;
        // The character's own avatar id and its position in the bundle go into the combinations,
        // next to the avatars chosen for the order.
        co_await fillSlot(*sticker, sticker->GenerateAvatarConbinationsWithIp(
                                        *slotCount, m_CurrentOrder->avatarIds, ipData.AvatarId(),
                                        StickerTabs::fixedPosition(bundle.positions)));
    }
}

QCoro::Task<> UIEditStickerOptionList::fillSlot(StickerData sticker, QStringList combs)
{
    // `comb` below points into this member across the capture, so the list must not be replaced
    // until the fill ends; both callers await one fill before starting the next.
    avatarCombs = std::move(combs);
    const UserDataSO& user = app()->UserData();
    const auto comb = std::ranges::find_if(avatarCombs, [&](const QString& c) {
        return !user.IsSelectedStickerRecordExist(m_CurrentOrder->stickerType, sticker.id, c);
    });
    // Every combination was ordered before, or there are none: the sticker is passed over and the
    // slot stays free.
    if (comb == avatarCombs.end())
        co_return;
    QImage thumbnail;
    try {
        thumbnail = co_await app()->CaptureStickerThumbnail(sticker, *comb, m_CurrentOrder->stickerType);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        co_return; // a sticker that cannot be drawn is passed over
    }
    // The order changes only after the capture has succeeded, so a failure leaves nothing to take
    // back.
    m_CurrentOrder->stickerRecords.insert_or_assign(sticker.id, *comb);
    m_CurrentOrder->stickerDatas.push_back(sticker);
    m_CurrentOrder->thumbnails.insert_or_assign(sticker.id, thumbnail);
    // The front slot is the one right after the chosen cells, which matches the sticker's place at
    // the end of `stickerDatas`.
    UIStickerThumbnailContent* slot = m_NullContent.front();
    m_NullContent.pop_front();
    bindSticker(slot, sticker.id, thumbnail);
}
