/*
 * Declares the friends panel and the two kinds of row it builds, one for a friend and one for an
 * invitation. Each row is given its record and a callback through Init, and reports a click by
 * passing itself to that callback. The panel owns the rows and offers them to QML as plain object
 * lists, which are to be read again after rowsChanged.
 */
#pragma once
// The friends page: on two swipeable tabs, the friends with the first avatar each shares with
// the user, and the invitations waiting for the user's consent. A friend opens the sheet of
// that friend's avatars; accepting an invitation may share some of the user's avatars.
#include "app/records/Social.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"
#include "screens/home/account/FriendAvatarSheets.h"

#include <memory>
#include <optional>

// A friend's row, which shares its record by pointer with whoever passed it in.
class UIFriendContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_NameText)
    Q_PROPERTY(UIThumbnail* m_AvatarThumbnail READ avatarThumbnail CONSTANT)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    // The data must not be null, as its name is read at once. The callback runs on each change of
    // the row's toggle.
    void Init(QuibixApp* app, std::shared_ptr<FriendInfoData> data, std::function<void(UIFriendContent*)> onClick);
    UIThumbnail* avatarThumbnail() { return &m_AvatarThumbnail; }

    std::shared_ptr<FriendInfoData> Data;

private:
    // Held by value, so the pointer given to QML stays the same for the life of the row.
    UIThumbnail m_AvatarThumbnail{this};
};

// An invitation's row. It holds its record by value, unlike the friend row, and can be clicked
// through its toggle or its agree button.
class UIInviteFriendContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_NameText)
    UI_CONTROL(ButtonState, m_AgreeBtn)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, const BaseFriendData& data, std::function<void(UIInviteFriendContent*)> onClick);

    BaseFriendData Data;
};

class UIFriendListPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ToggleState, m_FriendTab)
    UI_CONTROL(ToggleState, m_InviteTab)
    UI_CONTROL(LabelState, m_WaitingText)
    UI_CONTROL(ButtonState, m_AddFriendBtn)
    UI_CONTROL(ButtonState, m_InviteButton)
    Q_PROPERTY(UIHorizontalScrollSnap* m_HorizontalScrollSnap READ pager CONSTANT)
    Q_PROPERTY(UIFriendAvatarList* m_UIFriendAvatarList READ friendAvatarList CONSTANT)
    Q_PROPERTY(UISharedAvatarPicker* m_UISharedAvatarPicker READ sharedAvatarPicker CONSTANT)
    Q_PROPERTY(QList<QObject*> friendRows READ friendRows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> inviteRows READ inviteRows NOTIFY rowsChanged)
public:
    // The two keys name the pager's pages and link each tab to its page, so creating, comparing
    // and moving to a page must all use them.
    static inline const QString FriendKey = QStringLiteral("Friend");
    static inline const QString InviteKey = QStringLiteral("Invite");

    explicit UIFriendListPanel(QObject* parent = nullptr);
    ~UIFriendListPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// ["0"] the Invite tab; any other text the Friend tab; nothing leaves the tab as it is.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    // The parameters are ignored; both lists are loaded again in full.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    UIHorizontalScrollSnap* pager() { return &m_HorizontalScrollSnap; }
    UIFriendAvatarList* friendAvatarList() { return &m_UIFriendAvatarList; }
    UISharedAvatarPicker* sharedAvatarPicker() { return &m_UISharedAvatarPicker; }
    QList<QObject*> friendRows() const;
    QList<QObject*> inviteRows() const;
    bool IsRefreshing() const { return isRefreshing; }

signals:
    // Emitted twice in a Refresh: first with both lists empty, so that the old rows can be
    // released, then with the new rows in place.
    void rowsChanged();

private:
    QCoro::Task<> OnTabValueChange(ToggleState* tab, QString key, bool isOn);
    QCoro::Task<> ReloadAll();
    void OnFriendContentClick(UIFriendContent* cell);
    void OnInviteFriendContentClick(UIInviteFriendContent* cell);
    void ConfirmAgreeInvited(const BaseFriendData& inviter);
    void OnAuthAvatarConfirmClick(const BaseFriendData& inviter,
                                  const std::vector<std::shared_ptr<AvatarData>>& chosen);
    // No value for avatarIds means the user had no avatar to offer; a list, even an empty one,
    // comes from the picker. Both arguments are taken by value because the request outlives the
    // caller's variables.
    QCoro::Task<> SendAgreeInvite(BaseFriendData inviter, std::optional<QStringList> avatarIds);

    ToggleGroupState m_TabGroup;
    UIHorizontalScrollSnap m_HorizontalScrollSnap;
    UIFriendAvatarList m_UIFriendAvatarList;
    UISharedAvatarPicker m_UISharedAvatarPicker;
    // These vectors are the owners of the rows; clearing them destroys the cells.
    std::vector<std::unique_ptr<UIFriendContent>> m_FriendRows;
    std::vector<std::unique_ptr<UIInviteFriendContent>> m_InviteRows;
    // True from the start of Refresh to its last line, across all the waits between.
    bool isRefreshing = false;
    // Handles returned when Init adds the listeners, kept so that Dispose can remove exactly
    // those.
    int m_FriendListener = 0;
    int m_ReleaseListener = 0;
};
