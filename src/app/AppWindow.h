#pragma once
// The phone-shaped window that shows the app: 432 x 936 unless asked otherwise, resizable. It stands for the phone's
// screen, so the desktop's screenshot key is the screenshot that the phone would report, and
// Esc is the phone's back gesture.
#include <QQuickView>
#include <QSize>

class QuibixApp;

class AppWindow : public QQuickView {
    Q_OBJECT
public:
    /// The screen of the phone that the layouts are drawn for first.
    static constexpr QSize kPhoneSize{432, 936};

    explicit AppWindow(QuibixApp& app, QSize size = kPhoneSize);
    /// The panels' layouts go before the engine and the items that hold them.
    ~AppWindow() override;
    /// The item that holds the panels.
    QQuickItem* canvasNormal() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QuibixApp& m_App;
};
