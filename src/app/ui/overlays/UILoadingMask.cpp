#include "app/ui/overlays/UILoadingMask.h"

void UILoadingMask::show(Look look, bool on)
{
    m_Look = look;
    if (on)
        m_Progress = -1.0;
    setEnabled(on);
    emit stateChanged();
}

void UILoadingMask::EnableLogo(bool on)
{
    show(Branded, on);
}

void UILoadingMask::EnableNormal(bool on)
{
    show(Normal, on);
}

void UILoadingMask::EnableTextRoot(bool on, const QString& main, const QString& sub)
{
    m_Main = main;
    m_Sub = sub;
    show(Text, on);
}

void UILoadingMask::SetProgress(double p)
{
    m_Progress = p;
    emit stateChanged();
}

void UILoadingMask::EnableScreenMask(bool on)
{
    m_ScreenMask = on;
    emit stateChanged();
}
