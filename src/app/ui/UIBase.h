#pragma once
// Base of every UI component (panels, sheets, cells, overlays). Its state is what the layout
// shows: whether it is shown, its alpha and whether it takes input.
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class QuibixApp;

class UIBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a component of the app")
    Q_PROPERTY(bool shown READ Enabled NOTIFY stateChanged)
    Q_PROPERTY(double alpha READ alpha NOTIFY stateChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY stateChanged)
    Q_PROPERTY(double contentX READ contentX NOTIFY contentOffsetChanged)
    Q_PROPERTY(double contentY READ contentY NOTIFY contentOffsetChanged)
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY stateChanged)
public:
    explicit UIBase(QObject* parent = nullptr);
    ~UIBase() override;

    virtual bool Enabled() const { return m_Enabled; }
    virtual void setEnabled(bool on);
    bool Visible() const { return m_Alpha == 1.0; }
    void setVisible(bool on) { setAlpha(on ? 1.0 : 0.0); }
    bool Interactable() const { return m_Interactable; }
    void setInteractable(bool on);
    double alpha() const { return m_Alpha; }
    void setAlpha(double a);

    /// Where the sliding content stands, in points from its resting place.
    QPointF contentOffset() const { return m_ContentOffset; }
    double contentX() const { return m_ContentOffset.x(); }
    double contentY() const { return m_ContentOffset.y(); }
    void setContentOffset(QPointF p);
    bool backgroundShown() const { return m_BackgroundShown; }
    void setBackgroundShown(bool on);

    QuibixApp* app() const { return m_App; }

protected:
    void InitBase(QuibixApp* app) { m_App = app; }

signals:
    void stateChanged();
    void contentOffsetChanged();

private:
    QuibixApp* m_App = nullptr;
    bool m_Enabled = false;
    bool m_Interactable = true;
    bool m_BackgroundShown = false;
    double m_Alpha = 1.0;
    QPointF m_ContentOffset;
};
