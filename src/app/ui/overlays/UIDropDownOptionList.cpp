/*
 * Fills a sheet with option rows from a positional parameter list and reports the first row
 * chosen. Rows move between the active list and idle queues kept by type, so a new row is made
 * only when the queue of its type is empty. A row filters its taps and calls back into the list,
 * which records the choice, reports it and closes.
 */
#include "app/ui/overlays/UIDropDownOptionList.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"

// ---- a row ----------------------------------------------------------------------------

UIDropDownOptionButton::UIDropDownOptionButton(int type, QObject* parent) : UIBase(parent), type(type)
{
    m_CheckIcon.setVisible(false);
}

void UIDropDownOptionButton::Init(QuibixApp* app)
{
    InitBase(app);
    m_Button.onClick([this] { OptionClick(); });
}

void UIDropDownOptionButton::SetContent(int id, const QString& content, bool selected, const QString& icon,
                                        const QString& subContent)
{
    m_Text.setText(content);
    m_SubText.setText(subContent);
    m_SettingButton.onClick([this] { SettingUrlClick(); });
    m_Index = id;
    SetMainIcon(icon);
    SetSelected(selected);
    // A pooled row shows a new option: a tap on the option it showed before must not hold
    // back the first tap on this one.
    clickedTimer.reset();
    emit stateChanged();
}

void UIDropDownOptionButton::SetMainIcon(const QString& icon)
{
    m_MainIcon.setArt(icon);
    m_MainIcon.setVisible(!icon.isEmpty());
}

bool UIDropDownOptionButton::acceptClick()
{
    const double now = app()->loop().frameTime();
    // Only accepted taps move the stored time, so refused ones do not prolong the wait: after a
    // tap at 10.0, one at 11.9 is refused and one at 12.0 passes. The option and its setting link
    // share this time, so a tap on either holds back the other.
    if (clickedTimer && now - *clickedTimer < ClickInterval)
        return false;
    clickedTimer = now;
    return true;
}

void UIDropDownOptionButton::OptionClick()
{
    if (type == InertType || !acceptClick())
        return;
    if (callBackForClicked)
        callBackForClicked(m_Index);
}

void UIDropDownOptionButton::SettingUrlClick()
{
    if (acceptClick())
        ExternalToolWrapper::OpenUrl(GameConst::Url_eInvoice());
}

// ---- the list -----------------------------------------------------------------------

UIDropDownOptionList::UIDropDownOptionList(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
    // One template per option type: plain, with an icon, a heading that never reacts, and
    // with a sub text and a link to the e-invoice platform.
    for (int type = 0; type < 4; ++type)
        m_OptionContent.emplace_back([type] { return new UIDropDownOptionButton(type); });
}

void UIDropDownOptionList::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_ActiveOptionContents.clear();
    m_SuspendOptionContents.clear();
    optionSubTxts.clear();
    m_NullTip.setVisible(false);
    m_NullTip.setText(TextConst::Dialog_NullTip());
    m_Title.setVisible(true);
    isSelected = false;
}

QList<QObject*> UIDropDownOptionList::rows() const
{
    QList<QObject*> out;
    for (UIDropDownOptionButton* r : m_ActiveOptionContents)
        out << r;
    return out;
}

void UIDropDownOptionList::OnOpen(const UIParams& uiParams)
{
    // Rows go back to the queue of their own type before new content is laid out, which lets this
    // opening reuse them.
    for (UIDropDownOptionButton* row : m_ActiveOptionContents)
        m_SuspendOptionContents[row->m_Type()].push_back(row);
    m_ActiveOptionContents.clear();
    callExist = true;
    // A parameter of the wrong type makes `any_cast` throw, and `makeRow` throws on an unknown
    // type. The error is logged, and `rowsChanged` still goes out for the rows that exist by then.
    try {
        open(uiParams);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    emit rowsChanged();
}

void UIDropDownOptionList::open(const UIParams& uiParams)
{
    // Positions 0 to 2 (callback, title, option type) are required. Positions 3 to 5 (options,
    // icons, default text) have fallbacks. Positions 6 to 8 (height, exist callback, sub texts)
    // are read only if the list is long enough, and must then have exactly the type named in the
    // cast.
    selectCallback = std::any_cast<std::function<void(int)>>(uiParams.at(0));
    m_Title.setText(std::any_cast<QString>(uiParams.at(1)));
    const int type = std::any_cast<int>(uiParams.at(2));
    const std::optional<QStringList> options = uiParam<QStringList>(uiParams, 3);
    if (!options || options->isEmpty()) {
        m_NullTip.setVisible(true);
        return;
    }
    const QStringList icons = uiParam<QStringList>(uiParams, 4).value_or(QStringList());
    defaultSelect = uiParam<QString>(uiParams, 5).value_or(QString());
    const int height = uiParams.size() >= 7 ? std::any_cast<int>(uiParams.at(6)) : 0;
    if (uiParams.size() >= 8)
        callbackExist = std::any_cast<std::function<void()>>(uiParams.at(7));
    if (uiParams.size() >= 9)
        optionSubTxts = std::any_cast<QStringList>(uiParams.at(8));
    m_Height = height;
    if (height <= 0)
        InitAnimationPos();
    // Hides the tip that an earlier opening without options may have left on.
    m_NullTip.setVisible(false);
    isSelected = false;
    for (int i = 0; i < options->size(); ++i) {
        if (i < optionSubTxts.size())
            subTxt = optionSubTxts.at(i);
        // `value` gives an empty string past the end, so the icon list may be shorter than the
        // options.
        makeRow(i, options->at(i), type, icons.value(i));
    }
}

void UIDropDownOptionList::makeRow(int index, const QString& content, int type, const QString& icon)
{
    UIDropDownOptionButton* row = nullptr;
    // Indexing creates an empty queue for a type not seen before; the range check below is reached
    // only when a row has to be made.
    auto& idle = m_SuspendOptionContents[type];
    if (!idle.empty()) {
        row = idle.front();
        idle.pop_front();
    } else {
        if (type < 0 || type >= static_cast<int>(m_OptionContent.size()))
            throw std::out_of_range("no option template of type " + std::to_string(type));
        row = m_OptionContent[type]();
        // The list owns the row as its Qt parent; the active list and the idle queues hold plain
        // pointers.
        row->setParent(this);
        m_Made.push_back(row);
    }
    row->setEnabled(true);
    m_ActiveOptionContents.push_back(row);
    row->Init(app());
    // The current choice is matched by text, not by index, so with default "B" the options A, B, B
    // show two ticks.
    row->SetContent(index, content, content == defaultSelect, icon, subTxt);
    row->callBackForClicked = [this](int i) { onChoice(i); };
}

void UIDropDownOptionList::onChoice(int index)
{
    // Only the first choice of an opening counts; the sheet is already on its way down.
    if (isSelected)
        return;
    // Cleared before `Close`, so that `OnClose` does not also report an exit without a choice.
    callExist = false;
    isSelected = true;
    if (selectCallback)
        selectCallback(index);
    Close();
}

void UIDropDownOptionList::OnClose()
{
    if (callExist && callbackExist)
        callbackExist();
    // An opening with fewer than eight parameters sets no exist callback and must not inherit this
    // one.
    callbackExist = {};
}
