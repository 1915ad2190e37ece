/*
 * Makes panels on demand, keeps them in a cache and moves them on and off a stack whose last entry
 * is the current panel. Opening, jumping and closing share one busy flag, held for the whole
 * operation across its suspensions; a second request meanwhile throws InvalidOperation. Failures
 * inside an operation are logged and input is given back to the top panel, so callers of the open
 * and jump calls learn of them by a null result. Layouts belong to the window and can go before
 * their panels do.
 */
#include "app/ui/UIManager.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIDropDownOptionList.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Tween.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace {

/// Clears the busy flag however an operation ends.
class BusyGuard {
public:
    // Lives in the coroutine's frame, so the flag stays set while the operation is suspended and
    // is cleared on return as well as on an exception.
    explicit BusyGuard(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~BusyGuard() { m_Flag = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& m_Flag;
};

class PanelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

// The shared overlays are made together with the manager, so their accessors have an object to
// return from the start.
UIManager::UIManager(QuibixApp& app, PanelCatalog catalog)
    : AbstractAppManager(app), m_Catalog(std::move(catalog)), m_LoadingMask(std::make_unique<UILoadingMask>()),
      m_Toast(std::make_unique<UIToast>()), m_Dialog(std::make_unique<UIDialog>()),
      m_DropDown(std::make_unique<UIDropDownOptionList>()),
      m_MainCameraBackground(std::make_unique<UIMainCameraBackground>()),
      m_PreviewBackground(std::make_unique<UIPreviewBackground>())
{
    m_LoadingMask->Init(&app);
    m_Toast->Init(&app);
    m_Dialog->Init(&app);
    m_DropDown->Init(&app);
    m_MainCameraBackground->Init(&app);
    m_PreviewBackground->Init(&app);
}

UIManager::~UIManager()
{
    // Layouts hold a pointer to their panel, so they are deleted before the panels.
    detach();
    for (auto& [type, panel] : m_DOpenedPanel)
        delete panel;
}

void UIManager::attach(QQmlEngine* engine, QQuickItem* canvasNormal)
{
    m_Engine = engine;
    m_CanvasNormal = canvasNormal;
    app.RegisterLocaleText(this, [this](const QString&) { emit languageChanged(); });
}

void UIManager::detach()
{
    for (auto& [panel, item] : m_Layouts)
        delete item;
    // The entries now point to deleted items; bringToFront would otherwise use them.
    m_Layouts.clear();
    m_Engine = nullptr;
    m_CanvasNormal = nullptr;
}

QString UIManager::fontFamily() const
{
    const QString font = app.GetCurFont();
    return font.isEmpty() ? QStringLiteral("Noto Sans CJK TC") : font;
}

QSizeF UIManager::screenSize() const
{
    // Until the canvas has been given a width, the stored size stands in, 390 by 844 unless set
    // otherwise.
    if (m_CanvasNormal && m_CanvasNormal->width() > 0)
        return {m_CanvasNormal->width(), m_CanvasNormal->height()};
    return m_ScreenSize;
}

void UIManager::disposeAll()
{
    for (auto& [type, panel] : m_DOpenedPanel)
        panel->Dispose();
}

// Returns the cached panel or builds one. The panel enters the cache at the very end, so a type
// whose layout failed is tried afresh at the next request.
QCoro::Task<UIPanelBase*> UIManager::getPanelByType(UIPanelType type)
{
    if (auto it = m_DOpenedPanel.find(type); it != m_DOpenedPanel.end())
        co_return it->second;
    const PanelCatalog::Entry* entry = m_Catalog.find(type);
    if (!entry)
        throw PanelError(("no panel is named " + panelTypeName(type).toStdString()).c_str());
    // Held by a plain pointer until it is cached, so each failing branch below has to delete it.
    UIPanelBase* panel = entry->make();
    // Without a window or a layout address the panel is made as logic alone.
    if (m_Engine && m_CanvasNormal && !entry->layout.isEmpty()) {
        QQmlComponent component(m_Engine, entry->layout);
        if (!component.isReady()) {
            delete panel;
            throw PanelError(
                ("layout of " + panelTypeName(type) + " failed: " + component.errorString()).toStdString());
        }
        // The panel is passed as an initial property so that the layout's bindings find it when
        // they are first evaluated.
        QObject* made = component.createWithInitialProperties({{QStringLiteral("panel"), QVariant::fromValue(panel)}});
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
            delete panel;
            throw PanelError(
                ("layout of " + panelTypeName(type) + " failed: " + component.errorString()).toStdString());
        }
        item->setParentItem(m_CanvasNormal);
        m_Layouts[panel] = item;
    }
    panel->Init(&app);
    m_DOpenedPanel[type] = panel;
    co_return panel;
}

void UIManager::bringToFront(UIPanelBase* panel)
{
    // The counter only grows, so the panel raised last lies above those raised earlier.
    if (auto it = m_Layouts.find(panel); it != m_Layouts.end())
        it->second->setZ(m_NextZ++);
}

void UIManager::restoreTopInput()
{
    if (UIPanelBase* top = CurrentPanel())
        top->setInteractable(true);
}

QCoro::Task<UIPanelBase*> UIManager::openPanel(UIPanelType type, bool forceRefresh, UIParams uiParams)
{
    UIPanelBase* panel = co_await getPanelByType(type);
    bringToFront(panel);
    co_await panel->OpenForceRefresh(forceRefresh, std::move(uiParams));
    co_return panel;
}

QCoro::Task<UIPanelBase*> UIManager::OpenPanelByType(UIPanelType type, bool forceRefresh, UIParams uiParams)
{
    // Checked before the guard is made: a guard made first would, on this throw, clear the flag of
    // the operation still running.
    if (isLoadingPage)
        throw InvalidOperation();
    BusyGuard busy(isLoadingPage);
    UIPanelBase* last = CurrentPanel();
    try {
        if (last)
            last->setInteractable(false);
        UIPanelBase* panel = co_await openPanel(type, forceRefresh, std::move(uiParams));
        // Opening the panel that is already on top refreshes it without a second stack entry.
        if (panel != last) {
            m_PanelStack.push_back(panel);
            // Hidden only now, after the new panel has come in, so the old one stays visible
            // behind the slide.
            if (last && panel->DisablePreviousPanelOnOpen())
                last->setEnabled(false);
        }
        co_return panel;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    // The new panel is pushed only after it opened, so the top here is still the earlier one.
    restoreTopInput();
    co_return nullptr;
}

QCoro::Task<UIPanelBase*> UIManager::JumpToPanelByType(UIPanelType type, bool closeStack, bool forceRefresh,
                                                       UIParams uiParams)
{
    if (isLoadingPage)
        throw InvalidOperation();
    BusyGuard busy(isLoadingPage);
    try {
        if (UIPanelBase* current = CurrentPanel())
            current->setInteractable(false);
        UIPanelBase* panel = co_await openPanel(type, forceRefresh, std::move(uiParams));
        // Unwinds to the topmost entry of the target, which is popped too and pushed back below.
        // From A, B, C a jump to B leaves A, B; a jump to D, not on the stack, leaves D alone.
        while (!m_PanelStack.empty()) {
            UIPanelBase* p = m_PanelStack.back();
            m_PanelStack.pop_back();
            if (p == panel)
                break;
            if (closeStack) {
                p->CloseInBackground();
                // Spreads the closing of several panels over as many frames.
                co_await app.loop().endOfFrame();
            } else {
                p->setEnabled(false);
            }
        }
        m_PanelStack.push_back(panel);
        co_return panel;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    restoreTopInput();
    co_return nullptr;
}

QCoro::Task<> UIManager::ClosePanel(UIPanelBase* target)
{
    if (isLoadingPage)
        throw InvalidOperation();
    BusyGuard busy(isLoadingPage);
    bool failed = false;
    try {
        // The top panel leaves by its top entry only: opened again over the page it came
        // from, it is also deeper in the stack, and that visit comes back later. A panel
        // closed beneath another leaves the stack too: else the close of the one above
        // uncovers a panel already hidden, and nothing on screen takes a tap.
        if (CurrentPanel() == target)
            m_PanelStack.pop_back();
        else
            std::erase(m_PanelStack, target);
        // Stops further taps on the leaving panel while the one beneath is resumed.
        target->setInteractable(false);
        UIPanelBase* previous = CurrentPanel();
        if (!previous) {
            // A last panel with nowhere to go falls back to the home screen.
            UIPanelType back = target->DefaultPreviousPanel();
            // Covers a panel that names no predecessor and one whose predecessor the catalogue
            // does not hold.
            if (back == UIPanelType::None || !m_Catalog.find(back))
                back = UIPanelType::UIMainPanel;
            previous = co_await getPanelByType(back);
            m_PanelStack.push_back(previous);
        }
        // Resumed before the target leaves, so there is a page to see as the target slides away.
        co_await previous->Resume({});
        // They are the same when the home screen is closed as the last panel and falls back to
        // itself; closing it then would leave nothing shown.
        if (previous != target) {
            target->Close();
            // A slide stopped by a newer open never hides the panel: the close ends all the same.
            auto& loop = app.loop();
            co_await loop.until([target, &loop] { return !target->Enabled() || !loop.tweens().isRunning(target); },
                                this);
        }
        // Raised last, since doing so earlier would cover the target during its slide out.
        bringToFront(previous);
    } catch (...) {
        failed = true;
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    if (failed)
        restoreTopInput();
}
