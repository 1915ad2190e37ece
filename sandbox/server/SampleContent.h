#pragma once
// Small sample files made at first start: drawn pictures for thumbnails, covers and banners.
#include "Sandbox.h"

#include <QImage>

namespace sandbox {

/// What a sample picture shows: a little character, as on sticker and store pictures, or the
/// piece of an avatar's look that a thumbnail offers.
enum class Motif { Character, Hair, Outfit };

/// Writes a PNG of `width` x `height` drawn in `rgb` to the public object "content/NAME" and
/// gives that object's name. Records keep the name: the port, and so the URL, differs from one
/// start to the next. The name also varies the drawing, so that pictures side by side differ.
std::string samplePicture(Sandbox& sb, const std::string& name, unsigned rgb, int width = 256, int height = 256,
                          Motif motif = Motif::Character);
/// A flat PNG picture.
std::string pngBytes(unsigned rgb, int width, int height);
/// `image` as PNG bytes.
std::string pngBytes(const QImage& image);
/// `records` with every text that names public content ("content/...") made a full URL.
Json expandUrls(const Sandbox& sb, Json records);

} // namespace sandbox
