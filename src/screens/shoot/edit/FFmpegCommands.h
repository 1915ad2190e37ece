#pragma once
// The composition of an edited video: one record per overlay layer, the argument list that
// burns the layers into the recording, the reading of the bridge's log lines and the progress
// taken from ffmpeg's status lines.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

/// Base of the command records.
struct FFmpegCommandData {
    QString inputPath;
    QString outputPath;
};

/// One overlay layer: a GIF of the GIF cache or the PNG of the text layer.
struct FFMpegGifData : FFmpegCommandData {
    QString imagePath;
    float scaleX = 0, scaleY = 0;
    float x = 0, y = 0; ///< top-left corner of the placed (rotated) image, output pixels
    float rotation = 0; ///< degrees, clockwise on the video; 0 is no rotation
    std::uint64_t duration = 0;
};

/// One composition job: the layers in drawing order, the text layer last.
struct FFMpegGifsData : FFmpegCommandData {
    std::uint64_t duration = 0; ///< the recording's length, whole seconds
    std::vector<FFMpegGifData> gifs;
};

/// The five messages of a run, called on the main thread.
class IFFmpegHandler {
public:
    virtual ~IFFmpegHandler() = default;
    virtual void OnStart() = 0;
    virtual void OnProgress(const QString& message) = 0;
    virtual void OnFailure(const QString& message) = 0;
    virtual void OnSuccess(const QString& message) = 0;
    virtual void OnFinish() = 0;
};

namespace FFmpegCommands {
/// The arguments that compose `job`, one entry per argument.
QStringList GifsArguments(const FFMpegGifsData& job);
/// The "-t" text of a GIF input: minutes and seconds, at least one second in all, since a looping
/// GIF cut at zero never ends.
QString DurationText(std::uint64_t seconds);
/// A float as ffmpeg's expressions read it: at most seven significant digits, a point.
QString Number(float value);
/// Interprets one log line of the bridge; returns false for a line that means nothing.
bool Dispatch(const QString& line, IFFmpegHandler& handler);
} // namespace FFmpegCommands

/// Progress of a run from ffmpeg's lines: `bufferMs` is the length it is measured against.
void UpdateProgress(const QString& line, float& bufferMs, float& progress);
