// The home screen's entry to the greeting-card campaign: shown while cards can be made, or
// while the signed-in user still has cards to save, and leading to the card in production.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

#include <algorithm>

namespace {

QCoro::Task<bool> hasPaidCards(QString code)
{
    const auto cards = co_await API::GetEventsCardsInfo(code);
    co_return cards&& std::ranges::any_of(*cards, [](const AICardCardsData& c) { return c.payStatus == 1; });
}

} // namespace

QCoro::Task<> UIMainPanel::UpdateCampaignDuration()
{
    AppDataSO& appData = app()->AppData();
    co_await appData.UpdateCampaignDuration();
    UserDataSO& user = app()->UserData();
    const QString code = appData.AICardCampCode();
    // The stored card states are what the card poll compares with to announce a finished card.
    if (user.IsLogin() && appData.AICardCampStatus() <= CampaignStatus::Downloadable && !code.isEmpty()) {
        engine::forget(user.GetEventsAllCardStatus(code));
        engine::forget(user.CheckProductionProgress(code));
    }
    switch (appData.AICardCampStatus()) {
    case CampaignStatus::CreatableAndDownloadable:
        m_AICardBtn.setVisible(true);
        break;
    case CampaignStatus::Downloadable:
        m_AICardBtn.setVisible(!user.IsLogin() || co_await hasPaidCards(code));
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
    co_await appData.UpdateCampaignDuration();
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_MainPanel_AICard);
    if (!app()->UserData().IsLogin()) {
        app()->openPanel(UIPanelType::UILoginPanel, false, {});
        co_return;
    }
    const QString code = appData.AICardCampCode();
    const CampaignStatus status = appData.AICardCampStatus();
    if (status == CampaignStatus::Ended || (status == CampaignStatus::Downloadable && !co_await hasPaidCards(code))) {
        m_AICardBtn.setVisible(false);
        UIDialog::DialogData dialog;
        dialog.title = TextConst::Dialog_AICardEventFinish_Title();
        dialog.description = TextConst::Dialog_AICardEventFinish_Context();
        dialog.buttonYesText = TextConst::Dialog_AICardEventFinish_OK();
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
                if (card.isFree == 1 &&
                    (progress == ProgressStatus::UPLOADED || progress == ProgressStatus::PRODUCING)) {
                    app()->jumpToPanel(UIPanelType::UIAICardLoadingPanel, true, false, {card.productCode});
                    co_return;
                }
            }
    }
    app()->openPanel(UIPanelType::UIAICardCampaignPanel, false, {1, ProgressStatus::UNPRODUCED});
}
