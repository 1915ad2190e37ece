/*
 * Carries the shared logic of the sticker wizard: the step list per order type, the leave
 * question, thumbnail rendering and the order-received page. The list from wizardSteps drives
 * WizardPlace, which turns a step's position in it into the numbers that QML reads. The other
 * functions work on the app's stores or on the order they are handed. captureThumbnails is a
 * coroutine that fills the order's thumbnail map while the app keeps running, so the order is
 * shared with it rather than borrowed.
 */
#include "screens/sticker/wizard/WizardSteps.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

#include <algorithm>

// The order of the entries matters, because WizardPlace derives the step number from the index.
std::vector<UIPanelType> wizardSteps(StickerType type)
{
    if (type == StickerType::GIF)
        return {UIPanelType::UIStickerAvatarPanel, UIPanelType::UIStickerSelectPanel,
                UIPanelType::UIStickerConfirmPanel};
    return {UIPanelType::UIStickerAvatarPanel, UIPanelType::UIStickerSelectPanel, UIPanelType::UIStickerCoverPanel,
            UIPanelType::UIStickerNamePanel, UIPanelType::UIStickerConfirmPanel};
}

WizardPlace::WizardPlace(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

// With a LINE order the confirm step is at index 4 and shows as 5 of 5; with a GIF order it is at
// index 2 and shows as 3 of 3. A step outside the list, such as the cover step of a GIF order,
// gives 0 of 0, the same as having no order.
void WizardPlace::show(UIPanelType step, const LocalTempStickerOrderData* order)
{
    const std::vector<UIPanelType> steps = order ? wizardSteps(order->stickerType) : std::vector<UIPanelType>{};
    const auto at = std::ranges::find(steps, step);
    m_Count = at == steps.end() ? 0 : int(steps.size());
    m_Step = at == steps.end() ? 0 : int(at - steps.begin()) + 1;
    emit changed();
}

// The result refers to the app's own store and is no copy.
const std::vector<StickerData>& stickerCatalogue(QuibixApp* app, StickerType type)
{
    const AppDataSO& data = app->AppData();
    return type == StickerType::GIF ? data.gifStickers : data.stickers;
}

void askToLeaveWizard(QuibixApp* app, std::function<void()> beforeLeaving)
{
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_StickerOrderExit_Title();
    dialog.description = TextConst::Dialog_StickerOrderExit_Description();
    dialog.buttonYesText = TextConst::Dialog_StickerOrderExit_Yes();
    dialog.buttonNoText = TextConst::Dialog_StickerOrderExit_No();
    // Leaving hangs on the No button; Yes gets no handler here. beforeLeaving runs first, while
    // the current order is still set, and may be empty, hence the test before the call.
    dialog.onNo = [app, beforeLeaving = std::move(beforeLeaving)] {
        if (beforeLeaving)
            beforeLeaving();
        app->UserData().SetCurrentStickerOrder(nullptr);
        app->JumpToPanel<UIMainPanel>(true);
    };
    app->OpenDialog(dialog);
}

// The order and the ids are taken by value so that the coroutine's frame owns them across each
// suspension. Captures run one after another.
QCoro::Task<> captureThumbnails(QuibixApp* app, std::shared_ptr<LocalTempStickerOrderData> order,
                                QStringList stickerIds)
{
    const std::vector<StickerData>& catalogue = stickerCatalogue(app, order->stickerType);
    for (const QString& id : stickerIds) {
        const QString* comb = order->stickerRecords.find(id);
        const auto sticker = std::ranges::find(catalogue, id, &StickerData::id);
        if (!comb || sticker == catalogue.end())
            continue;
        try {
            // A capture that throws does so before the map is touched, so a thumbnail already held
            // under that id stays.
            order->thumbnails.insert_or_assign(
                id, co_await app->CaptureStickerThumbnail(*sticker, *comb, order->stickerType));
        } catch (const engine::TaskCancelled&) {
            // Cancellation has to end the whole loop; the handler below would log it as a failed
            // sticker and go on to the next id.
            throw;
        } catch (...) {
            AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        }
    }
}

void showOrderReceived(StickerType type, LabelState& message, ButtonState& button)
{
    const bool gif = type == StickerType::GIF;
    message.setText(gif ? TextConst::Sticker_ConfirmGifSucceed() : TextConst::Sticker_ConfirmLineSucceed());
    button.setText(gif ? TextConst::Sticker_ConfirmGifSucceed_Btn() : TextConst::Sticker_ConfirmLineSucceed_Btn());
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              gif ? FirebaseConst::Value_StickerSucceedGifPanel
                                  : FirebaseConst::Value_StickerSucceedPanel);
}

LoadingMaskScope::LoadingMaskScope(QuibixApp* app) : m_App(app)
{
    m_App->EnableLoadingMask(true);
}

LoadingMaskScope::~LoadingMaskScope()
{
    m_App->EnableLoadingMask(false);
}
