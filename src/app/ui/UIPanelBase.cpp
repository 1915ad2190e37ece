#include "app/ui/UIPanelBase.h"

#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QMetaEnum>
#include <QScopeGuard>

UIPanelType panelTypeFromName(const char* name)
{
    // A class name may be qualified by its namespace; the panel's name is the last part.
    const QByteArray full(name);
    const int cut = full.lastIndexOf("::");
    const QByteArray bare = cut < 0 ? full : full.mid(cut + 2);
    bool ok = false;
    const int v = QMetaEnum::fromType<UIPanelType>().keyToValue(bare.constData(), &ok);
    return ok ? static_cast<UIPanelType>(v) : UIPanelType::None;
}

QString panelTypeName(UIPanelType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<UIPanelType>().valueToKey(type));
}

UIPanelBase::UIPanelBase(QObject* parent) : UIBase(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

UIPanelBase::~UIPanelBase() = default;

void UIPanelBase::Init(QuibixApp* app)
{
    InitBase(app);
    if (RegisterLoginEvent)
        m_LoginListener = app->userLoginStateUpdateEvent.add([this](bool) { OnDataUpdated(); });
    if (RegisterAppDataUpdateEvent)
        m_AppDataListener = app->appDataUpdateEvent.add([this] { OnDataUpdated(); });
    for (ButtonState* b : m_CloseBtns)
        b->onClick([this] { OnCloseBtnClick(); });
}

void UIPanelBase::addCloseButton(ButtonState* button)
{
    m_CloseBtns.push_back(button);
    if (app())
        button->onClick([this] { OnCloseBtnClick(); });
}

QCoro::Task<> UIPanelBase::Refresh(UIParams)
{
    co_await app()->loop().nextFrame(this);
}

QCoro::Task<> UIPanelBase::refreshWithMask(UIParams uiParams)
{
    app()->EnableLoadingMask(true);
    const QString title = PanelTitle();
    if (!title.isEmpty())
        m_PanelTitle.setText(title);
    try {
        co_await refreshInTurn(std::move(uiParams));
    } catch (...) {
        // A failed refresh leaves the panel stale, but never the mask up or data events off.
        app()->EnableLoadingMask(false);
        m_IsInitializing = false;
        throw;
    }
    m_IsInitialized = true;
    m_NeedRefresh = false;
}

void UIPanelBase::beginShowing()
{
    m_IsInitializing = true;
    ++m_Showing;
}

void UIPanelBase::endShowing()
{
    ++m_Showing;
    OnClose();
}

QCoro::Task<> UIPanelBase::Resume(UIParams uiParams)
{
    beginShowing();
    co_await app()->loop().nextFrame(this);
    setEnabled(true);
    setAlpha(0.0);
    if (!m_IsInitialized || m_NeedRefresh)
        co_await refreshWithMask(uiParams);
    m_IsInitializing = false;
    OnOpen(uiParams);
    setInteractable(true);
    setAlpha(1.0);
    app()->EnableLoadingMask(false);
}

void UIPanelBase::Dispose()
{
    for (ButtonState* b : m_CloseBtns)
        b->clearListeners();
    if (app()) {
        app()->userLoginStateUpdateEvent.remove(m_LoginListener);
        app()->appDataUpdateEvent.remove(m_AppDataListener);
    }
}

void UIPanelBase::CloseInBackground()
{
    setAlpha(0.0);
    endShowing();
    setEnabled(false);
}

void UIPanelBase::OnCloseBtnClick()
{
    app()->ClosePanel(this);
}

void UIPanelBase::OnDataUpdated()
{
    if (m_IsInitializing)
        return;
    m_NeedRefresh = true;
    if (Enabled())
        engine::forget(refreshInTurn({}));
}

QCoro::Task<> UIPanelBase::refreshInTurn(UIParams uiParams)
{
    // A refresh tears down and rebuilds the panel's rows and pages across its awaits: one begun
    // beside another would pull them from under it, so a data event or a reload that comes
    // while one runs waits for it to end. The loop wakes every waiter whose test passed in a
    // frame, so each tests the flag again on waking.
    while (m_IsRefreshing)
        co_await app()->loop().until([this] { return !m_IsRefreshing; }, this);
    m_IsRefreshing = true;
    const auto release = qScopeGuard([this] { m_IsRefreshing = false; });
    co_await Refresh(std::move(uiParams));
}

UIPanelType UIPanelBase::PanelType() const
{
    return panelTypeFromName(metaObject()->className());
}

QCoro::Task<> UIPanel::Open(UIParams uiParams)
{
    co_await UIPanelBase::Resume(std::move(uiParams));
}

QCoro::Task<> UIPanel::OpenForceRefresh(bool forceRefresh, UIParams uiParams)
{
    if (forceRefresh)
        m_NeedRefresh = true;
    co_await Open(std::move(uiParams));
}

void UIPanel::Close()
{
    endShowing();
    setEnabled(false);
}
