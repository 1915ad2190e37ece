/*
 * Edits the name, UID and photo as pending values and sends the changed ones in a single save.
 * Typing passes through OnFieldChange, which stores accepted text, recomputes the change flags in
 * UpdateNeeds and then sets the save button. A new photo arrives by event from the framing page
 * and stays pending until it is saved or the login state changes. Save reads the flags to decide
 * what to send, and closes the page only when the answer is empty.
 */
#include "screens/home/account/UIPersonalInfoPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/account/UIProfilePhotoEditPanel.h"

namespace {
/// The server's word for a UID that belonged to a deleted account.
const QString DeletedIdMessage = QStringLiteral("此ID已刪除");
} // namespace

// The inputs take up to 40 raw characters, twice the counted limit of 20. The real limit is
// applied in OnFieldChange, which counts trimmed text, so spaces around a full-length name do not
// get it refused.
UIPersonalInfoPanel::UIPersonalInfoPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_NameInput.setMaxLength(2 * Max_Name_Count);
    m_IdInput.setMaxLength(2 * Max_Uid_Count);
}

QString UIPersonalInfoPanel::PanelTitle() const
{
    return TextConst::Title_UIPersonalInfoPanel();
}

void UIPersonalInfoPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ChoosePhoto.setIcon(QStringLiteral("camera"));
    m_ChoosePhoto.onClick([this] { OnChoosePhoto(); });
    m_SaveButton.onClick([this] { engine::forget(Save()); });
    m_NameInput.onChanged(
        [this](const QString& t) { OnFieldChange({&m_NameInput, &m_NameTextCount, &mTempName, Max_Name_Count}, t); });
    m_IdInput.onChanged(
        [this](const QString& t) { OnFieldChange({&m_IdInput, &m_IdTextCount, &mTempId, Max_Uid_Count}, t); });
    m_NameInput.onEndEdit([this](const QString&) { SetSaveButton(); });
    m_IdInput.onEndEdit([this](const QString&) { SetSaveButton(); });
    // These three handlers capture this, so their ids are kept and Dispose removes them before the
    // panel goes away.
    m_PhotoListener = app->userProfilePhotoNeedUpdateEvent.add([this] { OnFramedPhoto(); });
    // A photo framed for one account is never saved for another.
    m_AccountListener = app->userLoginStateUpdateEvent.add([this](bool) { DropPendingPhoto(); });
    m_DataListener = app->userInfoUpdateEvent.add([this] { OnDataUpdated(); });
}

void UIPersonalInfoPanel::Dispose()
{
    m_ChoosePhoto.clearListeners();
    m_SaveButton.clearListeners();
    app()->userProfilePhotoNeedUpdateEvent.remove(m_PhotoListener);
    app()->userLoginStateUpdateEvent.remove(m_AccountListener);
    app()->userInfoUpdateEvent.remove(m_DataListener);
    UIAnimatedPanel::Dispose();
}

void UIPersonalInfoPanel::OnOpen(const UIParams&)
{
    // The photo framing page above turns the icons light for its dark backdrop.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    m_NameInput.setLabel(TextConst::PersonalInfoPanel_Name());
    m_IdInput.setLabel(TextConst::PersonalInfoPanel_Uid());
    m_ChoosePhoto.setText(TextConst::PersonalInfoPanel_ChoosePhoto());
    m_SaveButton.setText(TextConst::PersonalInfoPanel_Save());
    SetSaveButton();
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_PersonalInfoPanel);
}

QCoro::Task<> UIPersonalInfoPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    m_NameInput.setText(user.UserName());
    m_IdInput.setText(user.UID());
    // A field that leaves its focus first, so that the layout does not fight the change.
    if (m_IdInput.interactable() == user.HasUID())
        m_IdInput.setFocused(false);
    m_IdInput.setInteractable(!user.HasUID());
    m_IdHint.setText(user.HasUID() ? TextConst::PersonalInfoPanel_UidFixed() : TextConst::PersonalInfoPanel_UidOnce());
    UpdateNeeds();
    if (mNeedUpdateThumbnail) {
        // The framed photo waiting to be saved stays the one shown.
        m_PhotoThumbnail.setTexture(mTempThumbnail);
        co_return;
    }
    // The pending photo was handled above, so this load cannot replace it when it starts. A null
    // image means there is no stored photo to show, and the built-in art is used.
    const QImage stored = co_await FileManager::LoadProfilePhoto();
    if (stored.isNull())
        m_PhotoThumbnail.setArt(QStringLiteral("mochi-wave"));
    else
        m_PhotoThumbnail.setTexture(stored);
}

// Handles a change in either text field. The trimmed length is checked, but the text is stored as
// typed and trimmed only in Save. With a limit of 20, a length of 21 puts back the last accepted
// text and leaves the counter and flags as they were.
void UIPersonalInfoPanel::OnFieldChange(const Field& f, const QString& text)
{
    if (m_Restoring)
        return;
    const int n = Utility::GetStrLength(text.trimmed());
    if (n > f.maxCount) {
        // Refused: the field goes back to what it held.
        m_Restoring = true;
        f.input->setText(*f.temp);
        m_Restoring = false;
        return;
    }
    f.count->setText(QStringLiteral("%1/%2").arg(n).arg(f.maxCount));
    *f.temp = text;
    // The flags must be current before SetSaveButton reads them.
    UpdateNeeds();
    SetSaveButton();
}

