/*
 * Builds the sheet's tabs and cells and keeps them in step with what the stage holds. Refresh
 * drops the old pages, adds the favourites tab for a signed-in user, lets the derived picker fill
 * in the rest and switches on the first tab. A cell the user switches on goes through
 * OnCellValueChange to load, which runs the cell's own loader; a cell the sheet switches on in
 * selectKey stops at m_Selecting. The heart follows stageKey and savedId, read again at each
 * opening and after each load. Every change to the pages must be followed by pagesChanged, since
 * the QML lists are read through it.
 */
#include "screens/shoot/pickers/UIStagePicker.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QPointer>

#include <algorithm>

const QString UIStagePicker::m_FavoriteTabKey = QStringLiteral("Favorite");

void UIStageContent::SetLocked(bool locked)
{
    m_Toggle.setInteractable(!locked);
    EnableIconLocked(locked);
}

UIStagePicker::UIStagePicker(QObject* parent) : UIShootingSheet(parent) {}

void UIStagePicker::Init(QuibixApp* app)
{
    UIShootingSheet::Init(app);
    m_FavoriteToggle.onChanged([this](bool on) { OnFavoriteValueChange(on); });
}

UIStagePicker::Page* UIStagePicker::page(const QString& key) const
{
    // The first page with the key wins, so two tabs must not share one; the second could not be
    // reached by key.
    for (const auto& p : m_Pages)
        if (p->tab->Data.id == key)
            return p.get();
    return nullptr;
}

std::vector<UIStageContent*> UIStagePicker::Cells(const QString& key) const
{
    std::vector<UIStageContent*> out;
    if (const Page* p = page(key))
        for (const auto& c : p->cells)
            out.push_back(c.get());
    return out;
}

int UIStagePicker::pageRows() const
{
    // Starting at one cell keeps the result at one row or more even with no pages. The division
    // rounds up: with 3 columns, 7 cells give (7 + 2) / 3 = 3 rows, and 6 cells give 8 / 3 = 2.
    std::size_t cells = 1;
    for (const auto& p : m_Pages)
        cells = std::max(cells, p->cells.size());
    return int((cells + Columns - 1) / Columns);
}

void UIStagePicker::fitSheet(double share)
{
    // Stored even while the sheet is closed, because sheetShare() reports it from then on.
    m_SheetShare = share;
    // An open sheet that grows or shrinks moves the stage above it along.
    if (Enabled())
        showSheetOnStage(m_SheetShare);
}

QList<QObject*> UIStagePicker::tabs() const
{
    QList<QObject*> out;
    for (const auto& p : m_Pages)
        out << p->tab.get();
    return out;
}

QList<QObject*> UIStagePicker::cells() const
{
    const Page* p = page(m_CurrentTab);
    return p ? cellObjects(p->cells) : QList<QObject*>{};
}

QString UIStagePicker::emptyText() const
{
    const Page* p = page(m_CurrentTab);
    return p && p->cells.empty() ? p->emptyText : QString();
}

void UIStagePicker::setEmptyText(const QString& key, const QString& text)
{
    if (Page* p = page(key))
        p->emptyText = text;
}

void UIStagePicker::addTab(const QString& key, const QString& label, LocalizedResType kind)
{
    auto p = std::make_unique<Page>();
    p->tab = std::make_unique<UITagContent>(this);
    p->tab->setObjectName(QStringLiteral("tab_") + key);
    TagData tag;
    tag.id = key;
    tag.name = label;
    p->tab->Init(
        app(), tag, &m_TabGroup,
        [this](UITagContent* t) {
            // Runs when the tab goes off as well as on: the font style follows both, but only
            // switching on logs the event and changes the page.
            const bool on = t->ContentToggle()->checked();
            t->SetTextFontStyles(on);
            if (!on)
                return;
            FirebaseManager::LogEvent(events().tab, FirebaseConst::Paremeter_ItemID, t->Data.id);
            showTab(t->Data.id);
        },
        kind);
    p->tab->setEnabled(true);
    m_Pages.push_back(std::move(p));
}

UIStageContent* UIStagePicker::addCell(const QString& key, const QString& cellKey, const QString& label,
                                       std::shared_ptr<IThumbnailData> thumbnail, bool promote,
                                       std::function<QCoro::Task<>()> load)
{
    Page* p = page(key);
    if (!p)
        return nullptr;
    auto cell = std::make_unique<UIStageContent>(this);
    cell->setObjectName(key + QLatin1Char('_') + cellKey);
    cell->Init(app());
    cell->Key = cellKey;
    cell->m_Load = std::move(load);
    cell->m_Label.setText(label);
    cell->m_Label.setVisible(!label.isEmpty());
    cell->EnableIconNew(promote);
    // The handler takes the plain address because the owning pointer is moved into the page below;
    // the move leaves the cell where it is, so the address stays good as long as the page keeps
    // the cell.
    cell->BindToggle(&m_CellGroup, [this, c = cell.get()](bool) { OnCellValueChange(c); });
    cell->Thumbnail = std::move(thumbnail);
    engine::forget(cell->LoadThumbnail(cell->Thumbnail));
    p->cells.push_back(std::move(cell));
    return p->cells.back().get();
}

