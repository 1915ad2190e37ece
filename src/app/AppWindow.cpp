#include "app/AppWindow.h"

#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/ui/ImageProviders.h"
#include "app/ui/UIManager.h"

#include <QQmlEngine>
#include <QQuickItem>

AppWindow::AppWindow(QuibixApp& app)
{
    setTitle(QStringLiteral("Quibix"));
    setColor(QColor(QStringLiteral("#FFF9F3")));
    resize(432, 936);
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

QQuickItem* AppWindow::canvasNormal() const
{
    return rootObject() ? rootObject()->findChild<QQuickItem*>(QStringLiteral("CanvasNormal")) : nullptr;
}
