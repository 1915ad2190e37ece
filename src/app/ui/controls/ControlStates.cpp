/*
 * Holds the state behind each control and reports changes through the one signal changed(), which
 * the QML properties are bound to. Setters store the value first and notify afterwards, so a
 * binding that reads back sees the new value; many skip the signal when nothing changed. Taps go
 * through methods that first check visibility and interactability, while setters called by code do
 * not. Where a value has a change handler, it runs after the signal, and toggles also settle their
 * group before it.
 */
#include "app/ui/controls/ControlStates.h"

#include "app/ui/ImageProviders.h"

#include <algorithm>

ControlState::ControlState(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

void ControlState::setVisible(bool v)
{
    if (m_Visible != v) {
        m_Visible = v;
        notify();
    }
}

void ControlState::setInteractable(bool v)
{
    if (m_Interactable != v) {
        m_Interactable = v;
        notify();
    }
}

void ControlState::setError(const QString& t)
{
    if (m_Error != t) {
        m_Error = t;
        notify();
    }
}

// ---- ButtonState ----------------------------------------------------------------

void ButtonState::setText(const QString& t)
{
    if (m_Text != t) {
        m_Text = t;
        notify();
    }
}

void ButtonState::setIcon(const QString& name)
{
    if (m_Icon != name) {
        m_Icon = name;
        notify();
    }
}

void ButtonState::setStyle(int s)
{
    if (m_Style != s) {
        m_Style = s;
        notify();
    }
}

void ButtonState::setSelected(bool s)
{
    if (m_Selected != s) {
        m_Selected = s;
        notify();
    }
}

// Listeners connected to clicked() run before the single bound handler.
void ButtonState::click()
{
    if (!visible() || !interactable())
        return;
    emit clicked();
    if (m_OnClick)
        m_OnClick();
}

void ButtonState::tapWithCount(int count)
{
    if (!visible() || !interactable())
        return;
    // A button that does not count taps takes every tap as a click: a quick second tap is a
    // second press, never a lost one.
    if (m_OnTapCount)
        m_OnTapCount(count);
    else
        click();
}

void ButtonState::longPress()
{
    if (visible() && interactable() && m_OnLongPress)
        m_OnLongPress();
}

// Drops the bound handlers only: connections to the clicked() signal stay. UIPanelBase::Dispose()
// calls this for its close buttons.
void ButtonState::clearListeners()
{
    m_OnClick = {};
    m_OnTapCount = {};
    m_OnLongPress = {};
}

// ---- LabelState -----------------------------------------------------------------

void LabelState::setText(const QString& t)
{
    // The m_Rich test matters when the same characters were set as markup before: they must now be
    // shown literally, so the label has to notify although the text is equal.
    if (m_Text != t || m_Rich) {
        m_Text = t;
        m_Rich = false;
        notify();
    }
}

void LabelState::setMarkup(const QString& markup)
{
    m_Text = markup;
    m_Rich = true;
    notify();
}

void LabelState::setColor(const QString& themeColor)
{
    if (m_Color != themeColor) {
        m_Color = themeColor;
        notify();
    }
}

QString escapeMarkup(const QString& text)
{
    // Turns the characters that HTML treats as syntax into entities, so "a<b" becomes "a&lt;b" and
    // shows as typed.
    return text.toHtmlEscaped();
}

// ---- ToggleState ----------------------------------------------------------------

void ToggleState::setChecked(bool on)
{
    if (m_Checked == on)
        return;
    // The group can refuse a switch-off; the toggle then keeps its value, and neither the signal
    // nor the handler runs.
    if (!on && m_Group && !m_Group->mayTurnOff(this))
        return;
    // The new value must be stored before the group hears of it. With A on and B being turned on,
    // turnedOn(B) calls A.setChecked(false), and mayTurnOff(A) agrees only because B already reads
    // as checked. A's handler thus runs before B's.
    m_Checked = on;
    notify();
    if (on && m_Group)
        m_Group->turnedOn(this);
    if (m_OnChanged)
        m_OnChanged(on);
}

// Still emits changed() so the layout follows, but skips the handler and the group. Keeping a
// group to one checked toggle is then up to the caller.
void ToggleState::setCheckedWithoutNotify(bool on)
{
    if (m_Checked != on) {
        m_Checked = on;
        notify();
    }
}

void ToggleState::setText(const QString& t)
{
    if (m_Text != t) {
        m_Text = t;
        notify();
    }
}

void ToggleState::setGroup(ToggleGroupState* group)
{
    m_Group = group;
    if (group)
        group->add(this);
}

void ToggleState::toggle()
{
    if (visible() && interactable())
        setChecked(!m_Checked);
}

void ToggleGroupState::add(ToggleState* t)
{
    m_Toggles.emplace_back(t);
}

void ToggleGroupState::turnedOn(ToggleState* on)
{
    // Goes through setChecked(), so the handlers of the toggles that go off run too. Entries are
    // QPointers and turn null when a toggle is destroyed, hence the test.
    for (auto& t : m_Toggles)
        if (t && t != on)
            t->setChecked(false);
}

bool ToggleGroupState::mayTurnOff(ToggleState* t) const
{
    if (allowSwitchOff)
        return true;
    for (const auto& other : m_Toggles)
        if (other && other != t && other->checked())
            return true;
    return false;
}

// ---- InputState -----------------------------------------------------------------

void InputState::setText(const QString& t)
{
    // Clipping comes before the comparison: with a limit of 5, "sticker" becomes "stick", and
    // setting it again changes nothing and calls no handler.
    const QString clipped = t.left(m_MaxLength);
    if (m_Text == clipped)
        return;
    m_Text = clipped;
    notify();
    if (m_OnChanged)
        m_OnChanged(m_Text);
}

void InputState::setLabel(const QString& t)
{
    m_Label = t;
    notify();
}

void InputState::setPlaceholder(const QString& t)
{
    m_Placeholder = t;
    notify();
}

void InputState::setMaxLength(int n)
{
    // Zero or a negative number restores the default limit. The stored text is left alone; the
    // limit is applied by setText().
    m_MaxLength = n > 0 ? n : 32767;
    notify();
}

void InputState::setFocused(bool f)
{
    if (m_Focused == f)
        return;
    m_Focused = f;
    // Taken only when focus is gained, since the early return above filters repeats; typing
    // therefore does not overwrite the text that a cancel restores.
    if (f)
        m_TextBeforeEdit = m_Text;
    notify();
}

void InputState::endEdit(bool cancelled)
{
    // A cancelled keyboard keeps the text from before the edit.
    if (cancelled)
        setText(m_TextBeforeEdit);
    // Focus is given up before the end handler runs. That handler is called after a cancel as
    // well, with the restored text.
    setFocused(false);
    if (m_OnEndEdit)
        m_OnEndEdit(m_Text);
}

// ---- SliderState ----------------------------------------------------------------

void SliderState::setValue(double v)
{
    // Clamped before comparing: in the range 0 to 1, a value of 1.4 is stored as 1, and a
    // following 1.7 also becomes 1 and returns without calling the handler.
    v = std::clamp(v, m_From, m_To);
    if (m_Value == v)
        return;
    m_Value = v;
    notify();
    if (m_OnChanged)
        m_OnChanged(v);
}

void SliderState::setValueWithoutNotify(double v)
{
    m_Value = std::clamp(v, m_From, m_To);
    notify();
}

void SliderState::setRange(double from, double to)
{
    // from must not exceed to, because std::clamp is undefined for reversed bounds. The current
    // value is not clamped here.
    m_From = from;
    m_To = to;
    notify();
}

void SliderState::setLabel(const QString& t)
{
    m_Label = t;
    notify();
}

void SliderState::setNumber(const QString& t)
{
    m_Number = t;
    notify();
}

// ---- PictureState ---------------------------------------------------------------

PictureState::~PictureState()
{
    releaseTexture();
}

void PictureState::releaseTexture()
{
    // Reads m_Source, so callers release before they overwrite it. The source is passed on
    // whatever its kind, including an ordinary URL or an empty one.
    TextureProvider::release(m_Source.toString());
    m_TextureSize = {};
}

void PictureState::setSource(const QUrl& url)
{
    if (m_Source != url) {
        releaseTexture();
        m_Source = url;
        notify();
    }
}

void PictureState::setArt(const QString& name)
{
    // A set source forces the change even for the same art name, because the source has to be
    // cleared.
    if (m_Art != name || !m_Source.isEmpty()) {
        releaseTexture();
        m_Source.clear();
        m_Art = name;
        notify();
    }
}

void PictureState::setTexture(const QImage& image)
{
    releaseTexture();
    m_Source = QUrl(TextureProvider::add(image));
    // Set after releaseTexture(), which resets the size; a size is held only for pictures made in
    // memory.
    m_TextureSize = image.size();
    m_Art.clear();
    notify();
}

void PictureState::clear()
{
    releaseTexture();
    m_Source.clear();
    m_Art.clear();
    notify();
}

// ---- VideoState -----------------------------------------------------------------

void VideoState::Prepare(const QString& path)
{
    // There is no comparison, so preparing the same path again notifies again. Playing is on from
    // the start, without a call to Play().
    m_Source = QUrl::fromLocalFile(path);
    m_Playing = true;
    notify();
}

void VideoState::Play()
{
    if (!m_Playing && !m_Source.isEmpty()) {
        m_Playing = true;
        notify();
    }
}

void VideoState::PauseAtStart()
{
    if (m_Playing) {
        m_Playing = false;
        notify();
    }
}

void VideoState::Close()
{
    // Without a source Play() does nothing until the next Prepare(). Audio and rotation keep their
    // settings.
    m_Source.clear();
    m_Playing = false;
    notify();
}

void VideoState::setAudio(bool on)
{
    if (m_Audio != on) {
        m_Audio = on;
        notify();
    }
}

void VideoState::setRotation(double degrees)
{
    if (m_Rotation != degrees) {
        m_Rotation = degrees;
        notify();
    }
}

void VideoState::prepared(double fileRotation)
{
    // The file's rotation goes to the handler only; m_Rotation changes through setRotation().
    if (m_OnPrepared)
        m_OnPrepared(fileRotation);
}
