#pragma once
// The sample content's pictures, which the build rendered from the cast (docs/content.md), served
// as public content.
#include "Router.h"

#include <QImage>

namespace sandbox {

/// Publishes the rendered picture `relative` ("stickers/hello_wave.png") as the public object
/// "content/pictures/RELATIVE" and gives that object's name. Records keep the name: the port,
/// and so the URL, differs from one start to the next.
std::string castPicture(Sandbox& sb, const std::string& relative);
/// The same for a picture with words in it ("stickers/hello_wave.png"), which the build rendered
/// once in each language ("stickers/hello_wave-zh.png", "-en", "-ja"): all three are published,
/// and `expandUrls` gives a caller the one in their language.
std::string wordedPicture(Sandbox& sb, const std::string& relative);
/// A licensed character or default candidate, as the sticker screens read them, played by the
/// cast's licensed model `model`: its scan file is public content, sealed for this character.
Json ipAvatar(Sandbox& sb, int id, const std::string& name, int gender, bool gif, const std::string& model,
              const Json& tags = Json::array({"2101"}));
/// A sticker of a store set: the sample sticker `bundle` with the licensed character `star` in
/// its slot `position` (from 1), in no tag, so that only its set offers it.
Json storeSetSticker(Sandbox& sb, int id, const std::string& bundle, const std::string& star, int position, bool gif);
/// A flat PNG picture.
std::string pngBytes(unsigned rgb, int width, int height);
/// `image` as PNG bytes.
std::string pngBytes(const QImage& image);
/// `records` with every text that names public content ("content/...") made a full URL, a
/// worded picture in the language of the one who asks (`askersLanguage`).
Json expandUrls(const Call& c, Json records);
/// The same for records that name no worded picture.
Json expandUrls(const Sandbox& sb, Json records);

} // namespace sandbox
