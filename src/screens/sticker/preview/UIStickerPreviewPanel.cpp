/*
 * Shows the catalogue of one sticker type and previews a chosen sticker, posed by the given avatar
 * or by a sample character. Refresh empties the page, updates the data and sorts the stickers into
 * tabs, by tag or for one licensed character; OnOpen then picks the tab to start with. showTab
 * builds a tab's cells, and ChangeSticker settles currentStickerId and avatarIds before
 * OnChangePreview reads them. mRefillCellsIndex carries the position of a sticker to preview from
 * ResetActiveStickerToggle to showTab, which uses it up.
 */
#include "screens/sticker/preview/UIStickerPreviewPanel.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/ApiCallback.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/sticker/StickerManager.h"

#include <QDateTime>

#include <algorithm>

void UIStickerPreviewPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_PreviewImage.setVisible(false);
}

// The panel keeps ownership of the rows; the view gets bare pointers and reads them again on
// tabsChanged.
QList<QObject*> UIStickerPreviewPanel::tags() const
{
    QList<QObject*> out;
    for (const auto& t : m_DTagContent)
        out.push_back(t.get());
    return out;
}

QList<QObject*> UIStickerPreviewPanel::cells() const
{
    QList<QObject*> out;
    for (const auto& c : m_Cells)
        out.push_back(c.get());
    return out;
}

const std::vector<StickerData>& UIStickerPreviewPanel::catalogue() const
{
    const AppDataSO& data = app()->AppData();
    return m_StickerType == StickerType::GIF ? data.gifStickers : data.stickers;
}

QCoro::Task<> UIStickerPreviewPanel::Refresh(UIParams uiParams)
{
    for (const auto type : {FileManager::ThumbnailType::Aniamtion, FileManager::ThumbnailType::Character,
                            FileManager::ThumbnailType::Background, FileManager::ThumbnailType::Music})
        FileManager::ReleaseTexutureRes(type);
    m_PreviewImage.setVisible(false);
    retireRows(m_Cells);
    emit cellsChanged();
    m_StickerDatas.clear();
    retireRows(m_DTagContent);
    // showTab builds nothing when the key is unchanged, so the key has to be cleared along with
    // the cells, or reopening the same tab would leave it empty.
    m_CurrentTab.clear();
    emit tabsChanged();
    co_await app()->loop().nextFrame(this);

    // A refresh without parameters (a data event) rebuilds the catalogue it was opened on.
    if (!uiParams.empty()) {
        m_PreviewAvatarIpData = uiParam<AvatarIpData>(uiParams, 2);
        m_StickerType = uiParam<StickerType>(uiParams, 3).value_or(StickerType::LINE);
    }
    UserDataSO& user = app()->UserData();
    // The type is left where UIStickerCreditPanel::Refresh looks for it when it gets no parameters
    // and no order with a character is in progress.
    user.type = m_StickerType;
    m_PanelTitle.setText(TextConst::Format(TextConst::Title_UIStickerPreviewPanel(), {stickerTypeName(m_StickerType)}));

    AppDataSO& data = app()->AppData();
    co_await data.UpdateStickerTags(false);
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
    if (m_StickerType == StickerType::LINE)
        co_await data.UpdateLineSticker(false);
    else
        co_await data.UpdateGifSticker(false);
    co_await user.UpdateStickerVerifyRecords(m_StickerType);

    if (m_PreviewAvatarIpData) {
        m_TagContentParent.setVisible(false);
        m_StickerDatas.buildIpTab(catalogue(), *m_PreviewAvatarIpData, engine::calendar().secsSinceEpoch());
    } else {
        buildTagTabs();
    }
    emit tabsChanged();
}

