#pragma once
// The sample content's pictures, which the build rendered from the cast (docs/content.md), served
// as public content.
#include "Sandbox.h"

#include <QImage>

namespace sandbox {

/// Publishes the rendered picture `relative` ("stickers/hello_wave.png") as the public object
/// "content/pictures/RELATIVE" and gives that object's name. Records keep the name: the port,
/// and so the URL, differs from one start to the next.
std::string castPicture(Sandbox& sb, const std::string& relative);
/// A flat PNG picture.
std::string pngBytes(unsigned rgb, int width, int height);
/// `image` as PNG bytes.
std::string pngBytes(const QImage& image);
/// `records` with every text that names public content ("content/...") made a full URL.
Json expandUrls(const Sandbox& sb, Json records);

} // namespace sandbox
