/*
 * Runs the campaign page. Refresh reads the campaign phase and shows the free cards on offer, the
 * user's own cards, or the end dialog. Taps on a tile come back through OnAICardActionClick, which
 * reads the phase again before it starts a retake, a download, a mail to support or an order.
 * aiCardsInfo holds the last card list, and ClickProductCode carries the chosen card from the tap
 * to the camera. The toast and the scroll to a card are noted by Refresh and carried out by
 * OnOpen.
 */
#include "screens/avatar/card/UIAICardCampaignPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/PhotoManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/home/UIMainPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

constexpr double kBottomBarOffset = 88;
/// More produced selfie avatars than this and a free card makes no new one.
constexpr std::size_t kMaxSelfieAvatars = 9;

/// Position 1 of the opening parameters: callers pass a ProgressStatus or its number.
std::optional<int> statusParam(const UIParams& params)
{
    if (const auto status = uiParam<ProgressStatus>(params, 1))
        return int(*status);
    return uiParam<int>(params, 1);
}

// Free cards are judged by the same field, so a free card with payStatus 1 counts as the user's
// own.
bool owned(const AICardCardsData& card)
{
    return card.payStatus == 1;
}

std::vector<AICardCardsData> sortedByOrder(std::vector<AICardCardsData> cards)
{
    // Sorts its own copy, so aiCardsInfo keeps the order it came in. Being stable, the sort leaves
    // cards with equal orders in their former sequence.
    store::stableSort(cards, [](const AICardCardsData& a, const AICardCardsData& b) { return a.orders < b.orders; });
    return cards;
}

/// The selfie of a card: its download address and name, both empty when none matches.
std::pair<QString, QString> selfieOf(const std::vector<AICardSelfieData>& selfies, const AICardCardsData& card)
{
    // The first entry with exactly the card's selfie name wins. An empty pair makes the tile skip
    // its picture load.
    for (const AICardSelfieData& s : selfies)
        if (s.selfie == card.selfie)
            return {s.selfieDownloadUrl, s.selfie};
    return {};
}

} // namespace

UIAICardCampaignPanel::UIAICardCampaignPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    aiCardAgreePanel.setObjectName(QStringLiteral("aiCardAgreePanel"));
    selectGenderPanel.setObjectName(QStringLiteral("selectGenderPanel"));
    reCapturePanel.setObjectName(QStringLiteral("reCapturePanel"));
    // The two gender sheets' controls must be told apart by name.
    reCapturePanel.confirmBtn.setObjectName(QStringLiteral("reCaptureConfirmBtn"));
    reCapturePanel.maleBtn.setObjectName(QStringLiteral("reCaptureMaleBtn"));
    reCapturePanel.femaleBtn.setObjectName(QStringLiteral("reCaptureFemaleBtn"));
    reCapturePanel.BlockBtn.setObjectName(QStringLiteral("reCaptureBlockBtn"));
    reCapturePanel.m_CloseBtn.setObjectName(QStringLiteral("reCaptureCloseBtn"));
    allCardsStatus.freeAICard.setObjectName(QStringLiteral("freeAICard"));
    addCloseButton(&m_CloseBtn);
}

void UIAICardCampaignPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    aiCardAgreePanel.Init(app);
    selectGenderPanel.Init(app);
    reCapturePanel.Init(app);
    m_CloseBtn.setIcon(QStringLiteral("chevron-left"));
    m_CreateFreeBtn.setText(TextConst::AICard_CreateFree());
    m_DescriptionTitle.setText(TextConst::AICard_Description_Title());
    m_DescriptionIntro.setText(TextConst::AICard_Description_Intro());
    m_MaleCardName.setText(TextConst::AICard_FreeCard_Male());
    m_FemaleCardName.setText(TextConst::AICard_FreeCard_Female());
    m_FreeCardTitle.setText(TextConst::AICard_MyCard_Title());
    m_ExclusiveTitle.setText(TextConst::AICard_Exclusive_Title());
    m_ExclusiveIntro.setText(TextConst::AICard_Exclusive_Intro());
    m_FinishTitle.setText(TextConst::AICard_Finish_Title());
    m_FinishIntro.setText(TextConst::AICard_Finish_Intro());
    m_HyperText.setMarkup(TextConst::AvatarLinks_TermsPrivacy());
    m_HyperText.Init([this](const QString& linkId) { OnClickHyperText(linkId); });
    m_CreateFreeBtn.onClick([this] { OnCreateFreeBtnClick(); });
    // Off until Refresh knows the phase and turns on the section that fits it.
    for (UIBase* section : std::initializer_list<UIBase*>{&eventDescripation, &allCardsStatus, &eventFinish})
        section->setEnabled(false);
    // A card chosen by one member is no business of the next.
    m_SignOutListener = app->userLoginStateUpdateEvent.add([this](bool signedIn) {
        if (!signedIn)
            ClickProductCode.clear();
    });
}

