#pragma once
// The phone-shaped window that shows the app: 432 x 936, resizable. It stands for the phone's
// screen, so the desktop's screenshot key is the screenshot that the phone would report, and
// Esc is the phone's back gesture.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QuibixApp& m_App;
};
