#pragma once
// Base of full-screen panels: the life cycle that every screen shares. A panel refreshes on
// its first open and afterwards only when stale or forced; a data event marks a hidden panel
// stale and refreshes a shown one at once.
#include "app/ui/UIBase.h"
#include "app/ui/UIPanelType.h"
#include "app/ui/UIParams.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QCoroTask>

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
    int m_LoginListener = 0;
    int m_AppDataListener = 0;
};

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