QString UIAICardCampaignPanel::PanelTitle() const
{
    return TextConst::Title_UIAICardCampaignPanel();
}

QCoro::Task<> UIAICardCampaignPanel::Refresh(UIParams uiParams)
{
    // The page's own refreshes pass no parameters: showToast then stays as it was and no scrolling
    // is asked for.
    std::optional<QString> scrollTarget;
    if (!uiParams.empty()) {
        // A first parameter of 1 or more sends the page to its top; a missing one counts as 0.
        if (uiParam<int>(uiParams, 0).value_or(0) >= 1)
            emit scrollRequested(0);
        const std::optional<int> status = statusParam(uiParams);
        showToast = status && (*status == int(ProgressStatus::UPLOADED) || *status == int(ProgressStatus::PRODUCING));
        scrollTarget = uiParam<QString>(uiParams, 2);
    }
    m_Banner.setTexture(co_await FileManager::LoadAICampaignImage(QStringLiteral("aicard_banner")));
    // The phase may have changed since the last refresh, and the methods below only turn their own
    // section on, so all of them go off first.
    for (UIBase* section : std::initializer_list<UIBase*>{&eventDescripation, &allCardsStatus, &eventFinish})
        section->setEnabled(false);
    AppDataSO& appData = app()->AppData();
    co_await appData.UpdateCampaignDuration();
    // Removed before it is added, so repeated refreshes leave one listener and a status event
    // starts one refresh, not several.
    app()->aiCardStatusNeedRefreshEvent.remove(m_StatusListener);
    m_StatusListener = app()->aiCardStatusNeedRefreshEvent.add([this] { OnAICardStatusRefresh(); });

    // Kept so that a later tap can tell whether the phase has moved on since the page was drawn.
    nowCampaignStatus = appData.AICardCampStatus();
    const QString code = appData.AICardCampCode();
    switch (nowCampaignStatus) {
    case CampaignStatus::CreatableAndDownloadable:
        co_await refreshCreatable(code, scrollTarget);
        break;
    case CampaignStatus::Downloadable:
        co_await refreshDownloadable(code, scrollTarget);
        break;
    case CampaignStatus::Ended:
        openEndDialog();
        break;
    }
    emit layoutChanged();
    app()->EnableLoadingMask(false);
    co_await app()->loop().nextFrame(this);
}

QCoro::Task<bool> UIAICardCampaignPanel::readCards(QString code)
{
    co_await app()->UserData().CheckProductionProgress(code);
    auto cards = co_await API::GetEventsCardsInfo(code);
    if (!cards) {
        // Without the list there is nothing to show: say so rather than leave a blank page.
        app()->EnableLoadingMask(false);
        ShowDialog(TextConst::Dialog_Error_Title(), TextConst::Error_NetworkNotReachable(),
                   TextConst::Dialog_Default_Confirm(), {});
        // aiCardsInfo keeps the last list that was read, and false stops the caller before it
        // turns a section on.
        co_return false;
    }
    aiCardsInfo = std::move(*cards);
    co_return true;
}

