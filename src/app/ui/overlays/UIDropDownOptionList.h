#pragma once
// The shared option pop-up: a sheet that slides up with a title and a list of options, marks
// the current choice, reports the option tapped and closes. Rows are made from one template per
// option type and kept in a pool for the next opening.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>

class UIDropDownOptionButton : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the option list")
    UI_CONTROL(ButtonState, m_Button)
    UI_CONTROL(LabelState, m_Text)
    UI_CONTROL(LabelState, m_SubText)
    UI_CONTROL(PictureState, m_MainIcon)
    UI_CONTROL(ControlState, m_CheckIcon)
    UI_CONTROL(ButtonState, m_SettingButton)
    Q_PROPERTY(int m_Type READ m_Type CONSTANT)
public:
    /// Rows of this type show but never react (headings).
    static constexpr int InertType = 2;
    static constexpr double ClickInterval = 2.0;

    explicit UIDropDownOptionButton(int type, QObject* parent = nullptr);
    int m_Type() const { return type; }
    void Init(QuibixApp* app);
    void SetContent(int id, const QString& content, bool selected, const QString& icon, const QString& subContent);
    void SetMainIcon(const QString& icon);
    void SetSelected(bool selected) { m_CheckIcon.setVisible(selected); }
    void OptionClick();
    void SettingUrlClick();

    std::function<void(int)> callBackForClicked;
    int m_Index = 0;

private:
    bool acceptClick();
    int type;
    /// Game time of the last accepted click; none before the first.
    std::optional<double> clickedTimer;
};

class UIDropDownOptionList : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_NullTip)
    UI_CONTROL(ButtonState, m_CloseBtn)
    Q_PROPERTY(QList<QObject*> rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int sheetHeight READ sheetHeight NOTIFY rowsChanged)
    Q_PROPERTY(int topGap READ topGap CONSTANT)
public:
    /// The space left above a full-height sheet.
    static constexpr int TopGap = 48;

    explicit UIDropDownOptionList(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    QList<QObject*> rows() const;
    /// The sheet's height in points; 0 or less: the whole screen but the top gap.
    int sheetHeight() const { return m_Height; }
    int topGap() const { return TopGap; }
    const std::vector<UIDropDownOptionButton*>& activeRows() const { return m_ActiveOptionContents; }
    /// Rows made so far, shown or idle.
    std::size_t madeRows() const { return m_Made.size(); }

signals:
    void rowsChanged();

private:
    void open(const UIParams& uiParams);
    void makeRow(int index, const QString& content, int type, const QString& icon);
    void onChoice(int index);

    /// The row templates: the option type is the index.
    std::vector<std::function<UIDropDownOptionButton*()>> m_OptionContent;
    std::vector<UIDropDownOptionButton*> m_ActiveOptionContents;
    std::map<int, std::deque<UIDropDownOptionButton*>> m_SuspendOptionContents;
    /// Every row made; the list is their parent.
    std::vector<UIDropDownOptionButton*> m_Made;
    bool isSelected = false;
    std::function<void(int)> selectCallback;
    std::function<void()> callbackExist;
    bool callExist = true;
    QStringList optionSubTxts;
    QString defaultSelect;
    QString subTxt;
    int m_Height = 0;
};
