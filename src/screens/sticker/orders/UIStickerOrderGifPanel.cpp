/*
 * Shows the user's GIF stickers on two tabs, a grid of single stickers and a list of orders, and
 * saves the picked ones. Refresh reads the orders and derives two lists: the orders that have
 * details, and the pairs of order id and sticker id that pass the validity check. ShowCurrentTab
 * then marks the tab and fills its page from these lists; OnOpen calls it, and so does Refresh
 * when the page is already showing. Taps in the grid change the selection in m_Saver, while taps
 * on a row open the order's detail panel.
 */
#include "screens/sticker/orders/UIStickerOrderGifPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/net/ApiCallback.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/sticker/orders/UIStickerOrderGifDetailPanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"

#include <algorithm>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerGifOrderPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIStickerOrderGifPanel::UIStickerOrderGifPanel(QObject* parent)
    : UIAnimatedPanel(parent), m_Saver(FirebaseConst::Event_StickerGifOrderPanel_Click)
{}

UIStickerOrderGifPanel::~UIStickerOrderGifPanel() = default;

QString UIStickerOrderGifPanel::PanelTitle() const
{
    return TextConst::StickerGifTitle();
}

void UIStickerOrderGifPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Saver.BindControls(app, m_GenerateGifsBtn, m_TipBtn, m_Logo, [this] {
        // The whole order list is passed, since the picks on the grid can come from several
        // orders.
        engine::forget(m_Saver.Save(this->app(), m_StickerOrderDatas, FirebaseConst::Event_StickerGifOrderPanel_Click,
                                    FirebaseConst::Value_StickerGifDownload, [this] {
                                        for (const auto& cell : m_GifCells)
                                            cell->EnableSelectedMark(false);
                                        RefreshBtn();
                                    }));
    });
    m_PullRefresh.addRefreshListener([this] { engine::forget(OnPullToRefreshStickerOrder()); });
    m_RetryBtn.setText(TextConst::Dialog_Default_Retry());
    m_RetryBtn.setVisible(false);
    m_RetryBtn.onClick([this] { engine::forget(OnPullToRefreshStickerOrder()); });
    m_MakeBtn.onClick([this] { UIStickerCreditPanel::OpenForNewSet(this->app(), StickerType::GIF); });
    // A new order is not in the stored list yet: the next listing asks the back end again.
    m_OrderListener = app->userStickerOrderNeedUpdateEvent.add([this] {
        // Raised before OnDataUpdated, so that a Refresh it leads to finds the flag set. It stays
        // up until a Refresh takes it.
        m_ForceOrders = true;
        OnDataUpdated();
    });
    RefreshBtn();
}

void UIStickerOrderGifPanel::Dispose()
{
    // The listener captures this panel, so it must not stay registered on the app after the panel
    // is disposed of.
    app()->userStickerOrderNeedUpdateEvent.remove(m_OrderListener);
    UIAnimatedPanel::Dispose();
}

