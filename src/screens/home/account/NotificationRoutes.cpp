#include "screens/home/account/NotificationRoutes.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/NotificationTable.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "screens/home/UIMainPanel.h"

#include <boost/describe/enum_to_string.hpp>

namespace notices {

namespace {

void logClick(const QString& parameter, const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_NotificationPanel_Click, parameter, value);
}

void logItem(NotificationType type)
{
    logClick(FirebaseConst::Paremeter_ItemID, QString::fromLatin1(boost::describe::enum_to_string(type, "")).toUpper());
}

/// A selfie avatar whose look was already set: the centre offers to put it on the home stage.
void offerHome(QuibixApp* app, const QString& avatarId)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_MetaAvatarEdited_Title();
    d.description = TextConst::Dialog_MetaAvatarEdited_Description();
    d.buttonYesText = TextConst::Dialog_MetaAvatarEdited_Yes();
    d.buttonNoText = TextConst::Dialog_MetaAvatarEdited_No();
    d.onYes = [app, avatarId] {
        app->UserData().SetMainMenuAvatarId(avatarId);
        app->JumpToPanel<UIMainPanel>(true, {avatarId});
    };
    d.onNo = [] {};
    app->OpenDialog(d);
}

/// The centre's road through a row, as its button is pressed.
void follow(QuibixApp* app, const Row& row, const QString& info)
{
    // The centre reads again what the notice is about as it leads there; the campaign's cards
    // are read again by its push message only.
    if (row.news != News::Cards)
        raise(*app, row.news);
    if (row.item && row.itemFirst)
        logItem(*row.item);
    const Road road{app->UserData().IsLogin(), true, [app](const QString& id) { offerHome(app, id); }};
    const bool ledOn = row.open(*app, info, road);
    if (row.item && !row.itemFirst && ledOn)
        logItem(*row.item);
    if (row.type == NotificationType::Friend)
        logClick(FirebaseConst::Paremeter_Content, info == QStringLiteral("0")
                                                       ? FirebaseConst::Value_Notification_FriendInvite
                                                       : FirebaseConst::Value_Notification_MyFriend);
}

} // namespace

Route routeFor(QuibixApp* app, NotificationType type, const QString& info, bool signedIn)
{
    const Row* row = rowFor(type);
    if (!row)
        return {};
    if (row->access == Access::Members && !signedIn)
        return {TextConst::Button_Notification_ShowLogin(), [app](const QString&) { openLogin(*app); }};
    return {row->label(info), [app, row](const QString& info) { follow(app, *row, info); }};
}

} // namespace notices
