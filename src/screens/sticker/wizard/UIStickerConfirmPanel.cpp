/*
 * Shows the order in progress for a last look and turns a tap on the buy button into a placed
 * order. Refresh takes the store's current order into m_CurrentOrder, draws what thumbnails it
 * lacks and fills the labels; OnClose drops that pointer, which is how a Refresh still waiting
 * learns that the page was closed. A tap runs from OnBuyBtnClick, for GIF through a confirming
 * dialog, to ConfirmBuy and on to AddStickerOrder. m_Placing is held while the store is being
 * asked, and success empties the store's current order before the jump to the next page.
 */
#include "screens/sticker/wizard/UIStickerConfirmPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"
#include "screens/sticker/cells/StickerTabs.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <QDateTime>

namespace {
/// How long the buy button refuses taps after each tap.
constexpr double kBuyBlockSeconds = 3.0;
/// The kind of key the order-received page is handed: an order id.
constexpr int kOrderIdKey = 1;
} // namespace

void UIStickerConfirmPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_RemainText.setText(TextConst::StickersCreditTip_Remaining1());
    m_HyperText.setMarkup(TextConst::Sticker_ConfirmTermsLink());
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_BuyBtn.onClick([this] { OnBuyBtnClick(); });
}

QString UIStickerConfirmPanel::PanelTitle() const
{
    return TextConst::IpStore_PurchaseTitle();
}

// The listeners set in Init capture this panel, so they are taken off the buttons here.
void UIStickerConfirmPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_ExitBtn.clearListeners();
    m_BuyBtn.clearListeners();
}

// Dropping the order does more than free it: a Refresh waiting in captureThumbnails compares its
// own copy with m_CurrentOrder and stops when they differ.
void UIStickerConfirmPanel::OnClose()
{
    m_NeedRefresh = true;
    m_CurrentOrder.reset();
}

// Answers false when no order is held, so a true answer also means that m_CurrentOrder can be
// dereferenced, while a false one does not.
bool UIStickerConfirmPanel::isGif() const
{
    return m_CurrentOrder && m_CurrentOrder->stickerType == StickerType::GIF;
}

QString UIStickerConfirmPanel::byType() const
{
    return isGif() ? FirebaseConst::Event_StickerConfirmGif_Click : FirebaseConst::Event_StickerConfirm_Click;
}

void UIStickerConfirmPanel::log(const QString& event, const QString& value) const
{
    FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content, value);
}

// The steps are drawn from the store's order, because m_CurrentOrder stays empty until Refresh
// fills it.
void UIStickerConfirmPanel::OnOpen(const UIParams&)
{
    m_Steps.show(UIPanelType::UIStickerConfirmPanel, app()->UserData().CurrentStickerOrder().get());
}

QCoro::Task<> UIStickerConfirmPanel::Refresh(UIParams)
{
    m_PanelTitle.setText(PanelTitle());
    co_await app()->loop().nextFrame(this);
    retireRows(m_CoverContents);
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    if (!m_CurrentOrder)
        co_return;
    // The local copy keeps the order alive across the waits below and is what the closing check
    // compares against.
    const auto order = m_CurrentOrder;
    // A GIF order has the sticker choice as its previous step, a LINE order the naming step.
    m_DefaultPreviousPanel = isGif() ? UIPanelType::UIStickerSelectPanel : UIPanelType::UIStickerNamePanel;
    // Coming from the earlier steps every sticker has its thumbnail; a continued order has none.
    if (int(order->thumbnails.size()) != order->credit) {
        order->ClearThumbnails(QString());
        // Only the counts are compared: with a credit of 8 and 5 pictures, the ids of all records
        // are drawn again, not just those of the missing ones.
        QStringList ids;
        for (const auto& [id, comb] : order->stickerRecords)
            ids << id;
        co_await captureThumbnails(app(), order, ids);
        if (order != m_CurrentOrder)
            co_return; // closed meanwhile
    }
    for (const auto& [id, picture] : order->thumbnails) {
        auto cell = std::make_unique<UIStickerThumbnailContent>(this);
        cell->setObjectName(id);
        // No toggle group and no callback are given, and the toggle is locked below: these cells
        // only display the choice.
        cell->Init(app(), id, picture, nullptr, nullptr);
        cell->ContentToggle()->setInteractable(false);
        m_CoverContents.push_back(std::move(cell));
    }
    emit cellsChanged();
    RefreshInfo();
    const int credits = app()->UserData().GetStickerCreditCount(order->stickerType, order->credit);
    // With isGifFree set the remaining count is hidden, and the button and the hint switch to the
    // free wording, in which the button carries the number of stickers.
    m_RemainText.setVisible(!order->isGifFree);
    m_RemainCount.setVisible(!order->isGifFree);
    m_RemainCount.setText(QString::number(credits));
    m_BuyBtn.setText(order->isGifFree ? TextConst::Format(TextConst::Sticker_CreateInfo_Free_Hint2(),
                                                          {QString::number(order->credit)})
                                      : TextConst::StickersDeductCeation());
    m_Hint.setText(order->isGifFree ? TextConst::Sticker_CreateInfo_Free_Hint1()
                                    : TextConst::Format(TextConst::Sticker_CreateInfo_Hint(),
                                                        {stickerTypeName(order->stickerType)}));
    co_await app()->loop().nextFrame(this);
}

