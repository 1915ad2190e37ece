/*
 * Fills the result panel from positional open parameters and runs the caller's action when the
 * confirm button is clicked. Init wires the button once and the action is looked up at each click,
 * so OnOpen can swap it without wiring again. An omitted parameter falls back to a default: empty
 * texts, a failed result, close buttons shown.
 */
#include "app/ui/panels/UIResultPanel.h"

UIResultPanel::UIResultPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
}

void UIResultPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ConfrimButton.onClick([this] { OnConfrimButtonClick(); });
}

void UIResultPanel::OnOpen(const UIParams& uiParams)
{
    m_PanelTitle.setText(uiParam<QString>(uiParams, 0).value_or(QString()));
    CloseButtonEnable(uiParam<bool>(uiParams, 1).value_or(true));
    // Assigned even when parameter 6 is absent, so an action from an earlier opening cannot run
    // again.
    ConfirmCallback = uiParam<std::function<void()>>(uiParams, 6).value_or(nullptr);
    SetResult(uiParam<bool>(uiParams, 2).value_or(false), uiParam<QString>(uiParams, 3).value_or(QString()),
              uiParam<QString>(uiParams, 4).value_or(QString()), uiParam<QString>(uiParams, 5).value_or(QString()));
}

void UIResultPanel::SetResult(bool result, const QString& subTitle, const QString& description, const QString& btnName)
{
    m_Succeeded = result;
    m_ResultIcon.setArt(result ? QStringLiteral("mochi-wave") : QStringLiteral("mochi-surprised"));
    m_ResultText.setText(subTitle);
    m_ResultText.setVisible(!subTitle.isEmpty());
    m_DetailText.setText(description);
    m_ConfrimButton.setText(btnName);
    emit stateChanged();
}

void UIResultPanel::CloseButtonEnable(bool enable)
{
    for (ButtonState* b : m_CloseBtns)
        b->setVisible(enable);
}

void UIResultPanel::OnConfrimButtonClick()
{
    // Nothing here closes the panel; that is left to the callback.
    if (ConfirmCallback)
        ConfirmCallback();
}
