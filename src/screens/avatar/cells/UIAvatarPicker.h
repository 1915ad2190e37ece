#pragma once
// The sheet with which the user picks one of a given list of avatars: the home screen changes
// its avatar with it and the store-set preview the avatar of its preview. Each owner fills it
// with its own list and reacts to the choice itself.
#include "screens/avatar/cells/AvatarPickerSheet.h"

#include <functional>
#include <memory>

class UIAvatarPicker : public AvatarPickerSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    using AvatarConfirm = std::function<void(std::shared_ptr<AvatarData>)>;
    using AvatarPickerSheet::AvatarPickerSheet;
    using UIAnimatedComponent::Init;
    void Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick, AvatarConfirm onConfirm);
    /// [list of avatars, id of the avatar to mark]; an absent or empty id marks the main-menu
    /// avatar, and the first cell when that is not listed.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    /// [id of the avatar to switch on]; absent or empty switches on the main-menu avatar.
    void OnOpen(const UIParams& uiParams) override;

    /// Whether the cells cover avatars that may not be used.
    bool m_ShowDisableAvatars = true;

private:
    void OnConfirmClick();
    QString idOrMainAvatar(const UIParams& uiParams, std::size_t index) const;

    AvatarConfirm OnConfirmDelegate;
};
