#pragma once
// The phone's gallery: saving pictures and videos into the product's album, and letting the
// user pick one picture or one video.
#include <QImage>
#include <QString>

#include <functional>

namespace platform {

enum class MediaKind { Picture, Video };

class Gallery {
public:
    virtual ~Gallery() = default;
    /// Saves `image` into the album as `fileName` (only its last part is used). False on failure.
    virtual bool saveImage(const QImage& image, const QString& fileName) = 0;
    /// Copies an existing picture or video into the album under its own file name.
    virtual bool saveFile(const QString& path) = 0;
    /// Lets the user pick one picture; `picked` gets the path of a copy the app may keep,
    /// or an empty text when the user picked nothing.
    virtual void pickImage(std::function<void(const QString& path)> picked) = 0;
    /// The same for one video.
    virtual void pickVideo(std::function<void(const QString& path)> picked) = 0;
};

} // namespace platform
