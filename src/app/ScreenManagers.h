#pragma once
// The managers that live with their subsystem's screens. The controller owns them and makes
// them in the order start-up gives, through a factory that the program's composition root
// hands it (AppEnvironment), so that the controller needs none of their headers.
#include <QStringList>

#include <memory>
#include <utility>

class QuibixApp;
class ARVideoManager;
class EditManager;
class StickerManager;
class NotificationManager;
class LoginManager;
class TelecomManager;

/// A manager whose deleter was chosen where its type is complete: its owner may know only
/// its name.
template <typename T> using ManagerPtr = std::unique_ptr<T, void (*)(T*)>;

template <typename T, typename... Args> ManagerPtr<T> makeManager(Args&&... args)
{
    return ManagerPtr<T>(new T(std::forward<Args>(args)...), [](T* m) { delete m; });
}

class ScreenManagerFactory {
public:
    virtual ~ScreenManagerFactory() = default;
    virtual ManagerPtr<ARVideoManager> makeARVideoManager(QuibixApp& app) const = 0;
    virtual ManagerPtr<EditManager> makeEditManager(QuibixApp& app) const = 0;
    /// `contentDirs`: where the sticker templates are found, searched in order.
    virtual ManagerPtr<StickerManager> makeStickerManager(QuibixApp& app, const QStringList& contentDirs) const = 0;
    virtual ManagerPtr<NotificationManager> makeNotificationManager(QuibixApp& app) const = 0;
    virtual ManagerPtr<LoginManager> makeLoginManager(QuibixApp& app) const = 0;
    virtual ManagerPtr<TelecomManager> makeTelecomManager(QuibixApp& app) const = 0;
};
