/*
 * Opens, resumes and closes full-screen panels. Open refreshes a panel when its content is
 * missing, marked stale or in another language, then slides it in; Resume puts it at rest without
 * a slide. Input is off from the start of either until the panel rests, and the loading mask is
 * lowered last.
 */
#include "app/ui/UIAnimatedPanel.h"

#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/loop/Tween.h"

QCoro::Task<> UIAnimatedPanel::Open(UIParams uiParams)
{
    beginShowing();
    initAnimationPos();
    setBackgroundShown(false);
    // A panel that is already shown is opened in place: it may refresh, but it does not slide
    // again.
    const bool slides = !Enabled();
    if (slides) {
        // Moved off screen before it is enabled, or it would show at its old offset first.
        setContentOffset(mStartAnchorPos);
        setEnabled(true);
    }
    setAlpha(1.0);
    setInteractable(false);
    // Comparing the locale catches a language switch made since the last opening.
    if (!m_IsInitialized || m_NeedRefresh || _panelLocaleId != app()->GetLocale()) {
        _panelLocaleId = app()->GetLocale();
        co_await refreshWithMask(uiParams);
    }
    m_IsInitializing = false;
    OnOpen(uiParams);
    if (slides)
        co_await playAnimation(mStartAnchorPos, mEndAnchorPos);
    setBackgroundShown(true);
    setContentOffset(mEndAnchorPos);
    OnOpenEnd();
    setInteractable(true);
    app()->EnableLoadingMask(false);
}

QCoro::Task<> UIAnimatedPanel::OpenForceRefresh(bool forceRefresh, UIParams uiParams)
{
    if (forceRefresh)
        m_NeedRefresh = true;
    co_await Open(std::move(uiParams));
}

QCoro::Task<> UIAnimatedPanel::Resume(UIParams uiParams)
{
    beginShowing();
    co_await app()->loop().nextFrame(this);
    setContentOffset(mEndAnchorPos);
    setEnabled(true);
    setAlpha(1.0);
    setBackgroundShown(true);
    setInteractable(false);
    if (!m_IsInitialized || m_NeedRefresh)
        co_await refreshWithMask(uiParams);
    m_IsInitializing = false;
    OnOpen(uiParams);
    OnOpenEnd();
    setInteractable(true);
    app()->EnableLoadingMask(false);
}

void UIAnimatedPanel::Close()
{
    engine::forget(CloseAsync());
}

QCoro::Task<> UIAnimatedPanel::CloseAsync()
{
    endShowing();
    initAnimationPos();
    setBackgroundShown(false);
    // Starts from where the content stands now, so closing a panel in mid-slide causes no jump.
    co_await playAnimation(contentOffset(), mStartAnchorPos);
    setEnabled(false);
}

void UIAnimatedPanel::initAnimationPos()
{
    const QSizeF screen = app()->uiManager().screenSize();
    mEndAnchorPos = QPointF(0, 0);
    switch (animDirection) {
    case Direction::Bottom:
        mStartAnchorPos = QPointF(0, screen.height());
        break;
    case Direction::Left:
        // On a screen 390 points wide the panel starts at x = -390.
        mStartAnchorPos = QPointF(-screen.width(), 0);
        break;
    // Start and end coincide, so the panel does not travel.
    default:
        mStartAnchorPos = mEndAnchorPos;
    }
}

QCoro::Task<> UIAnimatedPanel::playAnimation(QPointF start, QPointF end)
{
    co_await app()->loop().tweens().move(this, start, end, SlideSeconds, [this](QPointF p) { setContentOffset(p); });
}