// Shows one of two pages. Without an owned free card it offers the free cards; otherwise it shows
// the user's free card and, unless that one needs a new selfie, the exclusive cards below it.
QCoro::Task<> UIAICardCampaignPanel::refreshCreatable(QString code, std::optional<QString> scrollTarget)
{
    if (!co_await readCards(code))
        co_return;
    const auto freeCard =
        std::ranges::find_if(aiCardsInfo, [](const AICardCardsData& c) { return c.isFree == 1 && owned(c); });
    if (freeCard == aiCardsInfo.end()) {
        // Slot 0 takes the first free male card and slot 1 the first free female one. If the list
        // lacks a gender, its preview is left as it was.
        for (const auto& [slot, wanted] : {std::pair{0, int(AvatarGender::Male)}, {1, int(AvatarGender::Female)}}) {
            const auto card = std::ranges::find_if(
                aiCardsInfo, [wanted](const AICardCardsData& c) { return c.isFree == 1 && c.gender == wanted; });
            if (card != aiCardsInfo.end())
                eventDescripation.freeAICards[std::size_t(slot)].Init(app(), card->productCode);
        }
        // This is the one page with the bottom bar, so only here does the scroll area keep room
        // for it; the others pass 0.
        changeScrollViewSize(true, kBottomBarOffset);
        eventDescripation.setEnabled(true);
        co_return;
    }
    // Copied, because another refresh may replace aiCardsInfo during the waits below and would
    // leave the iterator dangling.
    const AICardCardsData free = *freeCard;
    // A failed selfie request counts as an empty list: the tiles still appear, only without the
    // user's picture.
    const std::vector<AICardSelfieData> selfies =
        (co_await API::GetEventsSelfie(code)).value_or(std::vector<AICardSelfieData>{});
    // Remembered for showCaptureTip, which preselects it for a retake. Any value other than Male
    // counts as Female.
    gender = free.gender == int(AvatarGender::Male) ? AvatarGender::Male : AvatarGender::Female;
    const auto [freeUrl, freeSelfie] = selfieOf(selfies, free);
    // Waited for, so the tile has its pictures and button before the section is turned on.
    co_await allCardsStatus.freeAICard.Init(app(), free.productCode, free.status, actionCallback(), freeUrl,
                                            freeSelfie);
    allCardsStatus.freeAICard.setEnabled(true);
    const auto freeStatus = static_cast<ProgressStatus>(free.status);
    // An unproduced or failed free card has to be retaken first, so the exclusive cards stay
    // hidden until then.
    const bool needsSelfie = freeStatus == ProgressStatus::UNPRODUCED || freeStatus == ProgressStatus::FAIL;
    allCardsStatus.exclusiveCardContent.setVisible(!needsSelfie);
    allCardsStatus.cardsContent.setVisible(!needsSelfie);
    if (!needsSelfie) {
        // A withdrawn card is offered no more, but one already bought still shows.
        std::vector<AICardCardsData> exclusive;
        std::ranges::copy_if(sortedByOrder(aiCardsInfo), std::back_inserter(exclusive),
                             [](const AICardCardsData& c) { return c.isFree == 0 && (owned(c) || c.archive == 0); });
        // A bought card is shown by its production status, an unbought one by its payStatus, which
        // the tile then takes as its status.
        co_await fillTiles(&allCardsStatus, exclusive, selfies,
                           [](const AICardCardsData& card) { return owned(card) ? card.status : card.payStatus; });
    }
    changeScrollViewSize(false, 0);
    allCardsStatus.setEnabled(true);
    // Asked only now, because GetHeight finds the card by the product code that each tile received
    // in Init.
    if (scrollTarget)
        scrollValue = allCardsStatus.GetHeight(*scrollTarget);
}

// In this phase the page holds only cards the user owns, an owned free one among them. A user with
// none gets the end dialog instead.
QCoro::Task<> UIAICardCampaignPanel::refreshDownloadable(QString code, std::optional<QString> scrollTarget)
{
    if (!co_await readCards(code))
        co_return;
    std::vector<AICardCardsData> mine;
    std::ranges::copy_if(aiCardsInfo, std::back_inserter(mine), owned);
    if (mine.empty()) {
        openEndDialog();
        app()->EnableLoadingMask(false);
        co_return;
    }
    const std::vector<AICardSelfieData> selfies =
        (co_await API::GetEventsSelfie(code)).value_or(std::vector<AICardSelfieData>{});
    // A card whose production has not succeeded is passed as EVENTFINISH, so its tile offers
    // contact: PRODUCING becomes EVENTFINISH, while SUCCESS stays and offers the download.
    co_await fillTiles(&eventFinish, sortedByOrder(mine), selfies, [](const AICardCardsData& card) {
        return card.status == int(ProgressStatus::SUCCESS) ? card.status : int(ProgressStatus::EVENTFINISH);
    });
    changeScrollViewSize(false, 0);
    eventFinish.cardsContent.setVisible(true);
    eventFinish.setEnabled(true);
    if (scrollTarget)
        scrollValue = eventFinish.GetHeight(*scrollTarget);
}