// Needs m_CurrentOrder to be set, since a null order would pass the isGif test and be dereferenced
// below. Refresh calls it after its own check, with no wait in between that could let the page
// close.
void UIStickerConfirmPanel::RefreshInfo()
{
    if (isGif()) {
        m_TermsText.setText(TextConst::Sticker_ConfirmPageGifTerms());
        m_InfoObj.setVisible(false);
        return;
    }
    // The same panel serves both kinds of order, so the block that an earlier GIF order hid must
    // be shown again.
    m_InfoObj.setVisible(true);
    m_ChineseNameText.setText(m_CurrentOrder->title);
    m_EnglishNameText.setText(m_CurrentOrder->englishTitle);
    // Outside Chinese the name step asks for one name and gives it as both: it shows once.
    m_EnglishNameText.setVisible(m_CurrentOrder->englishTitle != m_CurrentOrder->title);
    m_StickerCountText.setText(
        TextConst::Format(TextConst::StickersCount(), {QString::number(m_CurrentOrder->credit)}));
    // A cover without a thumbnail clears the picture, so that the one of an earlier order does not
    // stay on the page.
    if (const QImage* cover = m_CurrentOrder->thumbnails.find(m_CurrentOrder->coverSticker))
        m_CoverStickerImage.setTexture(*cover);
    else
        m_CoverStickerImage.clear();
    m_TermsText.setText(TextConst::Sticker_ConfirmPageLineTerms());
}

void UIStickerConfirmPanel::OnClickHyperText(const QString& linkId)
{
    if (linkId == QLatin1String("terms"))
        app()->OpenTerms();
}

// Runs beside the purchase and knows nothing of its outcome. If the server takes 10 seconds, the
// button works again after 3, and for the other 7 it is m_Placing that turns taps away.
QCoro::Task<> UIStickerConfirmPanel::BlockBuyButton()
{
    m_BuyBtn.setInteractable(false);
    co_await app()->loop().delay(kBuyBlockSeconds, this);
    m_BuyBtn.setInteractable(true);
}

void UIStickerConfirmPanel::OnBuyBtnClick()
{
    if (!m_CurrentOrder || m_Placing)
        return;
    engine::forget(BlockBuyButton());
    const bool free = isGif() && m_CurrentOrder->isGifFree;
    log(FirebaseConst::Event_StickerConfirmGif_Click, free ? FirebaseConst::Value_StickerConfirmPanel_FreeConfirm
                                                           : FirebaseConst::Value_StickerConfirmPanel_GifConfirm);
    UserDataSO& user = app()->UserData();
    const auto* ips = user.IpAvatars(m_CurrentOrder->stickerType);
    // The existence test must come first, as the record is dereferenced right after it. Expiry is
    // measured at the tap, so a character that ran out while the page was open is still caught;
    // the order is then not placed and the dialog's button leads to the main page.
    if (m_CurrentOrder->AvatarIpDataExist(ips) &&
        m_CurrentOrder->GetAvatarIpData(ips)->IsExpire(engine::calendar().secsSinceEpoch())) {
        UIDialog::DialogData d;
        d.description = TextConst::Dialog_StickerIpExpire();
        d.buttonYesText = TextConst::Dialog_Default_Confirm();
        d.buttonCloseEnable = false;
        d.onYes = [this] { app()->JumpToPanel<UIMainPanel>(true); };
        app()->OpenDialog(d);
        return;
    }
    if (!isGif()) {
        ConfirmBuy();
        return;
    }
    UIDialog::DialogData d;
    d.title = TextConst::Sticker_ConfirmGifOrderTipTitle();
    d.description = TextConst::Sticker_ConfirmGifOrderTip();
    d.buttonYesText = free ? TextConst::Sticker_ConfirmGifFreeBtn() : TextConst::Sticker_ConfirmGifBtn();
    // The answer comes after this method has returned, so free is captured by value. ConfirmBuy
    // looks at the order again, because the page may have been closed in the meantime.
    d.onYes = [this, free] {
        log(FirebaseConst::Event_StickerConfirmGif_Click, free ? FirebaseConst::Value_StickerConfirmPanel_ProcessForFree
                                                               : FirebaseConst::Value_StickerConfirmPanel_Process);
        ConfirmBuy();
    };
    d.onExist = [this] {
        log(FirebaseConst::Event_StickerConfirmGif_Click, FirebaseConst::Value_StickerConfirmPanel_Exit);
    };
    app()->OpenDialog(d);
}

