#pragma once
// Texts by key in the current language. Locale ids: Traditional Chinese 0, English 1,
// Japanese 2. Each table has a "_Default" table behind it; a key missing from both reads as
// the failure text (or nothing, where the caller asks so).
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>

enum class LocalizedTable { StringTable = 0, ResourceTable = 1, ErrorTable = 2 };

/// The kind of a resource text; its name is the key prefix in ResourceTable.
enum class LocalizedResType {
    none = 0,
    animation = 1,
    character = 2,
    sticker = 3,
    tag_animation = 4,
    tag_character = 5,
    tag_sticker = 6,
    ip = 7
};

/// The localisation platform: the list of locales, the selected one and the string tables of
/// that locale, loaded from the packaged files. The locale manager owns the one in use.
class StringDatabase {
public:
    /// The one the app reads from, or nullptr when no controller runs.
    static const StringDatabase* current();
    static void setCurrent(const StringDatabase* db);

    /// Language codes in locale-id order.
    static const QStringList& availableLocales();
    /// Throws std::out_of_range for an index outside the list.
    void selectLocale(int index);
    int selectedLocale() const { return m_Selected; }
    /// Loads `tableName` of the selected locale; false when the locale has no such table.
    bool loadTable(const QString& tableName);
    /// A loaded table, or nullptr.
    const QHash<QString, QString>* table(const QString& tableName) const;
    /// The packaged file that holds `tableName` for the language `code`.
    static QString fileOf(const QString& tableName, const QString& code);

private:
    int m_Selected = -1;
    std::map<QString, QHash<QString, QString>> m_Tables;
};

class LocaleUtility {
public:
    static QString tableName(LocalizedTable table);
    static QString resTypeName(LocalizedResType type);
    /// The entry of the current table, else the default table's, else the failure text
    /// ("GetLocaleText(key) FAIL") when `showTip`, or "" otherwise.
    static QString GetLocaleText(const QString& strKey, LocalizedTable table, bool showTip);
    /// A catalogue record's localised name, "" when there is none.
    static QString GetResourceText(const QString& resId, LocalizedResType resType);
    /// The text of a server error code, "" when there is none.
    static QString GetErrorText(const QString& errId);
    /// The user's chosen language, else the phone's.
    static int GetCurLocaleId();
    /// The font family of a locale id; throws when the font is not installed.
    static QString GetCurFontAssset(int idx);
};