QCoro::Task<> UIStickerOrderGifPanel::Refresh(UIParams)
{
    m_StickerOrderDatas.clear();
    m_StickerOrderRecords.clear();
    m_Saver.Clear();
    QuibixApp* a = app();
    UserDataSO& user = a->UserData();
    AppDataSO& data = a->AppData();
    co_await user.UpdateFriendInfos(true, true);
    // The flag is read and lowered in one step before the wait. If it was true, this call gets
    // true and the member is false; an order event arriving during the request raises it again for
    // the next Refresh instead of being lost.
    co_await user.UpdateGifStickerOrders(std::exchange(m_ForceOrders, false));
    co_await data.UpdateStickerTags(false);
    co_await data.UpdateGifSticker(false);
    co_await user.GetGifIpAvatars();
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
    co_await a->loop().nextFrame(this);

    m_TagDatas.clear();
    // The numbers 0 and 1 are the values that currentTagOrder is compared with, and they also form
    // the object names tab_0 and tab_1.
    for (int order : {0, 1}) {
        TagData tag;
        tag.id = QString::number(order);
        tag.orders = order;
        tag.name = order == 0 ? TextConst::StickerGifOrderTag_1() : TextConst::StickerGifOrderTag_2();
        m_TagDatas.push_back(tag);
    }
    std::ranges::sort(m_TagDatas, {}, &TagData::orders);
    {
        // The old cells live until the end of this block, so whoever reads the tabs on the signal
        // gets the empty list before the cells are destroyed.
        const auto old = std::exchange(m_TagContents, {});
        emit tagsChanged();
    }
    for (const TagData& tag : m_TagDatas) {
        auto cell = std::make_unique<UITagContent>(this);
        cell->setObjectName(QStringLiteral("tab_") + tag.id);
        cell->Init(
            a, tag, &m_TagContentToggleGroup, [this](UITagContent* t) { OnTagValueChange(t); }, LocalizedResType::none);
        cell->setEnabled(true);
        m_TagContents.push_back(std::move(cell));
    }
    emit tagsChanged();

    // The store keeps them oldest first; the page shows the newest first.
    const std::vector<StickerOrderData> orders = user.StickerGifOrders();
    // This walks a copy, because the loop suspends at co_await and the stored list may change in
    // between. Stored orders A, B, C are handled as C, B, A.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        // An order without details gets neither grid cells nor a row.
        if (!order->recordsDetail)
            continue;
        // Validity decides about the grid alone. An order 7 with a valid sticker a and an invalid
        // b adds the pair (7, a), and its row is added below even if none of its stickers pass.
        for (const auto& entry : *order->recordsDetail)
            if (co_await a->IsStickerRecordVaild(entry.stickerId, StickerType::GIF, entry.avatarId, false))
                m_StickerOrderRecords.emplace_back(order->id, entry.stickerId);
        m_StickerOrderDatas.push_back(*order);
    }
    // A data event while the page shows fills the shown tab again from what was just read.
    if (!isInitializing())
        ShowCurrentTab();
}

void UIStickerOrderGifPanel::OnOpen(const UIParams& uiParams)
{
    if (const auto tab = uiParam<int>(uiParams, 0))
        currentTagOrder = *tab;
    ShowCurrentTab();
}

void UIStickerOrderGifPanel::ShowCurrentTab()
{
    for (const auto& tag : m_TagContents) {
        const bool on = tag->Data.orders == currentTagOrder;
        // Set without notifying, so OnTagValueChange does not run: no click is logged for a switch
        // the user did not make. The colours are therefore refreshed by hand, and the page is
        // filled once after the loop.
        tag->ContentToggle()->setCheckedWithoutNotify(on);
        RefreshTagContent(tag.get(), on);
    }
    RefreshPages(currentTagOrder);
    RefreshBtn();
}

void UIStickerOrderGifPanel::RefreshTagContent(UITagContent* tag, bool on)
{
    tag->SetTextColor(on ? QStringLiteral("ink") : QStringLiteral("muted"));
    tag->SetTextFontStyles(on);
    tag->SetCheckMark(on);
}

void UIStickerOrderGifPanel::OnTagValueChange(UITagContent* tag)
{
    // Runs for a tab going off as well, which is just redrawn. The tab going on also sets
    // currentTagOrder, logs the click and fills the page: turning on tab 1 logs the orders value
    // and shows the rows.
    const bool on = tag->ContentToggle()->checked();
    RefreshTagContent(tag, on);
    if (!on)
        return;
    currentTagOrder = tag->Data.orders;
    logClick(currentTagOrder <= 0 ? FirebaseConst::Value_StickerGifPanel_AllStickers
                                  : FirebaseConst::Value_StickerGifPanel_AllOrders);
    RefreshPages(currentTagOrder);
}

void UIStickerOrderGifPanel::RefreshPages(int order)
{
    currentTagOrder = order;
    if (currentTagOrder <= 0)
        ShowPageStickers();
    else
        ShowPageStickerOrders();
}

void UIStickerOrderGifPanel::ShowPageStickers()
{
    m_OrderScrollPage.setVisible(false);
    m_StickerPage.setVisible(true);
    // The old cells go back to the pool and the shorter list is announced before new ones are
    // taken, so that the view lets go of them before they are used again.
    m_CellPool.giveBack(m_GifCells, [](UIStickerGifContent& c) { c.ClearContent(); });
    emit cellsChanged();
    for (const GifPick& pair : m_StickerOrderRecords) {
        const auto order = std::ranges::find(m_StickerOrderDatas, pair.first, &StickerOrderData::id);
        auto cell = m_CellPool.take(this);
        // Started without waiting, so the grid fills at once whatever each cell still has to load.
        // The last argument is true because Refresh has already left out the invalid stickers.
        engine::forget(
            cell->Init(app(), *order, pair.second, [this](UIStickerGifContent* c) { OnStickerContentClick(c); }, true));
        cell->EnableSelectedMark(m_Saver.IsSelected(pair));
        m_GifCells.push_back(std::move(cell));
    }
    emit cellsChanged();
    ShowEmptyText(m_StickerOrderRecords.empty());
    RefreshBtn();
}

