/*
 * Shows a sheet of avatar cells and hands the confirmed avatar to a callback. Init stores the
 * callbacks, Refresh rebuilds the cells from the entries passed in and marks the one of the
 * main-menu avatar, and OnOpen selects by id with that same avatar as fallback.
 */
#include "screens/shop/store/UIStickerAvatarPicker.h"

#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

void UIStickerAvatarPickerContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group,
                                        bool isBlock, std::function<void(UIAvatarContent*)> onClick,
                                        AvatarChoice onContentClick)
{
    UIAvatarContent::Init(app, std::move(data), group, false, std::move(onClick), std::move(onContentClick));
    // The base Init above is given false, not isBlock; blocking is done here, by the cover and by
    // a toggle that takes no input.
    m_DisableBlock.setVisible(isBlock);
    m_Toggle.setInteractable(!isBlock);
}

void UIStickerAvatarPicker::Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick,
                                 AvatarChoice onConfirm)
{
    // Stored before InitSheet because the argument below tests it: without a confirm callback the
    // sheet gets a null confirm handler.
    OnConfirmDelegate = std::move(onConfirm);
    InitSheet(app, std::move(onCloseClick),
              OnConfirmDelegate ? std::function<void()>([this] { OnConfirmClick(); }) : nullptr);
    OnContentClickDelegate = std::move(onAvatarClick);
    m_Title.setText(TextConst::StickerAvatarPicker_Title());
    m_Description.setText(TextConst::StickerAvatarPicker_Description());
}

QCoro::Task<> UIStickerAvatarPicker::Refresh(UIParams uiParams)
{
    ClearCells();
    co_await app()->loop().nextFrame(this);
    const auto entries =
        uiParam<std::vector<StickerAvatarPickerData>>(uiParams, 0).value_or(std::vector<StickerAvatarPickerData>{});
    const QString mainId = app()->UserData().MainMenuAvatarId();
    UIAvatarContent* remembered = nullptr;
    for (const StickerAvatarPickerData& entry : entries) {
        // An entry without avatar data gets no cell, as its id is read below.
        if (!entry.avatarData)
            continue;
        UIAvatarContent* cell = AddCell<UIStickerAvatarPickerContent>(entry.avatarData, entry.isBlock);
        if (entry.avatarData->id == mainId)
            remembered = cell;
    }
    if (remembered)
        MarkWithoutNotify(remembered);
    emit cellsChanged();
}

void UIStickerAvatarPicker::OnOpen(const UIParams& uiParams)
{
    QString id = uiParam<QString>(uiParams, 0).value_or(QString());
    if (id.isEmpty())
        id = app()->UserData().MainMenuAvatarId();
    SwitchOn(id);
}

void UIStickerAvatarPicker::OnConfirmClick()
{
    // With no avatar chosen nothing is reported, but the sheet still closes. The callback's task
    // is not awaited, so Close does not wait for it.
    if (OnConfirmDelegate && m_TempAvatarData)
        engine::forget(OnConfirmDelegate(m_TempAvatarData));
    Close();
}
