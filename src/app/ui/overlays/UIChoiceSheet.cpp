/*
 * Holds one pending answer at a time; choosing, asking again and closing all move it out of
 * `m_Answer` before calling it, so none can answer twice.
 */
#include "app/ui/overlays/UIChoiceSheet.h"

#include "engine/loop/Task.h"

void UIChoiceSheet::Ask(const QString& title, const QString& description, Answer answer)
{
    if (Answer earlier = std::exchange(m_Answer, {}))
        earlier(Dismissed);
    m_Title.setText(title);
    m_Description.setText(description);
    m_Description.setVisible(!description.isEmpty());
    SetButtonTexts();
    m_Answer = std::move(answer);
    engine::forget(Open(false, {}));
}

void UIChoiceSheet::bindChoice(ButtonState& button, int choice)
{
    button.onClick([this, choice] { choose(choice); });
}

void UIChoiceSheet::choose(int choice)
{
    // Taken before answering: the answer may ask the next question at once.
    Answer answer = std::exchange(m_Answer, {});
    // `m_Answer` is empty by now, so an `OnClose` that follows does not add a `Dismissed`.
    Close();
    if (answer)
        answer(choice);
}

void UIChoiceSheet::OnClose()
{
    if (Answer answer = std::exchange(m_Answer, {}))
        answer(Dismissed);
}
