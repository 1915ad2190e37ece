#pragma once
// One short message for a few seconds. A new one replaces the one shown.
#include "app/ui/UIBase.h"

class UIToast : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
public:
    using UIBase::UIBase;
    void Init(QuibixApp* app) { InitBase(app); }
    void Show(const QString& content, double displayTime);
    QString text() const { return m_Text; }

private:
    QString m_Text;
    int m_Timer = 0;
};
