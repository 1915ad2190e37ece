/*
 * Turns raw control changes into what forms need: trimmed text, a number beside a slider, an
 * opened section, a chosen tag or a search permission. Each widget hooks its control's change
 * handler in its constructor or Init, updates its own state there and passes the change to a
 * callback its owner gave. The owner's callbacks are optional and tested before use. The text
 * field is the one with history: it keeps the previous and the current text so that a cancelled
 * edit can still recover what was typed.
 */
#include "app/ui/widgets/InputWidgets.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"

// ---- UIInputField -------------------------------------------------------------------------

UIInputField::UIInputField(QObject* owner, const QString& name) : InputState(owner, name)
{
    onChanged([this](const QString& v) { onValueChanged(v); });
    // The signal also comes for changes other than focus, so wasFocused limits the snapshot to the
    // moment focus is gained.
    connect(this, &ControlState::changed, this, [this, wasFocused = false]() mutable {
        // Selected by finger: the text before any change is the text now.
        if (focused() && !wasFocused)
            oldTextInput = curTextInput = m_TextAtSelect = text();
        wasFocused = focused();
    });
}

void UIInputField::onValueChanged(const QString& v)
{
    if (m_Ending)
        return;
    oldTextInput = curTextInput;
    curTextInput = v;
}

// Trims the text and, after a cancel, brings back what was typed. Selected with "abc" and typed to
// "abcd ", a cancel first sets "abc", which moves "abcd " into oldTextInput; the trimmed "abcd" is
// then written back.
void UIInputField::endEdit(bool cancelled)
{
    if (cancelled) {
        keepOldTextInField = true;
        // As a phone's field does: a cancelled keyboard first puts back the text it had when
        // selected, a change that leaves what the user typed in oldTextInput.
        setText(m_TextAtSelect);
    }
    // From here the field's own writes must not shift oldTextInput and curTextInput, so
    // onValueChanged ignores them. The write of m_TextAtSelect above has to come before this, as
    // it relies on that shift.
    m_Ending = true;
    if (!keepOldTextInField || oldTextInput.isEmpty()) {
        setText(text().trimmed());
    } else {
        curTextInput = oldTextInput.trimmed();
        setText(curTextInput);
        keepOldTextInField = false;
    }
    m_Ending = false;
    // The base is told of a plain end even after a cancel, because the text to keep is already in
    // place.
    InputState::endEdit(false);
}

// ---- UISlider -----------------------------------------------------------------------------

void UISlider::Init(std::function<void(UISlider*)> onSliderChanged)
{
    OnSliderChangedCallback = std::move(onSliderChanged);
    onChanged([this](double v) {
        // The number is updated first, so the callback finds it matching the value.
        SetSliderNumber(v);
        if (OnSliderChangedCallback)
            OnSliderChangedCallback(this);
    });
}

void UISlider::SetValueWithoutNotify(double value)
{
    setValueWithoutNotify(value);
    // The change handler is bypassed, so the number is set by hand, from the value the slider now
    // holds rather than the one asked for.
    SetSliderNumber(this->value());
}

// ---- UICollapsibleContent -----------------------------------------------------------------

void UICollapsibleContent::Init(QuibixApp* app, std::function<void(bool)> onToggleValueChange)
{
    InitBase(app);
    m_OnToggleValueChange = std::move(onToggleValueChange);
    m_TitleToggle.onChanged([this](bool on) { onToggle(on); });
}

void UICollapsibleContent::onToggle(bool on)
{
    // The owner hears of the toggle before the detail changes visibility, so it can fill the
    // section before it shows.
    if (m_OnToggleValueChange)
        m_OnToggleValueChange(on);
    m_CollapsibleDetail.setVisible(on);
    m_ArrowRotation = on ? 180.0 : 0.0;
    emit stateChanged();
}

// ---- UITagContent -------------------------------------------------------------------------

void UITagContent::Init(QuibixApp* app, const TagData& data, ToggleGroupState* group,
                        std::function<void(UITagContent*)> onValueChange, LocalizedResType txtResType)
{
    UIListContent::Init(app);
    Data = data;
    m_ValueChange = std::move(onValueChange);
    m_Toggle.setGroup(group);
    // The new state is dropped here: the callback gets the cell for a switch in either direction
    // and has to read the toggle itself.
    m_Toggle.onChanged([this](bool) {
        if (m_ValueChange)
            m_ValueChange(this);
    });
    QString text = data.name;
    if (txtResType != LocalizedResType::none) {
        const QString localised = LocaleUtility::GetResourceText(data.id, txtResType);
        // A missing translation leaves the name that came with the data.
        if (!localised.isEmpty())
            text = localised;
    }
    m_Text.setText(text);
    EnableCheckmark(false);
}

void UITagContent::SetTextFontStyles(bool bold)
{
    m_Bold = bold;
    emit stateChanged();
}

// ---- UISearchCondition --------------------------------------------------------------------

UISearchCondition::UISearchCondition(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
    m_LineStoreToggle.setGroup(&m_SearchToggleGroup);
    m_LineConnotSearchToggle.setGroup(&m_SearchToggleGroup);
}

void UISearchCondition::Init(QuibixApp* app, std::function<void(bool)> onConfirm)
{
    UIAnimatedComponent::Init(app);
    OnConfirmDelegate = std::move(onConfirm);
    // Without a callback there is nothing to confirm, so the button is hidden and gets no handler.
    m_ConfirmBtn.setVisible(static_cast<bool>(OnConfirmDelegate));
    if (OnConfirmDelegate)
        m_ConfirmBtn.onClick([this] {
            // False stands for the other toggle as well as for no choice at all.
            OnConfirmDelegate(m_LineStoreToggle.checked());
            Close();
        });
    // Only the toggle that turns on is logged, so moving from one answer to the other does not log
    // the one given up.
    m_LineStoreToggle.onChanged([this](bool on) {
        if (on)
            logChoice(FirebaseConst::Value_IpStore_CanSreach);
    });
    m_LineConnotSearchToggle.onChanged([this](bool on) {
        if (on)
            logChoice(FirebaseConst::Value_IpStore_CanNotSreach);
    });
}

void UISearchCondition::logChoice(const QString& value)
{
    try {
        FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Line_Purchase, FirebaseConst::Paremeter_Content,
                                  value);
    } catch (...) {
        // Analytics never stops a choice.
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
}
