/*
 * Looks up one placed GIF order, shows its stickers as cells and lets the user pick some of them
 * to save. Refresh finds the order by key and type, keeps a copy in m_StickerOrderData and notes
 * which stickers fail the validity check. OnOpen turns that state into controls, so it relies on
 * Refresh having run: it shows either the not-found text or, through UpdateStickers, the header
 * and one cell per sticker. Taps go to m_Saver, which holds the selection; the cells' marks and
 * the button follow its answers.
 */
#include "screens/sticker/orders/UIStickerOrderGifDetailPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/net/ApiCallback.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <algorithm>

UIStickerOrderGifDetailPanel::UIStickerOrderGifDetailPanel(QObject* parent)
    : UIAnimatedPanel(parent), m_Saver(FirebaseConst::Event_StickerGifOrderDetailPanel_Click)
{}

UIStickerOrderGifDetailPanel::~UIStickerOrderGifDetailPanel() = default;

QString UIStickerOrderGifDetailPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerOrderDetailGifPanel();
}

void UIStickerOrderGifDetailPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_OrderInfoContent.setObjectName(QStringLiteral("m_OrderInfoContent"));
    m_Saver.BindControls(app, m_GenerateGifsBtn, m_TipBtn, m_Logo, [this] {
        // Read at the click and not at binding, because each Refresh with parameters can change
        // the origin and with it the logged event.
        const bool fromStore = from == GifFromType::IPStoreSucceed;
        std::vector<StickerOrderData> orders;
        if (m_StickerOrderData)
            orders.push_back(*m_StickerOrderData);
        engine::forget(m_Saver.Save(
            this->app(), orders,
            fromStore ? FirebaseConst::Event_IpStore_Click_Gif_Purchase
                      : FirebaseConst::Event_StickerGifOrderDetailPanel_Click,
            fromStore ? FirebaseConst::Value_IpStore_GifDownload : FirebaseConst::Value_StickerGifDownload, [this] {
                // The marks live in the cells, apart from the saver's selection, so they are
                // turned off one by one here.
                for (const auto& cell : m_StickerThumbnails)
                    cell->EnableSelectedMark(false);
                RefreshBtn();
            }));
    });
    m_EmptyText.setVisible(false);
    RefreshBtn();
}

QCoro::Task<> UIStickerOrderGifDetailPanel::Refresh(UIParams uiParams)
{
    // Emptied before the first co_await, so that ids, picks and warnings of the order shown before
    // do not mix with the new ones.
    m_RecoredStickerIds.clear();
    m_Saver.Clear();
    m_WarningStickerIds.clear();
    QuibixApp* a = app();
    UserDataSO& user = a->UserData();
    AppDataSO& data = a->AppData();
    co_await user.UpdateFriendInfos(true, true);
    co_await data.UpdateStickerTags(false);
    co_await data.UpdateGifSticker(false);
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
    co_await a->loop().nextFrame(this);

    try {
        // With fewer than two parameters the key, type and origin keep their values, and the
        // lookup below finds the same order again.
        if (uiParams.size() >= 2) {
            m_Key = uiParam<QString>(uiParams, 0).value();
            m_OrderType = uiParam<int>(uiParams, 1).value();
            // The origin comes as its number, as the store's success page passes it.
            from =
                uiParams.size() > 2 ? static_cast<GifFromType>(uiParam<int>(uiParams, 2).value()) : GifFromType::None;
        }
    } catch (...) {
        // value() throws when a parameter is missing or of another type. The cleared key then
        // leads to the not-found page.
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        m_Key.clear();
    }
    const auto& orders = user.StickerGifOrders();
    const auto order = std::ranges::find_if(orders, [&](const StickerOrderData& o) {
        return o.orderType == m_OrderType && (m_OrderType == 2 ? o.orderNo : o.id) == m_Key;
    });
    // Reset before the check, so that an early return leaves no order behind and OnOpen shows the
    // not-found text.
    m_StickerOrderData.reset();
    if (m_Key.isEmpty() || order == orders.end())
        co_return;
    // Copied before the next co_await; from here on the stored list, which may change meanwhile,
    // is not read.
    m_StickerOrderData = *order;
    for (const auto& entry :
         m_StickerOrderData->recordsDetail.value_or(std::vector<StickerOrderData::StickerDetail>{})) {
        // A sticker that fails the check stays in the list and is flagged as well. With details a
        // and b, where b fails, the ids are [a, b] and the warnings {b}: both get a cell, b's is
        // set up with false, and the warning text shows.
        if (!co_await a->IsStickerRecordVaild(entry.stickerId, StickerType::GIF, entry.avatarId, false))
            m_WarningStickerIds.insert(entry.stickerId);
        m_RecoredStickerIds.push_back(entry.stickerId);
    }
    // A data event while the page shows has just emptied the choice: the cells follow.
    if (!isInitializing())
        OnOpen({});
}

