#pragma once
// The two sheets of the friends page that decide which of the user's avatars a friend may use:
// the friend's sheet (what the friend shares with the user, and the user's avatars in the row
// this friend may use or the row it may not, moved between them in edit mode), and the picker
// that chooses avatars to share while accepting an invitation.
#include "app/records/Avatars.h"
#include "app/records/OrderedMap.h"
#include "app/records/Social.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>
#include <memory>
#include <vector>

/// A cell of the user's two rows: a tap in edit mode moves the avatar to the other row.
class UIAuthAvatarContent : public UIThumbnail {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_Button)
    UI_CONTROL(ControlState, m_AddIcon)
    UI_CONTROL(ControlState, m_RemoveIcon)
public:
    explicit UIAuthAvatarContent(QObject* parent = nullptr);
    void Init(QuibixApp* app, std::shared_ptr<AvatarData> avatar, bool isAuth, bool isEdit,
              std::function<void(UIAuthAvatarContent*)> onClick);
    void SetEdit(bool on);

    std::shared_ptr<AvatarData> Data;
    bool IsAuth = false;
};

class UIFriendAvatarList : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> friendAvatars READ friendAvatars NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> authCells READ authCells NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> unAuthCells READ unAuthCells NOTIFY rowsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ControlState, m_ContentTrans)
    UI_CONTROL(LabelState, m_NoFriendAvatarPart)
    UI_CONTROL(LabelState, m_AuthAvatarText)
    UI_CONTROL(LabelState, m_UnAuthAvatarText)
    UI_CONTROL(ButtonState, m_Button)
    UI_CONTROL(ButtonState, m_ShareBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIFriendAvatarList(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [`FriendInfoData` shared pointer]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    bool IsEdit = false;
    const std::vector<std::shared_ptr<AvatarData>>& MyAuthAvatars() const { return mMyAuthAvatarList; }
    const std::vector<std::shared_ptr<AvatarData>>& MyUnAuthAvatars() const { return mMyUnAuthAvatarList; }
    /// The pending sharing of each avatar whose stored sharing it would change.
    OrderedMap<TempAvatarAuthData> ChangedAuths();

    QList<QObject*> friendAvatars() const;
    QList<QObject*> authCells() const;
    QList<QObject*> unAuthCells() const;

signals:
    void rowsChanged();

private:
    void RefreshAuthAvatarUI();
    void OnButtonClick();
    void OnContentClick(UIAuthAvatarContent* cell);
    QCoro::Task<> Save();
    void OnShareButtonClick();

    std::vector<std::unique_ptr<UIThumbnail>> m_ThumbnailList;
    std::vector<std::unique_ptr<UIAuthAvatarContent>> m_AuthContentList;
    std::vector<std::unique_ptr<UIAuthAvatarContent>> m_UnAuthContentList;
    std::optional<std::vector<std::shared_ptr<BaseFriendAvatarInfo>>> mAvatarList;
    std::vector<std::shared_ptr<AvatarData>> mMyAuthAvatarList;
    std::vector<std::shared_ptr<AvatarData>> mMyUnAuthAvatarList;
    OrderedMap<TempAvatarAuthData> mTempAvatarAuthDataDict;
    std::shared_ptr<FriendInfoData> mFriendData;
};

/// A toggle cell of the picker.
class UIFriendAvatarContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, std::shared_ptr<AvatarData> avatar, std::function<void(UIFriendAvatarContent*)> onChange);
    void SetCheckMark(bool on) { EnableCheckmark(on); }

    std::shared_ptr<AvatarData> Data;
};

using SharedAvatarsConfirm =
    std::function<void(const BaseFriendData&, const std::vector<std::shared_ptr<AvatarData>>&)>;

class UISharedAvatarPicker : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> authCells READ authCells NOTIFY cellsChanged)
    Q_PROPERTY(QList<QObject*> privateCells READ privateCells NOTIFY cellsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Detail)
    UI_CONTROL(LabelState, m_AuthAvatarText)
    UI_CONTROL(LabelState, m_PrivateAvatarText)
    UI_CONTROL(ButtonState, m_ConfirmBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UISharedAvatarPicker(QObject* parent = nullptr);
    using UIAnimatedComponent::Init;
    void Init(QuibixApp* app, SharedAvatarsConfirm onConfirm);
    /// [`BaseFriendData`: the inviter]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    const std::vector<std::shared_ptr<AvatarData>>& Chosen() const { return mTempAuthAvatarList; }
    QList<QObject*> authCells() const { return cellsWhere(AvatarAuthStatus::Authorization); }
    QList<QObject*> privateCells() const { return cellsWhere(AvatarAuthStatus::Private); }

signals:
    void cellsChanged();

private:
    QList<QObject*> cellsWhere(AvatarAuthStatus status) const;
    void OnContentClick(UIFriendAvatarContent* cell);
    void OnConfirmBtnClick();

    std::vector<std::unique_ptr<UIFriendAvatarContent>> mAvatarContentList;
    std::vector<std::shared_ptr<AvatarData>> mTempAuthAvatarList;
    SharedAvatarsConfirm OnConfirmCallback;
    std::optional<BaseFriendData> mFriendData;
};
