// The GIF writer checked by reading its files back with ffmpeg, an independent decoder.
#include "engine/media/GifEncoder.h"
#include "engine/media/GifPalette.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A transparent frame with a red square at x and a blue ring of soft edge that stays put.
QImage frameWithSquareAt(int x)
{
    QImage img(64, 48, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int yy = 10; yy < 26; ++yy)
        for (int xx = x; xx < x + 16; ++xx)
            img.setPixel(xx, yy, qRgba(230, 40, 40, 255));
    for (int xx = 0; xx < 64; ++xx)
        img.setPixel(xx, 40, qRgba(40, 60, 220, 255));
    img.setPixel(1, 1, qRgba(255, 255, 255, 100)); // under the threshold: transparent
    return img;
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

std::vector<QImage> decodeWithFfmpeg(const QString& gif, const QString& dir)
{
    run("ffmpeg", {"-v", "error", "-i", gif, "-vsync", "0", "-pix_fmt", "rgba", dir + "/f%03d.png"});
    std::vector<QImage> out;
    for (const QString& name : QDir(dir).entryList({"f*.png"}, QDir::Files, QDir::Name))
        out.push_back(QImage(dir + "/" + name).convertToFormat(QImage::Format_ARGB32));
    return out;
}

} // namespace

TEST(Gif, FramesReadBackExactlyWithoutGhosts)
{
    QTemporaryDir dir;
    std::vector<QImage> frames;
    for (int i = 0; i < 21; ++i)
        frames.push_back(frameWithSquareAt(2 * i));
    const QString path = dir.filePath("s.gif");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeGif(frames));
    f.close();

    EXPECT_EQ(run("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_read_frames,r_frame_rate", "-of", "csv=p=0", path}),
              "20/1,21");
    const std::vector<QImage> back = decodeWithFfmpeg(path, dir.path());
    ASSERT_EQ(back.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb want = frames[i].pixel(x, y), got = back[i].pixel(x, y);
                if (qAlpha(want) < GifAlphaThreshold)
                    ASSERT_EQ(qAlpha(got), 0) << "frame " << i << " at " << x << "," << y;
                else
                    ASSERT_EQ(got, want) << "frame " << i << " at " << x << "," << y;
            }
    // Loops for ever: the application extension with a count of 0.
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const qsizetype ext = bytes.indexOf("NETSCAPE2.0");
    ASSERT_GE(ext, 0);
    EXPECT_EQ(bytes.mid(ext + 12, 3), QByteArray("\x01\x00\x00", 3));
}

TEST(Gif, PaletteIsCloseOnSmoothShading)
{
    // 64 x 64 of smooth shading in many colours: far more than a table holds.
    QImage img(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgba(x * 4, y * 4, (x + y) * 2, 255));
    const GifPalette palette = GifPalette::build({countColours(img)});
    EXPECT_EQ(palette.size(), 256);
    const std::vector<std::uint8_t> idx = palette.map(img);
    double se = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        ASSERT_NE(idx[i], 0);
        const QRgb p = img.pixel(i % 64, i / 64);
        const auto* c = &palette.rgb()[3 * idx[i]];
        se += std::pow(qRed(p) - c[0], 2) + std::pow(qGreen(p) - c[1], 2) + std::pow(qBlue(p) - c[2], 2);
    }
    const double psnr = 10 * std::log10(255.0 * 255.0 / (se / (64 * 64 * 3)));
    // A mapping or table fault falls far below this; the benchmark compares the fine figure.
    EXPECT_GT(psnr, 34.0);
}

TEST(Gif, RejectsBadInput)
{
    EXPECT_THROW(encodeGif({}), std::invalid_argument);
    EXPECT_THROW(encodeGif({frameWithSquareAt(0), QImage(10, 10, QImage::Format_ARGB32)}), std::invalid_argument);
}
