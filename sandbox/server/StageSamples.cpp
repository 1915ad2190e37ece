// The shooting stage's sample content: three tunes with their covers, featured backgrounds
// upright and wide, the watermark logo, and the GIF search service with the dozen looping GIF
// stickers that the build renders for it. Files are made at first start (the tunes through the
// `ffmpeg` program) and kept with the sandbox's other content. Seeded after the resources, whose plain
// catalogue it completes with its music, backgrounds and watermark.
#include "SampleContent.h"
#include "SearchGifs.h"
#include "Topics.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <thread>

namespace sandbox {

namespace {

// Used both to compute the samples in melody and as ffmpeg's -ar argument in mp3Of. The raw file
// between them has no header, so two different rates would change a tune's pitch and length.
constexpr int kSampleRate = 44100;

/// Writes the object once and gives its name.
std::string content(Sandbox& sb, const std::string& name, const std::function<std::string()>& make)
{
    const std::string object = "content/" + name;
    // An object that is already stored is never made again, so a change to the drawing code shows
    // only once the stored object is gone or its name changes.
    if (!sb.blobExists(object))
        sb.writeBlob(object, make());
    return object;
}

/// The fields that every catalogue entry shares.
Json entryOf(Sandbox& sb, const std::string& id, int orders)
{
    const std::string stamp = std::to_string(sb.stamp());
    // Starts an hour back, so the entry is already current when it is seeded. Both times are
    // numbers counted from the sandbox clock, while the created and updated stamps are strings.
    return Json{{"id", id},
                {"top", false},
                {"orders", orders},
                {"createdTime", stamp},
                {"updatedTime", stamp},
                {"startTime", sb.now() - 3600},
                {"endTime", sb.now() + 10LL * 365 * 24 * 3600}};
}

// ---- tunes --------------------------------------------------------------------------------

struct Tune {
    // Also names the tune's files, content/music/<id>.mp3 and <id>.png.
    const char* id;
    const char* song;
    const char* artist;
    double beatsPerMinute;
    std::vector<int> notes; ///< semitones above A3, one a beat, -1 a rest
    unsigned tint;
};

const std::vector<Tune>& tunes()
{
    // Static, because makeMediaFiles hands references to these elements to its worker threads.
    static const std::vector<Tune> all = {
        {"6101", "Sunny Steps", "Mochi Band", 132, {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 12, 10, 7, -1}, 0xff8f08u},
        {"6102", "Night Lights", "The Quibs", 96, {0, 3, 7, 3, 5, 8, 12, 8, -2, 2, 5, 2, 0, 3, 7, -1}, 0x624beeu},
        {"6103", "Bounce Along", "DJ Toy", 150, {5, 5, 9, 12, 10, 9, 7, 5, 7, 7, 10, 14, 12, 10, 9, -1}, 0x0e7166u},
    };
    return all;
}

/// The tune's bars played twice over a soft bass, as mono samples.
std::vector<float> melody(const Tune& t)
{
    const double beat = 60.0 / t.beatsPerMinute;
    const int repeats = 4;
    // Cut to whole samples so that every beat has the same length: at 132 beats a minute, 0.4545 s
    // gives 20045 samples.
    const std::size_t beatSamples = std::size_t(beat * kSampleRate);
    std::vector<float> out(beatSamples * t.notes.size() * repeats, 0.0f);
    for (int r = 0; r < repeats; ++r) {
        for (std::size_t n = 0; n < t.notes.size(); ++n) {
            const std::size_t start = (r * t.notes.size() + n) * beatSamples;
            // The bass holds the first note of each group of four beats, two octaves below the
            // melody. For beat 5 of "Sunny Steps", (5 / 4) * 4 = 4 picks the note 5, so 55 *
            // 2^(5/12) is about 73 Hz. A negative first note counts as 0, which gives 55 Hz.
            const double bass = 110.0 * std::pow(2.0, (t.notes[(n / 4) * 4] < 0 ? 0 : t.notes[(n / 4) * 4]) / 12.0) / 2;
            for (std::size_t i = 0; i < beatSamples; ++i) {
                const double s = double(i) / kSampleRate;
                // Time restarts with each beat, so each note is struck anew and fades to e^-3,
                // about 5 %, by the beat's end. The bass does not fade.
                const double envelope = std::exp(-3.0 * s / beat);
                double v = 0.18 * std::sin(2 * std::numbers::pi * bass * s);
                // A negative note leaves only the bass. The peaks add up to at most 0.18 + 0.35 +
                // 0.1 = 0.63, so the samples stay within -1 to 1 without clipping.
                if (t.notes[n] >= 0) {
                    const double f = 220.0 * std::pow(2.0, t.notes[n] / 12.0);
                    v += envelope *
                         (0.35 * std::sin(2 * std::numbers::pi * f * s) + 0.1 * std::sin(4 * std::numbers::pi * f * s));
                }
                out[start + i] = float(v);
            }
        }
    }
    return out;
}

// Writes the samples to a temporary directory, has ffmpeg encode them and reads the result back.
// Several threads run this at once; each call has its own directory, so the fixed file names do
// not collide, and the directory goes when the call ends.
std::string mp3Of(const Tune& t)
{
    QTemporaryDir dir;
    const std::vector<float> samples = melody(t);
    QFile raw(dir.filePath("tune.f32"));
    if (!raw.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write a sample tune");
    raw.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size()) * qint64(sizeof(float)));
    // Closing flushes the buffered samples, so that ffmpeg reads the whole file.
    raw.close();
    QProcess ffmpeg;
    // Raw input describes nothing about itself: -f, -ar and -ac must match what melody returns,
    // which is mono floats at kSampleRate.
    ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "f32le", "-ar", QString::number(kSampleRate), "-ac",
                            "1", "-i", raw.fileName(), "-c:a", "libmp3lame", "-b:a", "96k", dir.filePath("tune.mp3")});
    // The wait also fails when ffmpeg cannot be started, so a missing program ends here too, as
    // does a run longer than a minute.
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg could not make a sample tune: " + ffmpeg.readAllStandardError().toStdString());
    QFile mp3(dir.filePath("tune.mp3"));
    mp3.open(QIODevice::ReadOnly);
    return mp3.readAll().toStdString();
}

