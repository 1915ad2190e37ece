#pragma once
// Base of full-screen panels that slide in from the left or from below and back out, with a
// dimmed backdrop shown only while they rest. Slides take 0.3 s.
#include "app/ui/UIPanelBase.h"

class UIAnimatedPanel : public UIPanelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    enum class Direction { Left = 0, Bottom = 1, None = 2 };
    static constexpr double SlideSeconds = 0.3;

    using UIPanelBase::UIPanelBase;

    /// Runs when the panel has come to rest after opening or resuming.
    virtual void OnOpenEnd() {}

    QCoro::Task<> Open(UIParams uiParams) override;
    QCoro::Task<> OpenForceRefresh(bool forceRefresh, UIParams uiParams) override;
    QCoro::Task<> Resume(UIParams uiParams) override;
    void Close() override;
    QCoro::Task<> CloseAsync();

protected:
    Direction animDirection = Direction::Left;
    // Taken at each slide rather than once: the window may have been resized since.
    void initAnimationPos();
    QCoro::Task<> playAnimation(QPointF start, QPointF end);

    QPointF mStartAnchorPos;
    QPointF mEndAnchorPos;
};
