#pragma once
// The step of a LINE set in which the user names it: always in English, and under the Chinese
// locale in Chinese too, each name checked as it is typed with its count and message below.
// Next writes the names into the order in progress.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <memory>

class UIStickerNamePanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(WizardPlace, m_Steps)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(InputState, m_InputEnglishName)
    UI_CONTROL(InputState, m_InputChineseName)
    UI_CONTROL(LabelState, m_EnglishNameCount)
    UI_CONTROL(LabelState, m_ChineseNameCount)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

    bool CheckEnglishName();
    bool CheckChineseName();
    bool CheckName();

private:
    void OnInputEnglishNameValueChange(const QString& text);
    void OnInputChineseNameValueChange(const QString& text);
    void OnInputEditEnd(InputState& input, const QString& text);
    void OnNextBtnClick();
    void OnExitBtnClick();
    bool chineseLocale() const;

    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    QString mTempChineseName;
};
