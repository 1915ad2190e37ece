// quibix-cast OUTDIR MOTIONDIR: writes the sample cast: catalogue characters (glb), licensed
// characters, scanned and selfie avatars with haircuts and outfits (FBX), and the motions (glb),
// each with a small JSON file beside it. docs/content.md describes the files.
#include "Asset.h"
#include "Motion.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace cast;

namespace {

// Finer for the catalogue characters, which are seen closest; avatars that arrive whole stay
// small enough to import in a few seconds on a phone. A finer toy cell than this looks the same
// at the sizes the screens show a character, and costs every frame of a live stage: twice the
// triangles, each drawn twice for the outline.
constexpr float ToyCell = 0.033f, WholeToyCell = 0.028f, PersonCell = 0.036f;
constexpr float ToyMetres = 0.3f, PersonMetres = 0.285f;

struct Output {
    QDir root;

    std::string path(const QString& relative) const
    {
        const QString full = root.filePath(relative);
        QDir().mkpath(QFileInfo(full).path());
        return full.toStdString();
    }
    void json(const QString& relative, const QJsonObject& o) const
    {
        QFile f(QString::fromStdString(path(relative)));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(o).toJson()) < 0)
            throw std::runtime_error("cannot write " + relative.toStdString());
    }
    void image(const QString& relative, const QImage& image) const
    {
        if (!image.save(QString::fromStdString(path(relative))))
            throw std::runtime_error("cannot write " + relative.toStdString());
    }
};

Look look(int skin, int hair, int iris, Hair style, Outfit outfit, int top, int bottom, int accent, int shoes,
          bool lashes, Expression face = {})
{
    Look l;
    l.skin = skin, l.hair = hair, l.iris = iris, l.hairStyle = style, l.outfit = outfit;
    l.top = top, l.bottom = bottom, l.accent = accent, l.shoes = shoes, l.lashes = lashes, l.face = face;
    return l;
}

std::vector<Shell> dressed(const Figure& f, const Look& l)
{
    std::vector<Shell> all = bodyShells(f, l, false);
    for (auto* part : {&hairShells, &outfitShells})
        for (auto& s : (*part)(f, l))
            all.push_back(std::move(s));
    return all;
}

float height(const Asset& a)
{
    return (a.figure.at(Joint::HeadTop).y) * a.metresPerUnit;
}

QJsonObject info(const Asset& a, const QString& kind, const QString& rig)
{
    return {{"name", QString::fromStdString(a.name)}, {"kind", kind}, {"rig", rig}, {"height", double(height(a))}};
}

// A catalogue character: one glb with its textures inside.
void character(const Output& out, const std::string& id, const Look& l)
{
    Asset a{id, Figure(Proportions::toy()), RigNames::character(), ToyMetres, {}, {}};
    const std::vector<Shell> hair = hairShells(a.figure, l), clothes = outfitShells(a.figure, l);
    std::vector<Shell> covers = hair;
    covers.insert(covers.end(), clothes.begin(), clothes.end());
    a.parts.push_back(makePart("Body", bodyShells(a.figure, l, false), ToyCell, 2048, covers));
    a.parts.push_back(makePart("Hair", hair, ToyCell, 1024));
    a.parts.push_back(makePart("Outfit", clothes, ToyCell, 1024));
    const QString name = QString::fromStdString(id);
    writeGlb(a, out.path("characters/" + name + ".glb"));
    QJsonObject o = info(a, "character", "character");
    o.insert("bundleId", name);
    o.insert("model", name + ".glb");
    out.json("characters/" + name + ".json", o);
}

// Mochi, the app's fox, made as a catalogue character so that the app's pictures of it are
// rendered like every other character.
void fox(const Output& out)
{
    Asset a{"mochi", Figure(Proportions::toy()), RigNames::character(), ToyMetres, {}, {}};
    a.parts.push_back(makePart("Body", foxShells(a.figure, {0, 0, 3}), ToyCell, 2048));
    writeGlb(a, out.path("characters/mochi.glb"));
    QJsonObject o = info(a, "character", "character");
    o.insert("bundleId", "mochi");
    o.insert("model", "mochi.glb");
    out.json("characters/mochi.json", o);
}

