/*
 * Maps two exact, case-sensitive link ids to the app's page openers.
 */
#include "screens/avatar/AvatarLinks.h"

#include "app/QuibixApp.h"

void openAvatarLink(QuibixApp& app, const QString& linkId)
{
    if (linkId == QLatin1String("terms"))
        app.OpenTerms();
    else if (linkId == QLatin1String("privacy"))
        app.OpenPrivacy();
}
