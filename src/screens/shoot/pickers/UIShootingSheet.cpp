#include "screens/shoot/pickers/UIShootingSheet.h"

#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "screens/shoot/camera/UIARVideoPanel.h"

UIShootingSheet::UIShootingSheet(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
    m_CloseBtn.setIcon(QStringLiteral("x-lg"));
    // A jump from a notice empties the stack: closing leads to the shooting screen.
    m_DefaultPreviousPanel = UIPanelType::UIARVideoPanel;
    m_DisablePreviousPanelOnOpen = false;
}

void UIShootingSheet::OnOpen(const UIParams&)
{
    // Light icons over the stage, which shows above the sheet.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Light);
    showSheetOnStage(sheetShare());
}

void UIShootingSheet::OnClose()
{
    showSheetOnStage(0);
}

void UIShootingSheet::showSheetOnStage(double share)
{
    if (auto* shooting = app()->GetCachedPanel<UIARVideoPanel>())
        shooting->SetSheetShare(share);
}
