/*
 * Carries out requests to the phone by building an address, a share request or a gallery call and
 * passing it to the matching phone service. Links, the store page, the map and the support mails
 * all end in OpenUrl, so MayOpen is the one gate for them. Gallery work first passes a permission
 * check, and outcomes come back through the optional callbacks.
 */
#include "app/ExternalToolWrapper.h"

#include "app/AppLogger.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "platform/Transport.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUrl>

namespace {
// Needs an existing controller, since the instance is dereferenced without a check. Look it up per
// call rather than keeping the reference.
PhoneServices& phone()
{
    return QuibixApp::instance()->phone();
}

// Every optional callback runs through here, because invoking an empty std::function throws
// std::bad_function_call.
void call(const ExternalToolWrapper::Callback& cb)
{
    if (cb)
        cb();
}

void share(const platform::ShareRequest& request, ExternalToolWrapper::Callback onSucceed,
           ExternalToolWrapper::Callback onFail)
{
    // The callbacks are moved into the handler so that they still exist if the sheet answers after
    // this function has returned. Any result other than Shared counts as a failure.
    phone().shareSheet().share(request,
                               [onSucceed = std::move(onSucceed), onFail = std::move(onFail)](platform::ShareResult r) {
                                   call(r == platform::ShareResult::Shared ? onSucceed : onFail);
                               });
}

/// Whether the gallery may be used; when not, asks for the permission and says no.
bool galleryAllowed(platform::Permission p)
{
    platform::Permissions& permissions = phone().permissions();
    if (permissions.status(p) == platform::PermissionStatus::Granted)
        return true;
    // The answer is not waited for: the current action ends here even if the user then grants the
    // permission.
    permissions.request(p, {});
    return false;
}

// The gallery returns its outcome directly, so the callback runs before the save method returns,
// unlike a share or a pick, which answers through a handler.
void saveResult(bool saved, const ExternalToolWrapper::Callback& onSucceed, const ExternalToolWrapper::Callback& onFail)
{
    call(saved ? onSucceed : onFail);
}
} // namespace

// Decides by scheme first, then by the rule that belongs to the scheme. Plain http gets past the
// first test only if the store page itself uses it, and must then still satisfy transportAllowed.
bool ExternalToolWrapper::MayOpen(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // A mail address needs a recipient: "mailto:?subject=x" has an empty path and is refused.
    if (scheme == QLatin1String("mailto"))
        return url.isValid() && !url.path().isEmpty();
    if (scheme != QLatin1String("https") && scheme != QUrl(GameConst::URL_Store()).scheme().toLower())
        return false;
    // A web address keeps to the transport rule whatever the store page's scheme.
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return platform::transportAllowed(url);
    // Reached only when the store page has a scheme of its own outside the web and the link uses
    // it.
    return url.isValid();
}

void ExternalToolWrapper::OpenUrl(const QString& url)
{
    // A bare path parses as a relative address: it has no scheme, and is refused with the rest.
    const QUrl address(url, QUrl::StrictMode);
    if (!MayOpen(address)) {
        // Warnings are not sent by default, so true is passed to make the refusal reach the log.
        // The caller gets no other sign that nothing opened.
        AppLogger::LogWarning(QStringLiteral("Link ignored: ") + platform::loggedAddress(address), true);
        return;
    }
    phone().links().open(address);
}

void ExternalToolWrapper::OpenStore()
{
    OpenUrl(GameConst::URL_Store());
}

// The location has to be a complete address; a mere place name is refused by OpenUrl.
void ExternalToolWrapper::OpenMap(const QString& location)
{
    OpenUrl(location);
}

void ExternalToolWrapper::CloseApp()
{
    // Only asks the event loop to end, so code after this call may still run.
    QCoreApplication::quit();
}

void ExternalToolWrapper::OpenNotificationSetting()
{
    try {
        phone().permissions().openSettings(platform::Permission::Notifications, {});
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Open Notification Failed: ") + QString::fromUtf8(e.what()));
    }
}

void ExternalToolWrapper::CopyStringToClipboard(const QString& content, Callback onSucceed, Callback onFail)
{
    try {
        phone().clipboard().setText(content);
        // Inside the try block, so a success callback that throws also leads to onFail.
        call(onSucceed);
    } catch (...) {
        call(onFail);
    }
}

void ExternalToolWrapper::ShareMessage(const QString& content, const QImage&, Callback onSucceed, Callback onFail)
{
    share({TextConst::ShareTitle(), content, {}}, std::move(onSucceed), std::move(onFail));
}

void ExternalToolWrapper::ShareString(const QString& content, Callback onSucceed, Callback onFail)
{
    share({TextConst::ShareTitle(), content, {}}, std::move(onSucceed), std::move(onFail));
}

void ExternalToolWrapper::ShareFile(const QString& filePath, Callback onSucceed, Callback onFail)
{
    share({TextConst::ShareTitle(), QString(), filePath}, std::move(onSucceed), std::move(onFail));
}

