#pragma once
// The phone-shaped window that shows the app: 432 x 936, resizable.
#include <QQuickView>

class QuibixApp;

class AppWindow : public QQuickView {
    Q_OBJECT
public:
    explicit AppWindow(QuibixApp& app);
    /// The panels' layouts go before the engine and the items that hold them.
    ~AppWindow() override;
    /// The item that holds the panels.
    QQuickItem* canvasNormal() const;

private:
    QuibixApp& m_App;
};
