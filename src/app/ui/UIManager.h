#pragma once
// Owns the screen layer: the three canvases, the overlays every screen shares, the cache of
// panels (made on first use, never destroyed) and the stack of open panels. Opens, jumps to
// and closes panels one operation at a time.
#include "app/AbstractAppManager.h"
#include "app/ui/PanelCatalog.h"
#include "app/ui/UIPanelBase.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class QQmlEngine;
class QQuickItem;
class UILoadingMask;
class UIToast;
class UIDialog;
class UIDropDownOptionList;
class UIMainCameraBackground;
class UIPreviewBackground;

/// Raised when a panel operation is asked for while another runs.
class InvalidOperation : public std::logic_error {
public:
    InvalidOperation() : std::logic_error("invalid operation: a panel operation is running") {}
};

class UIManager : public QObject, public AbstractAppManager {
    Q_OBJECT
    Q_MOC_INCLUDE("app/ui/overlays/UILoadingMask.h")
    Q_MOC_INCLUDE("app/ui/overlays/UIToast.h")
    Q_MOC_INCLUDE("app/ui/overlays/UIDialog.h")
    Q_MOC_INCLUDE("app/ui/overlays/UIDropDownOptionList.h")
    Q_MOC_INCLUDE("app/ui/overlays/UIMainCameraBackground.h")
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(UILoadingMask* loadingMask READ loadingMask CONSTANT)
    Q_PROPERTY(UIToast* toast READ toast CONSTANT)
    Q_PROPERTY(UIDialog* dialog READ dialog CONSTANT)
    Q_PROPERTY(UIDropDownOptionList* dropDown READ dropDown CONSTANT)
    Q_PROPERTY(UIMainCameraBackground* mainCameraBackground READ mainCameraBackground CONSTANT)
    Q_PROPERTY(UIPreviewBackground* previewBackground READ previewBackground CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY languageChanged)
public:
    UIManager(QuibixApp& app, PanelCatalog catalog);
    ~UIManager() override;

    /// Puts panels into the window: layouts are made with `engine` under the named canvases.
    void attach(QQmlEngine* engine, QQuickItem* canvasNormal);
    /// Takes the panels out of the window that goes: their layouts go first, while the engine
    /// that made them is still there. The panels stay, without layouts.
    void detach();
    /// The size of the phone screen in points.
    QSizeF screenSize() const;
    void setScreenSize(QSizeF size) { m_ScreenSize = size; }

    template <typename T> QCoro::Task<T*> OpenPanel(bool forceRefresh, UIParams uiParams)
    {
        co_return static_cast<T*>(co_await OpenPanelByType(typeOf<T>(), forceRefresh, std::move(uiParams)));
    }
    template <typename T> QCoro::Task<T*> JumpToPanel(bool closeStack, bool forceRefresh, UIParams uiParams)
    {
        co_return static_cast<T*>(
            co_await JumpToPanelByType(typeOf<T>(), closeStack, forceRefresh, std::move(uiParams)));
    }
    template <typename T> T* GetOpenedPanel() const
    {
        auto it = m_DOpenedPanel.find(typeOf<T>());
        return it == m_DOpenedPanel.end() ? nullptr : static_cast<T*>(it->second);
    }

    QCoro::Task<UIPanelBase*> OpenPanelByType(UIPanelType type, bool forceRefresh, UIParams uiParams);
    QCoro::Task<UIPanelBase*> JumpToPanelByType(UIPanelType type, bool closeStack, bool forceRefresh,
                                                UIParams uiParams);
    QCoro::Task<> ClosePanel(UIPanelBase* target);

    UIPanelBase* CurrentPanel() const { return m_PanelStack.empty() ? nullptr : m_PanelStack.back(); }
    bool IsLoadingPage() const { return isLoadingPage; }
    const std::vector<UIPanelBase*>& panelStack() const { return m_PanelStack; }
    /// Every panel made so far (open or not).
    const std::map<UIPanelType, UIPanelBase*>& openedPanels() const { return m_DOpenedPanel; }

    UILoadingMask* loadingMask() const { return m_LoadingMask.get(); }
    UIToast* toast() const { return m_Toast.get(); }
    UIDialog* dialog() const { return m_Dialog.get(); }
    UIDropDownOptionList* dropDown() const { return m_DropDown.get(); }
    UIMainCameraBackground* mainCameraBackground() const { return m_MainCameraBackground.get(); }
    UIPreviewBackground* previewBackground() const { return m_PreviewBackground.get(); }

    /// Called when the app ends: every panel's Dispose.
    void disposeAll();

    /// The font of the current language, which every text of the layouts uses.
    QString fontFamily() const;

signals:
    void languageChanged();

private:
    template <typename T> static UIPanelType typeOf() { return panelTypeFromName(T::staticMetaObject.className()); }
    QCoro::Task<UIPanelBase*> openPanel(UIPanelType type, bool forceRefresh, UIParams uiParams);
    QCoro::Task<UIPanelBase*> getPanelByType(UIPanelType type);
    void bringToFront(UIPanelBase* panel);
    /// Lets the panel on top take input again after an operation failed.
    void restoreTopInput();

    PanelCatalog m_Catalog;
    QPointer<QQmlEngine> m_Engine;
    QPointer<QQuickItem> m_CanvasNormal;
    QSizeF m_ScreenSize{390, 844};
    std::map<UIPanelType, UIPanelBase*> m_DOpenedPanel;
    std::map<UIPanelBase*, QQuickItem*> m_Layouts;
    std::vector<UIPanelBase*> m_PanelStack;
    bool isLoadingPage = false;
    double m_NextZ = 1.0;

    std::unique_ptr<UILoadingMask> m_LoadingMask;
    std::unique_ptr<UIToast> m_Toast;
    std::unique_ptr<UIDialog> m_Dialog;
    std::unique_ptr<UIDropDownOptionList> m_DropDown;
    std::unique_ptr<UIMainCameraBackground> m_MainCameraBackground;
    std::unique_ptr<UIPreviewBackground> m_PreviewBackground;
};
