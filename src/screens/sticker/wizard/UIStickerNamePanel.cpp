/*
 * Checks the names of the set as they are typed and writes them into the order in progress once
 * the next button is pressed and they pass. The Chinese locale uses two inputs; elsewhere only the
 * English one counts. The change handlers keep the counters, the messages and the next button in
 * step, with CheckName deciding on the button. OnOpen loads the stored names and calls the same
 * handlers itself, so the page starts in a matching state.
 */
#include "screens/sticker/wizard/UIStickerNamePanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "screens/sticker/wizard/StickerNames.h"
#include "screens/sticker/wizard/WizardSteps.h"

namespace {
constexpr int kChineseLocale = 0;

// For n = 3 and a limit of, say, 40 this gives 3/40.
QString counter(int n)
{
    return QStringLiteral("%1/%2").arg(n).arg(StickerNames::Max_Name_Count);
}

void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerName_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIStickerNamePanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_NextBtn.setText(TextConst::Button_UIStickerSelectNextBtn());
    m_InputEnglishName.setLabel(TextConst::Sticker_EnglishName());
    m_InputChineseName.setLabel(TextConst::Sticker_ChineseName());
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_NextBtn.onClick([this] { OnNextBtnClick(); });
    m_InputEnglishName.onChanged([this](const QString& t) { OnInputEnglishNameValueChange(t); });
    m_InputChineseName.onChanged([this](const QString& t) { OnInputChineseNameValueChange(t); });
    m_InputEnglishName.onEndEdit([this](const QString& t) { OnInputEditEnd(m_InputEnglishName, t); });
    m_InputChineseName.onEndEdit([this](const QString& t) { OnInputEditEnd(m_InputChineseName, t); });
}

QString UIStickerNamePanel::PanelTitle() const
{
    return TextConst::Title_UIStickerNamePanel();
}

void UIStickerNamePanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_ExitBtn.clearListeners();
    m_NextBtn.clearListeners();
    // An empty function replaces each handler, since those set in Init capture this panel.
    m_InputEnglishName.onChanged({});
    m_InputChineseName.onChanged({});
    m_InputEnglishName.onEndEdit({});
    m_InputChineseName.onEndEdit({});
}

bool UIStickerNamePanel::chineseLocale() const
{
    return app()->GetLocale() == kChineseLocale;
}

// Shows the verdict as well as returning it: refusal gives a message, and an empty one means the
// name is accepted. The flag tells it which of the two names it is judging.
bool UIStickerNamePanel::CheckEnglishName()
{
    m_InputEnglishName.setError(StickerNames::refusal(m_InputEnglishName.text(), false));
    return m_InputEnglishName.error().isEmpty();
}

bool UIStickerNamePanel::CheckChineseName()
{
    m_InputChineseName.setError(StickerNames::refusal(m_InputChineseName.text(), true));
    return m_InputChineseName.error().isEmpty();
}

// The Chinese name is not looked at while the English one fails, so its message is not renewed
// here. That is why the Chinese handler and OnOpen call CheckChineseName themselves.
bool UIStickerNamePanel::CheckName()
{
    if (!chineseLocale())
        return CheckEnglishName();
    return CheckEnglishName() && CheckChineseName();
}

void UIStickerNamePanel::OnInputEnglishNameValueChange(const QString& text)
{
    CheckEnglishName();
    // Spaces at either end are left out of the count.
    m_EnglishNameCount.setText(counter(StickerNames::GetLength(text.trimmed())));
    m_NextBtn.setInteractable(CheckName());
}

void UIStickerNamePanel::OnInputChineseNameValueChange(const QString& text)
{
    const int n = StickerNames::GetLength(text.trimmed());
    if (n > StickerNames::Max_Name_Count) {
        // With a limit of 40, a paste that makes 43 puts back the last accepted text; counter and
        // message stay as they were.
        m_InputChineseName.setText(mTempChineseName); // a longer name is not taken at all
        return;
    }
    CheckChineseName();
    m_ChineseNameCount.setText(counter(n));
    // Stored only after the length test, so the text put back above is never itself too long.
    mTempChineseName = text;
    m_NextBtn.setInteractable(CheckName());
}

// Trimming waits until editing ends; done at each key, it would swallow the space typed between
// two words.
void UIStickerNamePanel::OnInputEditEnd(InputState& input, const QString& text)
{
    input.setText(text.trimmed());
    m_NextBtn.setInteractable(CheckName());
}

void UIStickerNamePanel::OnOpen(const UIParams&)
{
    m_PanelTitle.setText(PanelTitle());
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    m_Steps.show(UIPanelType::UIStickerNamePanel, m_CurrentOrder.get());
    if (!m_CurrentOrder)
        return;
    // Outside Chinese the field is only hidden. It is still filled and checked below, but
    // CheckName ignores it.
    m_InputChineseName.setVisible(chineseLocale());
    m_InputEnglishName.setText(m_CurrentOrder->englishTitle);
    m_InputChineseName.setText(m_CurrentOrder->title);
    // The counters and messages show the restored names even where the texts did not change.
    OnInputEnglishNameValueChange(m_InputEnglishName.text());
    // This call also renews mTempChineseName, so that a refused input falls back to this order's
    // name and not to that of an earlier one.
    OnInputChineseNameValueChange(m_InputChineseName.text());
    CheckEnglishName();
    CheckChineseName();
    // Comes last, so that the button reflects both names together.
    m_NextBtn.setInteractable(CheckName());
}

void UIStickerNamePanel::OnNextBtnClick()
{
    if (!m_CurrentOrder || !CheckName())
        return;
    m_CurrentOrder->englishTitle = m_InputEnglishName.text();
    // Outside Chinese a name such as Cat is stored as both titles, and the confirm page relies on
    // their being equal to show it once.
    m_CurrentOrder->title = chineseLocale() ? m_InputChineseName.text() : m_InputEnglishName.text();
    app()->openPanel(UIPanelType::UIStickerConfirmPanel, false, {});
    logClick(FirebaseConst::Value_StickerNamePanel_Next);
}

void UIStickerNamePanel::OnExitBtnClick()
{
    // The stored order keeps the names it had when the page opened.
    askToLeaveWizard(app(), nullptr);
    logClick(FirebaseConst::Value_StickerNamePanel_Exit);
}
