/*
 * Picks the button's picture and colours from its enabled state and style number, and notifies QML
 * after each refresh.
 */
#include "app/ui/controls/UIButtons.h"

// The lists have their defaults by now, so the button starts as "main" with "ink" text.
UIButtons::UIButtons(QObject* owner, const QString& name) : ButtonState(owner, name)
{
    RefreshButton();
}

void UIButtons::SetStyle(int styleId)
{
    currentStyleIdx = styleId;
    RefreshButton();
}

void UIButtons::SetInteractable(bool value)
{
    if (value == interactable())
        return;
    setInteractable(value);
    RefreshButton();
}

void UIButtons::RefreshButton()
{
    const bool on = interactable();
    const auto inside = [this](const QStringList& list) {
        // An index outside a list leaves that look as it was: with two background colours, style 2
        // changes neither.
        return currentStyleIdx >= 0 && currentStyleIdx < list.size();
    };
    if (on) {
        if (inside(m_BackgroundStyle))
            m_Picture = m_BackgroundStyle.at(currentStyleIdx);
        if (inside(m_BackgroundColor))
            m_Colour = m_BackgroundColor.at(currentStyleIdx);
    } else {
        m_Picture = m_DisableBackground;
        m_Colour = m_DisableBackgroundColor;
    }
    // With no text colours listed, the text colour stays unchanged even when disabled.
    if (!m_ColorStyle.isEmpty()) {
        if (!on)
            m_TextColour = m_DisableColor;
        else if (inside(m_ColorStyle))
            m_TextColour = m_ColorStyle.at(currentStyleIdx);
    }
    notify();
}
