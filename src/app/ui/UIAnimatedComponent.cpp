/*
 * Runs a sheet through its life: Init binds the close buttons, Open slides the content up from
 * below the screen, and Close slides it back and hides it. Both slides take their end points from
 * InitAnimationPos, so it has to run before PlayAnimation.
 */
#include "app/ui/UIAnimatedComponent.h"

#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/loop/Tween.h"

void UIAnimatedComponent::Init(QuibixApp* app)
{
    InitBase(app);
    // Binds the buttons listed at this moment, so a subclass has to fill the list before it calls
    // this.
    for (ButtonState* b : m_CloseBtns)
        b->onClick([this] { Close(); });
}

// Taken at each slide rather than once: the window may have been resized since.
void UIAnimatedComponent::InitAnimationPos()
{
    mEndAnchorPos = QPointF(0, 0);
    mStartAnchorPos = QPointF(0, app()->uiManager().screenSize().height());
}

QCoro::Task<> UIAnimatedComponent::Refresh(UIParams)
{
    co_await app()->loop().nextFrame(this);
}

QCoro::Task<> UIAnimatedComponent::Open(bool needRefresh, UIParams uiParams)
{
    InitAnimationPos();
    setBackgroundShown(false);
    setEnabled(true);
    setAlpha(1.0);
    // Input stays off until the slide has ended.
    setInteractable(false);
    if (needRefresh)
        co_await Refresh(uiParams);
    OnOpen(uiParams);
    co_await PlayAnimation(mStartAnchorPos, mEndAnchorPos);
    setBackgroundShown(true);
    setContentOffset(mEndAnchorPos);
    setInteractable(true);
}

void UIAnimatedComponent::Close()
{
    engine::forget(CloseAsync());
}

QCoro::Task<> UIAnimatedComponent::CloseAsync()
{
    // The hook runs before the slide out, while the sheet is still shown.
    OnClose();
    InitAnimationPos();
    setBackgroundShown(false);
    co_await PlayAnimation(mEndAnchorPos, mStartAnchorPos);
    setEnabled(false);
}

QCoro::Task<> UIAnimatedComponent::PlayAnimation(QPointF start, QPointF end)
{
    co_await app()->loop().tweens().move(this, start, end, SlideSeconds, [this](QPointF p) { setContentOffset(p); });
}
