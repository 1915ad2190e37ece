/*
 * Runs each message through two chained loop timers: the first reveals the text, the second hides
 * the panel. A stored id goes back to 0 once its timer has fired or been stopped.
 */
#include "app/ui/overlays/UIToast.h"

#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"

void UIToast::stopSequence()
{
    auto& loop = app()->loop();
    loop.removeHandler(m_TextTimer);
    loop.removeHandler(m_HideTimer);
    m_TextTimer = m_HideTimer = 0;
}

void UIToast::Show(const QString& content, double displayTime)
{
    if (Enabled()) {
        stopSequence();
        setEnabled(false);
    }
    setAlpha(0.0);
    setEnabled(true);
    auto& loop = app()->loop();
    // The panel is enabled but transparent until this fires. The display time starts only here, so
    // 3 s hides the toast 3.1 s after Show.
    m_TextTimer = loop.callLater(m_Delay, [this, content, displayTime] {
        m_TextTimer = 0;
        m_ContentText.setText(content);
        setAlpha(1.0);
        m_HideTimer = app()->loop().callLater(displayTime, [this] {
            m_HideTimer = 0;
            setEnabled(false);
        });
    });
}