// The lists and the function are taken by value, so they live in the coroutine's frame and survive
// its waits whatever the caller does with its own.
QCoro::Task<> UIAICardCampaignPanel::fillTiles(UIAICardSection* section, std::vector<AICardCardsData> cards,
                                               std::vector<AICardSelfieData> selfies,
                                               std::function<int(const AICardCardsData&)> statusOf)
{
    section->ensureTiles(cards.size());
    // Tiles are reached by index through the section's own vector, which still works if another
    // refresh makes it grow during a wait.
    auto& tiles = section->exclusiveCards();
    // Every tile goes off first, so those left from a longer list do not show an old card.
    for (auto& tile : tiles)
        tile->setEnabled(false);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto [url, selfie] = selfieOf(selfies, cards[i]);
        // Filled one after another: a tile is turned on once its own loads have ended, so the
        // tiles appear in list order.
        co_await tiles[i]->Init(app(), cards[i].productCode, statusOf(cards[i]), actionCallback(), url, selfie);
        tiles[i]->setEnabled(true);
    }
}

void UIAICardCampaignPanel::OnOpen(const UIParams&)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Event_AICardCampaign_Open);
    if (showToast)
        app()->ShowToast(TextConst::Toast_AICardProgressing(), 3);
    // Reset once used, so that opening the page again does not scroll to an old card. GetHeight
    // answers 0 for a card it cannot find, and then nothing is scrolled.
    if (scrollValue > 0) {
        emit scrollRequested(scrollValue);
        scrollValue = 0;
    }
}

void UIAICardCampaignPanel::OnClose()
{
    m_NeedRefresh = true;
}

void UIAICardCampaignPanel::setEnabled(bool on)
{
    UIAnimatedPanel::setEnabled(on);
    // A null app() means there is no event to leave.
    if (on || !app())
        return;
    m_NeedRefresh = true;
    // A page that is off no longer refreshes on status events; its next Refresh subscribes again.
    app()->aiCardStatusNeedRefreshEvent.remove(m_StatusListener);
}

void UIAICardCampaignPanel::OnAICardStatusRefresh()
{
    engine::forget(Refresh({}));
}

UIAICardContentAction::Callback UIAICardCampaignPanel::actionCallback()
{
    // The callback is a plain function returning nothing, so it starts the coroutine without
    // waiting for it.
    return [this](const QString& productCode, int status) { engine::forget(OnAICardActionClick(productCode, status)); };
}

void UIAICardCampaignPanel::logClick(const QString& event, const QString& parameter, const QString& value)
{
    FirebaseManager::LogEvent(event, parameter, value);
}

// ---- the free card and retakes ------------------------------------------------------------------

void UIAICardCampaignPanel::OnCreateFreeBtnClick()
{
    logClick(FirebaseConst::Event_AICardCampaign_Click, FirebaseConst::Paremeter_Content,
             FirebaseConst::Value_AICard_MakeFreeCardsNow);
    // A new free card starts from no card: a code left from an earlier retake or order would
    // send this selfie to that card.
    ClickProductCode.clear();
    UserDataSO& user = app()->UserData();
    const auto avatars = user.ScannedMetaAvatars();
    const auto produced = std::ranges::count_if(avatars, [](const auto& a) { return int(a->status) > 0; });
    // Nine produced avatars still allow a new one, ten do not. A false value also takes the
    // own-photo toggle off the consent sheet.
    const bool createNewAvatar = std::size_t(produced) <= kMaxSelfieAvatars && !user.IsMetaAvatarNotReady(false);
    // The action is wrapped explicitly to match the std::function<void()> that the consent sheet
    // asks for at position 1.
    engine::forget(
        aiCardAgreePanel.Open(false, {createNewAvatar, std::function<void()>([this] { showAvatarGender(); })}));
}

void UIAICardCampaignPanel::showAvatarGender()
{
    // Starts with no gender chosen, unlike a retake, which begins with the gender of the free
    // card.
    UISelectGender::GenderAction action = [this](AvatarGender g) { openCapturePhoto(g); };
    engine::forget(selectGenderPanel.Open(false, {action, AvatarGender::None}));
}

