/*
 * Builds the data for the missing-avatar prompt and leaves showing it to the caller.
 */
#include "app/ui/overlays/NoAvatarDialog.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"

UIDialog::DialogData noAvatarDialog(QuibixApp& app, const QString& event, const QString& goValue,
                                    const QString& cancelValue)
{
    UIDialog::DialogData data;
    data.title = TextConst::IpStore_NoAvatarTipsTitle();
    data.description = TextConst::IpStore_NoAvatarTipsDescription();
    data.buttonYesText = TextConst::IpStore_NoAvatarTipsButton();
    data.buttonYesMode = UIDialog::DialogBtnMode::Light;
    // `app` is held by reference and must outlive the dialog; the strings are copied, since the
    // caller's may be gone at the tap.
    data.onYes = [&app, event, goValue] {
        app.openPanel(UIPanelType::UIAvatarPreviewPanel, false, {});
        FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content, goValue);
    };
    // Setting `onNo` is also what makes the dialog show its No button.
    data.onNo = [event, cancelValue] {
        FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content, cancelValue);
    };
    return data;
}
