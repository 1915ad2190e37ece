#pragma once
// A sheet with which the user chooses the avatar that stars in a store set. It knows nothing of
// stores or sets: it shows avatars, each possibly blocked, keeps one selected and reports the
// choice through callbacks.
#include "app/records/StickerOrders.h"
#include "screens/avatar/cells/AvatarPickerSheet.h"

#include <functional>
#include <memory>

/// A cell of the store's sheet: a blocked avatar is covered and cannot be switched on.
class UIStickerAvatarPickerContent : public UIAvatarContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
public:
    using UIAvatarContent::UIAvatarContent;
    void Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group, bool isBlock,
              std::function<void(UIAvatarContent*)> onClick, AvatarChoice onContentClick);
};

class UIStickerAvatarPicker : public AvatarPickerSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    using AvatarPickerSheet::AvatarPickerSheet;
    using UIAnimatedComponent::Init;
    void Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick, AvatarChoice onConfirm);
    /// [list of `StickerAvatarPickerData`]: rebuilds the cells.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    /// [avatar id to select]; none or empty selects the main-menu avatar.
    void OnOpen(const UIParams& uiParams) override;

private:
    void OnConfirmClick();

    AvatarChoice OnConfirmDelegate;
};
