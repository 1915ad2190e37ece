/*
 * Fills one table of assets from two sources, a local cast folder and a downloaded list. Both go
 * through add(), so for a shared key the source read later wins. The folder reader skips
 * descriptions that it cannot use, while the list reader throws at the first bad entry.
 */
#include "engine/assets/AssetCatalogue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace engine {
namespace {

QJsonObject readObject(const QString& path)
{
    // A file that cannot be opened or parsed gives an empty object, whose fields read as empty
    // strings, so addCast() passes over it.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace

void AssetCatalogue::add(const QString& key, AssetEntry entry)
{
    m_entries[key] = std::move(entry);
}

const AssetEntry* AssetCatalogue::find(const QString& key) const
{
    // The pointer leads into the map and stays valid while other keys are added; adding the same
    // key again changes the entry behind it.
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

void AssetCatalogue::addCast(const QString& castDir)
{
    // A bundle id "bill" under "characters" becomes "character/bill". A missing folder lists no
    // files and so adds nothing.
    for (auto [folder, prefix] : {std::pair{"characters", "character/"}, std::pair{"motions", "animation/"}}) {
        const QDir dir(castDir + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            const QJsonObject about = readObject(dir.filePath(name));
            const QString bundle = about.value(QLatin1String("bundleId")).toString();
            const QString model = about.value(QLatin1String("model")).toString();
            // Only a plain file name beside the JSON: a description cannot point elsewhere.
            if (bundle.isEmpty() || model.isEmpty() || model.contains(QLatin1Char('/')) ||
                model.startsWith(QLatin1Char('.')))
                continue;
            add(QLatin1String(prefix) + bundle, {dir.filePath(model), {}, 0});
        }
    }
}

void AssetCatalogue::addRemote(const QByteArray& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject() || !doc.object().value(QLatin1String("assets")).isArray())
        throw AssetError("the asset list is not a JSON object with an \"assets\" array");
    for (const QJsonValue& v : doc.object().value(QLatin1String("assets")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString key = o.value(QLatin1String("key")).toString();
        const QUrl url(o.value(QLatin1String("url")).toString());
        // A size that is absent or not a whole number becomes -1 and is refused below, while 0 is
        // accepted.
        const qint64 size = o.value(QLatin1String("size")).toInteger(-1);
        if (key.isEmpty() || !url.isValid() || url.isRelative() || size < 0)
            throw AssetError("an asset entry lacks its key, an absolute url or its size");
        // Entries are added as they are read, so those ahead of a bad one remain after the throw.
        add(key, {{}, url, size});
    }
}

} // namespace engine
