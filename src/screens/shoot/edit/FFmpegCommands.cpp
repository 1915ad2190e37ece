/*
 * Builds the ffmpeg argument list that overlays scaled and turned images on a recording, and reads
 * back the text the run produces. GifsArguments adds one input per layer and a filter graph that
 * numbers those inputs in the same order, so the two loops have to stay in step. Dispatch turns
 * bridge lines into handler calls, and UpdateProgress turns ffmpeg's status text into a fraction.
 */
#include "screens/shoot/edit/FFmpegCommands.h"

#include "app/AppLogger.h"

#include <QTime>

namespace {
bool isGif(const QString& path)
{
    // The second test accepts a path that is wrapped in double quotes.
    return path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".gif\""), Qt::CaseInsensitive);
}

QString scaleStep(int index, const FFMpegGifData& layer)
{
    QString step = QStringLiteral("[%1:v]scale=iw*%2:ih*%3")
                       .arg(index)
                       .arg(FFmpegCommands::Number(layer.scaleX), FFmpegCommands::Number(layer.scaleY));
    // rotw and roth enlarge the output to hold the turned image, whose corners would otherwise be
    // cut off, and c=none leaves the added area unpainted. The step follows the scale, so it turns
    // the image at its final size.
    if (layer.rotation != 0.0f) {
        const QString r = FFmpegCommands::Number(layer.rotation);
        step += QStringLiteral(",rotate=%1*PI/180:c=none:ow=rotw(%1*PI/180):oh=roth(%1*PI/180)").arg(r);
    }
    return step + QStringLiteral("[img%1];").arg(index);
}

QString overlayAt(const FFMpegGifData& layer)
{
    return QStringLiteral("overlay=%1:%2").arg(FFmpegCommands::Number(layer.x), FFmpegCommands::Number(layer.y));
}

// Expects at least one layer. Input 0 is the recording, so layers[i - 1] is input i. Each overlay
// draws on the result of the one before: two layers give
// [0:v][img1]overlay...[merge0];[merge0][img2]overlay... The last overlay gets no label, which
// leaves it as the graph's output.
QString filterChain(const std::vector<FFMpegGifData>& layers)
{
    QString chain;
    const int n = int(layers.size());
    for (int i = 1; i <= n; ++i)
        chain += scaleStep(i, layers[i - 1]);
    if (n == 1)
        return chain + QStringLiteral("[0:v][img1]") + overlayAt(layers[0]);
    chain += QStringLiteral("[0:v][img1]") + overlayAt(layers[0]) + QStringLiteral("[merge0];");
    for (int i = 1; i <= n - 1; ++i) {
        chain += QStringLiteral("[merge%1][img%2]").arg(i - 1).arg(i + 1) + overlayAt(layers[i]);
        if (i < n - 1)
            chain += QStringLiteral("[merge%1];").arg(i);
    }
    return chain;
}

/// The text between `from` and `to`, or nothing when either is missing.
QString between(const QString& line, const QString& from, const QString& to)
{
    const qsizetype start = line.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype begin = start + from.size();
    // Searched from the end of the opening marker, so an earlier occurrence of the closing one is
    // not taken.
    const qsizetype end = line.indexOf(to, begin);
    return end < 0 ? QString() : line.mid(begin, end - begin);
}

/// "HH:mm:ss.ff" as milliseconds; 0 when unreadable.
float readClock(const QString& text)
{
    const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss.z"));
    return t.isValid() ? float(t.msecsSinceStartOfDay()) : 0.0f;
}
} // namespace

QString FFmpegCommands::Number(float value)
{
    // QString::number ignores the user's locale, so the decimal separator is a point; a comma
    // would split a filter's arguments.
    return QString::number(double(value), 'g', 7);
}

QString FFmpegCommands::DurationText(std::uint64_t seconds)
{
    // 0 becomes "0:1" and 75 becomes "1:15".
    seconds = std::max<std::uint64_t>(seconds, 1);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

QStringList FFmpegCommands::GifsArguments(const FFMpegGifsData& job)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), job.inputPath};
    const QString t = DurationText(job.duration);
    for (const FFMpegGifData& layer : job.gifs) {
        // ffmpeg applies options to the next file named, so these must precede the layer's own -i.
        // Ignore_loop 0 lets the GIF repeat as its file says, and -t bounds it to the recording's
        // length; a still image gets neither.
        if (isGif(layer.imagePath))
            args << QStringLiteral("-ignore_loop") << QStringLiteral("0") << QStringLiteral("-t") << t;
        args << QStringLiteral("-i") << layer.imagePath;
    }
    args << QStringLiteral("-filter_complex") << filterChain(job.gifs);
    // The output path comes last for the same reason: the preset belongs to it.
    args << QStringLiteral("-preset") << QStringLiteral("ultrafast") << job.outputPath;
    return args;
}

bool FFmpegCommands::Dispatch(const QString& line, IFFmpegHandler& handler)
{
    static const QString command = QStringLiteral("FFmpeg COMMAND: ");
    static const QString exception = QStringLiteral("FFmpeg EXCEPTION: ");
    if (line.isEmpty()) {
        AppLogger::LogWarning(QStringLiteral("FFmpeg: an empty log line"));
        return false;
    }
    // Tested before the command marker, so a line holding both is logged and never reaches the
    // handler.
    if (line.contains(exception)) {
        AppLogger::LogError(line);
        return false;
    }
    if (!line.contains(command))
        return false;
    const QString event = line.mid(command.size());
    // Hands on what follows the event's name: "onProgress: abc" arrives as "abc".
    auto after = [&](const QString& prefix) { return event.mid(event.indexOf(prefix) + prefix.size()); };
    if (event.contains(QStringLiteral("onStart")))
        handler.OnStart();
    else if (event.contains(QStringLiteral("onProgress: ")))
        handler.OnProgress(after(QStringLiteral("onProgress: ")));
    else if (event.contains(QStringLiteral("onFailure: ")))
        handler.OnFailure(after(QStringLiteral("onFailure: ")));
    else if (event.contains(QStringLiteral("onSuccess: ")))
        handler.OnSuccess(after(QStringLiteral("onSuccess: ")));
    else if (event.contains(QStringLiteral("onFinish")))
        handler.OnFinish();
    else
        return false;
    return true;
}

void UpdateProgress(const QString& line, float& bufferMs, float& progress)
{
    // A zero bufferMs means the length is still unknown, so lines are searched only for the
    // Duration header. Once it is set, status lines are measured against it: a length of 10 s and
    // a time of 5 s give 0.5.
    if (bufferMs == 0.0f) {
        const QString total = between(line, QStringLiteral("Duration: "), QStringLiteral(", start:"));
        if (!total.isEmpty())
            bufferMs = readClock(total);
        return;
    }
    if (bufferMs <= 0.0f)
        return;
    const qsizetype start = line.indexOf(QStringLiteral(" time="));
    // Both markers must be there, in this order; other lines leave the last progress as it was.
    if (start < 0 || line.indexOf(QStringLiteral(" bitrate="), start) < 0)
        return;
    progress = readClock(between(line, QStringLiteral(" time="), QStringLiteral(" bitrate="))) / bufferMs;
}
