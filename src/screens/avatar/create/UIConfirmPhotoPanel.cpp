/*
 * Shows the two versions of a selfie, lets the user switch between them and uploads the one on
 * view. Opening takes both records apart into two images and the origin of the request; setBeauty
 * then picks the image, and shownPhoto gives that same choice to the screen and to the upload. The
 * origin separates a plain avatar from an AI card and decides the button text, the logged events,
 * the upload call and the page that follows. After a failed upload the user stays here and can try
 * again.
 */
#include "screens/avatar/create/UIConfirmPhotoPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIPanelType.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/home/UIMainPanel.h"

namespace {
// The AI-card campaign's progress states, as its page takes them.
constexpr int kProgressUnproduced = 1;
constexpr int kProgressProducing = 3;

void logClick(const QString& parameter, const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("自拍照確認_click"), parameter, value);
}
} // namespace

void UIConfirmPhotoPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    reCaptureButton.setText(TextConst::AvatarPreview_Recapture());
    closeButton.setIcon(QStringLiteral("x-lg"));
    m_InstructionInfo.setText(TextConst::AvatarPreview_BeautyInstruction());
    m_InstructionKnowBtn.setText(TextConst::AvatarPreview_InstructionKnow());
    confirmButton.onClick([this] { engine::forget(ConfirmPhoto()); });
    reCaptureButton.onClick([this] { ReCapturePhoto(); });
    closeButton.onClick([this] { CloseConfirmView(); });
    m_BeautyBtn.onClick([this] { OnBeautyBtnClick(); });
    m_InstructionKnowBtn.onClick([this] { OnInstructionKnowBtnClick(); });
}

// The flag has to change first, because shownPhoto chooses the image by it.
void UIConfirmPhotoPanel::setBeauty(bool on)
{
    isBeautyOn = on;
    m_BeautyBtn.setIcon(on ? QStringLiteral("stars") : QStringLiteral("star"));
    m_BeautyBtn.setText(on ? TextConst::AvatarPreview_Beauty_Open() : TextConst::AvatarPreview_Beauty_Close());
    m_BeautyBtn.setSelected(on);
    photoImage.setTexture(shownPhoto());
    emit beautyChanged();
}

void UIConfirmPhotoPanel::OnOpen(const UIParams& uiParams)
{
    // The stored value defaults to 0, so the instruction appears on each opening until its button
    // has stored 1.
    m_UIMainInstructions.setVisible(app()->prefs().GetInt(ShowedBeautyInstruction, 0) == 0);
    // Without parameters (a return to this screen) the photos of the last opening stay.
    if (!uiParams.empty()) {
        try {
            mTempCreateMetaAvatarData =
                uiParam<std::shared_ptr<TempCreateMetaAvatarData>>(uiParams, 0).value_or(nullptr);
            mBeautyTempCreateMetaAvatarData =
                uiParam<std::shared_ptr<TempCreateMetaAvatarData>>(uiParams, 1).value_or(nullptr);
            // Throwing here skips the assignments below, so the images and the origin keep their
            // earlier values. The record itself is null by then, which makes ConfirmPhoto return
            // at once.
            if (!mTempCreateMetaAvatarData)
                throw std::invalid_argument("no creation record");
            photoTexture = mTempCreateMetaAvatarData->photo;
            createMetaFrom = mTempCreateMetaAvatarData->createMetaFrom;
            // Without a smoothed record the unfiltered photo stands in for it, and both settings
            // of the beauty button show the same image.
            beautyPhotoTexture =
                mBeautyTempCreateMetaAvatarData ? mBeautyTempCreateMetaAvatarData->photo : photoTexture;
        } catch (const std::exception& e) {
            AppLogger::LogError(QStringLiteral("UIConfirmPhotoPanel OnOpen Error : ") + QString::fromUtf8(e.what()));
        }
    }
    // The text depends on isAiCard, so it is set after the origin has been read from the
    // parameters.
    confirmButton.setText(isAiCard() ? TextConst::AvatarPreview_CapturePhoto_AICard()
                                     : TextConst::AvatarPreview_CapturePhoto_ConfirmBtn());
    // Each opening starts with the filter on, a return to this screen included.
    setBeauty(true);
}

