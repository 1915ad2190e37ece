#pragma once
// The widgets that forms and tab bars are built from: a trimming text input with finger
// selection, a slider that shows its value, a section that opens under its title, the toggle
// cell of every tab and tag bar, and the sheet that asks whether a LINE sticker set may be
// found by search.
#include "app/records/TagData.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>

class UIInputField : public InputState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    UIInputField(QObject* owner, const QString& name);
    /// Whether the field is selected by finger.
    bool IsSelected() const { return focused(); }
    void SetPlaceholderText(const QString& text) { setPlaceholder(text); }
    /// Ends the edit; a cancelled keyboard keeps what was typed, trimmed.
    void endEdit(bool cancelled) override;

private:
    void onValueChanged(const QString& v);
    bool keepOldTextInField = false;
    QString oldTextInput;
    QString curTextInput;
    QString m_TextAtSelect;
    bool m_Ending = false;
};

class UISlider : public SliderState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    using SliderState::SliderState;
    UISlider* ContentSlider() { return this; }
    void Init(std::function<void(UISlider*)> onSliderChanged);
    void SetValueWithoutNotify(double value);
    void SetSliderNumber(double value) { setNumber(QString::number(value)); }

private:
    std::function<void(UISlider*)> OnSliderChangedCallback;
};

class UICollapsibleContent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(ToggleState, m_TitleToggle)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ControlState, m_CollapsibleDetail)
    Q_PROPERTY(double arrowRotation READ arrowRotation NOTIFY stateChanged)
public:
    using UIBase::UIBase;
    void Init(QuibixApp* app, std::function<void(bool)> onToggleValueChange);
    double arrowRotation() const { return m_ArrowRotation; }

private:
    void onToggle(bool on);
    std::function<void(bool)> m_OnToggleValueChange;
    double m_ArrowRotation = 0.0;
};

class UITagContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Text)
    Q_PROPERTY(bool bold READ bold NOTIFY stateChanged)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, const TagData& data, ToggleGroupState* group,
              std::function<void(UITagContent*)> onValueChange, LocalizedResType txtResType);
    void SetText(const QString& text) { m_Text.setText(text); }
    /// A theme colour name.
    void SetTextColor(const QString& color) { m_Text.setColor(color); }
    void SetTextFontStyles(bool bold);
    void SetCheckMark(bool on) { EnableCheckmark(on); }
    bool bold() const { return m_Bold; }

    TagData Data;

private:
    std::function<void(UITagContent*)> m_ValueChange;
    bool m_Bold = false;
};

class UISearchCondition : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ToggleState, m_LineStoreToggle)
    UI_CONTROL(ToggleState, m_LineConnotSearchToggle)
    UI_CONTROL(ButtonState, m_ConfirmBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UISearchCondition(QObject* parent = nullptr);
    using UIAnimatedComponent::Init;
    void Init(QuibixApp* app, std::function<void(bool)> onConfirm);
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}

private:
    void logChoice(const QString& value);
    ToggleGroupState m_SearchToggleGroup;
    std::function<void(bool)> OnConfirmDelegate;
};