// An avatar that arrives whole, as scanned ones and licensed characters do: one FBX on the
// scanned rig with `part` as its one mesh and its texture beside it.
void wholeAvatar(const Output& out, const QString& folder, Asset a, Part part, bool person)
{
    const std::string& id = a.name;
    part.textureFile = id + ".png";
    const QString name = QString::fromStdString(id);
    out.image(folder + "/" + name + "/" + name + ".png", part.mesh.texture);
    a.parts.push_back(std::move(part));
    writeFbx(a, out.path(folder + "/" + name + "/model.fbx"));
    QJsonObject o = info(a, person ? "scanned" : "licensed", "scanned");
    o.insert("model", "model.fbx");
    o.insert("texture", name + ".png");
    out.json(folder + "/" + name + "/" + name + ".json", o);
}

void wholeAvatar(const Output& out, const QString& folder, const std::string& id, const Look& l, bool person)
{
    Asset a{id,
            Figure(person ? Proportions::person() : Proportions::toy()),
            RigNames::scanned(),
            person ? PersonMetres : ToyMetres,
            {},
            {}};
    Look shod = l;
    shod.shoesOnBody = true;
    Part part = makePart("Avatar", dressed(a.figure, shod), person ? PersonCell : WholeToyCell, 2048);
    wholeAvatar(out, folder, std::move(a), std::move(part), person);
}

// Mochi as a licensed character, to stand beside the shopper's avatar in its store sets.
void licensedFox(const Output& out)
{
    Asset a{"mochi", Figure(Proportions::toy()), RigNames::scanned(), ToyMetres, {}, {}};
    Part part = makePart("Avatar", foxShells(a.figure, {0, 0, 3}), WholeToyCell, 2048);
    wholeAvatar(out, "licensed", std::move(a), std::move(part), false);
}

// The head with its face rounder ("faceShape") or its jaw longer and narrower ("jawShape").
Shell changedHead(const Figure& f, float round, float jaw)
{
    const Frame H = f.head;
    Shell head = makeShell("head", 0, int(Joint::Head));
    head.ellipsoid(H.sub({0, 0.03f, 0}), {0.54f + 0.03f * round, 0.47f, 0.49f + 0.02f * round})
        .ellipsoid(H.sub({0, -0.17f - 0.07f * jaw, 0.05f + 0.02f * jaw}),
                   {0.50f + 0.07f * round - 0.06f * jaw, 0.33f + 0.02f * round + 0.06f * jaw, 0.42f + 0.04f * round},
                   0.1f);
    for (float s : {-1.f, 1.f})
        head.ellipsoid(H.sub({s * 0.54f, -0.13f, 0.02f}, {0, s * -25, 0}), {0.085f, 0.105f, 0.055f}, 0.02f);
    head.lean = faceLean(H);
    return head;
}

// The place in a photographed face that a point of the head shows, in head widths from the face's
// middle. A photo fills the camera's face guide with its eyes at the guide's sample eyes, higher
// and closer together than a figure's painted eyes sit: the upper face moves down so that its
// eyes, nose and blush lie where the figure has them, while the mouth stays where it already
// lies, and each eye's surroundings are drawn over from that eye, larger and taller, so that the
// photo's own eyes read as the cast's do and no fringe ends on them. Above each lid the photo
// moves down further, most over the eye's inner half, so that its brow shows in the narrow band
// of skin that a fringe leaves over the lids, higher at its inner end than at its outer: drawn
// where the eyes put it, a brow lies under the fringe, and the fringe's tips over bare lids
// read as a frown.
V3 facePlace(V3 q)
{
    constexpr float PhotoEyeX = 0.17f, PhotoEyeY = 0.047f; // the guide's sample eyes
    constexpr float EyeX = 0.225f, EyeY = -0.065f;         // the figure's painted eyes
    constexpr float MouthDown = 0.048f;                    // the photo's mouth above the figure's
    constexpr float Wider = 1.1f, Taller = 1.35f;
    constexpr float LidTop = 0.085f, BrowDown = 0.028f, BrowMiddle = EyeX - 0.04f;
    const float browDown = std::max(0.f, BrowDown - (std::fabs(q.x) - BrowMiddle) * (std::fabs(q.x) - BrowMiddle));
    q.y += browDown * smoothstep(LidTop, LidTop + 0.01f, q.y);
    const float down = MouthDown + (PhotoEyeY - EyeY - MouthDown) * smoothstep(-0.2f, -0.13f, q.y);
    const V3 plain{q.x, q.y + down, 0};
    V3 place = plain;
    for (float s : {-1.f, 1.f}) {
        const V3 fromEye{q.x - s * EyeX, q.y - EyeY, 0};
        const V3 drawn{s * PhotoEyeX + fromEye.x / Wider, PhotoEyeY + fromEye.y / Taller, 0};
        // Pure about the eye and its lid, blending out before the nose, the mouth's corners and
        // the other eye; sooner below the eye, where the mouth lies closer.
        const V3 reach{fromEye.x, fromEye.y < 0 ? fromEye.y / 0.75f : fromEye.y, 0};
        place = place + (drawn - plain) * (1 - smoothstep(0.12f, 0.32f, length(reach)));
    }
    return place;
}

