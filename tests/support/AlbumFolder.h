/*
 * Stands in for a device's permission and gallery services, answering each call before it returns.
 * The two classes share no state, so a refused permission does not stop the gallery from writing.
 */
#pragma once
// A phone whose album is a folder of the test's own, and whose photo permission answers as told.
#include "platform/Gallery.h"
#include "platform/Permissions.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

class FixedPermissions final : public platform::Permissions {
public:
    explicit FixedPermissions(bool grant) : m_Grant(grant) {}
    platform::PermissionStatus status(platform::Permission) const override
    {
        // The fixed answer shows only after a request; until then a coming grant and a coming
        // refusal both read as NotAsked.
        return m_Asked ? (m_Grant ? platform::PermissionStatus::Granted : platform::PermissionStatus::Denied)
                       : platform::PermissionStatus::NotAsked;
    }
    void request(platform::Permission, Answer answer) override
    {
        m_Asked = true;
        if (answer)
            answer(m_Grant);
    }
    void openSettings(platform::Permission, Answer) override {}

private:
    bool m_Grant;
    bool m_Asked = false;
};

class FolderGallery final : public platform::Gallery {
public:
    explicit FolderGallery(QString dir) : m_Dir(std::move(dir)) {}
    bool saveImage(const QImage& image, const QString& fileName) override { return image.save(m_Dir + "/" + fileName); }
    // QFile::copy does not overwrite, so a second file of the same name gives false, whereas
    // saveImage replaces the earlier picture. Neither creates the folder.
    bool saveFile(const QString& path) override { return QFile::copy(path, m_Dir + "/" + QFileInfo(path).fileName()); }
    void pickImage(std::function<void(const QString&)>) override {}
    void pickVideo(std::function<void(const QString&)>) override {}

private:
    QString m_Dir;
};
