#include "app/ui/overlays/UIToast.h"

#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"

void UIToast::Show(const QString& content, double displayTime)
{
    m_Text = content;
    setEnabled(true);
    emit stateChanged();
    auto& loop = app()->loop();
    loop.removeHandler(m_Timer);
    m_Timer = loop.callLater(displayTime, [this] { setEnabled(false); });
}
