/*
 * Lists the user's LINE sticker orders on a pager with one page per review state and opens an
 * order when its row is tapped. Init prepares the tab data; Refresh reloads the orders, takes down
 * tabs, rows and pages and builds them anew, which is why OnOpen has nothing to do. The key made
 * from a state's name ties together its tab, its pager page and its list of rows. Tabs and pager
 * drive each other: a toggle going on snaps the pager, and a released swipe turns on the matching
 * toggle.
 */
#include "screens/sticker/orders/UIStickerOrderPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"

#include <algorithm>
#include <array>
#include <boost/describe/enum_to_string.hpp>

namespace {
// Each state here needs a text in listTagName and a value in tabValues at the matching place, as
// those lists are read by position.
constexpr std::array kStates = {StickerOrderState::Uncheck, StickerOrderState::Checking, StickerOrderState::Fail,
                                StickerOrderState::Launch};

QString keyOf(StickerOrderState state)
{
    // Gives the enumerator's name, such as "Checking" for StickerOrderState::Checking. The second
    // argument is what comes back for a value that has no described name.
    return QString::fromLatin1(boost::describe::enum_to_string(state, ""));
}

/// The tab texts in state order, read afresh: the language may have changed.
QStringList listTagName()
{
    return {TextConst::StickerStatus0(), TextConst::StickerStatus1(), TextConst::StickerStatus2(),
            TextConst::StickerStatus3()};
}

/// The analytics value of each tab, in state order.
const QStringList& tabValues()
{
    // Fixed literals and not TextConst texts, so the logged values do not change with the app's
    // language.
    static const QStringList values = {QStringLiteral("未審核"), QStringLiteral("審核中"), QStringLiteral("未通過"),
                                       QStringLiteral("已上架")};
    return values;
}

void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerOrderPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIStickerOrderPanel::UIStickerOrderPanel(QObject* parent) : UIAnimatedPanel(parent) {}

UIStickerOrderPanel::~UIStickerOrderPanel() = default;

QString UIStickerOrderPanel::PanelTitle() const
{
    return TextConst::Title_MineLine();
}

void UIStickerOrderPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    for (const StickerOrderState state : kStates) {
        // The name is left unset here; Refresh fills it in each time in the current language.
        TagData tag;
        tag.id = keyOf(state);
        tag.orders = static_cast<int>(state);
        m_TagDatas.push_back(tag);
    }
    // Refresh pairs the tab texts with this list by index, so it has to be in the order of the
    // states' numbers.
    std::ranges::sort(m_TagDatas, {}, &TagData::orders);
    // Set before Refresh creates the first page from the template.
    m_HorizontalScroll.pageTemplate.pullRefresh = true;
    m_HorizontalScroll.OnRefresh = [this] { engine::forget(OnPullToRefresh()); };
    m_RetryBtn.setText(TextConst::Dialog_Default_Retry());
    m_RetryBtn.setVisible(false);
    m_RetryBtn.onClick([this] { engine::forget(OnPullToRefresh()); });
    m_MakeBtn.onClick([this] { UIStickerCreditPanel::OpenForNewSet(this->app(), StickerType::LINE); });
    m_ReleaseListener = m_HorizontalScroll.onRelease.add([this](const QString& key) { OnScrollRelease(key); });
    m_OrderListener = app->userStickerOrderNeedUpdateEvent.add([this] { OnDataUpdated(); });
}

void UIStickerOrderPanel::Dispose()
{
    // Both listeners capture this panel, so they are removed while it still exists.
    m_HorizontalScroll.onRelease.remove(m_ReleaseListener);
    app()->userStickerOrderNeedUpdateEvent.remove(m_OrderListener);
    UIAnimatedPanel::Dispose();
}

