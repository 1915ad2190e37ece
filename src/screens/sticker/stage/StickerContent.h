#pragma once
// Where the sticker templates ship: the content folders searched in order.
#include <QString>
#include <QStringList>

class StickerContent {
public:
    explicit StickerContent(QStringList dirs) : m_dirs(std::move(dirs)) {}

    /// Whether the template of `bundleId` is on the device.
    bool hasTemplate(const QString& bundleId) const;

private:
    QString find(const QString& relative) const;

    QStringList m_dirs;
};