// Where a photographed face goes on the body texture: red and green give the place in the face
// that a texel shows (0.5 its middle, x to the figure's left, y up, 1 a head width, see
// facePlace), blue how much of the photo shows (all in the middle of the face, fading to none at
// its rim and above the brows, where the figure's own hair goes rather than the photo's).
QImage faceMap(const Figure& figure, const TexturedMesh& mesh)
{
    const Frame H = figure.head;
    return paintMap(mesh, [H](V3 w) {
        const V3 q = H.local(w);
        const float rim = std::hypot(q.x / 0.40f, (q.y + 0.05f) / 0.42f);
        const V3 place = facePlace(q);
        const float weight =
            smoothstep(1.f, 0.6f, rim) * smoothstep(0.05f, 0.25f, q.z) * smoothstep(0.285f, 0.25f, place.y);
        return V3{0.5f + place.x, 0.5f + place.y, weight};
    });
}

// The two selfie bodies share one layout, so that every outfit's visibility mask fits both.
void selfieBodies(const Output& out, const Part& base, const std::vector<std::pair<std::string, Look>>& bodies)
{
    const Figure figure(Proportions::person());
    for (const auto& [id, l] : bodies) {
        Asset a{id, figure, RigNames::selfie(), PersonMetres, {}, {}};
        Part part = base;
        Look own = l;
        own.shoesOnBody = false;
        repaint(part.mesh, bodyShells(figure, own, true));
        addShape(part, 0, changedHead(figure, 1, 0), "faceShape");
        addShape(part, 0, changedHead(figure, 0, 1), "jawShape");
        part.textureFile = "model.jpg";
        const QString dir = "selfie/" + QString::fromStdString(id) + "/avatar/";
        out.image(dir + "model.jpg", part.mesh.texture.convertToFormat(QImage::Format_RGB888));
        out.image(dir + "face_map.png", faceMap(figure, part.mesh));
        a.parts.push_back(std::move(part));
        writeFbx(a, out.path(dir + "model.fbx"));
        QJsonObject o = info(a, "selfie", "selfie");
        o.insert("model", "model.fbx");
        o.insert("texture", "model.jpg");
        o.insert("shapes", QJsonArray{"faceShape", "jawShape"});
        o.insert("faceMap", "face_map.png");
        o.insert("skin", QColor::fromRgb(QRgb(l.skin)).name());
        out.json(dir + "avatar.json", o);
    }
}

void haircut(const Output& out, const std::string& code, Hair style, int colour)
{
    const Figure figure(Proportions::person());
    Asset a{code, figure, RigNames::selfie(), PersonMetres, {}, {}};
    Look l;
    l.hairStyle = style, l.hair = colour;
    Part part = makePart("Hair", hairShells(figure, l), PersonCell, 1024);
    const QString name = QString::fromStdString(code);
    part.textureFile = code + ".png";
    out.image("hair/" + name + "/" + name + ".png", part.mesh.texture);
    a.parts.push_back(std::move(part));
    writeFbx(a, out.path("hair/" + name + "/model.fbx"));
    QJsonObject o = info(a, "haircut", "selfie");
    o.insert("model", "model.fbx");
    o.insert("texture", name + ".png");
    out.json("hair/" + name + "/" + name + ".json", o);
}