int seconds(const Tune& t)
{
    // The 4 must equal the repeats in melody. For 16 notes at 132 beats a minute, 60 / 132 * 16 *
    // 4 = 29.09 gives 29 seconds.
    return int(std::lround(60.0 / t.beatsPerMinute * t.notes.size() * 4));
}

QImage cover(unsigned tint, int seed)
{
    // A new QImage holds undefined pixels; the gradient below covers them all.
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 256, 256);
    g.setColorAt(0, QColor::fromRgb(tint).lighter(150));
    g.setColorAt(1, QColor::fromRgb(tint));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 255, 255, 40 + 20 * i));
        // The seed alone places the circles, so a tune gets the same cover each time it is drawn.
        // The remainders keep the centres between 40 and 219; seed 1 puts the first at (77, 101).
        p.drawEllipse(QPointF(40 + ((seed * 37 + i * 53) % 180), 40 + ((seed * 61 + i * 29) % 180)), 18.0 + 6 * i,
                      18.0 + 6 * i);
    }
    // A quaver in white.
    p.setBrush(Qt::white);
    // The head's right edge, 104 + 30 = 134, is also the stem's right edge and the flag's starting
    // point, so the three shapes must move together.
    p.drawEllipse(QPointF(104, 176), 30, 22);
    p.drawRect(QRectF(124, 70, 10, 106));
    QPainterPath flag;
    flag.moveTo(134, 70);
    flag.cubicTo(170, 80, 176, 110, 160, 136);
    flag.cubicTo(166, 112, 156, 100, 134, 98);
    p.drawPath(flag);
    return image;
}

// ---- backgrounds and watermark ------------------------------------------------------------

struct Scene {
    const char* name;
    const char* picture; ///< the painted scene (sandbox/content/art/Scenes.cpp)
    // Chooses the "-wide" picture as the full background; the thumbnail comes from the upright one
    // either way.
    bool wide;
};

const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> all = {
        {"Blue Sky", "sky", false},
        {"Park", "park", false},
        {"My Room", "room", true},
        {"Stage", "stage", true},
    };
    return all;
}

