#pragma once
// Reports the outcome of a finished operation: a success or failure picture, a title, a
// result line, a detail text and one confirm button whose action the caller supplies.
#include "app/ui/UIAnimatedPanel.h"

#include <functional>

class UIResultPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(PictureState, m_ResultIcon)
    UI_CONTROL(LabelState, m_ResultText)
    UI_CONTROL(LabelState, m_DetailText)
    UI_CONTROL(ButtonState, m_ConfrimButton)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY stateChanged)
public:
    /// Open parameters: title, close buttons shown, success, result line, detail, button text,
    /// confirm action (std::function<void()>).
    explicit UIResultPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    void SetResult(bool result, const QString& subTitle, const QString& description, const QString& btnName);
    void CloseButtonEnable(bool enable);
    void OnConfrimButtonClick();
    bool succeeded() const { return m_Succeeded; }

private:
    std::function<void()> ConfirmCallback;
    bool m_Succeeded = true;
};
