/*
 * Lets the user mark one chosen sticker as the cover and writes that choice, like the LINE shop
 * switch, straight into the order in progress. Refresh brings the order's thumbnails in line with
 * its records, builds the cells and then switches one of them on. That goes through
 * OnCoverToggleValueChange, the same path a tap takes, which stores the cover and enables the next
 * button. OnClose drops m_CurrentOrder, which ends a Refresh still waiting for drawings.
 */
#include "screens/sticker/wizard/UIStickerCoverPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "screens/sticker/wizard/WizardSteps.h"

void UIStickerCoverPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_NextBtn.setText(TextConst::Button_UIStickerSelectNextBtn());
    m_HintText.setText(TextConst::Sticker_CoverHint());
    m_LineStoreToggle.setText(TextConst::Sticker_LineStoreSearch());
    m_LineStoreToggle.onChanged([this](bool on) { OnLineToggleValueChange(on); });
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_NextBtn.onClick([this] { OnNextBtnClick(); });
}

QString UIStickerCoverPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerCoverPanel();
}

void UIStickerCoverPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_NextBtn.clearListeners();
    m_ExitBtn.clearListeners();
}

void UIStickerCoverPanel::OnOpen(const UIParams&)
{
    m_PanelTitle.setText(PanelTitle());
    m_Steps.show(UIPanelType::UIStickerCoverPanel, app()->UserData().CurrentStickerOrder().get());
}

// Besides letting the order go, this makes the comparison after captureThumbnails fail, so no
// cells are built for a closed page.
void UIStickerCoverPanel::OnClose()
{
    m_CurrentOrder.reset();
    m_NeedRefresh = true;
}

QCoro::Task<> UIStickerCoverPanel::Refresh(UIParams)
{
    co_await app()->loop().nextFrame(this);
    retireRows(m_CoverContents);
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    if (!m_CurrentOrder)
        co_return;
    const auto order = m_CurrentOrder;
    // Thumbnails of stickers no longer chosen go; the chosen ones without one are drawn.
    QStringList stray, missing;
    // The ids are gathered first and cleared afterwards, because clearing inside this loop would
    // change the container being walked. With records A, B, C and thumbnails B, C, D, D is stray
    // and A is missing.
    for (const auto& [id, picture] : order->thumbnails)
        if (!order->stickerRecords.contains(id))
            stray << id;
    for (const QString& id : stray)
        order->ClearThumbnails(id);
    for (const auto& [id, comb] : order->stickerRecords)
        if (!order->thumbnails.contains(id))
            missing << id;
    co_await captureThumbnails(app(), order, missing);
    if (order != m_CurrentOrder)
        co_return; // closed meanwhile

    // The cells follow the records, the order the stickers were chosen in.
    UIStickerThumbnailContent* cover = nullptr;
    for (const auto& [id, comb] : order->stickerRecords) {
        const QImage* picture = order->thumbnails.find(id);
        // A record that still has no picture gets no cell, so even the stored cover may end up
        // without one.
        if (!picture)
            continue;
        UIStickerThumbnailContent* cell = CreateCoverContent(id, *picture);
        if (id == order->coverSticker)
            cover = cell;
    }
    emit cellsChanged();
    // Must come before the cell is switched on below, since that is what enables the button again.
    // Without cells it stays disabled.
    m_NextBtn.setInteractable(false);
    // The listener of this switch also logs a user selection, so the value is set only where it
    // differs.
    if (m_LineStoreToggle.checked() != order->lineStore)
        m_LineStoreToggle.setChecked(order->lineStore);
    co_await app()->loop().nextFrame(this);
    // If the order's cover was B and the records are now A and C, no cell matched; A is taken, and
    // its toggle handler writes A into the order.
    if (!cover && !m_CoverContents.empty())
        cover = m_CoverContents.front().get(); // one is always the cover
    if (cover)
        cover->ContentToggle()->setChecked(true);
}

// The cell belongs to m_CoverContents. The returned pointer stays good while the vector grows,
// because the vector holds pointers to the cells, but not beyond the life of the cell itself.
UIStickerThumbnailContent* UIStickerCoverPanel::CreateCoverContent(const QString& stickerId, const QImage& thumbnail)
{
    auto cell = std::make_unique<UIStickerThumbnailContent>(this);
    cell->setObjectName(stickerId);
    cell->Init(app(), stickerId, thumbnail, &m_CoverContentToggleGroup,
               [this](UIStickerThumbnailContent* c) { OnCoverToggleValueChange(c); });
    m_CoverContents.push_back(std::move(cell));
    return m_CoverContents.back().get();
}

void UIStickerCoverPanel::OnCoverToggleValueChange(UIStickerThumbnailContent* cell)
{
    // A cell going off only loses its mark. The stored cover and the next button are left alone,
    // as the cell going on takes care of both.
    if (!cell->ContentToggle()->checked()) {
        cell->EnableSelectMark(false);
        return;
    }
    cell->EnableSelectMark(true);
    // The cover goes to the store's current order, and only if there is one and the cell carries
    // an id.
    if (const auto order = app()->UserData().CurrentStickerOrder(); order && cell->StickerId)
        order->coverSticker = *cell->StickerId;
    m_NextBtn.setInteractable(true);
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerCover_Select_Sticker, FirebaseConst::Paremeter_ItemID,
                              cell->StickerId.value_or(QString()));
}

void UIStickerCoverPanel::OnLineToggleValueChange(bool isOn)
{
    // No order is held before Refresh has fetched it or after closing; the change is then logged
    // but not stored.
    if (m_CurrentOrder)
        m_CurrentOrder->lineStore = isOn;
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerCover_Select, FirebaseConst::Paremeter_ItemID,
                              isOn ? FirebaseConst::Value_StickerCoverPanel_LineStore_On
                                   : FirebaseConst::Value_StickerCoverPanel_LineStore_Off);
}

// Nothing is saved here, because the cover and the shop switch were written to the order when they
// changed.
void UIStickerCoverPanel::OnNextBtnClick()
{
    app()->openPanel(UIPanelType::UIStickerNamePanel, false, {});
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerCover_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_StickerCoverPanel_Next);
}

void UIStickerCoverPanel::OnExitBtnClick()
{
    // The order is tested when the callback runs, not when the button is tapped.
    askToLeaveWizard(app(), [this] {
        // Leaving here forgets the names: the order comes back to this step without them.
        if (m_CurrentOrder) {
            m_CurrentOrder->englishTitle.clear();
            m_CurrentOrder->title.clear();
        }
    });
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerCover_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_StickerCoverPanel_Exit);
}