void outfit(const Output& out, const Part& body, const std::string& code, const Look& l)
{
    const Figure figure(Proportions::person());
    Asset a{code, figure, RigNames::selfie(), PersonMetres, {}, {}};
    Look own = l;
    own.shoesOnBody = false;
    const std::vector<Shell> shells = outfitShells(figure, own);
    Part part = makePart("Outfit", shells, PersonCell, 1024);
    const QString name = QString::fromStdString(code);
    part.textureFile = code + ".png";
    out.image("outfits/" + name + "/" + name + ".png", part.mesh.texture);
    out.image("outfits/" + name + "/" + name + "_body_visibility_mask.png", paintMask(body.mesh, [&](V3 p) {
                  for (const Shell& s : shells)
                      if (s.distance(p) < 0)
                          return false;
                  return true;
              }));
    a.parts.push_back(std::move(part));
    writeFbx(a, out.path("outfits/" + name + "/model.fbx"));
    QJsonObject o = info(a, "outfit", "selfie");
    o.insert("model", "model.fbx");
    o.insert("texture", name + ".png");
    o.insert("mask", name + "_body_visibility_mask.png");
    out.json("outfits/" + name + "/" + name + ".json", o);
}

void motions(const Output& out, const QDir& source)
{
    const Figure figure(Proportions::toy());
    const RigNames rig = RigNames::character();
    QJsonArray list;
    for (const QString& file : source.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        MotionInfo mi;
        Clip clip = readMotion(source.filePath(file), rig, figure, mi);
        Asset a{"Motion", figure, rig, ToyMetres, {}, clip};
        const QString name = QString::fromStdString(mi.name);
        writeGlb(a, out.path("motions/" + name + ".glb"));
        out.json("motions/" + name + ".json", {{"name", name},
                                               {"bundleId", name},
                                               {"kind", "motion"},
                                               {"loop", mi.loop},
                                               {"duration", double(clip.duration)},
                                               {"picture", double(mi.picture)},
                                               {"model", name + ".glb"}});
        list.append(name);
    }
    if (list.size() < 12)
        throw std::runtime_error("the motions folder holds fewer than twelve motions");
}