void UIStickerOrderGifDetailPanel::OnOpen(const UIParams&)
{
    // No order matches: the page says so instead of showing the last one.
    m_EmptyText.setText(TextConst::StickerOrder_NotFound());
    m_EmptyText.setVisible(!m_StickerOrderData);
    if (!m_StickerOrderData) {
        m_WarningText.setVisible(false);
        m_Pool.giveBack(m_StickerThumbnails, [](UIStickerGifContent& c) { c.ClearContent(); });
        // This signal also announces hasOrder, so it is needed even when there were no cells to
        // give back.
        emit cellsChanged();
        RefreshBtn();
        return;
    }
    engine::forget(UpdateStickers());
    RefreshBtn();
}

// Needs m_StickerOrderData to be set; OnOpen returns before this call when it is not.
QCoro::Task<> UIStickerOrderGifDetailPanel::UpdateStickers()
{
    m_Pool.giveBack(m_StickerThumbnails, [](UIStickerGifContent& c) { c.ClearContent(); });
    emit cellsChanged();
    m_WarningText.setText(TextConst::StickerGif_Warning());
    m_WarningText.setVisible(!m_WarningStickerIds.isEmpty());
    // A GIF order has no title of its own: it is named by when it was placed, in the store too.
    StickerOrderData& order = *m_StickerOrderData;
    order.title = Utility::GetDateFullStringFromUnixTimeStamp(order.createdTime);
    std::vector<StickerOrderData>& stored = app()->UserData().StickerGifOrders();
    if (const auto s = std::ranges::find(stored, order.id, &StickerOrderData::id); s != stored.end())
        s->title = order.title;
    m_OrderInfoContent.Init(app(), order, StickerType::GIF, {});
    // A local copy, because Refresh may clear the member while this loop is suspended.
    const std::vector<QString> ids = m_RecoredStickerIds;
    for (const QString& id : ids) {
        std::unique_ptr<UIStickerGifContent> cell = m_Pool.take(this);
        UIStickerGifContent* shown = cell.get();
        // The list takes ownership before the cell is set up, so the cell can appear at once; the
        // raw pointer serves the lines after it. Cells are set up one after another.
        m_StickerThumbnails.push_back(std::move(cell));
        emit cellsChanged();
        co_await whileOpen(shown->Init(
            app(), *m_StickerOrderData, id, [this](UIStickerGifContent* c) { OnStickerContentClick(c); },
            !m_WarningStickerIds.contains(id)));
        shown->EnableSelectedMark(m_Saver.IsSelected({m_StickerOrderData->id, id}));
    }
}

void UIStickerOrderGifDetailPanel::OnStickerContentClick(UIStickerGifContent* cell)
{
    // The tap may just have restored the cover's picture: the header loads it anew.
    if (cell->stickerId == m_StickerOrderData->coverSticker && !m_OrderInfoContent.HasCoverImage())
        m_OrderInfoContent.Init(app(), *m_StickerOrderData, StickerType::GIF, {});
    // Refused leaves mark and button untouched. Of the other results, Added turns the mark on and
    // the rest turn it off.
    const GifStickerSaver::Pick result = m_Saver.Toggle(app(), {m_StickerOrderData->id, cell->stickerId});
    if (result == GifStickerSaver::Pick::Refused)
        return;
    cell->EnableSelectedMark(result == GifStickerSaver::Pick::Added);
    RefreshBtn();
}

void UIStickerOrderGifDetailPanel::RefreshBtn()
{
    m_Saver.RefreshBtn(m_GenerateGifsBtn, m_GenerateText);
}