bool UIPersonalInfoPanel::IsNameLegal()
{
    if (Utility::GetStrLength(m_NameInput.text()) > 0) {
        m_NameErrorMessage.setText({});
        return true;
    }
    m_NameErrorMessage.setText(
        TextConst::Format(TextConst::EnterNameError_MinLength(), {QString::number(Min_Name_Count)}));
    return false;
}

// Length is tested before the characters, so an id of 3 shows the minimum-length message even if
// it also holds a forbidden character. Each outcome writes the message, so an old error does not
// linger once the id is legal.
bool UIPersonalInfoPanel::IsIdLegal()
{
    const QString id = m_IdInput.text();
    if (Utility::GetStrLength(id) < Min_Uid_Count) {
        m_IdErrorMessage.setText(
            TextConst::Format(TextConst::EnterNameError_MinLength(), {QString::number(Min_Uid_Count)}));
        return false;
    }
    if (!Utility::IsMatchAlphanumeric(id)) {
        m_IdErrorMessage.setText(TextConst::EnterIdError_Punctuation());
        return false;
    }
    m_IdErrorMessage.setText({});
    return true;
}

void UIPersonalInfoPanel::UpdateNeeds()
{
    UserDataSO& user = app()->UserData();
    // The legality check comes first on purpose: it also updates the error message, which must
    // happen even when the name equals the stored one.
    mNeedUpdateName = IsNameLegal() && mTempName != user.UserName();
    // A UID already set is shown, not checked: it cannot change here.
    mNeedUpdateId = !user.HasUID() && IsIdLegal() && mTempId != user.UID();
    if (user.HasUID())
        m_IdErrorMessage.setText({});
}

// Enables saving when both fields hold text, the values are legal and at least one change is
// pending. The legality checks write the error messages as a side effect. An account with a UID
// skips the id check.
void UIPersonalInfoPanel::SetSaveButton()
{
    const bool legal = (app()->UserData().HasUID() || IsIdLegal()) && IsNameLegal();
    const bool enabled = !m_NameInput.text().isEmpty() && !m_IdInput.text().isEmpty() && legal &&
                         (mNeedUpdateThumbnail || mNeedUpdateName || mNeedUpdateId);
    m_SaveButton.setInteractable(enabled);
}

void UIPersonalInfoPanel::OnChoosePhoto()
{
    // The callbacks capture the app and not the panel, so they do not depend on this page when the
    // gallery answers. An empty path opens nothing.
    QuibixApp* a = app();
    ExternalToolWrapper::OpenNativeGallery(
        [a](const QString& path) {
            if (!path.isEmpty())
                a->OpenPanel<UIProfilePhotoEditPanel>({path});
        },
        [a] {
            UIDialog::DialogData d;
            d.title = TextConst::Error_CannotReadPhoto();
            a->OpenDialog(d);
        });
}

// Runs when the framing page reports a capture, and reads the photo back from the temporary store.
// A null result leaves no photo pending.
void UIPersonalInfoPanel::OnFramedPhoto()
{
    mTempThumbnail = FileManager::LoadTempUserProfile();
    m_PhotoThumbnail.setTexture(mTempThumbnail);
    mNeedUpdateThumbnail = !mTempThumbnail.isNull();
    SetSaveButton();
}

void UIPersonalInfoPanel::DropPendingPhoto()
{
    mTempThumbnail = QImage();
    mNeedUpdateThumbnail = false;
}

QCoro::Task<> UIPersonalInfoPanel::Save()
{
    QuibixApp* a = app();
    a->EnableLoadingMask(true);
    QString answer;
    try {
        // An unchanged name or UID is sent as a null string and an unchanged photo as a null
        // image, so just the flagged values carry data.
        answer = co_await a->UserData().SaveMemberData(
            mNeedUpdateName ? mTempName.trimmed() : QString(), mNeedUpdateId ? mTempId.trimmed() : QString(),
            mNeedUpdateThumbnail, mNeedUpdateThumbnail ? mTempThumbnail : QImage());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        // An exception is turned into an answer text, so it takes the same path below as a refusal
        // by the server.
        answer = TextConst::Error_NetworkNotReachable();
    }
    // An empty answer means success. The flags and the pending photo are cleared before the page
    // closes, so the next opening does not treat saved values as new edits.
    if (answer.isEmpty()) {
        mNeedUpdateName = mNeedUpdateId = false;
        DropPendingPhoto();
        SetSaveButton();
        a->EnableLoadingMask(false);
        a->ClosePanel(this);
    } else {
        // Refused or unanswered: the page stays with its edits.
        a->EnableLoadingMask(false);
        UIDialog::DialogData d;
        d.title = answer.contains(DeletedIdMessage) ? QString() : TextConst::Dialog_Error_Title();
        d.description = answer;
        a->OpenDialog(d);
    }
    // Logged for each finished attempt, whether it succeeded or not.
    FirebaseManager::LogEvent(FirebaseConst::Event_PersonalInfoPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_PersonalInfoPanel_Save);
}
