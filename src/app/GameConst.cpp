/*
 * Answers the app's addresses from the running controller's settings, read anew at each call.
 * Pages of the product site come out as formats with {0} still in them, which PageForStoredLocale
 * fills from the stored locale. Settings, preferences and login state are reached through
 * QuibixApp::instance(), so those calls need a living app; LocalePart and Text_Color do not.
 */
#include "app/GameConst.h"

#include "app/FirebaseConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/store/UserDataSO.h"

namespace {
const Settings& settings()
{
    return QuibixApp::instance()->settings();
}
QString siteFormat(const char* page)
{
    QString site = settings().productSiteUrl.toString();
    // The page brings its own leading slash, so a site ending in "//" still joins "/{0}/appTerms/"
    // with a single one.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QLatin1String(page);
}
} // namespace

QString GameConst::URL_Store()
{
    return settings().storePageUrl.toString();
}

QString GameConst::Url_Location_Vardune()
{
    return settings().studioMapUrl.toString();
}

QString GameConst::Url_eInvoice()
{
    return settings().eInvoiceUrl.toString();
}

QString GameConst::Email_CustomerService()
{
    return settings().supportAddress;
}

QString GameConst::Url_PrivacyFormat()
{
    return siteFormat("/{0}/appPrivacy/");
}

QString GameConst::Url_TermsFormat()
{
    return siteFormat("/{0}/appTerms/");
}

QString GameConst::Url_pelkoPaymentSetting()
{
    return siteFormat("/{0}/pelko-redeem/");
}

QString GameConst::LocalePart(int storedLocale)
{
    switch (storedLocale) {
    case 1:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("ja");
    default:
        return QStringLiteral("zh");
    }
}

QString GameConst::PageForStoredLocale(const QString& format)
{
    // replace() works in place, hence the copy. A stored 2 turns "/{0}/appTerms/" into
    // "/ja/appTerms/"; with nothing stored, 0 gives "zh".
    QString page = format;
    return page.replace(QLatin1String("{0}"), LocalePart(QuibixApp::instance()->prefs().GetInt(Key_Locale, 0)));
}

const std::map<TextColor, QColor>& GameConst::Text_Color()
{
    static const std::map<TextColor, QColor> colours{
        {TextColor::White, {255, 255, 255}}, {TextColor::Black, {0, 0, 0}},       {TextColor::Blue, {56, 151, 240}},
        {TextColor::Green, {112, 192, 80}},  {TextColor::Yellow, {253, 203, 92}}, {TextColor::Orange, {253, 141, 50}},
        {TextColor::Red, {237, 73, 86}},     {TextColor::Pink, {209, 8, 105}},    {TextColor::Purple, {163, 7, 186}}};
    return colours;
}

QString FirebaseConst::Value_LoginStatus()
{
    return QuibixApp::instance()->UserData().IsLogin() ? Value_Logged_In : Value_Not_Login;
}
