/*
 * Holds the visible state of a component and tells the layout about changes. Each setter emits its
 * signal only when the value differs, so repeated calls cause no needless updates of bindings.
 */
#include "app/ui/UIBase.h"

UIBase::UIBase(QObject* parent) : QObject(parent) {}

UIBase::~UIBase() = default;

void UIBase::setEnabled(bool on)
{
    if (m_Enabled != on) {
        m_Enabled = on;
        emit stateChanged();
    }
}

void UIBase::setInteractable(bool on)
{
    if (m_Interactable != on) {
        m_Interactable = on;
        emit stateChanged();
    }
}

void UIBase::setAlpha(double a)
{
    if (m_Alpha != a) {
        m_Alpha = a;
        emit stateChanged();
    }
}

void UIBase::setContentOffset(QPointF p)
{
    // QPointF compares with a small tolerance, so a negligible move is not reported.
    if (m_ContentOffset != p) {
        m_ContentOffset = p;
        emit contentOffsetChanged();
    }
}

void UIBase::setBackgroundShown(bool on)
{
    if (m_BackgroundShown != on) {
        m_BackgroundShown = on;
        emit stateChanged();
    }
}
