/*
 * Wires the editor's buttons to the app and shows how a save is going. Init sets labels and click
 * handlers, OnOpen pauses the video manager, and OnClose resumes it and finishes the edit. The
 * progress mask and the exit button are switched together in ShowProgressMask, which the save
 * methods go through to block the screen.
 */
#include "screens/shoot/edit/UIEditPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/UIGiphyPanel.h"
#include "screens/shoot/edit/UITextEditPanel.h"

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_EditPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIEditPanel::UIEditPanel(QObject* parent) : UIPanel(parent)
{
    // Without an app instance neither pointer is assigned here.
    if (QuibixApp* app = QuibixApp::instance()) {
        m_Preview = app->uiManager().previewBackground();
        m_Canvas = &app->editManager().Canvas();
    }
    m_DefaultPreviousPanel = UIPanelType::UIARVideoPanel;
}

void UIEditPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_ShareBtn.setText(TextConst::Edit_Share());
    m_ShareBtn.setIcon(QStringLiteral("share"));
    m_DownloadBtn.setText(TextConst::Edit_Download());
    m_DownloadBtn.setIcon(QStringLiteral("download"));
    m_GiphyBtn.setText(TextConst::Edit_Gif());
    m_GiphyBtn.setIcon(QStringLiteral("emoji-smile"));
    m_TextBtn.setText(TextConst::Edit_Text());
    m_TextBtn.setIcon(QStringLiteral("fonts"));
    // A click on exit only opens the dialog; the edit is left from the yes action alone. The back
    // click and the confirmation are logged separately, so an abandoned exit shows as the first
    // without the second.
    m_ExitBtn.onClick([this, app] {
        logClick(FirebaseConst::Value_EditPanel_Back);
        UIDialog::DialogData data;
        data.title = TextConst::ExitEdit();
        data.buttonYesText = TextConst::Dialog_Default_Confirm();
        data.buttonNoText = TextConst::Dialog_Default_Cancel();
        data.onYes = [this] {
            logClick(FirebaseConst::Value_EditPanel_Back_Confirm);
            OnConfirmExit();
        };
        data.onNo = [] {}; // the dialog shows a button only with an action: Cancel just closes it
        app->OpenDialog(data);
    });
    m_ShareBtn.onClick([app] {
        logClick(FirebaseConst::Value_EditPanel_Share);
        app->ShareEdit();
    });
    m_DownloadBtn.onClick([app] {
        logClick(FirebaseConst::Value_EditPanel_Download);
        app->DownloadEdit();
    });
    m_GiphyBtn.onClick([app] {
        logClick(FirebaseConst::Value_EditPanel_Gif);
        app->OpenPanel<UIGiphyPanel>();
    });
    m_TextBtn.onClick([app] {
        logClick(FirebaseConst::Value_EditPanel_Text);
        app->OpenPanel<UITextEditPanel>();
    });
    // Goes through the method instead of hiding the mask directly, so the exit button starts out
    // enabled as well.
    ShowProgressMask(false);
}

void UIEditPanel::OnOpen(const UIParams&)
{
    // Paired with Resume in OnClose; an exit path that skipped OnClose would leave the manager
    // paused.
    app()->arVideoManager().Pause();
    m_Tools.setVisible(true);
}

void UIEditPanel::OnClose()
{
    // Also enables the exit button again, so a panel closed under the mask does not reopen with
    // its exit blocked.
    ShowProgressMask(false);
    app()->arVideoManager().Resume();
    app()->FinishEdit();
}

void UIEditPanel::ShowProgressMask(bool shown)
{
    m_ProgressMask.setVisible(shown);
    // The mask blocks the screen while a save runs, and the back gesture with it: the gesture
    // takes the exit only when a finger could, and an edit closed mid-save loses its recording.
    m_ExitBtn.setInteractable(!shown);
}

void UIEditPanel::EnableProgessMask(bool value)
{
    ShowProgressMask(value);
    // Puts the text back to 0 before the first progress arrives; otherwise the mask would still
    // show the message of the previous save. Hiding the mask leaves the text alone.
    if (value)
        m_MsgText.setText(TextConst::Saving().replace(QStringLiteral("{0}"), QStringLiteral("0")));
}

void UIEditPanel::UpdateProgress(float p)
{
    // The cast cuts the fraction off, so 0.999 shows as 99 and the number 100 never appears: from
    // 1.0 on, the saved message takes its place.
    if (p >= 1.0f)
        m_MsgText.setText(TextConst::Saved());
    else
        m_MsgText.setText(TextConst::Saving().replace(QStringLiteral("{0}"), QString::number(int(p * 100))));
}

void UIEditPanel::ShowSuccess()
{
    // Shows the mask itself, so the message appears even when no EnableProgessMask(true) came
    // before. The exit button stays disabled for as long as the message is up.
    ShowProgressMask(true);
    m_MsgText.setText(TextConst::Saved());
    // The delay keeps the message readable before CloseProgessMask is called.
    app()->loop().callLater(2.0, [this] { CloseProgessMask(); });
}
