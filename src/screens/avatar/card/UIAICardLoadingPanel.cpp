/*
 * Fills in the fixed texts once in Init, starts the card preview from the product code given as
 * the first parameter on opening, and logs a click event on closing. The home button itself only
 * jumps to the main panel; the logging is left to OnClose.
 */
#include "screens/avatar/card/UIAICardLoadingPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "screens/home/UIMainPanel.h"

void UIAICardLoadingPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Title.setText(TextConst::AICard_Loading_Title());
    m_Hint.setText(TextConst::AICard_Loading_Hint());
    m_HomeBtn.setText(TextConst::AICard_Loading_Home());
    m_HomeBtn.onClick([this] { this->app()->JumpToPanel<UIMainPanel>(true); });
}

void UIAICardLoadingPanel::OnOpen(const UIParams& uiParams)
{
    if (uiParams.empty())
        return;
    try {
        // A first parameter that yields no QString becomes an empty product code, which is still
        // handed to the preview.
        const QString productCode = uiParam<QString>(uiParams, 0).value_or(QString());
        m_UIAICardContent.Init(app(), productCode);
    } catch (...) {
        // A preview that cannot be shown leaves its indicator; the page has nothing to say.
    }
}

void UIAICardLoadingPanel::OnClose()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AICardCampaign_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_AICard_ToHomepage);
}
