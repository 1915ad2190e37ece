#pragma once
// Turning and limiting the camera's stills: pure picture work, kept apart from the screen.
#include <QImage>

#include <cstdint>

namespace camera {

/// The size limit of every selfie.
constexpr std::int64_t PhotoSizeLimit = 5'242'880;

/// `source` turned counter-clockwise by `angle` degrees (a multiple of 90 from -270 to 270;
/// any other angle turns nothing), then mirrored as asked.
QImage TransformTexture(const QImage& source, bool mirrorLeftRight, bool mirrorTopBottom, int angle);

/// `texture` itself when its raw pixels fit `limit` bytes; otherwise the first JPEG rendering
/// from quality 100 down to 0 by tens that fits, decoded; when none fits, the same at half the
/// size. Only a picture that cannot shrink further comes back null.
QImage CompressTexture(const QImage& texture, std::int64_t limit, int startQuality = 100);

} // namespace camera