void UIAICardCampaignPanel::showCaptureTip()
{
    UISelectGender::GenderAction action = [this](AvatarGender g) { openCapturePhoto(g); };
    engine::forget(reCapturePanel.Open(false, {action}));
    // Preselects the gender noted by the last refresh that found an owned free card; anything but
    // Male becomes Female.
    reCapturePanel.Default(gender == AvatarGender::Male ? AvatarGender::Male : AvatarGender::Female);
}

void UIAICardCampaignPanel::openCapturePhoto(AvatarGender chosen)
{
    // Both gender sheets end here, so the retake sheet being open is what tells a retake from a
    // first photo.
    if (reCapturePanel.Enabled())
        logClick(FirebaseConst::Event_AICardCampaign_Fail_Click, FirebaseConst::Paremeter_Content,
                 FirebaseConst::Value_AICard_ReminderTakePhotoAgain);
    else
        logClick(FirebaseConst::Event_AICardCampaign_Click, QStringLiteral("item_id"),
                 chosen == AvatarGender::Male ? QStringLiteral("男") : QStringLiteral("女"));
    // An empty code means a new free card: the one of the chosen gender is taken, or
    // DefaultFreeProduct if the list has none. A code set by a tap on a tile is kept, so a retake
    // goes to that same card.
    if (ClickProductCode.isEmpty() && !aiCardsInfo.empty()) {
        const auto free = std::ranges::find_if(
            aiCardsInfo, [chosen](const AICardCardsData& c) { return c.isFree == 1 && c.gender == int(chosen); });
        ClickProductCode = free != aiCardsInfo.end() ? free->productCode : DefaultFreeProduct;
    }
    const auto card = std::ranges::find_if(
        aiCardsInfo, [this](const AICardCardsData& c) { return c.productCode == ClickProductCode; });
    // A code that is not in the list counts as a free card.
    const CreateMetaFrom origin =
        card == aiCardsInfo.end() || card->isFree == 1 ? CreateMetaFrom::AiCardFree : CreateMetaFrom::AiCard;
    // The camera page is handed nothing but this record, so the card, the gender and the origin
    // must be in it before the panel opens.
    auto record = std::make_shared<TempCreateMetaAvatarData>(ClickProductCode, chosen);
    record->SetCreateMetaFrom(origin);
    app()->OpenPanel<UICameraPanel>({record});
}

// ---- the tiles' actions -------------------------------------------------------------------------

QCoro::Task<> UIAICardCampaignPanel::OnAICardActionClick(QString productCode, int status)
{
    // The page may have been open for a while, so the phase is brought up to date before the tap
    // is acted on. The status passed in is still the one the tile was filled with.
    AppDataSO& appData = app()->AppData();
    co_await appData.UpdateCampaignDuration();
    if (appData.AICardCampStatus() == CampaignStatus::Downloadable) {
        // Checked against the list from the last refresh: a user who owns no card has nothing to
        // download in this phase.
        if (std::ranges::none_of(aiCardsInfo, owned)) {
            openEndDialog();
            co_return;
        }
        // A page drawn in another phase shows buttons that no longer fit, so the tap is dropped
        // and both actions given to the dialog refresh the page.
        if (appData.AICardCampStatus() != nowCampaignStatus) {
            auto again = [this] { engine::forget(Refresh({})); };
            ShowDialog(TextConst::Dialog_AICardEventStatusChange_Title(),
                       TextConst::Dialog_AICardEventStatusChange_Descrition(),
                       TextConst::Dialog_AICardEventStatusChange_OK(), again, again);
            co_return;
        }
    } else if (appData.AICardCampStatus() == CampaignStatus::Ended) {
        openEndDialog();
        co_return;
    }
    // Set after the phase checks, so a tap turned away there leaves the earlier code alone.
    // openCapturePhoto uses it to aim a retake at this card.
    ClickProductCode = productCode;
    switch (static_cast<ProgressStatus>(status)) {
    case ProgressStatus::UNPRODUCED:
    case ProgressStatus::FAIL:
        logClick(FirebaseConst::Event_AICardCampaign_Fail_Click, FirebaseConst::Paremeter_Content,
                 FirebaseConst::Value_AICard_FailedRetakePhoto);
        showCaptureTip();
        break;
    case ProgressStatus::SUCCESS:
        // The code is captured by value, because the answer may come after this coroutine has
        // ended and its frame is gone.
        app()->phone().photoManager().CheckAppPhotoPermission([this, productCode](bool granted) {
            if (!granted)
                return;
            logClick(FirebaseConst::Event_AICardCampaign_Page_Click, QStringLiteral("item_id"), productCode);
            engine::forget(DownloadCardFromProductCode(productCode));
        });
        break;
    case ProgressStatus::EVENTFINISH:
        logClick(FirebaseConst::Event_AICardCampaign_Page_Click, FirebaseConst::Paremeter_Content,
                 FirebaseConst::Value_AICard_ContactCustomerService);
        ExternalToolWrapper::SendAICardConnectEmail(productCode);
        break;
    // An in-production status would land here too and place an order; the tile prevents that by
    // giving its progress button no click handler.
    default:
        logClick(FirebaseConst::Event_AICardCampaign_Page_Click, FirebaseConst::Paremeter_Content,
                 QStringLiteral("銅板解鎖"));
        co_await ConfirmBuy(productCode);
        break;
    }
}