QString ExternalToolWrapper::DeviceInfo()
{
    // The values fill the text by position, so their order has to stay in step with its wording.
    return TextConst::Format(
        TextConst::DeviceInfo(),
        {QuibixApp::instance()->UserData().MemberIdentifer(), QCoreApplication::applicationVersion(),
         QStringLiteral("Desktop %1").arg(QSysInfo::currentCpuArchitecture()), QSysInfo::prettyProductName()});
}

QString ExternalToolWrapper::SupportMailAddress(const QString& subject, const QString& content,
                                                const QString& infoBlock)
{
    // The body is joined before it is escaped, so the info block is covered as well. A raw & in
    // the subject or body would start another field of the address, and OpenUrl's strict parsing
    // rejects characters that must not appear unescaped.
    const QString body = content + TextConst::Format(TextConst::Mail_Body_Info(), {infoBlock});
    return QStringLiteral("mailto:") + GameConst::Email_CustomerService() + QStringLiteral("?subject=") +
           Utility::FormatEscapeCharacter(subject) + QStringLiteral("&body=") + Utility::FormatEscapeCharacter(body);
}

void ExternalToolWrapper::SendEmail(const QString& subject, const QString& content)
{
    OpenUrl(SupportMailAddress(subject, content, DeviceInfo()));
}

void ExternalToolWrapper::SendFeedbackEmail()
{
    SendEmail(TextConst::Mail_Title_Feedback(), TextConst::Mail_Content_Feedback());
}

void ExternalToolWrapper::SendAICardEmail(const QString& subject, const QString& content, const QString& productCode)
{
    // An empty code is written out as "card: NULL", so the mail shows that no card was known
    // instead of ending in a blank. The line stands above the device block.
    const QString card = QStringLiteral("card: %1").arg(productCode.isEmpty() ? QStringLiteral("NULL") : productCode);
    OpenUrl(SupportMailAddress(subject, content, card + QLatin1Char('\n') + DeviceInfo()));
}

void ExternalToolWrapper::SendAICardConnectEmail(const QString& productCode)
{
    SendAICardEmail(TextConst::Mail_Title_AICardConnect(), TextConst::Mail_Content_Feedback(), productCode);
}

void ExternalToolWrapper::SendStickerOrderEmail(const QString& subject, const QString& content, const QString& orderId)
{
    // The order line goes above the device block, as the card line does in SendAICardEmail.
    const QString order = TextConst::Format(TextConst::StickerOrderInfo(), {orderId});
    OpenUrl(SupportMailAddress(subject, content, order + QLatin1Char('\n') + DeviceInfo()));
}

void ExternalToolWrapper::SaveImageToGallery(const QImage& texture, const QString& fileName, Callback onSucceed,
                                             Callback onFail)
{
    if (galleryAllowed(platform::Permission::PhotoWrite))
        saveResult(phone().gallery().saveImage(texture, fileName), onSucceed, onFail);
}

// Hands over the existing file by its path, where the overload above passes an image in memory and
// a name for it.
void ExternalToolWrapper::SaveImageToGallery(const QString& mediaPath, Callback onSucceed, Callback onFail)
{
    if (galleryAllowed(platform::Permission::PhotoWrite))
        saveResult(phone().gallery().saveFile(mediaPath), onSucceed, onFail);
}

void ExternalToolWrapper::SaveVideoToGallery(const QString& mediaPath, Callback onSucceed, Callback onFail)
{
    if (galleryAllowed(platform::Permission::PhotoWrite))
        saveResult(phone().gallery().saveFile(mediaPath), onSucceed, onFail);
}

namespace {
// A pick's handler may throw: then the failure callback runs instead.
std::function<void(const QString&)> guardedPick(std::function<void(const QString& path)> onSucceed,
                                                ExternalToolWrapper::Callback onFail)
{
    // The callbacks are held by the returned handler until the user has picked. onFail runs only
    // when onSucceed throws; with an empty onSucceed the path is dropped and neither runs.
    return [onSucceed = std::move(onSucceed), onFail = std::move(onFail)](const QString& path) {
        try {
            if (onSucceed)
                onSucceed(path);
        } catch (...) {
            call(onFail);
        }
    };
}
} // namespace

void ExternalToolWrapper::OpenNativeGallery(std::function<void(const QString& path)> onSucceed, Callback onFail)
{
    // Picking asks for PhotoRead, while saving asks for PhotoWrite, so having one does not spare
    // the user the other.
    if (galleryAllowed(platform::Permission::PhotoRead))
        phone().gallery().pickImage(guardedPick(std::move(onSucceed), std::move(onFail)));
}

void ExternalToolWrapper::OpenNativeVideoGallery(std::function<void(const QString& path)> onSucceed, Callback onFail)
{
    if (galleryAllowed(platform::Permission::PhotoRead))
        phone().gallery().pickVideo(guardedPick(std::move(onSucceed), std::move(onFail)));
}
