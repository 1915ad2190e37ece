#pragma once
// What the avatar sheets share: a pop-up sheet of mutually exclusive avatar cells, one of them
// marked, that reports each avatar the user switches on and ignores touches until that report
// has been handled. The sheets differ in what they list and how they confirm.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"
#include "screens/avatar/cells/AvatarCells.h"

#include <functional>
#include <memory>
#include <vector>

using AvatarChoice = std::function<QCoro::Task<>(std::shared_ptr<AvatarData>)>;

class AvatarPickerSheet : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Description)
    UI_CONTROL(ButtonState, m_ConfirmBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit AvatarPickerSheet(QObject* parent = nullptr);
    void OnClose() override {}

    QList<QObject*> cells() const;
    const std::vector<std::unique_ptr<UIAvatarContent>>& AvatarContents() const { return m_AvatarContents; }
    std::shared_ptr<AvatarData> TempAvatarData() const { return m_TempAvatarData; }

signals:
    void cellsChanged();

protected:
    /// Sets up the sheet base; the close button closes the sheet and then raises `onCloseClick`
    /// when there is one, and
    /// the confirm button shows, bound to `onConfirmClick`, only when there is one.
    void InitSheet(QuibixApp* app, std::function<void()> onCloseClick, std::function<void()> onConfirmClick);
    void ClearCells();
    /// Binds `cell` to `avatar` as one of the sheet's cells and appends it.
    template <typename Cell, typename... Args> Cell* AddCell(std::shared_ptr<AvatarData> avatar, Args&&... args)
    {
        auto cell = std::make_unique<Cell>(this);
        Cell* made = cell.get();
        made->setObjectName(avatar->id);
        made->setEnabled(true);
        made->Init(
            app(), std::move(avatar), &m_AvatarContentToggleGroup, std::forward<Args>(args)...,
            [this](UIAvatarContent* c) { onCellChanged(c); }, OnContentClickDelegate);
        m_AvatarContents.push_back(std::move(cell));
        return made;
    }
    /// Marks `cell` as on, raising nothing.
    static void MarkWithoutNotify(UIAvatarContent* cell);
    /// Switches on, with notification, every cell of the avatar `id`.
    void SwitchOn(const QString& id);

    AvatarChoice OnContentClickDelegate;
    std::shared_ptr<AvatarData> m_TempAvatarData;

private:
    void onCellChanged(UIAvatarContent* cell);
    QCoro::Task<> choose(UIAvatarContent* cell);

    ToggleGroupState m_AvatarContentToggleGroup;
    std::vector<std::unique_ptr<UIAvatarContent>> m_AvatarContents;
};
