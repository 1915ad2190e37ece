#pragma once
// Closing a panel from a callback: the panel manager refuses an operation while another runs,
// so a close asked for in the middle of one waits for it instead of being lost.
#include <QCoroTask>

#include <functional>

class UIPanelBase;

/// Closes `panel` as soon as no panel operation runs; `begun` runs once the close has started.
QCoro::Task<> closeWhenIdle(UIPanelBase* panel, std::function<void()> begun = {});
