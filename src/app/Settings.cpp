/*
 * Turns the JSON settings file into a Settings value, or throws SettingsError. Settings::load
 * opens and parses the file, then hands the root object to a Reader, which checks each value as it
 * is fetched. Every field is required, so the first bad one ends the load and no partly filled
 * Settings reaches the caller.
 */
#include "app/Settings.h"

#include "platform/Transport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

class Reader {
public:
    Reader(const QString& path, QJsonObject obj) : m_Path(path), m_Obj(std::move(obj)) {}

    QString text(const char* key) const
    {
        const QJsonValue v = m_Obj.value(QLatin1String(key));
        // An empty string passes; only an absent key or another JSON type is refused.
        if (!v.isString())
            fail(key, v.isUndefined() ? "is missing" : "is not a text");
        return v.toString();
    }

    QUrl url(const char* key) const
    {
        // text() has already thrown for an absent key. An empty address gives an invalid QUrl and
        // is refused by the test below.
        const QUrl u(text(key), QUrl::StrictMode);
        if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http")))
            fail(key, "is not an http or https address");
        // Runs after the scheme test, so the transport rule is only asked about http and https
        // addresses.
        if (!platform::transportAllowed(u))
            fail(key, "uses plain http to a host that is not this machine");
        return u;
    }

private:
    // Being [[noreturn]], it lets text() and url() carry on after their checks as if the value
    // were good.
    [[noreturn]] void fail(const char* key, const char* what) const
    {
        throw SettingsError(QStringLiteral("settings file %1: value \"%2\" %3")
                                .arg(m_Path, QLatin1String(key), QLatin1String(what))
                                .toStdString());
    }
    QString m_Path;
    QJsonObject m_Obj;
};

} // namespace

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.json");
}

Settings Settings::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SettingsError(
            QStringLiteral("settings file %1 cannot be read: %2").arg(path, f.errorString()).toStdString());
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // Valid JSON whose root is an array is refused too, since the fields are looked up by key.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw SettingsError(
            QStringLiteral("settings file %1 is not a JSON object: %2").arg(path, err.errorString()).toStdString());
    const Reader r(path, doc.object());
    Settings s;
    s.backendUrl = r.url("backendUrl");
    s.gifSearchUrl = r.url("gifSearchUrl");
    s.gifSearchKey = r.text("gifSearchKey");
    s.scanApiKey = r.text("scanApiKey");
    s.googleClientId = r.text("googleClientId");
    s.memberLoginUrl = r.url("memberLoginUrl");
    s.memberClientId = r.text("memberClientId");
    // Read as plain text, so unlike the addresses read through url() its form is not checked here.
    s.memberRedirect = r.text("memberRedirect");
    s.keyAvatar = r.text("keyAvatar");
    s.keyInvoice = r.text("keyInvoice");
    s.storePageUrl = r.url("storePageUrl");
    s.studioMapUrl = r.url("studioMapUrl");
    s.eInvoiceUrl = r.url("eInvoiceUrl");
    s.productSiteUrl = r.url("productSiteUrl");
    s.supportAddress = r.text("supportAddress");
    return s;
}