void UIConfirmPhotoPanel::OnClose()
{
    photoImage.clear();
}

void UIConfirmPhotoPanel::OnBeautyBtnClick()
{
    // The event names the change about to happen: with the filter on, a click logs the closing.
    logClick(QStringLiteral("item_id"),
             isBeautyOn ? FirebaseConst::Value_MetaCreating_BeautyClose : FirebaseConst::Value_MetaCreating_BeautyOpen);
    setBeauty(!isBeautyOn);
}

void UIConfirmPhotoPanel::OnInstructionKnowBtnClick()
{
    logClick(QStringLiteral("content"), FirebaseConst::Value_MetaCreating_BeautyKnow);
    m_UIMainInstructions.setVisible(false);
    app()->prefs().SetInt(ShowedBeautyInstruction, 1);
}

QCoro::Task<> UIConfirmPhotoPanel::ConfirmPhoto()
{
    if (!mTempCreateMetaAvatarData)
        co_return;
    // Input stays blocked until the upload has answered, so a second tap cannot start another one.
    setInteractable(false);
    app()->EnableLoadingMask(true);
    // Both photos stay with the screen, so that after a failure either can still be sent.
    mTempCreateMetaAvatarData->photo = shownPhoto();
    UserDataSO& user = app()->UserData();
    if (isAiCard()) {
        logClick(QStringLiteral("content"), FirebaseConst::Value_AICard_ConfirmGreetingCard);
        // The first record is the one sent in both branches; the photo on view was written into it
        // just above, whichever version that is.
        const bool ok = co_await user.UploadAiCardAndMetaPicture(mTempCreateMetaAvatarData);
        app()->EnableLoadingMask(false);
        // A free card goes to its loading page with the product code, another card to the campaign
        // page in the producing state. If the upload failed, neither jump happens.
        if (ok && createMetaFrom == CreateMetaFrom::AiCardFree)
            app()->jumpToPanel(UIPanelType::UIAICardLoadingPanel, true, false,
                               {mTempCreateMetaAvatarData->productCode});
        else if (ok)
            app()->jumpToPanel(UIPanelType::UIAICardCampaignPanel, true, false, {0, kProgressProducing});
    } else {
        logClick(QStringLiteral("content"), FirebaseConst::Value_MetaAddCheck_TakePictureSend);
        // The id handed to the main panel is read from the record only after this upload has
        // succeeded.
        const bool ok = co_await user.UploadMetaAvatarPicture(mTempCreateMetaAvatarData);
        app()->EnableLoadingMask(false);
        if (ok)
            app()->JumpToPanel<UIMainPanel>(true, {mTempCreateMetaAvatarData->avatarId});
    }
    // Reached after success and failure alike, so a failed upload leaves the buttons usable.
    setInteractable(true);
}

void UIConfirmPhotoPanel::ReCapturePhoto()
{
    logClick(QStringLiteral("content"),
             isAiCard() ? FirebaseConst::Value_AICard_RetakePhoto : FirebaseConst::Value_MetaAddCheck_ReTakePicture);
    // The same record goes back to the camera, so its origin and product code survive the retake;
    // the next shot replaces only its photo.
    app()->JumpToPanel<UICameraPanel>(true, {mTempCreateMetaAvatarData});
}

void UIConfirmPhotoPanel::CloseConfirmView()
{
    if (!isAiCard()) {
        app()->JumpToPanel<UIAvatarPreviewPanel>(true);
        return;
    }
    logClick(QStringLiteral("content"), FirebaseConst::Value_AICard_CameraCancel);
    // Giving up an AI card returns to its campaign in the unproduced state, since nothing was
    // uploaded.
    app()->jumpToPanel(UIPanelType::UIAICardCampaignPanel, true, false, {0, kProgressUnproduced});
}
