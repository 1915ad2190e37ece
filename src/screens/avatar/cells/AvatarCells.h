#pragma once
// The cells with which screens let the user pick avatars: one of the user's avatars among
// mutually exclusive cells, with a cover over one that may not be used; and a supporting avatar
// (the user's own or one a friend shares) that switches on and off by itself and shows the
// place at which it was chosen.
#include "app/records/Avatars.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>
#include <memory>

/// Shows `avatar`'s thumbnail in `cell`; a selfie avatar not made yet shows the default picture.
void showAvatarThumbnail(UIListContent& cell, const std::shared_ptr<AvatarData>& avatar);

class UIAvatarContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ControlState, m_DisableBlock)
public:
    using ContentClick = std::function<QCoro::Task<>(std::shared_ptr<AvatarData>)>;
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group, bool showDisableBlock,
              std::function<void(UIAvatarContent*)> onClick, ContentClick onContentClick);
    void OnTagValueChange(bool isOn);
    void SetTagValueChangeWithoutNotify(bool isOn) { EnableCheckmark(isOn); }
    QCoro::Task<> OnContentClick() override;

    std::shared_ptr<AvatarData> Data;

private:
    ContentClick OnContentClickDelegate;
    std::function<void(UIAvatarContent*)> m_ValueChange;
};

class UISubAvatarContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Count)
public:
    using ContentClick = std::function<QCoro::Task<>(QString)>;
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, QString memberId, QString avatarId, bool isFriend,
              std::shared_ptr<IThumbnailData> thumnail, std::function<void(UISubAvatarContent*)> onClick,
              ContentClick onContentClick);
    void OnValueChange(bool isOn);
    void SetCount(const QString& text) { m_Count.setText(text); }
    QCoro::Task<> OnContentClick() override;

    QString AvatarId;
    QString MemberId;
    bool IsFriend = false;

private:
    ContentClick OnContentClickDelegate;
    std::function<void(UISubAvatarContent*)> m_ValueChange;
};
