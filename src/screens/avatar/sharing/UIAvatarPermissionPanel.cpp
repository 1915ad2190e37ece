/*
 * Works with two copies of the sharing state: the stored one in mAvatarData and an optional
 * pending one in mTempAvatarAuthData. OnOpen makes the pending copy, the two sheets change it
 * through OnAuthChosen and OnFriendsSaved, and both paths run CheckAuthStatusChanged, which
 * enables the save button only while the copies differ. Save sends the pending copy to the back
 * end and closes the panel on success, while leaving with unsaved changes asks first. An empty
 * pending copy means there is nothing to share, and the handlers that need it return early.
 */
#include "screens/avatar/sharing/UIAvatarPermissionPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Social.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/avatar/AvatarErrorDialog.h"
#include "screens/avatar/list/UIAvatarListPanel.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <algorithm>

namespace {
QString authText(AvatarAuthStatus status)
{
    // The enum's number picks the text, so the numbering of AvatarAuthStatus and the lookup in
    // TextConst must stay in step.
    return TextConst::GetAuthStatusText(int(status));
}

QString authDescription(AvatarAuthStatus status)
{
    switch (status) {
    case AvatarAuthStatus::Private:
        return TextConst::AvatarAuthStatus_Description_Private();
    case AvatarAuthStatus::Public:
        return TextConst::AvatarAuthStatus_Description_Public();
    case AvatarAuthStatus::Authorization:
        return TextConst::AvatarAuthStatus_Description_Authorization();
    }
    // Reached only by a value outside the three cases; the description is then blank.
    return {};
}

bool sameFriends(const FriendList& a, const FriendList& b)
{
    // The order counts: [A, B] against [B, A] is a difference. Passing both end iterators makes
    // lists of unequal length differ instead of reading past the shorter one. Two null entries
    // match, and a null never gets dereferenced.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x == y || (x && y && *x == *y); });
}

void logDeleteClick(const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("確認刪除此分身_click"), QStringLiteral("content"), value);
}
} // namespace

void logPermissionClick(const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("虛擬分身權限_click"), QStringLiteral("content"), value);
}

UIAvatarPermissionPanel::UIAvatarPermissionPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_CloseBtns.clear(); // leaving may ask first
}

UIAvatarPermissionPanel::~UIAvatarPermissionPanel() = default;

void UIAvatarPermissionPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_SaveBtn.setText(TextConst::AvatarPermission_Save());
    // No choice is pending before an avatar is opened; from then on UpdateDisplay and
    // CheckAuthStatusChanged set this state.
    m_SaveBtn.setInteractable(false);
    m_DeleteAvatar.setText(TextConst::AvatarPermission_Delete());
    m_EditBtn.setText(TextConst::AvatarPermission_Edit());
    m_AuthListTitle.setText(TextConst::AvatarPermission_Friends());
    m_AvatarPermissionSelect.Init(app, [this](AvatarAuthStatus s) { OnAuthChosen(s); });
    m_AvatarAuthFriendPicker.Init(app, [this](FriendList f) { OnFriendsSaved(std::move(f)); });
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_SelectAuthBtn.onClick([this] {
        engine::forget(m_AvatarPermissionSelect.Open(false, {}));
        logPermissionClick(QStringLiteral("分身權限調整"));
    });
    m_EditBtn.onClick([this] {
        OpenFriendPicker();
        logPermissionClick(QStringLiteral("編輯清單"));
    });
    m_SaveBtn.onClick([this] { OnSaveBtnClick(); });
    m_DeleteAvatar.onClick([this] { OnDeleteBtnClick(); });
}

void UIAvatarPermissionPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    // The click handlers set in Init capture this, so they are dropped when the panel is torn
    // down.
    for (ButtonState* b : {&m_ExitBtn, &m_SelectAuthBtn, &m_EditBtn, &m_SaveBtn, &m_DeleteAvatar})
        b->clearListeners();
}

QString UIAvatarPermissionPanel::PanelTitle() const
{
    return TextConst::Title_UIAvatarPermissionPanel();
}

QCoro::Task<> UIAvatarPermissionPanel::Refresh(UIParams)
{
    // OnOpen, the change check and the picker all read their friends from this store through
    // FriendInfos().
    co_await app()->UserData().UpdateFriendInfos(true, true);
}

