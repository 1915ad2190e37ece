#pragma once
// Small typed states that a panel owns for each control. C++ decides; QML only shows them.
// A change made by code notifies exactly like one made by a finger, so toggle groups and
// value handlers live here and never in the layouts.
#include <QAbstractListModel>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

/// What every control has: a name for journeys, visibility, whether it takes input, and the
/// message that a form shows under it while its entry is wrong.
class ControlState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY changed)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    ControlState(QObject* owner, const QString& name);
    bool visible() const { return m_Visible; }
    void setVisible(bool v);
    bool interactable() const { return m_Interactable; }
    void setInteractable(bool v);
    QString error() const { return m_Error; }
    void setError(const QString& t);

signals:
    void changed();

protected:
    void notify() { emit changed(); }

private:
    bool m_Visible = true;
    bool m_Interactable = true;
    QString m_Error;
};

/// A button: text, icon, a style number (0 main, 1 secondary, 2 destructive, 3 plain) and clicks.
class ButtonState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(int style READ style NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
public:
    using ControlState::ControlState;
    QString text() const { return m_Text; }
    void setText(const QString& t);
    QString icon() const { return m_Icon; }
    void setIcon(const QString& name);
    int style() const { return m_Style; }
    void setStyle(int s);
    bool selected() const { return m_Selected; }
    void setSelected(bool s);

    /// A tap from the layout; ignored while hidden or not interactable.
    Q_INVOKABLE void click();
    /// A tap counted by the gesture layer (double taps etc.).
    Q_INVOKABLE void tapWithCount(int count);
    Q_INVOKABLE void longPress();

    /// Replaces every click listener with `handler` (a button is bound once).
    void onClick(std::function<void()> handler) { m_OnClick = std::move(handler); }
    void onTapCount(std::function<void(int)> handler) { m_OnTapCount = std::move(handler); }
    void onLongPress(std::function<void()> handler) { m_OnLongPress = std::move(handler); }
    void clearListeners();

signals:
    void clicked();

private:
    QString m_Text;
    QString m_Icon;
    int m_Style = 0;
    bool m_Selected = false;
    std::function<void()> m_OnClick;
    std::function<void(int)> m_OnTapCount;
    std::function<void()> m_OnLongPress;
};

/// A text label. Plain text unless the screen asks for markup.
class LabelState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool rich READ rich NOTIFY changed)
    Q_PROPERTY(QString color READ color NOTIFY changed)
public:
    using ControlState::ControlState;
    QString text() const { return m_Text; }
    void setText(const QString& t);
    /// Markup text; the caller has escaped every argument (see escapeMarkup()).
    void setMarkup(const QString& markup);
    bool rich() const { return m_Rich; }
    /// A theme colour name ("ink", "muted", "danger", ...); empty is the layout's default.
    QString color() const { return m_Color; }
    void setColor(const QString& themeColor);

private:
    QString m_Text;
    QString m_Color;
    bool m_Rich = false;
};

/// Escapes text from the server or from other users before it joins markup.
QString escapeMarkup(const QString& text);

class ToggleGroupState;

/// A switch, check box or tab. In a group, turning one on turns the others off.
class ToggleState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(bool checked READ checked NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    using ControlState::ControlState;
    bool checked() const { return m_Checked; }
    /// Changes the value and runs the change handler, as a finger would.
    void setChecked(bool on);
    void setCheckedWithoutNotify(bool on);
    QString text() const { return m_Text; }
    void setText(const QString& t);
    void setGroup(ToggleGroupState* group);
    void onChanged(std::function<void(bool)> handler) { m_OnChanged = std::move(handler); }

    Q_INVOKABLE void toggle();

private:
    bool m_Checked = false;
    QString m_Text;
    QPointer<ToggleGroupState> m_Group;
    std::function<void(bool)> m_OnChanged;
};

