// The home screen's entry to the greeting-card campaign: shown while cards can be made, or
// while the signed-in user still has cards to save, and leading to the card in production;
// with it the campaign's instruction overlay and the two pulsing hints that follow its state.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

#include <QPointer>

#include <algorithm>
#include <iterator>

// Takes `code` by value, so the coroutine keeps its own copy while it is suspended on the request.
QCoro::Task<> UIMainPanel::updatePaidCards(QString code)
{
    const auto cards = co_await API::GetEventsCardsInfo(code);
    std::vector<AICardCardsData> paid;
    if (cards)
        std::ranges::copy_if(*cards, std::back_inserter(paid),
                             [](const AICardCardsData& c) { return c.payStatus == 1; });
    // A stable sort keeps cards with equal `orders` in the order the server sent them: orders 2,
    // 1, 1 become 1, 1, 2, with the two 1s not swapped.
    store::stableSort(paid, [](const AICardCardsData& a, const AICardCardsData& b) { return a.orders < b.orders; });
    // The member is replaced in one step after the reply, so `PaidCards()` gives the previous list
    // while the request runs, never a half-filled one.
    paidCards = std::move(paid);
}

// The campaign state is fetched first because everything after it, the pulsing hints included, is
// decided from that state.
QCoro::Task<> UIMainPanel::UpdateCampaignDuration()
{
    AppDataSO& appData = app()->AppData();
    co_await appData.UpdateCampaignDuration();
    UserDataSO& user = app()->UserData();
    const QString code = appData.AICardCampCode();
    checkFlashingEffect(user.IsLogin());
    // The stored card states are what the card poll compares with to announce a finished card.
    if (user.IsLogin() && appData.AICardCampStatus() <= CampaignStatus::Downloadable && !code.isEmpty()) {
        // Both calls are started without waiting, so the entry's visibility below is not held up
        // by them.
        engine::forget(user.GetEventsAllCardStatus(code));
        engine::forget(user.CheckProductionProgress(code));
    }
    switch (appData.AICardCampStatus()) {
    case CampaignStatus::CreatableAndDownloadable:
        m_AICardBtn.setVisible(true);
        // Until the user has acknowledged it, the overlay comes back with every update.
        if (app()->prefs().GetInt(GameConst::Key_ShowedAICampaignInstruction) == 0)
            ShowInstructionsUI(AICampaign);
        break;
    case CampaignStatus::Downloadable:
        if (user.IsLogin()) {
            // Awaited, unlike the two calls above, because the next line decides from the list it
            // fills.
            co_await updatePaidCards(code);
            m_AICardBtn.setVisible(!paidCards.empty());
        } else {
            // Signed out, there is no account whose cards could be checked, so the entry stays and
            // a click on it leads to the sign-in screen.
            m_AICardBtn.setVisible(true);
        }
        break;
    default:
        // Ended, or a status this app does not know.
        m_AICardBtn.setVisible(false);
        break;
    }
}

QCoro::Task<> UIMainPanel::OnAICardBtnClick()
{
    AppDataSO& appData = app()->AppData();
    // Renews the campaign status and, for a signed-in user in the Downloadable state, `paidCards`
    // as well; the checks below rely on both being fresh.
    co_await UpdateCampaignDuration();
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_MainPanel_AICard);
    // This comes before the check for an ended campaign, so a signed-out user is sent to sign in
    // whatever the campaign's state.
    if (!app()->UserData().IsLogin()) {
        app()->openPanel(UIPanelType::UILoginPanel, false, {});
        co_return;
    }
    const QString code = appData.AICardCampCode();
    const CampaignStatus status = appData.AICardCampStatus();
    // `paidCards` counts only in the Downloadable state: with no paid cards, Downloadable gives
    // the dialog, while CreatableAndDownloadable goes on to the campaign.
    if (status == CampaignStatus::Ended || (status == CampaignStatus::Downloadable && paidCards.empty())) {
        m_AICardBtn.setVisible(false);
        UIDialog::DialogData dialog;
        dialog.title = TextConst::Dialog_AICardEventFinish_Title();
        dialog.description = TextConst::Dialog_AICardEventFinish_Context();
        dialog.buttonYesText = TextConst::Dialog_AICardEventFinish_OK();
        // The callback holds the app rather than `this`, so it does not depend on the panel still
        // existing when the user answers.
        QuibixApp* owner = app();
        dialog.onYes = [owner] {
            FirebaseManager::LogEvent(FirebaseConst::Event_NotificationPanel_Click, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_AICard_PageInvalid);
            owner->JumpToPanel<UIMainPanel>(true);
        };
        app()->OpenDialog(dialog, false);
        co_return;
    }
    if (!code.isEmpty()) {
        const auto cards = co_await API::GetEventsAllCardStatus(code);
        if (cards)
            for (const AICardProgressData& card : *cards) {
                const auto progress = static_cast<ProgressStatus>(card.status);
                // Only a free card that is uploaded or producing leads to the loading screen, and
                // the first match wins. Other cards, or no answer from the server, fall through to
                // the campaign panel.
                if (card.isFree == 1 &&
                    (progress == ProgressStatus::UPLOADED || progress == ProgressStatus::PRODUCING)) {
                    app()->jumpToPanel(UIPanelType::UIAICardLoadingPanel, true, false, {card.productCode});
                    co_return;
                }
            }
    }
    app()->openPanel(UIPanelType::UIAICardCampaignPanel, false, {1, ProgressStatus::UNPRODUCED});
}