/// The app's mark: a white "Q" ring with its tail on an orange tile, and a shadow under it. The
/// app lays it on a screen-sized canvas pixel for pixel, so it is drawn at a corner mark's size.
QImage logo()
{
    QImage image(72, 72, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a square of 160 units, and 160 * 0.45 = 72 pixels. A new
    // image size needs a new scale.
    p.scale(0.45, 0.45);
    p.setPen(Qt::NoPen);
    // The shadow is drawn first, 4 units right of the tile and 8 below it, so that the tile covers
    // all but its edge.
    p.setBrush(QColor(51, 32, 46, 70));
    p.drawRoundedRect(QRectF(14, 18, 136, 136), 36, 36);
    p.setBrush(QColor(255, 103, 0, 230));
    p.drawRoundedRect(QRectF(10, 10, 136, 136), 36, 36);
    p.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(76, 74), 36, 36);
    p.drawLine(QPointF(92, 92), QPointF(116, 118));
    return image;
}

// ---- GIF stickers ----------------------------------------------------------------------

Json rendition(const std::string& url, int size, std::size_t bytes)
{
    // Width, height and byte size go out as strings, not numbers.
    return {{"url", url},
            {"width", std::to_string(size)},
            {"height", std::to_string(size)},
            {"size", std::to_string(bytes)}};
}

/// One answer of the search service: `list` as its records, at most `limit` of them.
Json gifAnswer(Sandbox& sb, const Json& list, std::size_t limit)
{
    Json data = Json::array();
    for (const Json& g : list) {
        if (data.size() >= limit)
            break;
        data.push_back(g);
    }
    // Counted before data is moved into the answer. total_count is the whole list and count only
    // what is returned: 12 matches with a limit of 5 give 12 and 5.
    const std::size_t count = data.size();
    return expandUrls(sb, Json{{"data", std::move(data)},
                               {"pagination", {{"total_count", list.size()}, {"count", count}, {"offset", 0}}},
                               {"meta", {{"status", 200}, {"msg", "OK"}}}});
}

std::string lower(std::string s)
{
    // The character goes in as unsigned char because tolower is undefined for negative values,
    // which bytes of UTF-8 text can be.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

namespace {
/// The slow files, the tunes, made side by side on a fresh state.
void makeMediaFiles(Sandbox& sb)
{
    std::vector<std::pair<std::string, std::function<std::string()>>> jobs;
    for (const Tune& t : tunes())
        jobs.emplace_back(std::string("content/music/") + t.id + ".mp3", [&t] { return mp3Of(t); });
    // Sized before any thread starts, so each worker writes only its own slot and needs no lock.
    // The sandbox itself is used only by the calling thread.
    std::vector<std::string> made(jobs.size());
    std::vector<std::exception_ptr> failures(jobs.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (sb.blobExists(jobs[i].first))
            continue;
        workers.emplace_back([&, i] {
            try {
                made[i] = jobs[i].second();
            } catch (...) {
                // An exception that left a thread would end the program, so it is kept here and
                // rethrown after the joins.
                failures[i] = std::current_exception();
            }
        });
    }
    // All workers are joined before anything is rethrown, since destroying a thread that is still
    // joinable also ends the program.
    for (std::thread& w : workers)
        w.join();
    // Stored in order up to the first failure: if the second tune fails, the first is kept and the
    // third is not written.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        // Empty for a tune that was already stored and had no worker.
        if (!made[i].empty())
            sb.writeBlob(jobs[i].first, made[i]);
    }
}

} // namespace

