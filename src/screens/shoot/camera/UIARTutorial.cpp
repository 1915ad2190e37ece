/*
 * Shows and hides the hint, with at most one timed hide pending: its handle is kept in m_Hide, and
 * cancelHide drops it before every new request and on destruction.
 */
#include "screens/shoot/camera/UIARTutorial.h"

#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"

UIARTutorial::UIARTutorial(QObject* parent) : UIBase(parent) {}

UIARTutorial::~UIARTutorial()
{
    // The timed call captures this, so it must not outlive the hint.
    cancelHide();
}

void UIARTutorial::Init(QuibixApp* app)
{
    InitBase(app);
}

void UIARTutorial::cancelHide()
{
    if (m_Hide >= 0 && app())
        app()->loop().removeHandler(m_Hide);
    m_Hide = -1;
}

void UIARTutorial::setEnabled(bool on)
{
    cancelHide();
    if (on)
        m_Tip.setText(TextConst::ARVideo_Tutorial()); // in the language of this moment
    UIBase::setEnabled(on);
    if (on && app())
        m_Hide = app()->loop().callLater(ShownSeconds, [this] {
            // The call has fired, so its handle is forgotten before the hint hides.
            m_Hide = -1;
            UIBase::setEnabled(false);
        });
}
