#include "app/ui/LocaleManager.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/ui/LocaleUtility.h"
#include "engine/loop/Task.h"

QCoro::Task<> LocaleManager::ChangeLocale(int localeID)
{
    LocaleUtility::SetLocale(localeID);
    app.prefs().SetInt(QStringLiteral("Locale"), LocaleUtility::GetCurLocaleId());
    app.prefs().Save();
    OnUpdateLanguage.raise();
    co_return;
}

void LocaleManager::ChangeLocaleAndSave(int localeID)
{
    app.prefs().SetInt(QStringLiteral("LocaleSetted"), 1);
    engine::forget(ChangeLocale(localeID));
}

QString LocaleManager::curFont() const
{
    switch (LocaleUtility::GetCurLocaleId()) {
    case 1:
        return QStringLiteral("Noto Sans CJK TC");
    case 2:
        return QStringLiteral("Noto Sans CJK JP");
    default:
        return QStringLiteral("Noto Sans CJK TC");
    }
}