void UIStickerPreviewPanel::buildTagTabs()
{
    // An earlier refresh for a licensed character may have hidden the tag bar.
    m_TagContentParent.setVisible(true);
    m_StickerDatas.buildTagTabs(catalogue(), engine::calendar().secsSinceEpoch(), "UIStickerPreviewPanel");
    // Tabs follow the tag catalogue; a tag that it does not hold gets none.
    for (const TagData& tag :
         m_StickerDatas.tagsWithTabs(app()->AppData().stickerTags.value_or(std::vector<TagData>{})))
        m_DTagContent.push_back(makeTagContent(this, app(), tag, &m_TagContentToggleGroup,
                                               [this](UITagContent* t) { OnTagValueChange(t); }));
}

void UIStickerPreviewPanel::OnOpen(const UIParams& uiParams)
{
    // Opened without parameters, the panel keeps the avatar and the sticker id of the last
    // opening.
    if (!uiParams.empty()) {
        m_PreviewAvatarData = uiParam<std::shared_ptr<AvatarData>>(uiParams, 0).value_or(nullptr);
        m_AnnouncedStickerId = uiParam<QString>(uiParams, 1).value_or(QString());
    }
    // The preview is switched on before a tab is chosen, because that choice may start showing a
    // sticker right away.
    app()->EnableStickerPreview(true, true);
    ResetActiveStickerToggle(m_AnnouncedStickerId);
}

void UIStickerPreviewPanel::OnClose()
{
    app()->EnableStickerPreview(false, true);
    currentStickerId.clear();
    m_NeedRefresh = true;
}

// Chooses the tab and the sticker to start with. An empty id means the first tab and its first
// sticker; a known id means its own tab and place, so the fifth sticker of a tab gives index 4. An
// unknown id opens nothing.
void UIStickerPreviewPanel::ResetActiveStickerToggle(const QString& stickerId)
{
    mRefillCellsIndex = 0;
    QString key;
    if (stickerId.isEmpty()) {
        if (m_StickerDatas.empty())
            return;
        key = m_PreviewAvatarIpData || m_DTagContent.empty() ? m_StickerDatas.tabs().front().first
                                                             : m_DTagContent.front()->Data.id;
    } else {
        const auto found = m_StickerDatas.find(stickerId);
        if (!found)
            return;
        key = found->first;
        mRefillCellsIndex = found->second;
        // Stickers can carry a tag that the tag catalogue lacks, and such a tab has no toggle to
        // open it. Only the licensed character's tab may do without one.
        const bool hasPage = key == StickerTabs::IPStickerTag ||
                             std::ranges::any_of(m_DTagContent, [&](const auto& t) { return t->Data.id == key; });
        if (!hasPage)
            return;
    }
    const auto tag = std::ranges::find_if(m_DTagContent, [&](const auto& t) { return t->Data.id == key; });
    if (tag != m_DTagContent.end()) {
        // Checking a toggle that is already on changes nothing, so the tab is shown directly.
        // Otherwise the change reaches showTab through OnTagValueChange.
        if ((*tag)->ContentToggle()->checked())
            engine::forget(showTab(key));
        else
            (*tag)->ContentToggle()->setChecked(true);
        return;
    }
    // The licensed character's tab has no toggle to preview its first sticker: its stickers wait
    // for a tap.
    mRefillCellsIndex = -1;
    engine::forget(showTab(key));
}

// Handles both directions: a toggle that goes off only gets its muted label back, and one that
// goes on also opens its tab.
void UIStickerPreviewPanel::OnTagValueChange(UITagContent* tag)
{
    const bool on = tag->ContentToggle()->checked();
    tag->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
    tag->SetTextFontStyles(on);
    if (on)
        engine::forget(showTab(tag->Data.id));
}

