/*
 * Turns pictures of one size into the bytes of an animated GIF whose frames share a single colour
 * table. The short overload counts each picture's colours in parallel and hands them to the full
 * one, which checks its input, builds the palette, maps the pictures to table indices on the
 * thread pool and feeds them in order to cgif. The output gathers in a byte array that is returned
 * only after a successful close; failures leave as exceptions.
 */
#include "engine/media/GifEncoder.h"

#include <QtConcurrent/QtConcurrentMap>

#include <cgif.h>
#include <stdexcept>

namespace engine {

namespace {

// Write callback for cgif: the context is the byte array set as pContext, and returning 0 reports
// success.
int append(void* context, const std::uint8_t* data, const std::size_t size)
{
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(data), qsizetype(size));
    return 0;
}

// Frees the encoder when an exception leaves encodeGif before the explicit close.
struct GifCloser {
    void operator()(CGIF* gif) const { cgif_close(gif); }
};

} // namespace

QByteArray encodeGif(const std::vector<QImage>& frames, const GifOptions& options)
{
    return encodeGif(frames,
                     QtConcurrent::blockingMapped<std::vector<ColourCounts>>(
                         frames, [](const QImage& f) { return countColours(f); }),
                     options);
}

QByteArray encodeGif(const std::vector<QImage>& frames, const std::vector<ColourCounts>& colours,
                     const GifOptions& options)
{
    if (frames.empty())
        throw std::invalid_argument("a GIF needs at least one frame");
    const QSize size = frames.front().size();
    // The sizes are narrowed to 16 bits below, so 65535 is the longest side that fits; isEmpty
    // also turns away null pictures.
    if (size.width() > 0xffff || size.height() > 0xffff || size.isEmpty())
        throw std::invalid_argument("GIF frame size out of range");
    for (const QImage& f : frames)
        if (f.size() != size)
            throw std::invalid_argument("GIF frames differ in size");
    if (colours.size() != frames.size())
        throw std::invalid_argument("GIF colour counts do not match the frames");

    const GifPalette palette = GifPalette::build(colours);
    // Frames are indexed in parallel and written in order as each is ready, so the writing of
    // the file overlaps the mapping of the later frames.
    QFuture<std::vector<std::uint8_t>> indexed =
        QtConcurrent::mapped(frames, [&palette](const QImage& f) { return palette.map(f); });
    // The workers read the palette: they are done before it goes, on a failure too.
    const struct Drain {
        // Locals are destroyed in reverse order, so this wait runs before both the future and the
        // palette go.
        QFuture<std::vector<std::uint8_t>>& work;
        ~Drain() { work.waitForFinished(); }
    } drain{indexed};

    // The table must have a power-of-two size in the file; cgif pads it.
    std::vector<std::uint8_t> table = palette.rgb();
    QByteArray out;
    CGIF_Config config{};
    config.pGlobalPalette = table.data();
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | CGIF_ATTR_HAS_TRANSPARENCY | (options.loop ? 0 : CGIF_ATTR_NO_LOOP);
    config.width = std::uint16_t(size.width());
    config.height = std::uint16_t(size.height());
    config.numGlobalPaletteEntries = std::uint16_t(palette.size());
    config.numLoops = CGIF_INFINITE_LOOP;
    config.pWriteFn = append;
    config.pContext = &out;
    std::unique_ptr<CGIF, GifCloser> gif(cgif_newgif(&config));
    if (!gif)
        throw std::runtime_error("the GIF encoder could not start");
    for (int i = 0; i < int(frames.size()); ++i) {
        // Blocks until this frame's indices are ready, even when later frames finished first,
        // which keeps the file in frame order.
        std::vector<std::uint8_t> pixels = indexed.resultAt(i);
        CGIF_FrameConfig frame{};
        frame.pImageData = pixels.data();
        frame.delay = std::uint16_t(options.delayCentiseconds);
        if (cgif_addframe(gif.get(), &frame) != CGIF_OK)
            throw std::runtime_error("the GIF encoder refused a frame");
    }
    // Ownership is released first so that the deleter cannot close the encoder again. Closing
    // finishes the file, so its result has to be checked before the bytes are returned.
    if (cgif_close(gif.release()) != CGIF_OK)
        throw std::runtime_error("the GIF encoder failed at the end");
    return out;
}

} // namespace engine
