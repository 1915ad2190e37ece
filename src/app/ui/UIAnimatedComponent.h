#pragma once
// Base of pop-up sheets: components that slide up from below the screen and back down, such
// as the dialog, the drop-down list and the pickers of the screens.
#include "app/ui/UIBase.h"
#include "app/ui/UIParams.h"
#include "app/ui/controls/ControlStates.h"

#include <QCoroTask>

#include <vector>

class UIAnimatedComponent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a sheet")
public:
    static constexpr double SlideSeconds = 0.3;
    using UIBase::UIBase;

    virtual void Init(QuibixApp* app);
    virtual QCoro::Task<> Refresh(UIParams uiParams);
    virtual void OnOpen(const UIParams& uiParams) = 0;
    virtual void OnClose() = 0;

    QCoro::Task<> Open(bool needRefresh, UIParams uiParams);
    /// Starts the slide out and returns at once.
    Q_INVOKABLE void Close();
    QCoro::Task<> CloseAsync();
    QCoro::Task<> PlayAnimation(QPointF start, QPointF end);
    void InitAnimationPos();

protected:
    /// Buttons that close the sheet; bound by Init.
    std::vector<ButtonState*> m_CloseBtns;
    QPointF mStartAnchorPos;
    QPointF mEndAnchorPos;
};
