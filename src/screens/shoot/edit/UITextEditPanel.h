#pragma once
// The text sheet: a text box typed above the keyboard, with its alignment, background style
// and colour. Closing it places the text on the overlay, or drops it when it is empty.
#include "app/ui/UIPanelBase.h"
#include "screens/shoot/edit/EditItems.h"

#include <array>
#include <memory>

class UITextEditPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(TextEditItem* item READ currentItem NOTIFY itemChanged)
    Q_PROPERTY(QList<QObject*> colors READ colorToggles CONSTANT)
    UI_CONTROL(ControlState, m_Buttons)
    UI_CONTROL(ButtonState, m_AlignmentBtn)
    UI_CONTROL(ButtonState, m_StyleBtn)
    UI_CONTROL(ToggleState, m_WhiteToggle)
    UI_CONTROL(ToggleState, m_BlackToggle)
    UI_CONTROL(ToggleState, m_BlueToggle)
    UI_CONTROL(ToggleState, m_GreenToggle)
    UI_CONTROL(ToggleState, m_YellowToggle)
    UI_CONTROL(ToggleState, m_OrangeToggle)
    UI_CONTROL(ToggleState, m_RedToggle)
    UI_CONTROL(ToggleState, m_PinkToggle)
    UI_CONTROL(ToggleState, m_PurpleToggle)
public:
    /// Icons of the alignment and style buttons, indexed by their values.
    static const std::array<QString, 3> TextAlignmentSprites;
    static const std::array<QString, 3> TextBackgroundStyleSprites;

    explicit UITextEditPanel(QObject* parent = nullptr);
    ~UITextEditPanel() override;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    TextEditItem* currentItem() const { return mCurrentItem.get(); }

signals:
    void itemChanged();

private:
    void OnAlignmentBtnClick();
    void OnStyleBtnClick();
    void ShowIcons();
    QList<QObject*> colorToggles();
    std::array<ToggleState*, 9> toggles();

    ToggleGroupState ColorToggleGroup;
    std::unique_ptr<TextEditItem> mCurrentItem;
};