// Reached from a LINE tap, from the GIF dialog and from the resend button of the failure dialog,
// so the checks are made here and not left to the callers.
void UIStickerConfirmPanel::ConfirmBuy()
{
    // One placement at a time: a slow server may take longer than the button's pause.
    if (m_Placing || !m_CurrentOrder)
        return;
    // Set before the task starts, so that a second call is refused from this moment on.
    m_Placing = true;
    engine::forget(AddStickerOrder());
}

QCoro::Task<> UIStickerConfirmPanel::AddStickerOrder()
{
    // Closing the page resets m_CurrentOrder, but the order is still needed once the server has
    // answered.
    const auto order = m_CurrentOrder;
    // Starts out as a failure, so that an exception swallowed below ends in the same dialog as a
    // refusal. The text is the message to show on failure; on success it is handed to the next
    // page as the order id.
    std::pair<bool, QString> answer{false, TextConst::Error_SendStickerOrderFailed()};
    {
        const LoadingMaskScope mask(app());
        try {
            answer = co_await app()->UserData().AddStickerOrder(order);
        } catch (const engine::TaskCancelled&) {
            // Cancellation leaves the method here, past the reset further down; with the flag left
            // on, ConfirmBuy would refuse every later attempt.
            m_Placing = false;
            throw;
        } catch (...) {
            // Any other failure is told like a refusal, with the same way to try again.
            AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        }
    }
    // Must be cleared before the failure dialog opens, because its resend button calls ConfirmBuy,
    // which does nothing while the flag is set.
    m_Placing = false;
    const auto [ok, text] = answer;
    if (!ok) {
        UIDialog::DialogData d = UIDialog::Failure(text);
        d.buttonYesText = TextConst::DialogBtn_ResendOrder();
        d.buttonNoText = TextConst::DialogBtn_CancelOrder();
        d.onYes = [this] { ConfirmBuy(); };
        // The dialog shows a button only with an action: cancelling just closes it, leaving the
        // page and the order as they were.
        d.onNo = [] {};
        app()->OpenDialog(d);
        co_return;
    }
    UserDataSO& user = app()->UserData();
    if (order->stickerType == StickerType::GIF) {
        log(byType(), FirebaseConst::Value_StickerConfirmPanel_GifCredit);
        co_await user.UpdateGifStickerOrders(true);
    } else {
        log(byType(), FirebaseConst::Value_StickerConfirmPanel_Credit);
    }
    co_await user.UpdateStickerFreeContDown();
    // Only the store lets go of the order here; the local pointer still supplies the sticker type
    // for the jump below.
    user.SetCurrentStickerOrder(nullptr);
    // The wizard's steps are left behind, so that closing the page goes home.
    app()->jumpToPanel(UIPanelType::UIStickerSucceedPanel, true, false,
                       {std::any(order->stickerType), std::any(text), std::any(kOrderIdKey)});
}

void UIStickerConfirmPanel::OnExitBtnClick()
{
    // No callback is passed: leaving from this page changes nothing in the order, unlike the cover
    // step, which clears the names.
    askToLeaveWizard(app(), nullptr);
    log(byType(), FirebaseConst::Value_StickerConfirmPanel_Exit);
}
