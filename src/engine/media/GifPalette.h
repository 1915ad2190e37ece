#pragma once
// One colour table for a whole animation: median cut over the opaque pixels of every frame,
// refined by a few rounds of k-means, entry 0 kept for transparency. Pixels map to their nearest
// entry without dithering: toon pictures are flat areas, and dithering only adds noise and bytes.
#include <QImage>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Alpha below this is transparent in a GIF, which has no partial alpha.
constexpr int GifAlphaThreshold = 128;

/// The opaque colours of one frame (24-bit RGB) with their pixel counts, by colour.
using ColourCounts = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
ColourCounts countColours(const QImage& frame);

class GifPalette {
public:
    /// Builds the table from the colours of every frame. At most 255 colours besides the
    /// transparent entry; fewer when the frames hold fewer, which then keep them exactly.
    static GifPalette build(const std::vector<ColourCounts>& frames);

    /// RGB triples, entry 0 the transparent one (black).
    const std::vector<std::uint8_t>& rgb() const { return m_rgb; }
    int size() const { return int(m_rgb.size() / 3); }

    /// One frame as table indices, row by row. Safe to call from several threads at once.
    std::vector<std::uint8_t> map(const QImage& frame) const;

private:
    std::uint8_t nearest(std::uint32_t rgb) const;

    std::vector<std::uint8_t> m_rgb;
    // Nearest entry by 24-bit colour, filled as colours are met; 0 means not looked up yet
    // (entry 0 is never the answer for an opaque pixel).
    std::shared_ptr<std::vector<std::atomic<std::uint8_t>>> m_cache;
};

} // namespace engine
