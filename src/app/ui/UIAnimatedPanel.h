#pragma once
// Base of full-screen panels that slide in from the left or from below and back out, with a
// dimmed backdrop shown only while they rest. Slides take 0.3 s.
#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/loop/Tween.h"

template <typename T>
class UIAnimatedPanel : public UIPanelBase {
public:
    enum class Direction { Left = 0, Bottom = 1, None = 2 };
    static constexpr double SlideSeconds = 0.3;

    using UIPanelBase::UIPanelBase;

    UIPanelType PanelType() const override { return panelTypeFromName(T::staticMetaObject.className()); }

    void Init(QuibixApp* app) override
    {
        UIPanelBase::Init(app);
    }

    /// Runs when the panel has come to rest after opening or resuming.
    virtual void OnOpenEnd() {}

    QCoro::Task<> Open(UIParams uiParams) override
    {
        m_IsInitializing = true;
        initAnimationPos();
        setBackgroundShown(false);
        const bool slides = !Enabled();
        if (slides) {
            setContentOffset(mStartAnchorPos);
            setEnabled(true);
        }
        setAlpha(1.0);
        setInteractable(false);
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

    QCoro::Task<> OpenForceRefresh(bool forceRefresh, UIParams uiParams) override
    {
        if (forceRefresh)
            m_NeedRefresh = true;
        co_await Open(std::move(uiParams));
    }

    QCoro::Task<> Resume(UIParams uiParams) override
    {
        m_IsInitializing = true;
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

    void Close() override { engine::forget(CloseAsync()); }

    QCoro::Task<> CloseAsync()
    {
        OnClose();
        initAnimationPos();
        setBackgroundShown(false);
        co_await playAnimation(contentOffset(), mStartAnchorPos);
        setEnabled(false);
    }

protected:
    Direction animDirection = Direction::Left;

    // Taken at each slide rather than once: the window may have been resized since.
    void initAnimationPos()
    {
        const QSizeF screen = app()->uiManager().screenSize();
        mEndAnchorPos = QPointF(0, 0);
        switch (animDirection) {
        case Direction::Bottom:
            mStartAnchorPos = QPointF(0, screen.height());
            break;
        case Direction::Left:
            mStartAnchorPos = QPointF(-screen.width(), 0);
            break;
        default:
            mStartAnchorPos = mEndAnchorPos;
        }
    }

    QCoro::Task<> playAnimation(QPointF start, QPointF end)
    {
        co_await app()->loop().tweens().move(this, start, end, SlideSeconds,
                                             [this](QPointF p) { setContentOffset(p); });
    }

    QPointF mStartAnchorPos;
    QPointF mEndAnchorPos;
};