void UIMainPanel::checkFlashingEffect(bool isLogin)
{
    m_LoginBanner.setVisible(!isLogin);
    if (!isLogin) {
        StartLoginBtnFlashingEffect();
        return;
    }
    UserDataSO& user = app()->UserData();
    // An entry may hold a null pointer, so it is tested before its status is read.
    const bool selfieInProduction = std::ranges::any_of(user.DTempCreateMetaAvatarData, [](const auto& entry) {
        return entry.second && entry.second->statusMeta == MetaAvatarStatus::Producing;
    });
    // All three conditions must hold. Signed in during a Downloadable campaign, with no scanned
    // avatar and no selfie producing, the button pulses; a scanned avatar alone is enough to stop
    // it.
    if (app()->AppData().AICardCampStatus() != CampaignStatus::CreatableAndDownloadable && !user.HasScannedAvatar() &&
        !selfieInProduction)
        StartAddAvatarFlashingEffect();
    else
        StopAnimation();
}

void UIMainPanel::StartAddAvatarFlashingEffect()
{
    // Clears the other hint so that the two never pulse together. It also hides the highlight, so
    // it has to run before the highlight is shown.
    StopAnimation();
    addAvatarScaleTween = true;
    m_SmallAddAvatarBtnBG.setVisible(true);
    emit pulsesChanged();
}

void UIMainPanel::StartLoginBtnFlashingEffect()
{
    // Also takes away the add-avatar highlight, which belongs to the other hint.
    StopAnimation();
    loginBtnScaleTween = true;
    emit pulsesChanged();
}

void UIMainPanel::StopAnimation()
{
    // The layout puts each control back at its own size once its pulse stops.
    addAvatarScaleTween = false;
    loginBtnScaleTween = false;
    m_SmallAddAvatarBtnBG.setVisible(false);
    emit pulsesChanged();
}

void UIMainPanel::ShowInstructionsUI(int mode)
{
    showInstructionMode = mode;
    m_UIMainInstructions.setVisible(true);
    // Other modes bring up the overlay alone, without the campaign's mask, text or banner.
    if (mode != AICampaign)
        return;
    m_InstructionAICampaignMask.setVisible(true);
    m_InstructionInfo.setText(TextConst::InstructionAICampaign());
    // Every campaign update shows the overlay again: a banner already there stays, where a
    // fresh copy would leave its frame blank while it loads.
    if (!m_InstructionInfoImage.textureSize().isValid())
        engine::forget(loadInstructionImage());
}

QCoro::Task<> UIMainPanel::loadInstructionImage()
{
    // The load runs detached from its caller, so the panel may be destroyed during the wait; the
    // guard is checked before any member is touched again.
    const QPointer<UIMainPanel> alive(this);
    const QImage banner = co_await FileManager::LoadAICampaignImage(QStringLiteral("aicard_banner"));
    if (!alive)
        co_return;
    m_InstructionInfoImage.setTexture(banner);
    m_InstructionInfoImage.setVisible(!banner.isNull());
}

// Hides the overlay for now only: nothing is stored, so the next campaign update can show it
// again.
void UIMainPanel::HideInstructionsUI()
{
    m_UIMainInstructions.setVisible(false);
    m_InstructionAICampaignMask.setVisible(false);
}

void UIMainPanel::OnInstructionKnowBtnClick()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_MainPanel_Instruction);
    HideInstructionsUI();
    // The stored 1 fails the test for 0 in `UpdateCampaignDuration`, which keeps later updates
    // from bringing the overlay back.
    app()->prefs().SetInt(GameConst::Key_ShowedAICampaignInstruction, 1);
}
