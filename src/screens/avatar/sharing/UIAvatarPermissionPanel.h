/*
 * Declares a panel that owns its thumbnail, its two sheets and its friend rows, and lends them to
 * QML as plain pointers. The sheets report back through callbacks to private handlers, which alter
 * the pending choice, refresh the controls and emit rowsChanged so that QML reads the bound
 * properties again.
 */
#pragma once
// One of the user's avatars and who may use it in their own stickers: nobody, every friend or
// chosen friends. Changes wait on the screen until Save; a selfie avatar can be deleted here.
#include "app/records/Avatars.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "screens/avatar/sharing/AvatarPermissionSheets.h"

#include <memory>
#include <optional>

// Declared outside the class with external linkage, so other sources can log under the same event.
void logPermissionClick(const QString& value);

class UIAvatarPermissionPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_DeleteAvatar)
    UI_CONTROL(ControlState, m_SelectAuthBtnRoot)
    UI_CONTROL(ButtonState, m_SelectAuthBtn)
    UI_CONTROL(LabelState, m_DescriptionText)
    UI_CONTROL(ControlState, m_AuthListRoot)
    UI_CONTROL(LabelState, m_AuthListTitle)
    UI_CONTROL(ButtonState, m_EditBtn)
    UI_CONTROL(ButtonState, m_SaveBtn)
    Q_PROPERTY(UIThumbnail* m_Thumbnail READ thumbnail CONSTANT)
    Q_PROPERTY(bool rightsGreyed READ rightsGreyed NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> friendRows READ friendRows NOTIFY rowsChanged)
    Q_PROPERTY(UIAvatarPermissionSelect* m_AvatarPermissionSelect READ permissionSelect CONSTANT)
    Q_PROPERTY(UIAvatarAuthFriendPicker* m_AvatarAuthFriendPicker READ friendPicker CONSTANT)
public:
    explicit UIAvatarPermissionPanel(QObject* parent = nullptr);
    ~UIAvatarPermissionPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the avatar to show]; without it nothing happens.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    /// Whether the pending choice differs from the stored one; Save follows it.
    bool CheckAuthStatusChanged();
    // Empty before an avatar is opened, when sharing isn't offered for it, and after the user
    // discards the changes.
    const std::optional<TempAvatarAuthData>& pending() const { return mTempAvatarAuthData; }

    UIThumbnail* thumbnail() { return &m_Thumbnail; }
    // Notified by rowsChanged, which UpdateDisplay emits on both of its branches; a new path that
    // fills or empties the pending choice has to emit it too.
    bool rightsGreyed() const { return !mTempAvatarAuthData.has_value(); }
    QList<QObject*> friendRows() const;
    UIAvatarPermissionSelect* permissionSelect() { return &m_AvatarPermissionSelect; }
    UIAvatarAuthFriendPicker* friendPicker() { return &m_AvatarAuthFriendPicker; }

signals:
    void rowsChanged();

private:
    void UpdateDisplay();
    void BuildFriendRows(const FriendList& friends);
    void OnAuthChosen(AvatarAuthStatus status);
    void OnFriendsSaved(FriendList friends);
    void OpenFriendPicker();
    void OnSaveBtnClick();
    QCoro::Task<> Save();
    void OnExitBtnClick();
    void OnDeleteBtnClick();
    QCoro::Task<> Delete();
    void close();

    UIThumbnail m_Thumbnail{this};
    // The sheets are members and also get this panel as parent. Members are destroyed before the
    // QObject base, so they leave the parent first and are not deleted twice.
    UIAvatarPermissionSelect m_AvatarPermissionSelect{this};
    UIAvatarAuthFriendPicker m_AvatarAuthFriendPicker{this};
    // Rebuilt by BuildFriendRows in the order of the pending friends; friendRows() lends out its
    // pointers.
    std::vector<std::unique_ptr<UIAuthFriendContent>> mAuthFriendContentList;
    // The stored state that the pending choice is compared with. Null until the first OnOpen that
    // brings an avatar.
    std::shared_ptr<AvatarData> mAvatarData;
    std::optional<TempAvatarAuthData> mTempAvatarAuthData;
};
