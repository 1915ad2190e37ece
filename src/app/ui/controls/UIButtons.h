#pragma once
// The styled button: its background picture, background colour and text colour come from
// parallel lists indexed by a style number, with looks of its own when disabled. Colours are
// theme names ("main", "secondary", "ink", ...) that the layout turns into the theme's colours.
#include "app/ui/controls/ControlStates.h"

#include <QStringList>

class UIButtons : public ButtonState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QString backgroundPicture READ backgroundPicture NOTIFY changed)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QString textColor READ textColor NOTIFY changed)
public:
    UIButtons(QObject* owner, const QString& name);

    void SetStyle(int styleId);
    /// Changes the looks only when `value` differs from the current state.
    void SetInteractable(bool value);
    void SetButtonText(const QString& text) { setText(text); }
    void RefreshButton();

    QStringList m_BackgroundStyle;
    QStringList m_BackgroundColor{QStringLiteral("main"), QStringLiteral("secondary")};
    QString m_DisableBackground;
    QString m_DisableBackgroundColor = QStringLiteral("white");
    QStringList m_ColorStyle{QStringLiteral("ink"), QStringLiteral("ink")};
    QString m_DisableColor = QStringLiteral("muted");
    int currentStyleIdx = 0;

    QString backgroundPicture() const { return m_Picture; }
    QString backgroundColor() const { return m_Colour; }
    QString textColor() const { return m_TextColour; }

private:
    QString m_Picture;
    QString m_Colour;
    QString m_TextColour;
};
