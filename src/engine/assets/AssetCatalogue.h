#pragma once
// What the asset system can load: each key ("character/kestra_bill", "animation/idle") names a
// file packaged with the app or one to download, with the size that the download has.
#include <QString>
#include <QUrl>

#include <map>
#include <stdexcept>

namespace engine {

/// A key that the catalogue lacks, a download that failed, a file that could not be read.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AssetEntry {
    QString packagedPath; ///< a file that ships with the app; empty for a download
    QUrl remote;          ///< where a download comes from
    qint64 size = 0;      ///< bytes of the download
    bool packaged() const { return !packagedPath.isEmpty(); }
};

class AssetCatalogue {
public:
    /// A later entry under the same key replaces the earlier one.
    void add(const QString& key, AssetEntry entry);
    /// The entry under `key`, or nullptr.
    const AssetEntry* find(const QString& key) const;
    std::size_t size() const { return m_entries.size(); }

    /// The characters and motions of a generated cast folder, under "character/" and
    /// "animation/" followed by their bundle ids.
    void addCast(const QString& castDir);
    /// Downloads listed as {"assets": [{"key": …, "url": …, "size": …}]}; throws AssetError when
    /// the text is no such list.
    void addRemote(const QByteArray& json);

private:
    std::map<QString, AssetEntry> m_entries;
};

} // namespace engine
