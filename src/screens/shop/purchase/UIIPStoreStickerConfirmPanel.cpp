#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/net/API_Coupons.h"
#include "app/net/ApiCallback.h"
#include "app/records/Commerce.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/LoginManager.h"
#include "screens/home/UIMainPanel.h"
#include "screens/shop/purchase/PointsEntry.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/purchase/UIInvoiceInfoPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"

#include <QDateTime>

#include <algorithm>

namespace {
constexpr double kBuyBlockSeconds = 3.0;

bool isGif(const LocalTempStickerOrderData& order)
{
    return order.stickerType == StickerType::GIF;
}

} // namespace

UIIPStoreStickerConfirmPanel::UIIPStoreStickerConfirmPanel(QObject* parent)
    : UIAnimatedPanel(parent), m_UIIPStoreStickerContent(this), m_LineStoreContentGo(this)
{
    addCloseButton(&m_Exit);
}

QString UIIPStoreStickerConfirmPanel::PanelTitle() const
{
    return TextConst::IpStore_PurchaseTitle();
}

void UIIPStoreStickerConfirmPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_LineStoreContentGo.Init(app);
    m_LineStoreContentGo.setEnabled(false);
    m_LineStoreContentGo.m_Title.setText(TextConst::IpStore_LineStoreTitle());
    m_LineStoreContentGo.m_Body.setText(TextConst::IpStore_LineStoreBody());
    m_UIIPStoreStickerContent.Init(app);
    m_UIIPStoreStickerContent.setEnabled(false);
    m_CheckStickerBtn.setText(TextConst::IpStore_ViewStickers());
    m_CheckStickerBtn.onClick([this] { engine::forget(CheckStickers()); });
    m_BuyBtn.onClick([this] { OnBuyBtnClick(); });
    m_Exit.setIcon(QStringLiteral("x-lg"));
    connect(&m_CloseBtn, &ButtonState::clicked, this,
            [this] { LogPurchase(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_Back); });
    connect(&m_Exit, &ButtonState::clicked, this,
            [this] { LogPurchase(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_CancelBuy); });
    m_HyperText.setMarkup(TextConst::IpStorePay_TermsLink());
    m_HavePelkoInfo.setMarkup(TextConst::IpStorePay_PointsInfo());
    m_NoPelkoInfo.setMarkup(TextConst::IpStorePay_NoPoints());
    m_PelkoTitle.setText(TextConst::IpStorePay_PointsTitle());
    m_PayTypeTitle.setText(TextConst::IpStorePay_PayType());
    m_UseVexPointInput.setLabel(TextConst::IpStorePay_PointsUse());
    m_CreditCardToggle.setText(TextConst::IpStorePay_CardOption());
    m_CreditCardToggle.onChanged([this](bool on) { TogglePayTypeChanged(on); });
    // Bound once: a handler set here is never added again at the next opening.
    m_UseVexPointInput.onEndEdit([this](const QString& text) { OnInputUnSelect(text); });
}

void UIIPStoreStickerConfirmPanel::OnOpen(const UIParams&)
{
    if (m_FinishedListener == 0)
        m_FinishedListener = app()->purchaseIPStoreStickerGroupFinishedEvent.add(
            [this](const QString& orderNo) { OnBuyStickerGroupFinish(orderNo); });
}

void UIIPStoreStickerConfirmPanel::OnClose()
{
    app()->purchaseIPStoreStickerGroupFinishedEvent.remove(m_FinishedListener);
    m_FinishedListener = 0;
    m_NeedRefresh = true;
}

