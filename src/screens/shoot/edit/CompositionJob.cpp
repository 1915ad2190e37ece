/*
 * Converts poses on the overlay canvas, where y grows upwards, into layers in recording pixels,
 * where y grows downwards, and queues them in the order given with the text layer after them.
 */
#include "screens/shoot/edit/CompositionJob.h"

#include <cmath>
#include <numbers>

QString FormatFilename(const QString& path)
{
    // A path with a double quote in it is returned unchanged, even when it has a blank.
    if (path.contains(u' ') && !path.contains(u'"'))
        return QStringLiteral("\"%1\"").arg(path);
    return path;
}

namespace {
FFMpegGifData gifLayer(const GifItemPose& pose, const CompositionFrame& f)
{
    // The canvas sides are divisors here, so neither may be 0.
    const double rx = f.record.width() / f.canvas.width();
    const double ry = f.record.height() / f.canvas.height();
    FFMpegGifData layer;
    layer.imagePath = FormatFilename(pose.gifPath);
    layer.scaleX = float(0.5 * rx * pose.scaleX);
    layer.scaleY = float(0.5 * ry * pose.scaleY);
    // Brings the angle into 0 to 360, since fmod keeps the sign: -30 becomes 330.
    double z = std::fmod(pose.rotationZ, 360.0);
    if (z < 0)
        z += 360.0;
    layer.rotation = float(-z);
    // A turned rectangle's bounding box repeats every 180 degrees and mirrors at 90, so the angle
    // folds into 0 to 90, where sine and cosine are not negative: 330 gives 150, then 30.
    double folded = std::fmod(z, 180.0);
    if (folded > 90.0)
        folded = 180.0 - folded;
    const double a = folded * std::numbers::pi / 180.0;
    const double w = pose.size.width() * pose.scaleX;
    const double h = pose.size.height() * pose.scaleY;
    // Left and top of the turned item's bounding box. Unturned, 100 x 60 centred at (200, -150)
    // with rx and ry of 2 gives x = 2 * (200 - 50) = 300 and y = 2 * (150 - 30) = 240.
    layer.x = float(rx * (pose.anchored.x() - (w * std::cos(a) + h * std::sin(a)) / 2));
    layer.y = float(ry * (-(w * std::sin(a) + h * std::cos(a)) / 2 - pose.anchored.y()));
    return layer;
}
} // namespace

FFMpegGifsData BuildCompositionJob(const QString& input, const QString& output, std::uint64_t duration,
                                   const std::vector<GifItemPose>& gifs, const CompositionFrame& frame)
{
    FFMpegGifsData job;
    job.inputPath = FormatFilename(input);
    job.outputPath = FormatFilename(output);
    job.duration = duration;
    for (const GifItemPose& pose : gifs)
        if (pose.loaded)
            job.gifs.push_back(gifLayer(pose, frame));
    FFMpegGifData text;
    text.imagePath = FormatFilename(frame.textLayerPath);
    // Stretches the screen capture over the whole recording: 1080 pixels from a 1440 wide screen
    // give 0.75. The cast avoids integer division, which would give 0.
    text.scaleX = float(double(frame.record.width()) / frame.screen.width());
    text.scaleY = float(double(frame.record.height()) / frame.screen.height());
    job.gifs.push_back(text);
    return job;
}
