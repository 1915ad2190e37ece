#pragma once
// Base of full-screen panels: the life cycle that every screen shares. A panel refreshes on
// its first open and afterwards only when stale or forced; a data event marks a hidden panel
// stale and refreshes a shown one at once.
#include "app/ui/UIBase.h"
#include "app/ui/UIPanelType.h"
#include "app/ui/UIParams.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"
#include "engine/loop/FrameLoop.h"

#include <QCoroTask>
#include <QPointer>

#include <type_traits>
#include <vector>

class UIPanelBase : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_PanelTitle)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIPanelBase(QObject* parent = nullptr);
    ~UIPanelBase() override;

    virtual void Init(QuibixApp* app);
    /// The panel type named like the panel's class (its last part, without namespaces).
    virtual UIPanelType PanelType() const;
    virtual QString PanelTitle() const { return {}; }
    virtual QCoro::Task<> Open(UIParams uiParams) = 0;
    virtual QCoro::Task<> OpenForceRefresh(bool forceRefresh, UIParams uiParams) = 0;
    virtual void Close() = 0;
    virtual void OnOpen(const UIParams& uiParams) = 0;
    virtual void OnClose() = 0;
    virtual QCoro::Task<> Refresh(UIParams uiParams);
    virtual QCoro::Task<> Resume(UIParams uiParams);
    virtual void Dispose();

    UIPanelType DefaultPreviousPanel() const { return m_DefaultPreviousPanel; }
    bool DisablePreviousPanelOnOpen() const { return m_DisablePreviousPanelOnOpen; }
    void CloseInBackground();
    void OnCloseBtnClick();
    /// The listener of the data events; nobody awaits it.
    void OnDataUpdated();

    bool isInitialized() const { return m_IsInitialized; }
    bool needsRefresh() const { return m_NeedRefresh; }
    bool isInitializing() const { return m_IsInitializing; }

protected:
    /// Awaits `task` for the showing that is on now. Panels are kept for the run, so an answer
    /// that comes once the panel was closed or opened again would land in a screen that shows
    /// something else: the awaiting task then ends there, quietly (engine::TaskCancelled, which
    /// engine::forget() drops), and a caller that awaits it sees it cancelled.
    template <typename T> QCoro::Task<T> whileOpen(QCoro::Task<T> task);

    /// Marks the start of a new showing (an open or a resume) and the end of one (a close).
    void beginShowing();
    void endShowing();

    /// Adds another button that closes the panel.
    void addCloseButton(ButtonState* button);
    /// The refresh step shared by open and resume.
    QCoro::Task<> refreshWithMask(UIParams uiParams);

    UIPanelType m_DefaultPreviousPanel = UIPanelType::None;
    bool m_DisablePreviousPanelOnOpen = true;
    bool RegisterLoginEvent = true;
    bool RegisterAppDataUpdateEvent = true;
    bool m_IsInitialized = false;
    bool m_NeedRefresh = false;
    bool m_IsInitializing = false;
    int _panelLocaleId = 0;
    std::vector<ButtonState*> m_CloseBtns;

private:
    /// Runs Refresh once no other refresh of this panel is under way.
    QCoro::Task<> refreshInTurn(UIParams uiParams);
    bool m_IsRefreshing = false;
    /// Counts the openings and closings; a task's showing is the count it began under.
    int m_Showing = 0;
    int m_LoginListener = 0;
    int m_AppDataListener = 0;
};

template <typename T> QCoro::Task<T> UIPanelBase::whileOpen(QCoro::Task<T> task)
{
    // The panel is not reached through `this` once the task has ended: it may be gone by then.
    const QPointer<UIPanelBase> panel(this);
    const int showing = m_Showing;
    const auto check = [&panel, showing] {
        if (!panel || panel->m_Showing != showing)
            throw engine::TaskCancelled();
    };
    if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        check();
    } else {
        T result = co_await std::move(task);
        check();
        co_return result;
    }
}

/// Base of plain panels, which appear without a slide.
class UIPanel : public UIPanelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIPanelBase::UIPanelBase;
    QCoro::Task<> Open(UIParams uiParams) override;
    QCoro::Task<> OpenForceRefresh(bool forceRefresh, UIParams uiParams) override;
    void Close() override;
};
