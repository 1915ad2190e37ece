/*
 * Shows one saved photo or video on the app's preview layer, with a menu to delete, save or share
 * it. The path and the video flag arrive as open parameters 0 and 1, and the panel passes the same
 * pair on when it opens the menu. A successful deletion comes back through the delegate given to
 * the menu in Init; the panel then raises the gallery event and closes itself.
 */
#include "screens/shoot/gallery/UIGalleryPreviewPanel.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/Task.h"

#include <QFile>
#include <QFileInfo>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_GalleryPreviewPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIGalleryExtraAction::Init(QuibixApp* app, std::function<void()> onDeleteMediaSucceed)
{
    // Added before the base Init, so the list already holds this button when that runs.
    m_CloseBtns.push_back(&m_CloseBtn);
    UIAnimatedComponent::Init(app);
    OnDeleteMediaSucceedDelegate = std::move(onDeleteMediaSucceed);
    m_DeleteBtn.setText(TextConst::DeleteImage());
    m_DeleteBtn.setIcon(QStringLiteral("trash3"));
    m_DeleteBtn.setStyle(2);
    m_SaveBtn.setText(TextConst::Gallery_Save());
    m_SaveBtn.setIcon(QStringLiteral("download"));
    m_ShareBtn.setText(TextConst::Gallery_Share());
    m_ShareBtn.setIcon(QStringLiteral("share"));
    m_DeleteBtn.onClick([this] { OnDeleteBtnClick(); });
    m_SaveBtn.onClick([this] { OnSaveBtnClick(); });
    m_ShareBtn.onClick([this] { OnShareBtnClick(); });
}

void UIGalleryExtraAction::OnOpen(const UIParams& uiParams)
{
    // A parameter that is not passed leaves the value of the previous opening in place, so callers
    // should give both.
    if (const auto path = uiParam<QString>(uiParams, 0))
        m_FilePath = *path;
    if (const auto video = uiParam<bool>(uiParams, 1))
        m_IsVideo = *video;
    m_Title.setText(m_IsVideo ? TextConst::Gallery_Video() : TextConst::Gallery_Photo());
}

void UIGalleryExtraAction::log(const QString& video, const QString& photo) const
{
    logClick(m_IsVideo ? video : photo);
}

void UIGalleryExtraAction::OnDeleteBtnClick()
{
    UIDialog::DialogData data;
    data.title = TextConst::DeleteImage();
    data.description = TextConst::DeleteImageCheck();
    data.buttonYesText = TextConst::Dialog_Default_Confirm();
    data.buttonYesMode = UIDialog::DialogBtnMode::Danger; // the answer that deletes
    // Nothing is deleted until the dialog is confirmed. The log call below counts the request, and
    // DeleteMedia logs the confirmation separately.
    data.onYes = [this] { DeleteMedia(); };
    data.buttonNoText = TextConst::Dialog_Default_Cancel();
    data.onNo = [] {};
    app()->OpenDialog(data);
    log(FirebaseConst::Value_GalleryPreviewPanel_DeleteVideo, FirebaseConst::Value_GalleryPreviewPanel_DeletePhoto);
}

void UIGalleryExtraAction::DeleteMedia()
{
    if (FileManager::DeleteMedia(m_FilePath, m_IsVideo)) {
        // The menu closes before the delegate runs, because the delegate closes the whole preview
        // panel. When deletion fails the delegate is not called, so the preview stays open.
        Close();
        app()->ShowToast(TextConst::Toast_DeleteMediaSuccess(), 3.0);
        if (OnDeleteMediaSucceedDelegate)
            OnDeleteMediaSucceedDelegate();
    } else {
        Close();
    }
    log(FirebaseConst::Value_GalleryPreviewPanel_DeleteVideo_Confirm,
        FirebaseConst::Value_GalleryPreviewPanel_DeletePhoto_Confirm);
}

void UIGalleryExtraAction::OnSaveBtnClick()
{
    // Both callbacks use this menu, so it has to exist until the save reports back.
    const auto saved = [this] {
        app()->ShowToast(TextConst::DownloadSuccess(), 3.0);
        Close();
    };
    const auto notSaved = [this] { Close(); };
    // A video is handed over by its path, while a photo is loaded first and passed as an image
    // together with its file name minus the last suffix.
    if (m_IsVideo)
        ExternalToolWrapper::SaveVideoToGallery(m_FilePath, saved, notSaved);
    else
        ExternalToolWrapper::SaveImageToGallery(FileManager::LoadScreenShot(m_FilePath),
                                                QFileInfo(m_FilePath).completeBaseName(), saved, notSaved);
    log(FirebaseConst::Value_GalleryPreviewPanel_SaveVideo, FirebaseConst::Value_GalleryPreviewPanel_SavePhoto);
}