QCoro::Task<> UIStagePicker::Refresh(UIParams)
{
    // The layout lets go of the old tabs and cells before they go.
    const auto old = std::move(m_Pages);
    m_Pages.clear();
    m_CurrentTab.clear();
    // Announced while `old` still owns the objects: the layout reads empty lists and has a frame
    // to drop its pointers. `old` itself lives until this coroutine ends.
    emit pagesChanged();
    co_await app()->loop().nextFrame(this);
    const bool signedIn = app()->UserData().IsLogin();
    m_FavoriteToggle.setVisible(signedIn);
    if (signedIn)
        addTab(m_FavoriteTabKey, TextConst::StagePicker_Favorite());
    fill(signedIn);
    // Goes through the tab's handler, which sets m_CurrentTab by way of showTab. For a signed-in
    // user this first tab is the favourites one.
    if (!m_Pages.empty())
        m_Pages.front()->tab->ContentToggle()->setChecked(true);
    emit pagesChanged();
}

void UIStagePicker::showTab(const QString& key)
{
    // The nested call from the handler finds the toggle already on, so it goes no deeper than one
    // level.
    if (Page* p = page(key); p && !p->tab->ContentToggle()->checked())
        p->tab->ContentToggle()->setChecked(true); // its handler comes back here
    m_CurrentTab = key;
    emit pagesChanged();
}

void UIStagePicker::selectKey(const QString& key)
{
    // Pages are searched in tab order, so an item that is also a favourite is shown on the
    // favourites page, which comes first. A key that no cell holds changes nothing.
    for (const auto& p : m_Pages)
        for (const auto& c : p->cells)
            if (c->Key == key) {
                showTab(p->tab->Data.id);
                m_Selecting = true;
                c->ContentToggle()->setChecked(true);
                m_Selecting = false;
                return;
            }
}

void UIStagePicker::OnOpen(const UIParams& uiParams)
{
    UIShootingSheet::OnOpen(uiParams);
    // The hook runs before stageKey is read, so whatever a derived picker prepares there counts
    // for the heart and the selection below.
    onOpening();
    const QString key = stageKey();
    // Set without notifying, or showing the state would run OnFavoriteValueChange as if the user
    // had tapped the heart.
    m_FavoriteToggle.setCheckedWithoutNotify(!key.isEmpty() && app()->UserData().CheckIsSaved(savedType(), savedId()));
    if (!key.isEmpty())
        selectKey(key);
}

void UIStagePicker::OnClose()
{
    // Makes the next opening rebuild the pages, which brings the favourites into their proper
    // order.
    m_NeedRefresh = true;
    UIShootingSheet::OnClose();
}

void UIStagePicker::OnCellValueChange(UIStageContent* cell)
{
    // The cell that goes off reports here too, and must not load.
    if (!cell->ContentToggle()->checked() || isInitializing() || m_Selecting)
        return;
    engine::forget(load(cell));
}

QCoro::Task<> UIStagePicker::load(UIStageContent* cell)
{
    // The picker may be destroyed while the load is awaited; after it, no member may be touched
    // before this pointer is checked.
    QPointer<UIStagePicker> self(this);
    setInteractable(false);
    co_await cell->OnClick(); // logs its own failure; cells live until the next refresh, which waits for input
    if (!self)
        co_return;
    const QString key = stageKey();
    m_FavoriteToggle.setCheckedWithoutNotify(!key.isEmpty() && app()->UserData().CheckIsSaved(savedType(), savedId()));
    setInteractable(true);
}

void UIStagePicker::OnFavoriteValueChange(bool on)
{
    if (stageKey().isEmpty() || app()->UserData().CheckIsSaved(savedType(), savedId()) == on)
        return;
    app()->UserData().SetSaved(savedType(), savedId(), on);
    FirebaseManager::LogEvent(on ? events().favoriteOn : events().favoriteOff, FirebaseConst::Paremeter_ItemID,
                              stageEventValue());
    // The favourites page follows at once; its order is rebuilt at the next opening.
    Page* favorites = page(m_FavoriteTabKey);
    if (!favorites)
        return;
    if (on) {
        // The new favourite is copied from its cell on another page, sharing its thumbnail and
        // loader. Skipping the favourites page also means addCell never grows the vector being
        // walked here.
        for (const auto& p : m_Pages)
            for (const auto& c : p->cells)
                if (p.get() != favorites && c->Key == stageKey()) {
                    addCell(m_FavoriteTabKey, c->Key, c->m_Label.text(), c->Thumbnail, c->m_IconNew.visible(),
                            c->m_Load);
                    emit pagesChanged();
                    return;
                }
    } else {
        const auto it = std::ranges::find(favorites->cells, stageKey(), &UIStageContent::Key);
        if (it == favorites->cells.end())
            return;
        const std::unique_ptr<UIStageContent> gone = std::move(*it);
        favorites->cells.erase(it);
        emit pagesChanged(); // before the cell goes
        // With its favourites cell gone, the item is looked up on the remaining pages, and the
        // sheet moves to the first tab that lists it.
        if (m_CurrentTab == m_FavoriteTabKey)
            selectKey(stageKey());
    }
}