void seedStageSamples(Sandbox& sb)
{
    // Must come first: the music entries below only name their tune files and do not make them.
    makeMediaFiles(sb);
    Json& cat = sb.db["catalogue"];
    cat["music"] = Json::array();
    // Serves as the list position and the cover's seed, and marks the first tune as promoted.
    int order = 1;
    for (const Tune& t : tunes()) {
        Json m = entryOf(sb, t.id, order);
        m.update({{"song", t.song},
                  {"artist", t.artist},
                  {"coverUrl",
                   content(sb, std::string("music/") + t.id + ".png", [&] { return pngBytes(cover(t.tint, order)); })},
                  {"musicUrl", std::string("content/music/") + t.id + ".mp3"},
                  {"duration", seconds(t)},
                  {"promote", order == 1}});
        cat["music"].push_back(m);
        ++order;
    }
    cat["backgrounds"] = Json::array();
    int id = 6201;
    for (const Scene& s : scenes()) {
        const std::string scene = std::string("scenes/") + s.picture;
        // A wide scene uses two pictures: "room" gives scenes/room-wide.png here and
        // scenes/room.png for the thumbnail.
        const std::string full = castPicture(sb, scene + (s.wide ? "-wide" : "") + ".png");
        // The picker's cells stand upright, so every thumbnail shows the scene as painted upright.
        const std::string upright = castPicture(sb, scene + ".png");
        Json b = entryOf(sb, std::to_string(id), id - 6200);
        b.update({{"name", s.name},
                  {"thumbnailUrl", content(sb, "backgrounds/" + std::to_string(id) + "-thumb.png",
                                           [&] {
                                               // Reads the upright picture from its stored file, so
                                               // castPicture has to run before this.
                                               const QImage painted(
                                                   QString::fromStdString(sb.blobPath(upright).string()));
                                               // Forces exactly 135 by 240; a picture of another
                                               // shape than 9:16 would be stretched.
                                               return pngBytes(painted.scaled(QSize(135, 240), Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation));
                                           })},
                  {"url", full}});
        cat["backgrounds"].push_back(b);
        ++id;
    }
    // The characters name this watermark.
    Json mark = entryOf(sb, "7001", 1);
    mark.update({{"name", "Quibix"}, {"alignment", 1}, {"url", content(sb, "watermarks/logo.png", [] {
                                                            return pngBytes(logo());
                                                        })}});
    cat["waterMarks"] = Json::array({mark});

    sb.db["gifs"] = Json::array();
    for (const SearchGif& g : searchGifs()) {
        const std::string url = castPicture(sb, std::string("gifs/") + g.id + ".gif");
        // The url doubles as the stored object's name, which is how the file's size is found.
        // file_size throws if the file is missing.
        const Json r = rendition(url, SearchGifSide, std::size_t(std::filesystem::file_size(sb.blobPath(url))));
        // One file serves all three renditions; the copy lets only "original" carry the frame
        // count.
        Json original = r;
        original["frames"] = std::to_string(SearchGifFrames);
        sb.db["gifs"].push_back({{"id", g.id},
                                 {"title", g.title},
                                 {"images", {{"original", original}, {"downsized", r}, {"fixed_width", r}}}});
    }
}

void registerStageSamples(Sandbox&, Router& router)
{
    // The GIF search service: trending stickers, or those whose title holds the words asked for.
    const auto keyed = [](Call& c) { return c.query("api_key").value_or("") == c.sb.key("gifSearchKey"); };
    const auto limitOf = [](Call& c) {
        const std::string text = c.query("limit").value_or("25");
        // atoi gives 0 for text that is not a number, so "abc" becomes 1, "200" becomes 50, and a
        // missing limit stays 25.
        return std::size_t(std::clamp(std::atoi(text.c_str()), 1, 50));
    };
    // Captures by copy, because the handlers run after this function has returned and its locals
    // are gone.
    router.add("GET", "/gif/v1/stickers/trending", Access::Plain, [=](Call& c) {
        if (!keyed(c))
            return Reply{401, Json{{"message", "Invalid authentication credentials"}}.dump(), "application/json"};
        return Reply::of(gifAnswer(c.sb, c.sb.db["gifs"], limitOf(c)));
    });
    router.add("GET", "/gif/v1/stickers/search", Access::Plain, [=](Call& c) {
        if (!keyed(c))
            return Reply{401, Json{{"message", "Invalid authentication credentials"}}.dump(), "application/json"};
        const std::string q = lower(c.query("q").value_or(""));
        Json found = Json::array();
        // An empty query would be found in every title, so it is made to match nothing. Otherwise
        // the query must appear in the title as one unbroken piece, whatever its case: "two words"
        // does not find "words two".
        for (const Json& g : c.sb.db["gifs"])
            if (!q.empty() && lower(g["title"].get<std::string>()).find(q) != std::string::npos)
                found.push_back(g);
        return Reply::of(gifAnswer(c.sb, found, limitOf(c)));
    });
}

} // namespace sandbox