class ToggleGroupState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Whether the last toggle may be switched off (false: one is always on).
    bool allowSwitchOff = false;
    void add(ToggleState* t);
    void turnedOn(ToggleState* t);
    bool mayTurnOff(ToggleState* t) const;

private:
    std::vector<QPointer<ToggleState>> m_Toggles;
};

/// A text field with a label above it and a placeholder.
class InputState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(int maxLength READ maxLength NOTIFY changed)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY changed)
public:
    using ControlState::ControlState;
    QString text() const { return m_Text; }
    void setText(const QString& t);
    QString label() const { return m_Label; }
    void setLabel(const QString& t);
    QString placeholder() const { return m_Placeholder; }
    void setPlaceholder(const QString& t);
    int maxLength() const { return m_MaxLength; }
    void setMaxLength(int n);
    bool focused() const { return m_Focused; }
    void setFocused(bool f);
    void onChanged(std::function<void(const QString&)> handler) { m_OnChanged = std::move(handler); }
    void onEndEdit(std::function<void(const QString&)> handler) { m_OnEndEdit = std::move(handler); }

    /// The keyboard's done (Enter) or cancel (Esc).
    Q_INVOKABLE virtual void endEdit(bool cancelled);

private:
    QString m_Text, m_Label, m_Placeholder;
    QString m_TextBeforeEdit;
    int m_MaxLength = 32767;
    bool m_Focused = false;
    std::function<void(const QString&)> m_OnChanged;
    std::function<void(const QString&)> m_OnEndEdit;
};

/// A slider with its value shown as a number.
class SliderState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double from READ from NOTIFY changed)
    Q_PROPERTY(double to READ to NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
public:
    using ControlState::ControlState;
    double value() const { return m_Value; }
    void setValue(double v);
    void setValueWithoutNotify(double v);
    double from() const { return m_From; }
    double to() const { return m_To; }
    void setRange(double from, double to);
    QString label() const { return m_Label; }
    void setLabel(const QString& t);
    QString number() const { return m_Number; }
    void setNumber(const QString& t);
    void onChanged(std::function<void(double)> handler) { m_OnChanged = std::move(handler); }

private:
    double m_Value = 0.0, m_From = 0.0, m_To = 1.0;
    QString m_Label, m_Number;
    std::function<void(double)> m_OnChanged;
};

/// A picture: a URL the layout loads off the main thread, or a theme art name.
class PictureState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)
public:
    using ControlState::ControlState;
    ~PictureState() override;
    QUrl source() const { return m_Source; }
    void setSource(const QUrl& url);
    QString art() const { return m_Art; }
    /// A packaged picture by name, e.g. "mochi-wave".
    void setArt(const QString& name);
    /// A picture made in memory; the state keeps it until the next picture replaces it.
    void setTexture(const QImage& image);
    QSize textureSize() const { return m_TextureSize; }
    /// No picture at all.
    void clear();

private:
    void releaseTexture();
    QUrl m_Source;
    QString m_Art;
    QSize m_TextureSize;
};

/// A video player: prepared from a file, played, closed. The layout plays it and reports when
/// it is prepared, with the rotation stored in the file.
class VideoState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool audio READ audio NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
public:
    using ControlState::ControlState;
    QUrl source() const { return m_Source; }
    bool playing() const { return m_Playing; }
    bool audio() const { return m_Audio; }
    double rotation() const { return m_Rotation; }
    void Prepare(const QString& path);
    void Play();
    /// Stops the picture at the file's start; Play goes on from there.
    void PauseAtStart();
    void Close();
    void setAudio(bool on);
    void setRotation(double degrees);
    void onPrepared(std::function<void(double fileRotation)> handler) { m_OnPrepared = std::move(handler); }

    /// From the layout: the file is ready to play.
    Q_INVOKABLE void prepared(double fileRotation);

private:
    QUrl m_Source;
    bool m_Playing = false;
    bool m_Audio = false;
    double m_Rotation = 0.0;
    std::function<void(double)> m_OnPrepared;
};
