/*
 * Runs the pull refresh of a row list and asks the layout to return to the top.
 */
#include "app/ui/panels/UIRowListPanel.h"

#include "engine/loop/Task.h"

void UIRowListPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_PullRefresh.addRefreshListener([this] { engine::forget(OnPullRefresh()); });
}

void UIRowListPanel::ScrollToTop()
{
    // Counted before the signal, so a binding on scrollGeneration reads the new number.
    ++m_ScrollGeneration;
    emit scrollToTop();
}

QCoro::Task<> UIRowListPanel::OnPullRefresh()
{
    m_NeedRefresh = true;
    co_await Resume({});
    m_PullRefresh.EndRefreshing();
}
