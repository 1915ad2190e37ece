/*
 * Turns a cell being switched on into one awaited report to the owner. Control runs from the
 * cell's toggle through onCellChanged to choose, which locks the sheet until the cell's click has
 * been handled. A derived sheet sets OnContentClickDelegate before AddCell, since each cell
 * receives its own copy at that moment.
 */
#include "screens/avatar/cells/AvatarPickerSheet.h"

#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"

AvatarPickerSheet::AvatarPickerSheet(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void AvatarPickerSheet::InitSheet(QuibixApp* app, std::function<void()> onCloseClick,
                                  std::function<void()> onConfirmClick)
{
    UIAnimatedComponent::Init(app);
    // Without a callback the button keeps the binding it got from the base.
    if (onCloseClick) {
        // The button holds one handler: it closes the sheet as the base binds it, and tells the owner.
        m_CloseBtn.onClick([this, onCloseClick = std::move(onCloseClick)] {
            Close();
            onCloseClick();
        });
    }
    m_ConfirmBtn.setVisible(static_cast<bool>(onConfirmClick));
    if (onConfirmClick)
        m_ConfirmBtn.onClick(std::move(onConfirmClick));
    m_ConfirmBtn.setText(TextConst::Dialog_Default_Confirm());
    m_CloseBtn.setText(TextConst::Dialog_Default_Cancel());
}

void AvatarPickerSheet::ClearCells()
{
    m_AvatarContents.clear();
    emit cellsChanged();
}

void AvatarPickerSheet::MarkWithoutNotify(UIAvatarContent* cell)
{
    // The silent setter bypasses the toggle's handler, so the checkmark has to be updated
    // separately.
    cell->ContentToggle()->setCheckedWithoutNotify(true);
    cell->SetTagValueChangeWithoutNotify(true);
}

void AvatarPickerSheet::SwitchOn(const QString& id)
{
    for (const auto& cell : m_AvatarContents)
        if (cell->Data->id == id)
            cell->ContentToggle()->setChecked(true);
}

QList<QObject*> AvatarPickerSheet::cells() const
{
    return cellObjects(m_AvatarContents);
}

void AvatarPickerSheet::onCellChanged(UIAvatarContent* cell)
{
    // When B is chosen while A is on, both toggles change, but only B is checked here, so the
    // owner gets one report.
    if (cell->ContentToggle()->checked())
        engine::forget(choose(cell));
}

QCoro::Task<> AvatarPickerSheet::choose(UIAvatarContent* cell)
{
    setInteractable(false);
    // Stored before the await, so a handler reading TempAvatarData already sees the new choice.
    m_TempAvatarData = cell->Data;
    co_await cell->OnClick(); // reports a failing callback itself
    setInteractable(true);
}
