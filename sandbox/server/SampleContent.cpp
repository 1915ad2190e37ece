#include "SampleContent.h"

#include "CastContent.h"

#include <QBuffer>
#include <QImage>

namespace sandbox {

std::string castPicture(Sandbox& sb, const std::string& relative)
{
    const std::string object = "content/pictures/" + relative;
    if (!sb.blobExists(object))
        sb.writeBlob(object, castFile("../pictures/" + relative));
    return object;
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

Json expandUrls(const Sandbox& sb, Json records)
{
    if (records.is_string()) {
        const std::string& text = records.get_ref<const std::string&>();
        if (text.compare(0, 8, "content/") == 0)
            return sb.baseUrl + "/" + text;
    } else if (records.is_structured()) {
        for (Json& child : records)
            child = expandUrls(sb, std::move(child));
    }
    return records;
}

} // namespace sandbox
