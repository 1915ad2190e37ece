#pragma once
// Small sample files made at first start: flat pictures for thumbnails and covers.
#include "Sandbox.h"

namespace sandbox {

/// Writes a flat PNG of `width` x `height` in `rgb` to the public object "content/NAME" and
/// gives that object's name. Records keep the name: the port, and so the URL, differs from one
/// start to the next.
std::string samplePicture(Sandbox& sb, const std::string& name, unsigned rgb, int width = 256, int height = 256);
/// A flat PNG picture.
std::string pngBytes(unsigned rgb, int width, int height);
/// `records` with every text that names public content ("content/...") made a full URL.
Json expandUrls(const Sandbox& sb, Json records);

} // namespace sandbox
