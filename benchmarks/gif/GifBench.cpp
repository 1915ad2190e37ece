// bench-gif: a two-second sticker made the way the app makes it (posed, drawn at 512 x 512 with
// 4x anti-aliasing, die-cut and captioned, over the logo strip, encoded) against the `ffmpeg`
// program encoding the same frames with palettegen and paletteuse without dithering.
// Prints, one a line: NAME FIGURE ours X baseline Y.
//   gif_time    our whole sticker over ffmpeg's encoding alone (seconds), at most 1.0
//   gif_size    our file over ffmpeg's (bytes), at most 1.15
//   gif_loss    ffmpeg's PSNR less ours over the opaque pixels (dB), at most 0.5
//   thumbnails  24 thumbnails over our one GIF (seconds), at most 2
// The character is the humanoid of the outside test data ($QUIBIX_TEST_DATA).
#include "engine/import/Importer.h"
#include "engine/media/GifRecorder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelInstance.h"
#include "screens/sticker/stage/StickerPicture.h"
#include "screens/sticker/stage/StickerStage.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

struct Cast {
    Model model;
    std::shared_ptr<const HumanoidMotion> motion;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

Cast loadCast()
{
    const QString data = qEnvironmentVariable("QUIBIX_TEST_DATA");
    if (data.isEmpty())
        throw std::runtime_error("set QUIBIX_TEST_DATA to the outside test data");
    Cast c;
    c.model = importModelFile(data + "/humanoids/quaternius_man.fbx");
    const Model motion = importModelFile(data + "/humanoids/quaternius_man.fbx");
    const auto& clips = motion->clips;
    auto wave = std::find_if(clips.begin(), clips.end(),
                             [](const ClipData& clip) { return clip.name.contains("Wave", Qt::CaseInsensitive); });
    c.motion =
        std::make_shared<HumanoidMotion>(HumanoidMotion::fromClip(motion, wave != clips.end() ? *wave : clips.front()));
    return c;
}

QImage logoStrip()
{
    QImage logo(512, 64, QImage::Format_ARGB32);
    logo.fill(QColor("#FF7A1A"));
    QPainter p(&logo);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Noto Sans CJK TC"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("Quibix"));
    return logo;
}

// The stage as the manager builds it: the template's scene with the character in its slot.
struct Set {
    Renderer& renderer;
    Node root{"ARSticker"};
    StickerStage stage{root};

    Set(Renderer& r, const StickerTemplate& t, const Cast& cast) : renderer(r)
    {
        stage.spawnScene(t);
        const StickerCharacterData& slot = t.characters.front();
        stage.addCharacter(0, instantiate(cast.model), slot.controllers.front(), cast.motion, slot.normalizeHeight,
                           t.normalizeCharacter, false, IKAvatarType::Normal);
        stage.finishScene();
    }
    QImage draw(float share, RenderTarget& target)
    {
        stage.poseThrough(share);
        renderer.render(*stage.camera(), root, target);
        return target.readBack();
    }
};

double opaquePsnr(const std::vector<QImage>& source, const QString& gif)
{
    QImageReader reader(gif);
    double se = 0;
    std::size_t n = 0;
    for (const QImage& src : source) {
        const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (got.size() != src.size())
            throw std::runtime_error("cannot read back " + gif.toStdString());
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const QRgb a = src.pixel(x, y), b = got.pixel(x, y);
                if (qAlpha(a) < GifAlphaThreshold)
                    continue;
                se += std::pow(qRed(a) - qRed(b), 2) + std::pow(qGreen(a) - qGreen(b), 2) +
                      std::pow(qBlue(a) - qBlue(b), 2);
                n += 3;
            }
    }
    return 10 * std::log10(255.0 * 255.0 / (se / double(n)));
}

/// Prints a figure; true when it lies within its bound.
bool line(const char* name, double figure, double ours, double baseline, double bound)
{
    std::printf("%s %.3f ours %.3f baseline %.3f\n", name, figure, ours, baseline);
    return figure <= bound;
}

int run()
{
    const StickerTemplate t =
        parseStickerTemplate(readFile(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates/hello.json"), "hello");
    const Cast cast = loadCast();
    const QImage logo = logoStrip();
    QTemporaryDir dir;

    // Ours, whole: pose, draw, finish, compose, encode, write.
    // The app keeps one renderer for the run; its shaders are warmed up behind the start screen.
    GpuContext gpu;
    Renderer renderer(gpu);
    {
        RenderTarget warm(QSize(64, 64), 4);
        Set(renderer, t, cast).draw(0, warm);
    }
    QElapsedTimer clock;
    clock.start();
    Set set(renderer, t, cast);
    RenderTarget gifTarget(QSize(512, 512), 4);
    const auto finish = std::make_shared<StickerFinisher>(gifTarget.size(), t.stickerPrefab.caption, "zh");
    GifRecorder recorder;
    std::vector<QImage> raw;
    const int last = t.gifFrameCount() - 1;
    for (int f = 0; f <= last; ++f) {
        raw.push_back(set.draw(float(f) / float(last), gifTarget));
        recorder.addFrame([finish, logo, frame = raw.back()] { return composeWithLogo((*finish)(frame), logo); });
    }
    QCoro::waitFor(recorder.save(dir.filePath("ours.gif")));
    const double oursTime = double(clock.nsecsElapsed()) / 1e9;
    const qint64 oursSize = QFileInfo(dir.filePath("ours.gif")).size();

    // Thumbnails: 24 stills at the key frame into the 256 x 256 target, each built anew and
    // framed as a still, the stage then framed on the motion again.
    clock.restart();
    RenderTarget thumbTarget(QSize(256, 256), 1);
    const float key = t.keyFrameTime / t.seconds();
    for (int i = 0; i < 24; ++i) {
        Set s(renderer, t, cast);
        const float cut = s.stage.frameStill(key);
        StickerFinisher(thumbTarget.size(), t.stickerPrefab.caption, "zh", cut)(s.draw(key, thumbTarget));
        s.stage.frameMotion();
    }
    const double thumbTime = double(clock.nsecsElapsed()) / 1e9;

    // The baseline encodes the very same frames.
    std::vector<QImage> frames;
    for (const QImage& r : raw)
        frames.push_back(composeWithLogo((*finish)(r), logo));
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i].save(dir.filePath(QString("f%1.png").arg(i, 3, 10, QChar('0'))));
    clock.restart();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-framerate", "20", "-i", dir.filePath("f%03d.png"), "-vf",
                            "split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none", dir.filePath("base.gif")});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAllStandardError().toStdString());
    const double baseTime = double(clock.nsecsElapsed()) / 1e9;
    const double baseSize = double(QFileInfo(dir.filePath("base.gif")).size());

    const double oursPsnr = opaquePsnr(frames, dir.filePath("ours.gif"));
    const double basePsnr = opaquePsnr(frames, dir.filePath("base.gif"));
    // Every figure is printed; any past its bound fails the run.
    const bool within[] = {line("gif_time", oursTime / baseTime, oursTime, baseTime, 1.0),
                           line("gif_size", double(oursSize) / baseSize, double(oursSize), baseSize, 1.15),
                           line("gif_loss", basePsnr - oursPsnr, oursPsnr, basePsnr, 0.5),
                           line("thumbnails", thumbTime / oursTime, thumbTime, oursTime, 2.0)};
    return std::ranges::all_of(within, [](bool b) { return b; }) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-gif: %s\n", e.what());
        return 1;
    }
}