void UIStickerOrderGifPanel::ShowPageStickerOrders()
{
    m_StickerPage.setVisible(false);
    m_OrderScrollPage.setVisible(true);
    m_RowPool.giveBack(m_OrderRows, [](UIStickerOrderContent&) {});
    emit cellsChanged();
    std::vector<StickerOrderData>& stored = app()->UserData().StickerGifOrders();
    for (StickerOrderData& order : m_StickerOrderDatas) {
        // A GIF order has no title of its own: it is named by when it was placed, in the store too.
        order.title = Utility::GetDateFullStringFromUnixTimeStamp(order.createdTime);
        // m_StickerOrderDatas holds copies, so the title is written a second time to the stored
        // order with the same id. If the store no longer has it, the copy alone is named.
        if (const auto s = std::ranges::find(stored, order.id, &StickerOrderData::id); s != stored.end())
            s->title = order.title;
        auto row = m_RowPool.take(this);
        row->setObjectName(order.id);
        row->Init(app(), order, StickerType::GIF, [this](UIStickerOrderContent* r) { OnStickerOrderContentClick(r); });
        m_OrderRows.push_back(std::move(row));
    }
    emit cellsChanged();
    ShowEmptyText(m_StickerOrderDatas.empty());
}

void UIStickerOrderGifPanel::ShowEmptyText(bool empty)
{
    // A failed load matters just when there is nothing to show. An empty page after a failure gets
    // the failure text and the retry button; an empty page otherwise gets the empty text, its
    // second line and the make button; a filled page hides the text and both buttons.
    const bool failed = app()->UserData().StickerOrdersFailed(StickerType::GIF);
    m_EmptyText.setText(failed ? TextConst::StickerOrder_LoadFailed() : TextConst::StickerGif_Empty());
    m_EmptyLine.setText(failed ? QString() : TextConst::StickerGif_EmptyLine());
    m_EmptyText.setVisible(empty);
    m_RetryBtn.setVisible(empty && failed);
    m_MakeBtn.setText(UIStickerCreditPanel::TitleOf(StickerType::GIF));
    m_MakeBtn.setVisible(empty && !failed);
}

void UIStickerOrderGifPanel::OnStickerOrderContentClick(UIStickerOrderContent* row)
{
    logClick(FirebaseConst::Value_StickerGifPanel_ClickSingleOrder);
    const StickerOrderData& order = *row->Data;
    // The key must suit the lookup in the detail panel's Refresh: types 0 and 1 go by id, type 2
    // by orderNo, so an order of type 2 is opened with {orderNo, 2}. Leaving out the third
    // parameter makes the origin None there.
    app()->OpenPanel<UIStickerOrderGifDetailPanel>({order.orderType < 2 ? order.id : order.orderNo, order.orderType});
}

void UIStickerOrderGifPanel::OnStickerContentClick(UIStickerGifContent* cell)
{
    const GifPick pair{cell->stickerOrder->id, cell->stickerId};
    const GifStickerSaver::Pick result = m_Saver.Toggle(app(), pair);
    if (result == GifStickerSaver::Pick::Refused)
        return;
    // Reached when the selection has changed, so the button and its text have to follow.
    cell->EnableSelectedMark(result == GifStickerSaver::Pick::Added);
    RefreshBtn();
}

void UIStickerOrderGifPanel::RefreshBtn()
{
    m_Saver.RefreshBtn(m_GenerateGifsBtn, m_GenerateText);
}

QCoro::Task<> UIStickerOrderGifPanel::OnPullToRefreshStickerOrder()
{
    m_NeedRefresh = true;
    // The tab goes in as the first parameter, the one OnOpen reads, so that reloading does not
    // switch tabs. The pull indicator ends after this wait, once the reload is through.
    co_await Resume({currentTagOrder, 0});
    m_PullRefresh.EndRefreshing();
}
