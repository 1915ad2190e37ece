#pragma once
// The two sheets of the sharing screen: who may use the avatar (nobody, every friend, chosen
// friends) and which friends are chosen.
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>
#include <memory>
#include <vector>

class FriendInfoData;
using FriendList = std::vector<std::shared_ptr<FriendInfoData>>;

class UIAvatarPermissionSelect : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, m_PublicBtn)
    UI_CONTROL(ButtonState, m_PrivateBtn)
    UI_CONTROL(ButtonState, m_AuthBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIAvatarPermissionSelect(QObject* parent = nullptr);
    using UIAnimatedComponent::Init;
    /// `authCallback` receives the right chosen.
    void Init(QuibixApp* app, std::function<void(AvatarAuthStatus)> authCallback);
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    AvatarAuthStatus mAvatarAuthStatus = AvatarAuthStatus::Private;

private:
    void choose(AvatarAuthStatus status, const QString& logValue);
    std::function<void(AvatarAuthStatus)> OnBtnCallback;
};

/// One friend: a check mark on the picker, a plain row on the sharing screen.
class UIAuthFriendContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_NameText)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    /// `onValueChange`, when given, receives the row on every change of its toggle.
    void Init(QuibixApp* app, std::shared_ptr<FriendInfoData> friendData,
              std::function<void(UIAuthFriendContent*)> onValueChange);
    void SetCheckMark(bool value) { EnableCheckmark(value); }
    std::shared_ptr<FriendInfoData> FriendData;
};

class UIAvatarAuthFriendPicker : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_EmptyText)
    UI_CONTROL(ButtonState, m_SaveBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
    Q_PROPERTY(QList<QObject*> rows READ rows NOTIFY rowsChanged)
public:
    explicit UIAvatarAuthFriendPicker(QObject* parent = nullptr);
    using UIAnimatedComponent::Init;
    /// `onSaveCallback` receives a copy of the friends switched on, in the order offered.
    void Init(QuibixApp* app, std::function<void(FriendList)> onSaveCallback);
    /// [member ids already chosen, friends to offer]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QList<QObject*> rows() const;
    const FriendList& selection() const { return tempAuthFriendData; }

signals:
    void rowsChanged();

private:
    void OnToggle(UIAuthFriendContent* row);
    QStringList mAuthMemberIds;
    FriendList mFriendList;
    FriendList tempAuthFriendData;
    std::vector<std::unique_ptr<UIAuthFriendContent>> mFriendContentList;
    std::function<void(FriendList)> OnSaveBtnCallback;
};
