#pragma once
// Writes an animated, looping GIF with a transparent background. Every frame is drawn whole
// and disposed to the background, so moving parts leave no ghost on the transparent area.
#include "engine/media/GifPalette.h"

#include <QByteArray>
#include <QImage>

#include <vector>

namespace engine {

struct GifOptions {
    int delayCentiseconds = 5; ///< 0.05 s a frame
    bool loop = true;
};

/// The GIF of `frames` (ARGB32 or convertible, straight alpha, all the same size). Throws
/// std::invalid_argument for no frames or frames of different sizes, std::runtime_error when the
/// encoder fails. Maps the frames on the global thread pool; call it off the main thread.
QByteArray encodeGif(const std::vector<QImage>& frames, const GifOptions& options = {});

/// The same with the frames' colours already counted (one entry a frame, in frame order).
QByteArray encodeGif(const std::vector<QImage>& frames, const std::vector<ColourCounts>& colours,
                     const GifOptions& options);

} // namespace engine