void UIGalleryExtraAction::OnShareBtnClick()
{
    QString path = m_FilePath;
    // Cleared on each share, so the callbacks of a video share cannot remove a file left over from
    // an earlier photo. An empty path means there is nothing to remove.
    m_TempPath.clear();
    if (!m_IsVideo) {
        try {
            // A photo is written out as a separate file for sharing. If loading or writing throws,
            // the menu closes with a toast and neither the share nor its log entry happens.
            m_TempPath = FileManager::SaveScreenShot(FileManager::LoadScreenShot(m_FilePath), false);
            path = m_TempPath;
        } catch (...) {
            AppLogger::LogException(LogLevel::ERROR, std::current_exception());
            app()->ShowToast(TextConst::Toast_ShareMediaFail(), 3.0);
            Close();
            return;
        }
    }
    ExternalToolWrapper::ShareFile(
        path,
        [this] {
            // The exported copy is removed when the share has reported its result, not right after
            // the call, since the receiver may still be reading it. The failure callback does the
            // same.
            if (!m_TempPath.isEmpty())
                QFile::remove(m_TempPath);
            app()->ShowToast(TextConst::Toast_ShareMediaSuccess(), 3.0);
            Close();
        },
        [this] {
            if (!m_TempPath.isEmpty())
                QFile::remove(m_TempPath);
            app()->ShowToast(TextConst::Toast_ShareMediaFail(), 3.0);
            Close();
        });
    // Logged once the share has been started, whatever its result turns out to be.
    log(FirebaseConst::Value_GalleryPreviewPanel_ShareVideo, FirebaseConst::Value_GalleryPreviewPanel_SharePhoto);
}

UIGalleryPreviewPanel::UIGalleryPreviewPanel(QObject* parent) : UIPanel(parent)
{
    // Without an app instance there is no preview layer to fetch, so m_Preview is left as it was.
    if (QuibixApp* app = QuibixApp::instance())
        m_Preview = app->uiManager().previewBackground();
    m_DefaultPreviousPanel = UIPanelType::UIGalleryPanel;
    m_CloseBtn.setIcon(QStringLiteral("chevron-left"));
}

void UIGalleryPreviewPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    m_ExtraActionGo.Init(app, [this] { OnDeleteMediaSucceed(); });
    m_FunctionBtn.setIcon(QStringLiteral("three-dots"));
    m_FunctionBtn.onClick([this] { OnFunctionBtnClick(); });
}

// The function button's listener captures this panel, so it is dropped here.
void UIGalleryPreviewPanel::Dispose()
{
    UIPanel::Dispose();
    m_FunctionBtn.clearListeners();
}

void UIGalleryPreviewPanel::OnOpen(const UIParams& uiParams)
{
    // Light icons over the full-screen picture.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Light);
    if (const auto path = uiParam<QString>(uiParams, 0))
        m_FilePath = *path;
    if (const auto video = uiParam<bool>(uiParams, 1))
        m_IsVideo = *video;
    UIPreviewBackground& preview = *app()->uiManager().previewBackground();
    // A video is played from its path, whereas a photo is loaded into an image first.
    if (m_IsVideo)
        preview.ShowVideo(m_FilePath);
    else
        preview.ShowScreenShot(FileManager::LoadScreenShot(m_FilePath));
}

void UIGalleryPreviewPanel::OnClose()
{
    // The preview layer belongs to the app and outlives this panel, so its content must be cleared
    // here. That comes before the temporary files are deleted, which happens after a video but not
    // after a photo.
    app()->uiManager().previewBackground()->ClearPreviewData();
    if (m_IsVideo)
        FileManager::DeleteAllTemp();
    // The menu works on this panel's media, so it must not stay open once the panel is gone.
    if (m_ExtraActionGo.Enabled())
        m_ExtraActionGo.Close();
}

void UIGalleryPreviewPanel::OnFunctionBtnClick()
{
    // Opening runs as a detached task, so the click returns without waiting for it to finish.
    engine::forget(m_ExtraActionGo.Open(false, {m_FilePath, m_IsVideo}));
    logClick(FirebaseConst::Value_GalleryPreviewPanel_OpenFunctionList);
}

// The update event goes out before the panel closes, so the gallery learns of the deletion before
// the user is sent back.
void UIGalleryPreviewPanel::OnDeleteMediaSucceed()
{
    app()->userGalleryNeedUpdateEvent.raise();
    app()->ClosePanel(this);
}
