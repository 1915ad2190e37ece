/*
 * Opens a page of the product site in the stored language; the subclasses supply the path and the
 * title.
 */
#include "screens/home/web/UIWebPagePanel.h"

#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/ui/TextConst.h"

// Trailing slashes are cut because the path brings its own: a site ending in "//" with
// "/{0}/appTerms/" and locale 2 ends in "/ja/appTerms/". Numbers other than 1 and 2 give "zh".
QUrl UIWebPagePanel::pageAddress(const QUrl& site, const QString& path, int storedLocale)
{
    const QString language = storedLocale == 1   ? QStringLiteral("en")
                             : storedLocale == 2 ? QStringLiteral("ja")
                                                 : QStringLiteral("zh");
    QString origin = site.toString();
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return QUrl(origin + QString(path).replace(QLatin1String("{0}"), language));
}

void UIWebPagePanel::OnOpen(const UIParams&)
{
    openWebView(
        pageAddress(app()->settings().productSiteUrl, pagePath(), app()->prefs().GetInt(GameConst::Key_Locale)));
}

QString UITermsPanel::PanelTitle() const
{
    return TextConst::Title_UITermsPanel();
}

QString UIPrivacyPanel::PanelTitle() const
{
    return TextConst::Title_UIPrivacyPanel();
}
