#include "app/AppWindow.h"

#include "app/PhoneServices.h"
#include "app/PhotoManager.h"
#include "app/QuibixApp.h"
#include "app/ui/BackGesture.h"
#include "app/ui/ImageProviders.h"
#include "app/ui/UIManager.h"
#include "engine/render/GpuContext.h"
#include "engine/render/LiveStage.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>

AppWindow::AppWindow(QuibixApp& app, QSize size) : m_App(app)
{
    engine::drawWithSharedContext(*this);
    // Beside the layouts' loading, which the main thread spends the next tens of milliseconds on.
    app.stageAhead().prepare();
    setTitle(QStringLiteral("Quibix"));
    setColor(QColor(QStringLiteral("#FFF9F3")));
    resize(size);
    setResizeMode(QQuickView::SizeRootObjectToView);
    engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine()->addImageProvider(QStringLiteral("icon"), new IconProvider);
    engine()->addImageProvider(QStringLiteral("art"), new ArtProvider);
    engine()->addImageProvider(QStringLiteral("texture"), new TextureProvider);
    setInitialProperties({{QStringLiteral("ui"), QVariant::fromValue(&app.uiManager())},
                          {QStringLiteral("phone"), QVariant::fromValue(&app.phone())}});
    setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quibix/Main.qml")));
    app.uiManager().attach(engine(), canvasNormal());
}

AppWindow::~AppWindow()
{
    // Left for the app to delete, a web page's view outlived the engine and the window that
    // it was made for.
    m_App.uiManager().detach();
}

QQuickItem* AppWindow::canvasNormal() const
{
    return rootObject() ? rootObject()->findChild<QQuickItem*>(QStringLiteral("CanvasNormal")) : nullptr;
}

void AppWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Print && !event->isAutoRepeat())
        SecureScreen::ScreenshotsListener(m_App);
    if (event->key() != Qt::Key_Escape) {
        QQuickView::keyPressEvent(event);
        return;
    }
    // Esc is first a text field's cancel; only a key that no item took is the back gesture.
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        event->setAccepted(BackGesture::Perform(m_App, canvasNormal()));
}
