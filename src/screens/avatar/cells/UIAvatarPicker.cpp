/*
 * Lists the given avatars as cells, marks one of them and hands the confirmed one to the owner.
 * Refresh rebuilds the cells and marks without notifying, while OnOpen switches an avatar on; both
 * find the wanted id through idOrMainAvatar, though at different parameter positions. Confirming
 * passes on m_TempAvatarData and then closes the sheet.
 */
#include "screens/avatar/cells/UIAvatarPicker.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"

#include <vector>

void UIAvatarPicker::Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick,
                          AvatarConfirm onConfirm)
{
    // Stored before InitSheet, whose argument tests this member: without a confirm action the
    // sheet gets a null handler.
    OnConfirmDelegate = std::move(onConfirm);
    InitSheet(app, std::move(onCloseClick),
              OnConfirmDelegate ? std::function<void()>([this] { OnConfirmClick(); }) : nullptr);
    OnContentClickDelegate = std::move(onAvatarClick);
    m_Title.setText(TextConst::Title_UIAvatarPicker());
}

QString UIAvatarPicker::idOrMainAvatar(const UIParams& uiParams, std::size_t index) const
{
    const QString id = uiParam<QString>(uiParams, index).value_or(QString());
    return id.isEmpty() ? app()->UserData().MainMenuAvatarId() : id;
}

QCoro::Task<> UIAvatarPicker::Refresh(UIParams uiParams)
{
    // No parameters at all means an empty list, but a first parameter of another type is refused.
    // The throw stands outside the try block, so it reaches whoever awaits the task instead of the
    // log.
    if (!uiParams.empty() && !uiParam<std::vector<std::shared_ptr<AvatarData>>>(uiParams, 0))
        throw std::invalid_argument("the avatar sheet lists avatars");
    const auto avatars = uiParam<std::vector<std::shared_ptr<AvatarData>>>(uiParams, 0)
                             .value_or(std::vector<std::shared_ptr<AvatarData>>{});
    const QString selected = idOrMainAvatar(uiParams, 1);
    try {
        ClearCells();
        co_await app()->loop().nextFrame(this);
        UIAvatarContent* remembered = nullptr;
        UIAvatarContent* first = nullptr;
        for (const std::shared_ptr<AvatarData>& avatar : avatars) {
            if (!avatar)
                continue;
            UIAvatarContent* cell = AddCell<UIAvatarContent>(avatar, m_ShowDisableAvatars);
            if (!first)
                first = cell;
            // With avatars a, b, c and selected b, b is marked; with an id not in the list, a is.
            // If an id is listed twice, the later cell wins.
            if (avatar->id == selected)
                remembered = cell;
        }
        if (UIAvatarContent* marked = remembered ? remembered : first)
            MarkWithoutNotify(marked);
    } catch (const engine::TaskCancelled&) {
        // Cancellation passes through without a log entry and without cellsChanged; after any
        // other failure the signal still goes out for the cells made so far.
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    emit cellsChanged();
}

void UIAvatarPicker::OnOpen(const UIParams& uiParams)
{
    try {
        SwitchOn(idOrMainAvatar(uiParams, 0));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_AvatarPicker);
}

void UIAvatarPicker::OnConfirmClick()
{
    if (OnConfirmDelegate)
        OnConfirmDelegate(m_TempAvatarData);
    Close();
}
