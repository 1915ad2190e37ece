/*
 * Turns text keys into localised strings and picks the locale and font to use. A StringDatabase
 * holds the parsed tables of one locale: selectLocale() has to come first, then one loadTable()
 * per table, and setCurrent() makes the filled set the one that lookups read. GetLocaleText()
 * reaches it through the shared current pointer, trying the locale's table before the default one,
 * and the resource and error lookups are built on it.
 */
#include "app/ui/LocaleUtility.h"

#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcLocale, "quibix.locale")

namespace {
// Does not own the database: whoever passes it to setCurrent() has to replace or clear it before
// the database is destroyed.
const StringDatabase* g_Current = nullptr;
}

const StringDatabase* StringDatabase::current()
{
    return g_Current;
}

void StringDatabase::setCurrent(const StringDatabase* db)
{
    g_Current = db;
}

const QStringList& StringDatabase::availableLocales()
{
    static const QStringList codes{QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja")};
    return codes;
}

void StringDatabase::selectLocale(int index)
{
    // The check comes before any change, so a throw leaves the earlier selection and its tables as
    // they were. A valid index empties the tables even when it was already selected, so each one
    // has to be loaded again.
    if (index < 0 || index >= availableLocales().size())
        throw std::out_of_range("no locale at index " + std::to_string(index));
    m_Selected = index;
    m_Tables.clear();
}

QString StringDatabase::fileOf(const QString& tableName, const QString& code)
{
    // The string tables are <code>.json and default.json; the others carry their kind in front.
    const bool isDefault = tableName.endsWith(QLatin1String("_Default"));
    // The suffix "_Default" is 8 characters long. With code "ja", "ErrorTable_Default" gives
    // errors.default.json and "ErrorTable" gives errors.ja.json.
    const QString kind = isDefault ? tableName.chopped(8) : tableName;
    const QString lang = isDefault ? QStringLiteral("default") : code;
    if (kind == QLatin1String("StringTable"))
        return QStringLiteral(":/texts/%1.json").arg(lang);
    return QStringLiteral(":/texts/%1.%2.json").arg(kind == QLatin1String("ErrorTable") ? "errors" : "resources", lang);
}

bool StringDatabase::loadTable(const QString& tableName)
{
    if (m_Selected < 0)
        return false;
    QFile f(fileOf(tableName, availableLocales().at(m_Selected)));
    // A file that does not open is an ordinary false, while one that opens but is not a JSON
    // object throws.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error(("string table " + f.fileName() + " is damaged: " + err.errorString()).toStdString());
    QHash<QString, QString> entries;
    const QJsonObject obj = doc.object();
    // A value that is not a string is stored as empty text, and its key still counts as present.
    for (auto it = obj.begin(); it != obj.end(); ++it)
        entries.insert(it.key(), it.value().toString());
    m_Tables[tableName] = std::move(entries);
    return true;
}

const QHash<QString, QString>* StringDatabase::table(const QString& tableName) const
{
    auto it = m_Tables.find(tableName);
    // The pointer leads into the map, so it must not be kept past the next selectLocale() or the
    // life of the database.
    return it == m_Tables.end() ? nullptr : &it->second;
}

QString LocaleUtility::tableName(LocalizedTable table)
{
    switch (table) {
    case LocalizedTable::ResourceTable:
        return QStringLiteral("ResourceTable");
    case LocalizedTable::ErrorTable:
        return QStringLiteral("ErrorTable");
    default:
        return QStringLiteral("StringTable");
    }
}

QString LocaleUtility::resTypeName(LocalizedResType type)
{
    static const char* const names[] = {"none",          "animation",     "character",   "sticker",
                                        "tag_animation", "tag_character", "tag_sticker", "ip"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? QString::fromLatin1(names[i]) : QString();
}

QString LocaleUtility::GetLocaleText(const QString& strKey, LocalizedTable table, bool showTip)
{
    const QString name = tableName(table);
    const StringDatabase* db = StringDatabase::current();
    if (db) {
        // Presence of the key decides, not its text: an empty entry here is returned and hides the
        // default table's.
        if (const auto* t = db->table(name); t && t->contains(strKey))
            return t->value(strKey);
        if (const auto* d = db->table(name + QStringLiteral("_Default"))) {
            if (d->contains(strKey))
                return d->value(strKey);
        } else {
            qCInfo(lcLocale).noquote() << QStringLiteral("GetLocaleText(%1 - %2_Default) FAIL").arg(strKey, name);
        }
    }
    return showTip ? QStringLiteral("GetLocaleText(%1) FAIL").arg(strKey) : QString();
}

QString LocaleUtility::GetResourceText(const QString& resId, LocalizedResType resType)
{
    // A character with id "12" is looked up as "character_12".
    return GetLocaleText(resTypeName(resType) + QLatin1Char('_') + resId, LocalizedTable::ResourceTable, false);
}

QString LocaleUtility::GetErrorText(const QString& errId)
{
    return GetLocaleText(errId, LocalizedTable::ErrorTable, false);
}

int LocaleUtility::GetCurLocaleId()
{
    if (QuibixApp* app = QuibixApp::instance()) {
        const PlayerPrefs& prefs = app->prefs();
        const int locale = prefs.GetInt(GameConst::Key_Locale, -1);
        // Every switch stores a locale, so the stored id alone does not prove a choice; the second
        // setting does. The fallback is -1 because 0 is a real locale.
        if (prefs.GetInt(GameConst::Key_LocaleSetted, 0) != 0 && locale >= 0)
            return locale;
    }
    // The phone's language; QLocale() follows a default that tests may set.
    switch (QLocale().language()) {
    case QLocale::Chinese:
        return 0;
    case QLocale::Japanese:
        return 2;
    default:
        return 1;
    }
}

QString LocaleUtility::GetCurFontAssset(int idx)
{
    // The font assets "Noto_Sans_JP" and "Noto_Sans_TC" are the installed CJK families.
    const QString family = idx == 2 ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Sans CJK TC");
    if (!QFontDatabase::families().contains(family))
        throw std::runtime_error(("font " + family + " is not installed").toStdString());
    return family;
}
