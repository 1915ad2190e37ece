#pragma once
// Base of the sheets that stand in for the phone's own prompts (permissions, the share sheet,
// the account chooser): a heading, a muted line and a few choices. Each question is answered
// exactly once; a sheet closed, or replaced by the next question, answers `Dismissed`.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"

#include <functional>

class UIChoiceSheet : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a phone prompt")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Description)
public:
    static constexpr int Dismissed = -1;
    using Answer = std::function<void(int choice)>;

    using UIAnimatedComponent::UIAnimatedComponent;
    /// Shows the question; `answer` gets the index of the chosen button or `Dismissed`.
    void Ask(const QString& title, const QString& description, Answer answer);
    /// Whether a question waits for its answer.
    bool isAsking() const { return static_cast<bool>(m_Answer); }

protected:
    /// Binds `button` to answer `choice`.
    void bindChoice(ButtonState& button, int choice);
    /// Sets the button texts from the catalogue; runs at each question, so they follow the language.
    virtual void SetButtonTexts() {}
    void OnOpen(const UIParams&) override {}
    void OnClose() override;

private:
    void choose(int choice);
    Answer m_Answer;
};
