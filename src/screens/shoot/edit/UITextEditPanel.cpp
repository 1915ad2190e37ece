/*
 * Edits one TextEditItem, which the panel owns while it is open. OnOpen takes a placed text off
 * the canvas or makes a new one, the buttons and colour toggles change it in place, and OnClose
 * passes it to the app or drops it. Outside that span mCurrentItem is null, so the handlers test
 * it first. Canvas processing is switched off in OnOpen and on again in OnClose.
 */
#include "screens/shoot/edit/UITextEditPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"

namespace {
void logItem(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_TextEditPanel_Click, FirebaseConst::Paremeter_ItemID, value);
}
} // namespace

// The order must follow the TextAlignment values, since ShowIcons uses the value as the index: 0
// is centre, 1 left, 2 right. A value past the end makes at() throw.
const std::array<QString, 3> UITextEditPanel::TextAlignmentSprites{
    QStringLiteral("text-center"), QStringLiteral("text-left"), QStringLiteral("text-right")};
const std::array<QString, 3> UITextEditPanel::TextBackgroundStyleSprites{
    QStringLiteral("fonts"), QStringLiteral("square"), QStringLiteral("square-fill")};

UITextEditPanel::UITextEditPanel(QObject* parent) : UIPanel(parent)
{
    m_DefaultPreviousPanel = UIPanelType::UIEditPanel;
    m_CloseBtn.setIcon(QStringLiteral("check-lg"));
    RegisterLoginEvent = false;
    RegisterAppDataUpdateEvent = false;
}

UITextEditPanel::~UITextEditPanel() = default;

// The order is a contract with Init, which turns the position into a TextColor: the blue toggle,
// at position 2, applies TextColor(2). Moving an entry gives that toggle another colour.
std::array<ToggleState*, 9> UITextEditPanel::toggles()
{
    return {&m_WhiteToggle,  &m_BlackToggle, &m_BlueToggle, &m_GreenToggle, &m_YellowToggle,
            &m_OrangeToggle, &m_RedToggle,   &m_PinkToggle, &m_PurpleToggle};
}

QList<QObject*> UITextEditPanel::colorToggles()
{
    QList<QObject*> out;
    for (ToggleState* t : toggles())
        out.push_back(t);
    return out;
}

void UITextEditPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    m_AlignmentBtn.onClick([this] { OnAlignmentBtnClick(); });
    m_StyleBtn.onClick([this] { OnStyleBtnClick(); });
    int index = 0;
    for (ToggleState* toggle : toggles()) {
        const auto color = TextColor(index++);
        toggle->setText(GameConst::Text_Color().at(color).name());
        toggle->setGroup(&ColorToggleGroup);
        toggle->onChanged([this, color](bool on) {
            // The toggle being switched off is ignored, so going from white to red changes the
            // text once, through red.
            if (on && mCurrentItem)
                mCurrentItem->ChangeColor(color);
        });
    }
}

// Parameter 0, when given, is the placed text to edit; without it a new text is started.
void UITextEditPanel::OnOpen(const UIParams& uiParams)
{
    try {
        EditManager& editor = app()->editManager();
        app()->EnableCanvasProcessing(false);
        EditCanvas& canvas = editor.Canvas();
        if (const auto placed = uiParam<TextEditItem*>(uiParams, 0)) {
            // Ownership moves from the canvas to this panel. A null result means the canvas does
            // not hold that text, and the throw leads to the failure path below.
            mCurrentItem = canvas.TakeText(*placed);
            if (!mCurrentItem)
                throw std::runtime_error("the text to edit is not on the overlay");
            mCurrentItem->setParent(this);
            mCurrentItem->SetToContentMode(canvas.canvasSize());
        } else {
            mCurrentItem = std::make_unique<TextEditItem>(this);
            mCurrentItem->setEnabled(true);
            mCurrentItem->m_InputField.setPlaceholder(TextConst::Edit_TextPlaceholder());
            mCurrentItem->Init(app(), canvas.canvasSize().width());
            mCurrentItem->SetToContentMode(canvas.canvasSize());
            mCurrentItem->RecordEditPose();
        }
        // Finishing the typing closes the panel, and OnClose then decides what becomes of the
        // text.
        mCurrentItem->m_InputField.onEndEdit([this](const QString&) { OnCloseBtnClick(); });
        ShowIcons();
        mCurrentItem->m_InputField.setFocused(true);
        emit itemChanged();
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        // The item is dropped before closing, so OnClose finds none and does no more than switch
        // canvas processing back on.
        mCurrentItem.reset();
        emit itemChanged();
        OnCloseBtnClick();
    }
}

void UITextEditPanel::OnClose()
{
    app()->EnableCanvasProcessing(true);
    if (!mCurrentItem)
        return;
    // Moved out before the signal, so whoever reads the item property again gets null while the
    // item itself is still alive.
    std::unique_ptr<TextEditItem> item = std::move(mCurrentItem);
    emit itemChanged();
    // This listener captures the panel and closes it, so it must not stay on an item that leaves
    // the panel.
    item->m_InputField.onEndEdit(nullptr);
    if (item->Text().isEmpty()) {
        // The close may have been started by this item's own input field, so deletion waits for
        // the event loop instead of happening inside that call.
        item.release()->deleteLater();
        return;
    }
    // The raw pointer carries ownership with it; the panel must not touch the item after this
    // call.
    app()->TextContentEndEdit(item.release());
    FirebaseManager::LogEvent(FirebaseConst::Event_TextEditPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_TextEditPanel_Complete);
}

void UITextEditPanel::ShowIcons()
{
    if (!mCurrentItem)
        return;
    m_AlignmentBtn.setIcon(TextAlignmentSprites.at(std::size_t(mCurrentItem->Alignment())));
    m_StyleBtn.setIcon(TextBackgroundStyleSprites.at(std::size_t(mCurrentItem->BackgroundStyle())));
}

void UITextEditPanel::OnAlignmentBtnClick()
{
    if (!mCurrentItem)
        return;
    // Steps through the three values and wraps: centre 0 to left 1, left to right 2, then (2 + 1)
    // % 3 = 0, centre again.
    const auto next = TextAlignment((int(mCurrentItem->Alignment()) + 1) % 3);
    mCurrentItem->ChangeAlignment(next);
    ShowIcons();
    // Same order as TextAlignmentSprites. What gets logged is the alignment just chosen, not the
    // one it replaced.
    static const std::array<QString, 3> values{FirebaseConst::Value_TextEditPanel_TextAlignment_C,
                                               FirebaseConst::Value_TextEditPanel_TextAlignment_L,
                                               FirebaseConst::Value_TextEditPanel_TextAlignment_R};
    logItem(values.at(std::size_t(next)));
}

void UITextEditPanel::OnStyleBtnClick()
{
    if (!mCurrentItem)
        return;
    // The same cycle of three: blank 0, solid 1, solid with changed colour 2, then back to blank.
    // The icons and the logged values below share this order.
    const auto next = TextBackgroundStyle((int(mCurrentItem->BackgroundStyle()) + 1) % 3);
    mCurrentItem->ChangeBackgroundStyle(next);
    ShowIcons();
    static const std::array<QString, 3> values{FirebaseConst::Value_TextEditPanel_TextStyle_Blank,
                                               FirebaseConst::Value_TextEditPanel_TextStyle_Solid,
                                               FirebaseConst::Value_TextEditPanel_TextStyle_SolidChangeColor};
    logItem(values.at(std::size_t(next)));
}
