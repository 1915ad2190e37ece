/*
 * Supplies the factory through which the app gets its screen managers. Each override hands its
 * arguments to makeManager with the concrete class, so the manager headers are needed here, while
 * callers see only the ScreenManagerFactory interface.
 */
#include "screens/AppScreens.h"

#include "screens/home/LoginManager.h"
#include "screens/home/NotificationManager.h"
#include "screens/home/TelecomManager.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/EditManager.h"
#include "screens/sticker/StickerManager.h"

namespace screens {

namespace {
class Managers final : public ScreenManagerFactory {
public:
    ManagerPtr<ARVideoManager> makeARVideoManager(QuibixApp& app) const override
    {
        return makeManager<ARVideoManager>(app);
    }
    ManagerPtr<EditManager> makeEditManager(QuibixApp& app) const override { return makeManager<EditManager>(app); }
    // Unlike the other managers, this one also needs the content directories, which are passed on
    // unchanged.
    ManagerPtr<StickerManager> makeStickerManager(QuibixApp& app, const QStringList& contentDirs) const override
    {
        return makeManager<StickerManager>(app, contentDirs);
    }
    ManagerPtr<NotificationManager> makeNotificationManager(QuibixApp& app) const override
    {
        return makeManager<NotificationManager>(app);
    }
    ManagerPtr<LoginManager> makeLoginManager(QuibixApp& app) const override { return makeManager<LoginManager>(app); }
    ManagerPtr<TelecomManager> makeTelecomManager(QuibixApp& app) const override
    {
        return makeManager<TelecomManager>(app);
    }
};
} // namespace

// Makes a new factory on each call; it is shared as const, which suffices because every override
// is const.
std::shared_ptr<const ScreenManagerFactory> managers()
{
    return std::make_shared<const Managers>();
}

} // namespace screens
