#pragma once
// A sheet with which the user chooses the avatar that stars in a store set. It knows nothing of
// stores or sets: it shows avatars, each possibly blocked, keeps one selected and reports the
// choice through callbacks.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>
#include <memory>

using AvatarChoice = std::function<QCoro::Task<>(std::shared_ptr<AvatarData>)>;

class UIStickerAvatarPickerContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ControlState, m_DisableBlock)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group, bool isBlock,
              std::function<void(UIStickerAvatarPickerContent*)> onClick, AvatarChoice onContentClick);
    void OnTagValueChange(bool isOn);
    void SetTagValueChangeWithoutNotify(bool isOn);
    QCoro::Task<> OnContentClick() override;

    std::shared_ptr<AvatarData> Data;

private:
    AvatarChoice OnContentClickDelegate;
    std::function<void(UIStickerAvatarPickerContent*)> m_ValueChange;
};

class UIStickerAvatarPicker : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Description)
    UI_CONTROL(ButtonState, m_ConfirmBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIStickerAvatarPicker(QObject* parent = nullptr);
    using UIAnimatedComponent::Init;
    void Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick, AvatarChoice onConfirm);
    /// [list of `StickerAvatarPickerData`]: rebuilds the cells.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    /// [avatar id to select]; none or empty selects the main-menu avatar.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    QList<QObject*> cells() const;
    const std::vector<std::unique_ptr<UIStickerAvatarPickerContent>>& AvatarContents() const
    {
        return m_AvatarContents;
    }
    std::shared_ptr<AvatarData> TempAvatarData() const { return m_TempAvatarData; }

signals:
    void cellsChanged();

private:
    void onCellChanged(UIStickerAvatarPickerContent* cell);
    QCoro::Task<> choose(UIStickerAvatarPickerContent* cell);
    void OnConfirmClick();

    ToggleGroupState m_AvatarContentToggleGroup;
    std::vector<std::unique_ptr<UIStickerAvatarPickerContent>> m_AvatarContents;
    AvatarChoice OnContentClickDelegate;
    AvatarChoice OnConfirmDelegate;
    std::function<void()> OnCloseDelegate;
    std::shared_ptr<AvatarData> m_TempAvatarData;
};
