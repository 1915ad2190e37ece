#include "app/PlayerPrefs.h"

#include "engine/loop/Calendar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

PlayerPrefs::PlayerPrefs(const QString& path) : m_Path(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::exists(path)) {
        // Made owner-only before the first value lands in it; later saves keep the mode.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    open();
    if (m_Store->status() != QSettings::NoError) {
        // Keep the damaged file for inspection and start afresh.
        m_Store.reset();
        QFile::rename(path, path + QStringLiteral(".damaged-") + QString::number(engine::calendar().secsSinceEpoch()));
        open();
    }
}

void PlayerPrefs::open()
{
    m_Store = std::make_unique<QSettings>(m_Path, QSettings::IniFormat);
}

int PlayerPrefs::GetInt(const QString& key, int fallback) const
{
    bool ok = false;
    const int v = m_Store->value(key).toInt(&ok);
    return ok ? v : fallback;
}

void PlayerPrefs::SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

QString PlayerPrefs::GetString(const QString& key, const QString& fallback) const
{
    return m_Store->value(key, fallback).toString();
}

void PlayerPrefs::SetString(const QString& key, const QString& value)
{
    // A value set again as it stands leaves nothing to save: each save rewrites the whole file
    // and waits for the disk, and start-up sets the language it already has twice.
    if (m_Store->contains(key) && m_Store->value(key).toString() == value)
        return;
    m_Store->setValue(key, value);
}

bool PlayerPrefs::HasKey(const QString& key) const
{
    return m_Store->contains(key);
}

void PlayerPrefs::DeleteKey(const QString& key)
{
    if (m_Store->contains(key))
        m_Store->remove(key);
}

QStringList PlayerPrefs::KeysStartingWith(const QString& prefix) const
{
    QStringList keys = m_Store->allKeys();
    keys.removeIf([&](const QString& key) { return !key.startsWith(prefix); });
    return keys;
}

void PlayerPrefs::Save()
{
    m_Store->sync();
    QFile::setPermissions(m_Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