// The key is taken by value, because a caller's string may be gone by the time the coroutine
// resumes.
QCoro::Task<> UIStickerPreviewPanel::showTab(QString key)
{
    if (key != m_CurrentTab) {
        // Recorded before the first await, so that a second call for the same tab does not start
        // building the cells again.
        m_CurrentTab = key;
        retireRows(m_Cells);
        emit cellsChanged();
        for (const StickerData& sticker : m_StickerDatas.listOf(key)) {
            auto cell = std::make_unique<UIStickerContent>(this);
            cell->setObjectName(sticker.id);
            co_await cell->Init(
                app(), sticker, [this](UIStickerContent* c) { return OnStickerContentClick(c); },
                stickerTypeName(m_StickerType));
            cell->ContentToggle()->setInteractable(true);
            cell->onSelectOther(currentStickerId);
            m_Cells.push_back(std::move(cell));
        }
        emit cellsChanged();
    }
    // The remembered sticker is found by its place in the tab's list, whatever cells came first.
    const int at = mRefillCellsIndex;
    // The position is used once. When the user changes tabs later, the cells are built but no
    // sticker is chosen until a tap.
    mRefillCellsIndex = -1;
    if (at >= 0 && at < int(m_Cells.size()))
        engine::forget(ChangeSticker(m_Cells[std::size_t(at)].get()));
}

QCoro::Task<> UIStickerPreviewPanel::OnStickerContentClick(UIStickerContent* cell)
{
    // Taps during a running change are dropped. Otherwise the image is hidden until the change
    // ends, and it returns even after a logged error, since ChangeSticker lets only a cancellation
    // out.
    if (mIsLoading)
        co_return;
    m_PreviewImage.setVisible(false);
    co_await ChangeSticker(cell);
    m_PreviewImage.setVisible(true);
}

void UIStickerPreviewPanel::SetIsLoading(bool on)
{
    mIsLoading = on;
    setInteractable(!on);
}

QCoro::Task<> UIStickerPreviewPanel::ChangeSticker(UIStickerContent* cell)
{
    if (!cell || !cell->Data)
        co_return;
    // The guard ties the loading state to this scope, so the early return and exceptions end it
    // too.
    const LoadingFlag loading([this](bool on) { SetIsLoading(on); });
    try {
        const StickerData sticker = *cell->Data;
        const QString own = m_PreviewAvatarData ? m_PreviewAvatarData->id : QString();
        if (!m_PreviewAvatarIpData) {
            // Without a licensed character the user's avatar is the whole cast, and an empty id is
            // passed when there is none.
            avatarIds = own;
        } else {
            const std::optional<int> slotCount = co_await app()->stickerManager().SlotCount(sticker);
            if (!slotCount) {
                AppLogger::LogError(QStringLiteral("UIStickerPreviewPanel ChangeSticker avatarCombs is null"));
                co_return;
            }
            const QStringList combs = sticker.GenerateAvatarConbinationsWithIp(
                *slotCount, {own}, m_PreviewAvatarIpData->AvatarId(), cell->IpFixedPos);
            // Several combinations of the user's avatar and the character may fit the slots; the
            // first one is previewed.
            if (!combs.isEmpty())
                avatarIds = combs.front();
        }
        // The choice is recorded before the preview loads, because OnChangePreview finds the
        // sticker by this id; the loop then updates the marking of the cells.
        currentStickerId = sticker.id;
        for (const auto& c : m_Cells)
            c->onSelectOther(currentStickerId);
        co_await OnChangePreview();
    } catch (const engine::TaskCancelled&) {
        // A cancellation has to reach the awaiting tasks so that they end as well; other failures
        // are logged, and the page stays in use.
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

QCoro::Task<> UIStickerPreviewPanel::OnChangePreview()
{
    // The sticker is looked up in the current tab, so nothing is shown if that tab does not hold
    // it. The flag `!m_PreviewAvatarData` is true when no avatar was given, which is the case for
    // the sample character.
    if (const StickerData* sticker = m_StickerDatas.stickerIn(m_CurrentTab, currentStickerId))
        co_await showStickerPreview(app(), &m_PreviewImage, *sticker, avatarIds, !m_PreviewAvatarData, m_StickerType);
}
