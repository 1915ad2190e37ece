#pragma once
// Small values kept across runs (tokens enciphered, flags, unfinished orders). One file in the
// data folder, readable by its owner only. A damaged file is set aside and never stops a start.
#include <QSettings>
#include <QString>

#include <memory>

class PlayerPrefs {
public:
    explicit PlayerPrefs(const QString& path);

    int GetInt(const QString& key, int fallback = 0) const;
    void SetInt(const QString& key, int value);
    QString GetString(const QString& key, const QString& fallback = {}) const;
    void SetString(const QString& key, const QString& value);
    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);
    /// Every key that begins with `prefix`.
    QStringList KeysStartingWith(const QString& prefix) const;
    /// Writes to disk now; the file is replaced whole, so a killed process leaves the old one.
    void Save();

    QString path() const { return m_Path; }

private:
    void open();
    QString m_Path;
    std::unique_ptr<QSettings> m_Store;
};