// Runs the jobs on a few threads; the first failure is passed on once all have ended.
void runAll(const std::vector<std::function<void()>>& jobs)
{
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::exception_ptr failure;
    std::vector<std::thread> pool;
    const unsigned workers = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    pool.reserve(workers);
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < jobs.size();) {
                try {
                    jobs[i]();
                } catch (...) {
                    const std::lock_guard guard(lock);
                    if (!failure)
                        failure = std::current_exception();
                }
            }
        });
    for (auto& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

void run(const QString& outDir, const QString& motionDir)
{
    const Output out{QDir(outDir)};
    QDir().mkpath(outDir);
    const Look female = look(0xFFD9BE, 0x8A4A32, 0x8D6BF0, Hair::Short, Outfit::None, 0, 0, 0, 0, true, {0, 0, 1});
    const Look male = look(0xF5C39C, 0x35406E, 0x3F9AD6, Hair::Short, Outfit::None, 0, 0, 0, 0, false, {0, 0, 1});
    Look bare = female;
    bare.shoesOnBody = false;
    // The selfie body's layout, which every outfit's mask follows. Its picture is 1024 square: a
    // face fills about a quarter of its width, more than the editor's closest view shows of it,
    // and a picture four times as large made the home avatar wait for its decoding, masking and
    // upload.
    const Part body = makePart("Body", bodyShells(Figure(Proportions::person()), bare, true), PersonCell, 1024);
    const Look leo = look(0xF5C39C, 0x35406E, 0x3F9AD6, Hair::Spiky, Outfit::JacketTrousers, 0x22B3A2, 0x3D4466,
                          0xFF8A1E, 0xFF8A1E, false, {0, 2, 3});
    const Look mia = look(0xFFD9BE, 0x8A4A32, 0xC9772E, Hair::Bob, Outfit::HoodieSkirt, 0xFF8A1E, 0x424C8C, 0xF0700A,
                          0xFF6F61, true, {0, 0, 1});
    const Look nia = look(0xB9784E, 0x45293A, 0xA8622C, Hair::Puffs, Outfit::Overalls, 0xFFCF40, 0x4F8BE0, 0xFFCF40,
                          0xFF6F91, true, {1, 1, 3});
    const Look yuna = look(0xFFE2CF, 0xF58FB4, 0x8D6BF0, Hair::Tails, Outfit::Dress, 0x9B85F7, 0x9B85F7, 0xFFFFFF,
                           0x624BEE, true, {0, 0, 0});
    runAll({
        [&] { motions(out, QDir(motionDir)); },
        // Catalogue characters; the store's sets star them as licensed characters too.
        [&] { character(out, "kestra_bill", leo); },
        [&] { character(out, "mia_maple", mia); },
        [&] { character(out, "nia_sunny", nia); },
        [&] { character(out, "yuna_bloom", yuna); },
        [&] { fox(out); },
        [&] { wholeAvatar(out, "licensed", "kestra_bill", leo, false); },
        [&] { wholeAvatar(out, "licensed", "mia_maple", mia, false); },
        [&] { wholeAvatar(out, "licensed", "nia_sunny", nia, false); },
        [&] { wholeAvatar(out, "licensed", "yuna_bloom", yuna, false); },
        [&] { licensedFox(out); },
        // Licensed characters, invented for the sandbox.
        [&] {
            wholeAvatar(out, "licensed", "pip_comet",
                        look(0xFFD9BE, 0xF9A23F, 0x3F9AD6, Hair::Short, Outfit::Overalls, 0xFF6F91, 0x4F8BE0, 0xFF6F91,
                             0x22B3A2, false, {0, 0, 3}),
                        false);
        },
        [&] {
            wholeAvatar(out, "licensed", "juno_star",
                        look(0xB9784E, 0x35406E, 0x8D6BF0, Hair::Tails, Outfit::Dress, 0x3FC9A8, 0x3FC9A8, 0xFFFFFF,
                             0xFF6F91, true, {1, 0, 1}),
                        false);
        },
        // People's own avatars, at life size.
        [&] {
            wholeAvatar(out, "scanned", "scan_aiko",
                        look(0xFFE2CF, 0x45293A, 0xA8622C, Hair::Bob, Outfit::HoodieSkirt, 0x4F8BE0, 0x2E3550, 0x2E6BC0,
                             0xFFFFFF, true, {0, 0, 1}),
                        true);
        },
        [&] {
            wholeAvatar(out, "scanned", "scan_ben",
                        look(0xD9A27E, 0x2B2230, 0x6B4A2C, Hair::Spiky, Outfit::JacketTrousers, 0xFF6F61, 0x3D4466,
                             0xFFCF40, 0x624BEE, false, {0, 0, 1}),
                        true);
        },
        [&] { selfieBodies(out, body, {{"female", female}, {"male", male}}); },
        [&] { haircut(out, "generated", Hair::Short, 0x5A3A2E); },
        [&] { haircut(out, "hair_bob", Hair::Bob, 0x8A4A32); },
        [&] { haircut(out, "hair_spiky", Hair::Spiky, 0x35406E); },
        [&] { haircut(out, "hair_puffs", Hair::Puffs, 0x45293A); },
        [&] { haircut(out, "hair_tails", Hair::Tails, 0xF58FB4); },
        [&] {
            outfit(out, body, "outfit_meta_0_lowpoly",
                   look(0, 0, 0, Hair::Short, Outfit::Dress, 0x9B85F7, 0x9B85F7, 0xFFFFFF, 0x624BEE, true));
        },
        [&] {
            outfit(out, body, "outfit_meta_1_lowpoly",
                   look(0, 0, 0, Hair::Short, Outfit::JacketTrousers, 0x22B3A2, 0x3D4466, 0xFF8A1E, 0xFF8A1E, false));
        },
        [&] {
            outfit(out, body, "outfit_hoodie_skirt",
                   look(0, 0, 0, Hair::Short, Outfit::HoodieSkirt, 0xFF8A1E, 0x424C8C, 0xF0700A, 0xFF6F61, true));
        },
        [&] {
            outfit(out, body, "outfit_overalls",
                   look(0, 0, 0, Hair::Short, Outfit::Overalls, 0xFFCF40, 0x4F8BE0, 0xFFCF40, 0xFF6F91, true));
        },
        [&] {
            outfit(out, body, "outfit_jacket_coral",
                   look(0, 0, 0, Hair::Short, Outfit::JacketTrousers, 0xFF6F61, 0x2E3550, 0xFFFFFF, 0x624BEE, false));
        },
        [&] {
            outfit(out, body, "outfit_dress_mint",
                   look(0, 0, 0, Hair::Short, Outfit::Dress, 0x3FC9A8, 0x3FC9A8, 0xFFFFFF, 0xFF6F91, true));
        },
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quibix-cast OUTDIR MOTIONDIR\n");
        return 1;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quibix-cast: %s\n", e.what());
        return 1;
    }
    return 0;
}
