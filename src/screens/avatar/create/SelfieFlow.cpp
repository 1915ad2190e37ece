/*
 * Gives the selfie screens one shared way to log a click and one shared dialog for a full avatar
 * list, whose button opens that list.
 */
#include "screens/avatar/create/SelfieFlow.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/ModelInterfaces.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIPanelType.h"
#include "app/ui/overlays/UIDialog.h"

void logSelfieClick(const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("自拍創建_click"), QStringLiteral("content"), value);
}

void openNoRoomDialog(QuibixApp& app)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_AvatarSpaceNotEnough_Title();
    d.description = TextConst::Dialog_AvatarSpaceNotEnough_Description();
    d.buttonYesText = TextConst::Dialog_AvatarSpaceNotEnough_Yes();
    // Runs after this function has returned, so the app behind the captured reference must outlive
    // the dialog.
    d.onYes = [&app] {
        logSelfieClick(FirebaseConst::Value_MetaCreate_GoAvatar);
        app.jumpToPanel(UIPanelType::UIAvatarListPanel, true, false, {AvatarType::MetaPerson});
    };
    app.OpenDialog(d);
}