QCoro::Task<> UIAICardCampaignPanel::ConfirmBuy(QString productCode)
{
    // Goes up before the order is sent and comes down again once AddCampaignOrder has its answer.
    app()->EnableLoadingMask(true);
    co_await AddCampaignOrder(productCode);
}

QCoro::Task<> UIAICardCampaignPanel::AddCampaignOrder(QString productCode)
{
    // The second value has two meanings: the order number if the order was placed, the error text
    // if not.
    const auto [placed, answer] =
        co_await app()->UserData().AddCampaignOrder(app()->AppData().AICardCampCode(), productCode);
    if (placed) {
        OnBuyStickerGroupFinish(answer);
        co_return;
    }
    app()->EnableLoadingMask(false);
    UIDialog::DialogData dialog = UIDialog::Failure(answer);
    dialog.buttonYesText = TextConst::DialogBtn_ResendOrder();
    // Resending enters AddCampaignOrder directly, not through ConfirmBuy, so it has to put the
    // mask up itself.
    dialog.onYes = [this, productCode] {
        app()->EnableLoadingMask(true);
        engine::forget(AddCampaignOrder(productCode));
    };
    dialog.buttonNoText = TextConst::DialogBtn_CancelOrder();
    dialog.onNo = [] {}; // the dialog shows a button only with an action: cancelling just closes it
    app()->OpenDialog(dialog, false);
}

void UIAICardCampaignPanel::OnBuyStickerGroupFinish(const QString& orderNo)
{
    app()->EnableLoadingMask(false);
    m_NeedRefresh = true;
    // A placed order that comes back without a number is treated as a failed payment: the dialog
    // says so and no refresh is started from it.
    if (orderNo.isEmpty()) {
        ShowDialog(TextConst::Dialog_AICard_StatusPanel_Fail_Title(), {}, TextConst::Dialog_AICard_StatusPanel_OK(),
                   [this] {
                       logClick(QStringLiteral("賀卡支付_click"), FirebaseConst::Paremeter_Content,
                                QStringLiteral("付費失敗"));
                   });
        return;
    }
    // Given to the dialog for both its button and its closing, so the new purchase shows either
    // way. Refresh takes the mask down again.
    auto again = [this] {
        app()->EnableLoadingMask(true);
        engine::forget(Refresh({}));
    };
    ShowDialog(
        TextConst::Dialog_AICard_StatusPanel_Success_Title(), {}, TextConst::Dialog_AICard_StatusPanel_OK(),
        [this, again] {
            logClick(QStringLiteral("賀卡支付_click"), FirebaseConst::Paremeter_Content, QStringLiteral("付費完成"));
            again();
        },
        again);
}

QString UIAICardCampaignPanel::decodedDownloadUrl(const QString& productDownloadUrl)
{
    // Matches an escape cut short at the end of the address, a lone % or a % with one hex digit.
    // "a%20b%2" loses its "%2" and decodes to "a b", while the complete escape in "a%20" is kept
    // and decoded.
    static const QRegularExpression cutEscape(QStringLiteral("%[0-9A-Fa-f]?$"));
    QString url = productDownloadUrl;
    url.remove(cutEscape);
    return QUrl::fromPercentEncoding(url.toUtf8());
}

