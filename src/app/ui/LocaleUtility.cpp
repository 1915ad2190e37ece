#include "app/ui/LocaleUtility.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct Tables {
    int localeId = 0;
    QHash<QString, QString> current;
    QHash<QString, QString> fallback;
    bool loaded = false;
};
Tables& tables()
{
    static Tables t;
    return t;
}
void ensureLoaded()
{
    Tables& t = tables();
    if (!t.loaded) {
        t.fallback = LocaleUtility::loadTable(QStringLiteral("default"));
        t.current = LocaleUtility::loadTable(LocaleUtility::code(t.localeId));
        t.loaded = true;
    }
}
} // namespace

int LocaleUtility::GetCurLocaleId()
{
    return tables().localeId;
}

QString LocaleUtility::code(int localeId)
{
    switch (localeId) {
    case 1:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("ja");
    default:
        return QStringLiteral("zh");
    }
}

QHash<QString, QString> LocaleUtility::loadTable(const QString& code)
{
    QHash<QString, QString> table;
    QFile f(QStringLiteral(":/texts/%1.json").arg(code));
    if (!f.open(QIODevice::ReadOnly))
        return table;
    const QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = obj.begin(); it != obj.end(); ++it)
        table.insert(it.key(), it.value().toString());
    return table;
}

void LocaleUtility::SetLocale(int localeId)
{
    Tables& t = tables();
    ensureLoaded();
    t.localeId = (localeId >= 0 && localeId <= 2) ? localeId : 0;
    t.current = loadTable(code(t.localeId));
}

QString LocaleUtility::GetLocaleText(const QString& key, bool showTip)
{
    ensureLoaded();
    const Tables& t = tables();
    if (auto it = t.current.find(key); it != t.current.end())
        return *it;
    if (auto it = t.fallback.find(key); it != t.fallback.end())
        return *it;
    return showTip ? QStringLiteral("GetLocaleText(%1) FAIL").arg(key) : QString();
}

QString LocaleUtility::GetErrorText(const QString& errId)
{
    return GetLocaleText(errId, false);
}

QString LocaleUtility::GetResourceText(const QString& resId, const QString& kind)
{
    return GetLocaleText(kind + QLatin1Char('_') + resId, false);
}
