/*
 * Wires the account settings page: its button opens the account deletion panel and logs that
 * click, and each opening writes the title, the description and the button's text again.
 */
#include "screens/home/account/UIAccountSettingPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "screens/home/account/UIAccountDeletePanel.h"

void UIAccountSettingPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_DeleteBtn.setStyle(2);
    // The callback captures only the app, so it needs nothing of this panel when it runs.
    m_DeleteBtn.onClick([app] {
        app->OpenPanel<UIAccountDeletePanel>();
        FirebaseManager::LogEvent(FirebaseConst::Event_AccountSettingPanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_AccountSetting_DeleteAccount);
    });
}

QString UIAccountSettingPanel::PanelTitle() const
{
    return TextConst::Title_UIAccountSettingPanel();
}

void UIAccountSettingPanel::OnOpen(const UIParams&)
{
    // The page's own texts follow the language of the moment.
    m_PanelTitle.setText(PanelTitle());
    m_Description.setText(TextConst::AccountSetting_Description());
    m_DeleteBtn.setText(TextConst::AccountSetting_DeleteBtn());
}

void UIAccountSettingPanel::Dispose()
{
    // The click listener from Init goes first and the base class after it, the reverse of the
    // order in Init.
    m_DeleteBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}