QCoro::Task<> UIAICardCampaignPanel::DownloadCardFromProductCode(QString productCode)
{
    if (!NetworkUtility::CheckNetwork(true))
        co_return;
    app()->EnableLoadingMask(true);
    UserDataSO& user = app()->UserData();
    std::pair<bool, AICardDownloadData> answer;
    try {
        answer = co_await user.GetEventsCardsDownloadUrl(app()->AppData().AICardCampCode(), productCode);
    } catch (...) {
        // An answer that cannot be read must not leave the whole app behind the mask.
        app()->EnableLoadingMask(false);
        throw;
    }
    app()->EnableLoadingMask(false);
    // When nothing was found, data serves only for its errorMessage; otherwise it holds the
    // address and goes on to LoadCardImage.
    const auto& [found, data] = answer;
    if (!found) {
        UIDialog::DialogData dialog = UIDialog::Failure(data.errorMessage);
        dialog.buttonYesText = TextConst::Dialog_Default_Retry();
        dialog.onYes = [this, productCode] { engine::forget(DownloadCardFromProductCode(productCode)); };
        app()->OpenDialog(dialog, false);
        co_return;
    }
    app()->EnableLoadingText(true, TextConst::AICard_LoadingMsgMain(), QString());
    // Keeps a failure of the steps below until after the try, so that an error dialog can follow
    // and the loading text is taken down on both paths.
    std::exception_ptr failed;
    try {
        const QString zipPath = FileManager::GetCardZipPath(user.MemberId(), productCode);
        // The zip is written into this folder, so the folder has to exist first; mkpath also
        // succeeds if it is already there.
        QDir().mkpath(QFileInfo(zipPath).path());
        co_await FileManager::DownloadFile(decodedDownloadUrl(data.productDownloadUrl), zipPath, QString());
        co_await app()->LoadCardImage(user.MemberId(), data);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        AppLogger::LogException(LogLevel::ERROR, failed);
        UIDialog::DialogData dialog;
        dialog.title = TextConst::Dialog_AICardDownload_Fail_Title();
        dialog.buttonYesText = TextConst::AICard_StatusPanel_ConnectUs();
        // Captures only the code, so the button does not depend on the panel still being there.
        dialog.onYes = [productCode] { ExternalToolWrapper::SendAICardConnectEmail(productCode); };
        app()->OpenDialog(dialog, false);
    }
    app()->EnableLoadingText(false, QString(), QString());
}

// ---- dialogs, links, layout ---------------------------------------------------------------------

void UIAICardCampaignPanel::openEndDialog()
{
    // The app pointer is captured in place of the panel, so the way home works even if the panel
    // is gone when the button is pressed.
    QuibixApp* owner = app();
    ShowDialog(TextConst::Dialog_AICardEventFinish_Title(), TextConst::Dialog_AICardEventFinish_Context(),
               TextConst::Dialog_AICardEventFinish_OK(), [owner] {
                   FirebaseManager::LogEvent(QStringLiteral("通知中心_click"), FirebaseConst::Paremeter_Content,
                                             FirebaseConst::Value_AICard_PageInvalid);
                   owner->JumpToPanel<UIMainPanel>(true);
               });
}

void UIAICardCampaignPanel::ShowDialog(const QString& title, const QString& description, const QString& yesText,
                                       std::function<void()> onYes, std::function<void()> onClose)
{
    UIDialog::DialogData dialog;
    dialog.title = title;
    dialog.description = description;
    dialog.buttonYesText = yesText;
    dialog.onYes = std::move(onYes);
    dialog.onExist = std::move(onClose);
    app()->OpenDialog(dialog, false);
}

void UIAICardCampaignPanel::OnClickHyperText(const QString& linkId)
{
    // Ids other than these two are ignored.
    if (linkId == QLatin1String("terms"))
        app()->OpenTerms();
    else if (linkId == QLatin1String("privacy"))
        app()->OpenPrivacy();
}

// Changes the bottom bar and the scroll area's lower edge together and signals once, so the layout
// does not see one without the other.
void UIAICardCampaignPanel::changeScrollViewSize(bool active, double bottom)
{
    m_BottomBtn.setVisible(active);
    m_BottomBackGround.setVisible(active);
    m_ScrollBottom = bottom;
    emit layoutChanged();
}