void UIAvatarPermissionPanel::OnOpen(const UIParams& uiParams)
{
    auto avatar = uiParam<std::shared_ptr<AvatarData>>(uiParams, 0);
    // Covers both a missing parameter and a null pointer. The avatar of an earlier opening, if
    // any, then stays in place.
    if (!avatar || !*avatar)
        return;
    try {
        mAvatarData = *avatar;
        m_DeleteAvatar.setVisible(mAvatarData->GetAvatarType() != AvatarType::Vrc);
        // The empty optional is itself the mark for an avatar that cannot be shared:
        // UpdateDisplay, rightsGreyed() and the handlers test it. Resetting it also drops the
        // pending choice of an avatar shown before.
        if (sharingOffered(*mAvatarData))
            mTempAvatarAuthData.emplace(*mAvatarData, app()->UserData().FriendInfos());
        else
            mTempAvatarAuthData.reset();
        m_SelectAuthBtnRoot.setVisible(mTempAvatarAuthData.has_value());
        m_Thumbnail.Init(app(), std::make_shared<shop::AvatarThumbnail>(mAvatarData));
        // Comes last because it reads both mAvatarData and the pending copy set above.
        UpdateDisplay();
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

void UIAvatarPermissionPanel::UpdateDisplay()
{
    if (!mTempAvatarAuthData) {
        m_SelectAuthBtn.setInteractable(false);
        m_SelectAuthBtn.setText(TextConst::AvatarStatus_Restrict());
        m_DescriptionText.setText(mAvatarData->GetAvatarType() == AvatarType::Vrc
                                      ? TextConst::AvatarStatus_Description_Restrict()
                                      : TextConst::MetaStatus_Description_Restrict());
        m_AuthListRoot.setVisible(false);
        m_SaveBtn.setInteractable(false);
        emit rowsChanged();
        return;
    }
    const AvatarAuthStatus status = mTempAvatarAuthData->avatarAuthStatus;
    m_SelectAuthBtn.setInteractable(true);
    m_SelectAuthBtn.setText(authText(status));
    m_DescriptionText.setText(authDescription(status));
    const bool chosenFriends = status == AvatarAuthStatus::Authorization;
    m_AuthListRoot.setVisible(chosenFriends);
    // For the other rights the old rows stay in the list, hidden with their root. The pending
    // friends stay too, so going from Authorization to Private and back shows the same friends
    // again.
    if (chosenFriends)
        BuildFriendRows(mTempAvatarAuthData->authFriendListData);
    // BuildFriendRows makes this check as well, but it is not called for Private and Public, so
    // the save button would keep its old state there.
    CheckAuthStatusChanged();
    emit rowsChanged();
}

void UIAvatarPermissionPanel::BuildFriendRows(const FriendList& friends)
{
    retireRows(mAuthFriendContentList);
    for (const auto& f : friends) {
        auto row = std::make_unique<UIAuthFriendContent>(this);
        // These rows are for display: no change callback, and the toggle is switched off below.
        // Friends are chosen in the picker.
        row->Init(app(), f, nullptr);
        row->ContentToggle()->setInteractable(false);
        mAuthFriendContentList.push_back(std::move(row));
    }
    CheckAuthStatusChanged();
    emit rowsChanged();
}

bool UIAvatarPermissionPanel::CheckAuthStatusChanged()
{
    // With no pending copy the first test ends the expression with false. The friend lists are
    // compared whatever the right is: if Private with no friends is stored, and the user picks
    // Authorization, saves friend A in the picker and returns to Private, the result is still
    // true, since [A] differs from the empty list.
    const bool changed =
        mTempAvatarAuthData && (mTempAvatarAuthData->avatarAuthStatus != mAvatarData->authStatus ||
                                !sameFriends(mTempAvatarAuthData->authFriendListData,
                                             mAvatarData->AuthFriendDataList(app()->UserData().FriendInfos())));
    m_SaveBtn.setInteractable(changed);
    return changed;
}

void UIAvatarPermissionPanel::OnAuthChosen(AvatarAuthStatus status)
{
    if (!mTempAvatarAuthData)
        return;
    // The new right is pending before the picker opens, so closing the picker without saving
    // leaves Authorization selected with the friends as they were.
    mTempAvatarAuthData->avatarAuthStatus = status;
    UpdateDisplay();
    if (status == AvatarAuthStatus::Authorization)
        OpenFriendPicker();
}

void UIAvatarPermissionPanel::OpenFriendPicker()
{
    if (!mTempAvatarAuthData)
        return;
    // The picker expects exactly this order: chosen member ids, then the friends to offer.
    // FriendList(...) hands over a separate vector, though its entries still point to the same
    // friend records.
    engine::forget(m_AvatarAuthFriendPicker.Open(
        true, {mTempAvatarAuthData->authMemberIds(), FriendList(app()->UserData().FriendInfos())}));
}

void UIAvatarPermissionPanel::OnFriendsSaved(FriendList friends)
{
    if (!mTempAvatarAuthData)
        return;
    mTempAvatarAuthData->authFriendListData = std::move(friends);
    // Must read the stored list, because the parameter has been moved from.
    BuildFriendRows(mTempAvatarAuthData->authFriendListData);
    logPermissionClick(QStringLiteral("分身授權清單確認"));
}

void UIAvatarPermissionPanel::OnSaveBtnClick()
{
    engine::forget(Save());
    logPermissionClick(QStringLiteral("分身授權儲存"));
}

QCoro::Task<> UIAvatarPermissionPanel::Save()
{
    if (!mTempAvatarAuthData)
        co_return;
    QuibixApp* a = app();
    a->EnableLoadingMask(true);
    const bool saved = co_await a->UserData().SaveAvatarAuth(mAvatarData->id, mTempAvatarAuthData->avatarAuthStatus,
                                                             mTempAvatarAuthData->authMemberIds());
    a->EnableLoadingMask(false);
    // On a refusal the panel stays open with the pending copy intact, so the user can press Save
    // again.
    if (!saved)
        co_return;
    close();
    a->ShowToast(TextConst::Toast_AvatarAuthChanged(), 3);
}

void UIAvatarPermissionPanel::OnExitBtnClick()
{
    // CheckAuthStatusChanged compares afresh here, so a choice that was changed and then changed
    // back closes without a question.
    if (!mTempAvatarAuthData || !CheckAuthStatusChanged()) {
        close();
        return;
    }
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_SaveChange_Title();
    d.description = TextConst::Dialog_AvatarAuthChanged_Description();
    d.buttonYesText = TextConst::Dialog_AvatarAuthChanged_Yes();
    // Saving does not close the panel at once; Save() does so after the back end has accepted the
    // change.
    d.onYes = [this] { OnSaveBtnClick(); };
    d.buttonNoText = TextConst::Dialog_AvatarAuthChanged_No();
    d.onNo = [this] {
        // Discards the unsaved choice before the panel goes, so pending() no longer reports it.
        mTempAvatarAuthData.reset();
        close();
    };
    app()->OpenDialog(d);
}

void UIAvatarPermissionPanel::OnDeleteBtnClick()
{
    FirebaseManager::LogEvent(QStringLiteral("我的分身授權_click"), QStringLiteral("content"),
                              QStringLiteral("模型刪除"));
    UIDialog::DialogData d;
    // An avatar that cannot be deleted gets a plain notice with no handlers, and Delete() is never
    // reached.
    if (!mAvatarData->CanDelete()) {
        d.title = TextConst::Dialog_DeleteAvatar_Fail_Title();
        d.description = TextConst::Dialog_DeleteAvatar_Fail_Description();
        app()->OpenDialog(d);
        return;
    }
    d.title = TextConst::Dialog_AvatarDelete_Title();
    d.description = TextConst::Dialog_AvatarDelete_Description();
    d.buttonYesText = TextConst::Dialog_AvatarDelete_Yes();
    d.buttonNoText = TextConst::Dialog_AvatarDelete_No();
    d.buttonYesMode = UIDialog::DialogBtnMode::Danger;
    d.onYes = [this] {
        logDeleteClick(QStringLiteral("確定刪除"));
        engine::forget(Delete());
    };
    // This answer closes the whole panel after logging, whereas onExist below just logs and leaves
    // the panel as it is.
    d.onNo = [this] {
        logDeleteClick(QStringLiteral("取消刪除"));
        close();
    };
    d.onExist = [] { logDeleteClick(QStringLiteral("離開")); };
    app()->OpenDialog(d);
}

QCoro::Task<> UIAvatarPermissionPanel::Delete()
{
    QuibixApp* a = app();
    // Copied before the wait, since the id is still needed after the panel has been closed.
    const QString id = mAvatarData->id;
    QString failure;
    try {
        // An empty string means the avatar was deleted; any other text is the reason, which goes
        // to the error dialog below.
        failure = co_await a->UserData().DeleteMetaAvatar(id);
    } catch (...) {
        // No answer at all: still a failure the user must see.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        failure = TextConst::Error_NetworkNotReachable();
    }
    if (failure.isEmpty()) {
        close();
        a->userAvatarNeedUpdateEvent.raise();
        a->DeleteCacheMetaAvatar(id);
        co_return;
    }
    openErrorDialog(*a, failure);
}

void UIAvatarPermissionPanel::close()
{
    app()->ClosePanel(this);
}

QList<QObject*> UIAvatarPermissionPanel::friendRows() const
{
    QList<QObject*> out;
    // The rows still belong to mAuthFriendContentList. After a rebuild these pointers are out of
    // date, and rowsChanged makes QML fetch the list again.
    for (const auto& row : mAuthFriendContentList)
        out.append(row.get());
    return out;
}
