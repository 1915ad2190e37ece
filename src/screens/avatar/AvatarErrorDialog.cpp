/*
 * Opens a failure dialog through the app, putting the common server error text in place of an
 * empty description.
 */
#include "screens/avatar/AvatarErrorDialog.h"

#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"

void openErrorDialog(QuibixApp& app, const QString& description)
{
    UIDialog::DialogData d =
        UIDialog::Failure(description.isEmpty() ? TextConst::Dialog_ServerError_Common_Description() : description);
    app.OpenDialog(d);
}
