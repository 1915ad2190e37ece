#pragma once
// Work handed to the phone: pages, the store page, the map, notification settings, the
// clipboard, the share sheet, support mails and the gallery. No state of its own: it goes
// through the running controller's phone services. Optional callbacks may be empty.
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

class ExternalToolWrapper {
public:
    using Callback = std::function<void()>;

    /// Opens `url` in the app registered for it. The address may come from a push, a notice or
    /// the server, so only https, mailto and the store page's own scheme open, web addresses
    /// within the transport rule; anything else is ignored and logged.
    static void OpenUrl(const QString& url);
    static bool MayOpen(const QUrl& url);
    static void OpenStore();
    static void OpenMap(const QString& location);
    static void CloseApp();
    static void OpenNotificationSetting();

    static void CopyStringToClipboard(const QString& content, Callback onSucceed, Callback onFail);
    /// The texture is accepted and not attached.
    static void ShareMessage(const QString& content, const QImage& texture, Callback onSucceed, Callback onFail);
    static void ShareString(const QString& content, Callback onSucceed, Callback onFail);
    static void ShareFile(const QString& filePath, Callback onSucceed, Callback onFail);

    static void SendEmail(const QString& subject, const QString& content);
    static void SendFeedbackEmail();
    static void SendAICardEmail(const QString& subject, const QString& content, const QString& productCode);
    static void SendAICardConnectEmail(const QString& productCode);
    static void SendStickerOrderEmail(const QString& subject, const QString& content, const QString& orderId);

    // The gallery: without its permission the permission is asked for and neither callback
    // runs; the user repeats the action.
    static void SaveImageToGallery(const QImage& texture, const QString& fileName, Callback onSucceed, Callback onFail);
    static void SaveImageToGallery(const QString& mediaPath, Callback onSucceed, Callback onFail);
    static void SaveVideoToGallery(const QString& mediaPath, Callback onSucceed, Callback onFail);
    static void OpenNativeGallery(std::function<void(const QString& path)> onSucceed, Callback onFail);
    /// The same for a video; the desktop has one read permission for both.
    static void OpenNativeVideoGallery(std::function<void(const QString& path)> onSucceed, Callback onFail);

    /// The "mailto:" address of a support mail whose body ends with `infoBlock`.
    static QString SupportMailAddress(const QString& subject, const QString& content, const QString& infoBlock);
    /// The device block of the support mails.
    static QString DeviceInfo();
};
