#pragma once
// The current language and its string tables. Locale ids: Traditional Chinese 0, English 1,
// Japanese 2. Each language table has the "_Default" table behind it.
#include <QHash>
#include <QString>

class LocaleUtility {
public:
    static int GetCurLocaleId();
    /// The entry of the current table, else the default table's, else the failure text.
    static QString GetLocaleText(const QString& key, bool showTip);
    /// The text of a server error code, or "" when the tables have none.
    static QString GetErrorText(const QString& errId);
    /// The localised name of a catalogue resource: key "<kind>_<id>", or "" when missing.
    static QString GetResourceText(const QString& resId, const QString& kind);
    /// Loads the packaged tables of `localeId` and makes it current.
    static void SetLocale(int localeId);
    /// The language code of a locale id: "zh", "en" or "ja".
    static QString code(int localeId);
    /// The packaged table of one language code, "_Default" included.
    static QHash<QString, QString> loadTable(const QString& code);
};