void UIIPStoreStickerConfirmPanel::LogPurchase(const QString& parameter, const QString& value) const
{
    const auto order = app()->UserData().CurrentStickerOrder();
    FirebaseManager::LogEvent(order && isGif(*order) ? FirebaseConst::Event_IpStore_Click_Gif_Purchase
                                                     : FirebaseConst::Event_IpStore_Click_Line_Purchase,
                              parameter, value);
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::Refresh(UIParams)
{
    co_await app()->loop().nextFrame(this);
    UserDataSO& user = app()->UserData();
    m_CurrentOrder = user.CurrentStickerOrder();
    m_LineScroll.setVisible(m_CurrentOrder != nullptr);
    if (!m_CurrentOrder)
        co_return;
    // The order's set as the back end has it now: the page shows the price that will be asked.
    m_CurStickerGroup = (co_await m_CurrentOrder->GetStickerGroup(&user)).first;
    if (!m_CurStickerGroup)
        co_return;
    m_LineScroll.setVisible(true);
    RefreshLine();
    priceStickerGroup = m_CurStickerGroup->GetCurrentPrice();
    m_StickerAmountText.setText(
        TextConst::Format(TextConst::IpStorePay_OrderAmount(), {QString::number(priceStickerGroup)}));
    useVexPoint = allVexPoint = 0;
    if (priceStickerGroup <= 0) {
        Present(Presentation::Free);
    } else if (app()->checkCouponMechanism() && app()->prefs().GetInt(QStringLiteral("LoginChannel"), -1) ==
                                                    static_cast<int>(LoginManager::LoginChannel::OVT)) {
        std::optional<GetAvatarOrderGetVexBalanceResponse> balance;
        try {
            balance = co_await user.GetVexBalance();
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (...) {
            AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        }
        if (balance)
            allVexPoint = balance->coin;
        if (balance && balance->isPelko == 1) {
            m_UseVexPointInput.setText({});
            m_AllPointText.setText(
                TextConst::Format(TextConst::IpStorePay_PointsBalance(), {QString::number(allVexPoint)}));
            const bool coverAll = allVexPoint >= priceStickerGroup;
            useVexPoint = coverAll ? priceStickerGroup : allVexPoint;
            Present(coverAll ? Presentation::CoverAll : Presentation::Partial);
            m_UseVexPointInput.setText(QString::number(useVexPoint));
        } else {
            Present(Presentation::NoPoints);
        }
    } else {
        Present(Presentation::NotMember);
    }
    UpdateBuyBtnText();
}

void UIIPStoreStickerConfirmPanel::RefreshLine()
{
    if (!m_CurStickerGroup)
        return;
    m_StickerTitleText.setText(m_CurStickerGroup->GetName(app()->GetLocale()));
    m_StickerOrderNameText.setText(TextConst::Format(TextConst::IpStore_OrderName(), {m_CurrentOrder->englishTitle}));
    if (!m_CurrentOrder->stickerDatas.empty())
        if (const QImage* cover = m_CurrentOrder->thumbnails.find(m_CurrentOrder->stickerDatas.front().id))
            m_CoverStickerImage.setTexture(*cover);
    const bool line = !isGif(*m_CurrentOrder);
    m_LineStoreContentGo.setEnabled(line);
    if (line)
        m_LineStoreContentGo.ContentToggle()->setChecked(false);
}

void UIIPStoreStickerConfirmPanel::Present(Presentation p)
{
    m_Presentation = p;
    switch (p) {
    case Presentation::Free:
        m_Pelko.setVisible(false);
        m_PayType.setVisible(false);
        break;
    case Presentation::NoPoints:
        m_Pelko.setVisible(true);
        m_HavePelkoPoint.setVisible(false);
        m_NoPelkoPoint.setVisible(true);
        m_CreditCardToggle.setVisible(true);
        m_CreditCardToggle.setChecked(true);
        m_PayType.setVisible(true);
        break;
    case Presentation::Partial:
        m_Pelko.setVisible(true);
        m_HavePelkoPoint.setVisible(true);
        m_VexInputDisable.setVisible(false);
        m_NoPelkoPoint.setVisible(false);
        m_CreditCardToggle.setVisible(true);
        m_CreditCardToggle.setChecked(true);
        m_PayType.setVisible(true);
        break;
    case Presentation::CoverAll:
        m_Pelko.setVisible(true);
        m_HavePelkoPoint.setVisible(true);
        m_VexInputDisable.setVisible(false);
        m_NoPelkoPoint.setVisible(false);
        m_CreditCardToggle.setChecked(true);
        m_PayType.setVisible(false);
        break;
    case Presentation::NotMember:
        m_Pelko.setVisible(false);
        m_CreditCardToggle.setVisible(false);
        m_CreditCardToggle.setChecked(false);
        m_PayType.setVisible(true);
        break;
    }
}

void UIIPStoreStickerConfirmPanel::UpdateBuyBtnText()
{
    if (useVexPoint <= 0) {
        priceWillPay = priceStickerGroup;
        m_BuyBtn.setText(priceStickerGroup <= 0
                             ? TextConst::IpStore_BtnFree()
                             : TextConst::Format(TextConst::StickersPay(), {QString::number(priceStickerGroup)}));
    } else {
        priceWillPay = std::max(0, priceStickerGroup - useVexPoint);
        m_BuyBtn.setText(TextConst::Format(TextConst::StickersPay(), {QString::number(priceWillPay)}));
    }
    m_TermsText.setText(m_CurrentOrder && isGif(*m_CurrentOrder) ? TextConst::Sticker_ConfirmPageGifTerms()
                                                                 : TextConst::Sticker_ConfirmPageLineTerms());
}

void UIIPStoreStickerConfirmPanel::TogglePayTypeChanged(bool isOn)
{
    if (isOn) {
        m_VexInputDisable.setVisible(false);
        return;
    }
    useVexPoint = 0;
    UpdateBuyBtnText();
    if (allVexPoint > 0) {
        m_UseVexPointInput.setText({});
        m_VexInputDisable.setVisible(true);
    }
}

void UIIPStoreStickerConfirmPanel::OnInputUnSelect(const QString& text)
{
    const shop::PointsEntry e = shop::settlePoints(text, priceStickerGroup, allVexPoint);
    if (e.coversAll)
        Present(*e.coversAll ? Presentation::CoverAll : Presentation::Partial);
    m_UseVexPointInput.setText(e.shown);
    useVexPoint = e.use;
    UpdateBuyBtnText();
}

void UIIPStoreStickerConfirmPanel::OnClickHyperText(const QString& linkId)
{
    if (linkId == QLatin1String("terms")) {
        FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Line_Purchase, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_IpStore_LineTerm);
        app()->OpenTerms();
    } else if (linkId == QLatin1String("vex_info")) {
        LogPurchase(FirebaseConst::Paremeter_ItemID, m_NoPelkoPoint.visible()
                                                         ? FirebaseConst::Value_IpStore_LearnMore
                                                         : FirebaseConst::Value_IpStore_InstructionsForUsingVexCoins);
        app()->OpenPelkoPaymentInfo();
    }
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::CheckStickers()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Line_Purchase, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_IpStore_ViewSticker);
    co_await m_UIIPStoreStickerContent.Refresh({});
    engine::forget(m_UIIPStoreStickerContent.Open(false, {}));
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::BlockBuyButton()
{
    m_BuyBtn.setInteractable(false);
    co_await app()->loop().delay(kBuyBlockSeconds, this);
    m_BuyBtn.setInteractable(true);
}

void UIIPStoreStickerConfirmPanel::OnBuyBtnClick()
{
    // One flow at a time: a slow server may take longer than the button's pause.
    if (m_Buying || !m_CurrentOrder || !m_CurStickerGroup)
        return;
    if (m_UseVexPointInput.focused())
        m_UseVexPointInput.endEdit(false);
    m_Buying = true;
    engine::forget(BlockBuyButton());
    engine::forget([](UIIPStoreStickerConfirmPanel* self) -> QCoro::Task<> {
        try {
            co_await self->Buy();
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (...) {
            AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
            self->app()->EnableLoadingMask(false);
        }
        self->m_Buying = false;
    }(this));
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::Buy()
{
    LogPurchase(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_ConfirmBuy);
    LogPurchase(FirebaseConst::Paremeter_ItemID,
                priceStickerGroup > 0 ? FirebaseConst::Value_IpStore_Pay : FirebaseConst::Value_IpStore_Free);
    app()->EnableLoadingMask(true);
    auto callback = std::make_shared<BaseApiCallback>();
    auto failed = std::make_shared<bool>(false);
    callback->onFail = [failed] { *failed = true; };
    const auto [set, unchanged] = co_await app()->UserData().GetIPStoreSingleGroupsStickers(
        m_CurStickerGroup->sGroupId, m_CurStickerGroup->IsCoupon(), true, callback);
    // No answer is no check: nothing is ordered on a price the server did not confirm.
    if (*failed || !set || !unchanged) {
        app()->EnableLoadingMask(false);
        FailCallback();
        co_return;
    }
    co_await AddIPStoreStickerOrder();
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::AddIPStoreStickerOrder()
{
    const bool card = m_CreditCardToggle.checked();
    if (card)
        LogPurchase(FirebaseConst::Paremeter_ItemID, FirebaseConst::Value_IpStore_CreditCard);
    LogPurchase(FirebaseConst::Paremeter_ItemID, QStringLiteral("$%1").arg(useVexPoint));
    UserDataSO& user = app()->UserData();
    std::vector<AvatarIpData>* ipAvatars = user.IpAvatars(m_CurrentOrder->stickerType);
    if (m_CurrentOrder->AvatarIpDataExist(ipAvatars)) {
        const AvatarIpData* ip = m_CurrentOrder->GetAvatarIpData(ipAvatars);
        if (ip && ip->IsExpire(engine::calendar().secsSinceEpoch())) {
            app()->EnableLoadingMask(false);
            DialogGoHome({}, TextConst::Dialog_StickerIpExpire(), TextConst::Dialog_Default_Confirm());
            co_return;
        }
    }
    app()->EnableLoadingMask(true);
    if (priceStickerGroup <= 0) {
        m_CurrentOrder->transMode = TransMode::IAP;
        m_CurrentOrder->vexPrice = 0;
    } else if (card) {
        m_CurrentOrder->transMode = useVexPoint >= 1 ? TransMode::CreditAndPelko : TransMode::Credit;
        m_CurrentOrder->vexPrice = useVexPoint;
    } else {
        // The server judges an order without the card option.
        m_CurrentOrder->transMode = TransMode::IAP;
        m_CurrentOrder->vexPrice = useVexPoint;
    }
    const auto [kind, text] = co_await user.PostIPStoreStickerGroupOrder(m_CurrentOrder, priceStickerGroup);
    if (kind < 0) {
        app()->EnableLoadingMask(false);
        DialogGoHome(TextConst::Dialog_Error_Title(), text.isEmpty() ? TextConst::Error_SendStickerOrderFailed() : text,
                     {});
        co_return;
    }
    if (kind > 0) {
        co_await RefreshOrderList();
        app()->purchaseIPStoreStickerGroupFinishedEvent.raise(text);
        co_return;
    }
    if (priceStickerGroup > 0 && card) {
        co_await user.UpdateInvoiceData();
        m_NeedRefresh = true;
        co_await HandOverToInvoice();
        co_return;
    }
    const auto [uploaded, orderNo] = co_await user.StickerOrderPaySuccessUploadThumbnail(text);
    co_await RefreshOrderList();
    app()->purchaseIPStoreStickerGroupFinishedEvent.raise(uploaded ? text : QString());
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::RefreshOrderList()
{
    if (isGif(*m_CurrentOrder))
        co_await app()->UserData().UpdateGifStickerOrders(true);
    else
        co_await app()->UserData().UpdateStickerOrders();
}

QCoro::Task<> UIIPStoreStickerConfirmPanel::HandOverToInvoice()
{
    UserDataSO& user = app()->UserData();
    auto invoiceOrder = std::make_shared<LocalTempAvatarOrderData>(QString(), QString(), user.RemoteInvoiceData());
    user.SetCurrentAvatarOrder(invoiceOrder);
    const InvoiceBuyType type =
        priceWillPay < 1 ? InvoiceBuyType::IpStoreStickerBuyZero : InvoiceBuyType::IpStoreStickerBuy;
    co_await app()->OpenPanelAsync<UIInvoiceInfoPanel>(
        {std::any(invoiceOrder), std::any(type), std::any(user.IPStoreOrderNo())});
}

void UIIPStoreStickerConfirmPanel::OnBuyStickerGroupFinish(const QString& orderNo)
{
    app()->EnableLoadingMask(false);
    if (orderNo.isEmpty()) {
        UIDialog::DialogData d = UIDialog::Failure(TextConst::Dialog_Error_Description_Credit());
        app()->OpenDialog(d);
        return;
    }
    const StickerType type = m_CurrentOrder ? m_CurrentOrder->stickerType : StickerType::LINE;
    app()->UserData().SetCurrentStickerOrder(nullptr);
    app()->OpenPanel<UIIPStoreStickerSucceedPanel>(
        {std::any(type), std::any(orderNo), std::any(static_cast<int>(OrderType::IpStoreSticker))});
}

void UIIPStoreStickerConfirmPanel::FailCallback()
{
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_ItemCheckFail();
    d.description = TextConst::IpStore_ItemCheckFailMessage();
    d.buttonCloseEnable = false;
    const StickerType type = m_CurrentOrder->stickerType;
    const IPStoreTabs tab = m_CurrentOrder->tabType;
    QuibixApp* a = app();
    d.onYes = [a, type, tab] { a->JumpToPanel<UIStickerIpStorePanel>(true, {std::any(type), std::any(tab)}); };
    app()->OpenDialog(d);
}

void UIIPStoreStickerConfirmPanel::DialogGoHome(const QString& title, const QString& text, const QString& button)
{
    UIDialog::DialogData d;
    d.title = title;
    d.description = text;
    d.buttonYesText = button;
    d.buttonCloseEnable = false;
    QuibixApp* a = app();
    d.onYes = [a] { a->JumpToPanel<UIMainPanel>(true); };
    app()->OpenDialog(d);
}
