/*
 * Turns the avatar passed to OnOpen into a QR code and remembers its id. The confirm button then
 * starts CheckDeleted, which asks the back end about that id: if the avatar is gone the app jumps
 * to the main panel, otherwise a toast appears and the panel stays open for another try.
 */
#include "screens/avatar/studio/UIDeleteQRCodePanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/records/Avatars.h"
// The codec is instantiated here for the one record of this screen.
#include "app/records/JsonCodec.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

QUIBIX_JSON_RECORD(UIDeleteQRCodePanel::DeleteData);

void UIDeleteQRCodePanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ConfirmBtn.setText(TextConst::AvatarDelete_ConfirmBtn());
    m_DeleteTip.setText(TextConst::AvatarDelete_Tip());
    m_ConfirmBtn.onClick([this] { OnConfirmBtnClick(); });
}

void UIDeleteQRCodePanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    // Replaces the handler from Init, which captures this.
    m_ConfirmBtn.onClick(nullptr);
}

QString UIDeleteQRCodePanel::PanelTitle() const
{
    return TextConst::Title_UIDeleteQRCodePanel();
}

QString UIDeleteQRCodePanel::DeleteCodeText(const QString& avatarId)
{
    // couponId is left null and therefore not written, while action keeps its default: the id a1
    // gives {"action":"delete","id":"a1"}.
    return JsonConvertWrapper::SerializeObject(DeleteData{.id = avatarId, .couponId = {}});
}

void UIDeleteQRCodePanel::OnOpen(const UIParams& uiParams)
{
    if (uiParams.empty()) {
        // Without parameters no code is shown and no page view is logged.
        m_QRCode.clear();
        return;
    }
    try {
        // value_or folds a missing parameter and a null pointer into one case. The exception
        // thrown for it is caught below, so it ends in the log and not in the caller.
        const auto avatar = uiParam<std::shared_ptr<AvatarData>>(uiParams, 0).value_or(nullptr);
        if (!avatar)
            throw std::invalid_argument("UIDeleteQRCodePanel opened without an avatar");
        mAvatarId = avatar->id;
        m_QRCode.setTexture(Utility::GenerateQRCodeTexture(DeleteCodeText(mAvatarId), QRCodeWidth, 0));
        FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                                  FirebaseConst::Value_DeleteQRCodePanel);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        // A code left from an earlier opening would name a different avatar.
        m_QRCode.clear();
    }
}

void UIDeleteQRCodePanel::OnConfirmBtnClick()
{
    engine::forget(CheckDeleted());
}

QCoro::Task<> UIDeleteQRCodePanel::CheckDeleted()
{
    if (co_await app()->UserData().CheckAvatarDeleted(mAvatarId)) {
        app()->JumpToPanel<UIMainPanel>(true);
        FirebaseManager::LogEvent(FirebaseConst::Event_DeleteQRCodePanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_DeleteQRCodePanel_Delete_Succeed);
    } else {
        app()->ShowToast(TextConst::Toast_DeleteAvatarFail(), 3.0);
        FirebaseManager::LogEvent(FirebaseConst::Event_DeleteQRCodePanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_DeleteQRCodePanel_Delete_Fail);
    }
}
