#pragma once
// Base of sliding panels that show one list of rows, rebuilt at each refresh, with a pull that
// refreshes it and a way back to its top.
#include "app/QuibixApp.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "engine/loop/FrameLoop.h"

#include <memory>
#include <vector>

class UIRowListPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
    Q_PROPERTY(int scrollGeneration READ scrollGeneration NOTIFY scrollToTop)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;

    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    int scrollGeneration() const { return m_ScrollGeneration; }

signals:
    void rowsChanged();
    void scrollToTop();

protected:
    void ScrollToTop();
    /// Retires the rows a frame after the last answer came, lets the layout drop them for a
    /// frame, then has `fill` make the new ones. `rows` is a member of the panel.
    template <typename Row, typename Fill> QCoro::Task<> RebuildRows(std::vector<std::unique_ptr<Row>>* rows, Fill fill)
    {
        co_await app()->loop().nextFrame(this);
        retireRows(*rows);
        emit rowsChanged();
        co_await app()->loop().nextFrame(this);
        fill(*rows);
        emit rowsChanged();
    }

private:
    QCoro::Task<> OnPullRefresh();

    UIPullRefresh m_PullRefresh;
    int m_ScrollGeneration = 0;
};