QCoro::Task<> UIStickerOrderPanel::Refresh(UIParams)
{
    const QStringList names = listTagName();
    UserDataSO& user = app()->UserData();
    co_await user.UpdateStickerOrders();
    co_await app()->loop().nextFrame(this);
    {
        // The old tabs outlive the signal, so that the layout lets go of them first.
        const auto oldTags = std::exchange(m_TagContents, {});
        for (auto& [key, list] : m_DTabStickerOrderContents)
            m_RowPool.giveBack(list, [](UIStickerOrderContent&) {});
        m_DTabStickerOrderContents.clear();
        // Tabs and rows share this signal, so one emission announces that both are empty.
        emit rowsChanged();
    }
    m_HorizontalScroll.DestroyContents();
    // The new pages use the same keys as the old ones, so a frame passes between taking those down
    // and creating these.
    co_await app()->loop().nextFrame(this);
    for (int i = 0; i < int(names.size()); ++i) {
        TagData& tag = m_TagDatas[std::size_t(i)];
        tag.name = names[i];
        auto cell = std::make_unique<UITagContent>(this);
        cell->setObjectName(QStringLiteral("tab_") + tag.id);
        cell->Init(
            app(), tag, &m_TagContentToggleGroup, [this](UITagContent* t) { OnTagValueChange(t); },
            LocalizedResType::none);
        cell->setEnabled(true);
        m_TagContents.push_back(std::move(cell));
        // The bare lookup creates an empty list for the tab. Without it, a state with no orders
        // would be absent from the map and its page would get no background text below.
        m_DTabStickerOrderContents[tag.id];
        m_HorizontalScroll.CreateContentElememt(tag.id);
    }
    co_await app()->loop().nextFrame(this);
    for (const StickerOrderData& order : user.StickerOrders()) {
        const QString key = keyOf(order.state);
        // An order whose state has no page is left out. This also keeps the map free of keys for
        // which GetContentElement would be asked in vain.
        if (!m_HorizontalScroll.ContentElementExist(key))
            continue;
        auto row = m_RowPool.take(this);
        row->setObjectName(order.id);
        row->Init(app(), order, StickerType::LINE, [this](UIStickerOrderContent* r) { OnStickerOrderContentClick(r); });
        m_DTabStickerOrderContents[key].push_back(std::move(row));
    }
    const bool failed = user.StickerOrdersFailed(StickerType::LINE);
    // The two buttons exclude each other: a failed load offers the retry, a successful one the new
    // set.
    m_RetryBtn.setVisible(failed);
    m_MakeBtn.setText(UIStickerCreditPanel::TitleOf(StickerType::LINE));
    m_MakeBtn.setVisible(!failed);
    for (const auto& [key, list] : m_DTabStickerOrderContents) {
        UINestedVerticalScroll* page = m_HorizontalScroll.GetContentElement(key);
        // After a failure every page carries the failure text. Otherwise it depends on the page:
        // one with no rows gets the empty text, one with three rows gets an empty string in its
        // place.
        if (failed)
            page->BackgroundText(TextConst::StickerOrder_LoadFailed());
        else
            page->BackgroundText(list.empty() ? TextConst::StickerOrder_Empty() : QString(),
                                 TextConst::StickerOrder_EmptyLine());
    }
    emit rowsChanged();
    // The cells are new, so the first tab's toggle turns on and runs its change.
    UITagContent* first = m_TagContents.front().get();
    first->ContentToggle()->setChecked(true);
    // The toggle's change has already asked the pager to snap; this covers the case where it does
    // not report the first tab as current yet.
    if (m_HorizontalScroll.CurrentTab() != first->Data.id)
        m_HorizontalScroll.MoveToKey(first->Data.id);
}

QVariantMap UIStickerOrderPanel::rows() const
{
    QVariantMap out;
    // The map keeps ownership of the rows; what is handed out are plain object pointers, to be
    // read again after each rowsChanged.
    for (const auto& [key, list] : m_DTabStickerOrderContents)
        out.insert(key, QVariant::fromValue(cellObjects(list)));
    return out;
}

const std::vector<std::unique_ptr<UIStickerOrderContent>>& UIStickerOrderPanel::RowsOf(const QString& key) const
{
    // Gives an unknown key a list to refer to, without adding the key to the map. A reference to a
    // real list lasts until the next Refresh clears the map.
    static const std::vector<std::unique_ptr<UIStickerOrderContent>> none;
    const auto it = m_DTabStickerOrderContents.find(key);
    return it == m_DTabStickerOrderContents.end() ? none : it->second;
}

void UIStickerOrderPanel::OnTagValueChange(UITagContent* tag)
{
    const bool on = tag->ContentToggle()->checked();
    tag->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
    tag->SetTextFontStyles(on);
    tag->SetCheckMark(on);
    if (!on)
        return;
    m_HorizontalScroll.SnapToKey(tag->Data.id);
    // The state's number serves as the index into the values. For a number out of range, value()
    // returns an empty string instead of failing.
    logClick(tabValues().value(tag->Data.orders));
}

void UIStickerOrderPanel::OnScrollRelease(const QString& key)
{
    const auto tag = std::ranges::find_if(m_TagContents, [&](const auto& t) { return t->Data.id == key; });
    // Turning on the toggle is enough: its change goes through OnTagValueChange, so a swipe is
    // logged like a tap. A key without a tab is ignored.
    if (tag != m_TagContents.end())
        (*tag)->ContentToggle()->setChecked(true);
}

void UIStickerOrderPanel::OnStickerOrderContentClick(UIStickerOrderContent* row)
{
    // A row that holds no order neither opens a page nor logs a click.
    if (!row->Data)
        return;
    // The whole order is passed along, whereas the GIF list passes a key for the detail page to
    // look up.
    app()->OpenPanel<UIStickerOrderDetailPanel>({*row->Data});
    logClick(FirebaseConst::Value_StickerOrderPanel_CheckDetail);
}

QCoro::Task<> UIStickerOrderPanel::OnPullToRefresh()
{
    // Marks the content as outdated, as OnClose does, before resuming. Refresh finishes by turning
    // on the first tab, so a pull on another tab ends up there.
    m_NeedRefresh = true;
    co_await Resume({});
}
