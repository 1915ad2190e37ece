/*
 * Puts rendered pictures into the blob store and later turns the object names kept in records into
 * full URLs. Publishing copies a picture only when its object is missing, and a worded picture is
 * stored once per language under a name that carries a placeholder. Expansion then walks a JSON
 * tree, prefixes the server's current base URL and puts the caller's language tag in place of the
 * placeholder.
 */
#include "SampleContent.h"

#include "CastContent.h"
#include "SampleWords.h"

#include <QBuffer>
#include <QImage>

namespace sandbox {

namespace {

// What stands for the language in a worded picture's name, and each language's mark in the
// files' names, by language index.
const std::string kLanguageMark = "{language}";
const char* const kLanguageTags[] = {"zh", "en", "ja"};

/// `records` with public content names made URLs, worded pictures in `tag`'s language, or
/// refused without one.
Json expand(const Sandbox& sb, Json records, const char* tag)
{
    if (records.is_string()) {
        std::string text = records.get<std::string>();
        // Only a text that starts with the prefix counts as a name; one that mentions it further
        // in stays as it is.
        if (text.compare(0, 8, "content/") != 0)
            return records;
        if (const auto mark = text.find(kLanguageMark); mark != std::string::npos) {
            if (!tag)
                throw std::logic_error(text + " has words in it: its language is the caller's");
            text.replace(mark, kLanguageMark.size(), tag);
        }
        return sb.baseUrl + "/" + text;
    }
    if (records.is_structured())
        for (Json& child : records)
            child = expand(sb, std::move(child), tag);
    return records;
}

} // namespace

std::string castPicture(Sandbox& sb, const std::string& relative)
{
    const std::string object = "content/pictures/" + relative;
    if (!sb.blobExists(object))
        sb.writeBlob(object, castFile("../pictures/" + relative));
    return object;
}

std::string wordedPicture(Sandbox& sb, const std::string& relative)
{
    // "stickers/hello_wave.png" publishes "-zh", "-en" and "-ja" files and returns
    // "content/pictures/stickers/hello_wave-{language}.png", which is no stored object until
    // expanded.
    const std::string stem = relative.substr(0, relative.rfind(".png"));
    for (const char* tag : kLanguageTags)
        castPicture(sb, stem + "-" + tag + ".png");
    return "content/pictures/" + stem + "-" + kLanguageMark + ".png";
}

std::string pngBytes(unsigned rgb, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(rgb));
    return pngBytes(image);
}

std::string pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Json expandUrls(const Call& c, Json records)
{
    return expand(c.sb, std::move(records), kLanguageTags[askersLanguage(c)]);
}

Json expandUrls(const Sandbox& sb, Json records)
{
    // Without a caller there is no tag, so a placeholder anywhere in `records` throws.
    return expand(sb, std::move(records), nullptr);
}

} // namespace sandbox
