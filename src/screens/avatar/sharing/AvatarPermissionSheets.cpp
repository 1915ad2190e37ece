/*
 * Two sheets that collect a sharing choice and hand it to callbacks given in Init, without storing
 * anything on the avatar themselves. The first reports one of three rights as soon as its button
 * is pressed. The second builds a switch row per friend on every opening, keeps the switched-on
 * friends in a temporary list and reports that list only on saving.
 */
#include "screens/avatar/sharing/AvatarPermissionSheets.h"

#include "app/AppLogger.h"
#include "app/FirebaseManager.h"
#include "app/records/Social.h"
#include "app/ui/TextConst.h"
#include "screens/avatar/sharing/UIAvatarPermissionPanel.h"

// ---- rights ---------------------------------------------------------------------------------

UIAvatarPermissionSelect::UIAvatarPermissionSelect(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtn.setObjectName(QStringLiteral("permissionSelectCloseBtn"));
    // Handing the button to the base's list is all the wiring it gets here; no click handler of
    // its own is set.
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIAvatarPermissionSelect::Init(QuibixApp* app, std::function<void(AvatarAuthStatus)> authCallback)
{
    UIAnimatedComponent::Init(app);
    OnBtnCallback = std::move(authCallback);
    m_Title.setText(TextConst::AvatarPermission_Who());
    m_PublicBtn.setText(TextConst::AvatarAuthStatus_Public());
    m_PrivateBtn.setText(TextConst::AvatarAuthStatus_Private());
    m_AuthBtn.setText(TextConst::AvatarAuthStatus_Authorization());
    // Each button pairs a status with its analytics value, so the two must be changed together.
    m_PublicBtn.onClick([this] { choose(AvatarAuthStatus::Public, QStringLiteral("公開")); });
    m_PrivateBtn.onClick([this] { choose(AvatarAuthStatus::Private, QStringLiteral("不公開")); });
    m_AuthBtn.onClick([this] { choose(AvatarAuthStatus::Authorization, QStringLiteral("需授權")); });
}

void UIAvatarPermissionSelect::choose(AvatarAuthStatus status, const QString& logValue)
{
    // There is no confirming step: a press reports the status, even if it was already the current
    // one, and then closes the sheet. The callback runs while the sheet is still open.
    mAvatarAuthStatus = status;
    if (OnBtnCallback)
        OnBtnCallback(status);
    Close();
    logPermissionClick(logValue);
}

// ---- friend row -----------------------------------------------------------------------------

void UIAuthFriendContent::Init(QuibixApp* app, std::shared_ptr<FriendInfoData> friendData,
                               std::function<void(UIAuthFriendContent*)> onValueChange)
{
    UIListContent::Init(app);
    FriendData = std::move(friendData);
    m_NameText.setText(FriendData->name);
    // The row passes itself instead of the new value, so the receiver reads the state from the
    // toggle. The handler must be set before the picker first sets the switch.
    m_Toggle.onChanged([this, onValueChange = std::move(onValueChange)](bool) {
        if (onValueChange)
            onValueChange(this);
    });
}

// ---- friend picker --------------------------------------------------------------------------

UIAvatarAuthFriendPicker::UIAvatarAuthFriendPicker(QObject* parent) : UIAnimatedComponent(parent)
{
    // The sharing screen has a save button and a close button of its own.
    m_SaveBtn.setObjectName(QStringLiteral("friendPickerSaveBtn"));
    m_CloseBtn.setObjectName(QStringLiteral("friendPickerCloseBtn"));
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIAvatarAuthFriendPicker::Init(QuibixApp* app, std::function<void(FriendList)> onSaveCallback)
{
    UIAnimatedComponent::Init(app);
    OnSaveBtnCallback = std::move(onSaveCallback);
    m_Title.setText(TextConst::AvatarPermission_PickFriends());
    m_EmptyText.setText(TextConst::AvatarPermission_NoFriends());
    m_SaveBtn.setText(TextConst::AvatarPermission_Confirm());
    m_SaveBtn.onClick([this] {
        // A copy: switches made here reach the sharing screen only through this button.
        if (OnSaveBtnCallback)
            OnSaveBtnCallback(tempAuthFriendData);
        Close();
    });
}

void UIAvatarAuthFriendPicker::OnOpen(const UIParams& uiParams)
{
    // Expects the ids already allowed, then the friends to show. With any other number of
    // parameters the values of the previous opening are used again; a parameter of the wrong type
    // counts as an empty list.
    if (uiParams.size() == 2) {
        mAuthMemberIds = uiParam<QStringList>(uiParams, 0).value_or(QStringList());
        mFriendList = uiParam<FriendList>(uiParams, 1).value_or(FriendList());
    }
    retireRows(mFriendContentList);
    // Must happen before the rows are built, because switching them on below refills the list. It
    // also discards switches that were left unsaved at the last closing.
    tempAuthFriendData.clear();
    try {
        for (const auto& f : mFriendList) {
            auto row = std::make_unique<UIAuthFriendContent>(this);
            row->setObjectName(QStringLiteral("friend_") + f->memberId);
            row->Init(app(), f, [this](UIAuthFriendContent* r) { OnToggle(r); });
            // Switching a row on runs OnToggle, which sets its check mark and adds the friend.
            // With allowed ids a and c and friends a, b and c, the list starts as a, c. An allowed
            // id that matches no friend gets no row and is absent from what is saved.
            row->ContentToggle()->setChecked(mAuthMemberIds.contains(f->memberId));
            mFriendContentList.push_back(std::move(row));
        }
    } catch (...) {
        // A failure ends the loop but not the opening: rows finished before it stay and are shown.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    // Judged by the rows built, not by the friends passed in, so the notice also appears if the
    // very first row fails.
    m_EmptyText.setVisible(mFriendContentList.empty());
    emit rowsChanged();
}

void UIAvatarAuthFriendPicker::OnToggle(UIAuthFriendContent* row)
{
    const bool on = row->ContentToggle()->checked();
    row->SetCheckMark(on);
    // Removing first keeps a friend from being listed twice if "on" is reported again. The order
    // follows the switching: with a and b on, turning a off and on gives b, a.
    std::erase(tempAuthFriendData, row->FriendData);
    if (on)
        tempAuthFriendData.push_back(row->FriendData);
}

QList<QObject*> UIAvatarAuthFriendPicker::rows() const
{
    QList<QObject*> out;
    // The sheet keeps ownership; these pointers hold until the next opening retires the rows.
    for (const auto& row : mFriendContentList)
        out.append(row.get());
    return out;
}
