// quibix-art OUTDIR CASTDIR TEMPLATEDIR: renders the sample content's pictures from the cast with
// the app's engine and sticker stage, and paints the shooting stage's scenes. docs/content.md
// lists what it writes.
#include "LicensedSet.h"
#include "Pictures.h"
#include "Scenes.h"
#include "engine/media/GifEncoder.h"
#include "engine/render/GpuContext.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

struct Output {
    QDir root;
    void save(const QString& relative, const QImage& image) const
    {
        if (!image.save(place(relative)))
            throw std::runtime_error("cannot write " + relative.toStdString());
    }
    void save(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(place(relative));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + relative.toStdString());
    }
    /// The path of `relative`, its folder made.
    QString place(const QString& relative) const
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }
    /// A picture with words as "NAME-LANGUAGE.png" for each language: `relative` is "NAME".
    void save(const QString& relative, const art::Worded& pictures) const
    {
        for (const auto& [language, image] : pictures)
            save(QStringLiteral("%1-%2.png").arg(relative, language), image);
    }
};

QStringList baseNames(const QDir& dir, const QString& pattern)
{
    QStringList names;
    for (const QFileInfo& f : dir.entryInfoList({pattern}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

QStringList folders(const QDir& dir)
{
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void render(art::Studio& studio, const Output& out, const QDir& cast, const QDir& templates)
{
    const QStringList stickers = baseNames(templates, QStringLiteral("*.json"));
    for (const QString& name : stickers)
        out.save(QStringLiteral("stickers/%1").arg(name), art::stickerPicture(studio, name));
    // Every sticker played by each scanned person, beside the licensed character that the sticker
    // fixes to a slot: what the app uploads for their orders.
    std::map<QString, std::map<int, QString>> fixed;
    for (const sandbox::FixedSlot& f : sandbox::fixedSlots())
        fixed[QString::fromLatin1(f.templateName)][f.position] = QString::fromLatin1(f.model);
    for (const QString& person : folders(QDir(cast.filePath("scanned")))) {
        out.save(QStringLiteral("avatars/%1.png").arg(person), art::scannedHeadPicture(studio, person));
        for (const QString& name : stickers)
            out.save(QStringLiteral("starring/%1/%2").arg(person, name),
                     art::playedPicture(studio, name, person, fixed[name]));
    }
    const QImage sampleSelfie = art::sampleSelfiePicture(studio);
    out.save(QStringLiteral("avatars/sample-selfie.png"), sampleSelfie);
    // Each character by itself, and in the stickers that the store's sets open with.
    const QStringList starring = {QStringLiteral("hello_wave"), QStringLiteral("dance_party"),
                                  QStringLiteral("thanks_bow"), QStringLiteral("congrats")};
    // The store's stars are catalogue and licensed characters both, and look the same as either.
    QStringList characters = baseNames(QDir(cast.filePath("characters")), QStringLiteral("*.json")) +
                             folders(QDir(cast.filePath("licensed")));
    characters.removeDuplicates();
    for (const QString& id : characters) {
        out.save(QStringLiteral("characters/%1.png").arg(id), art::characterPicture(studio, id));
        for (const QString& sticker : starring) {
            const art::Worded pictures = art::starringPicture(studio, id, sticker);
            out.save(QStringLiteral("starring/%1/%2").arg(id, sticker), pictures);
            out.save(QStringLiteral("covers/%1/%2").arg(id, sticker), art::coverPicture(id, pictures));
        }
    }
    // Licensed characters also stand among people's avatars, by their heads as people do.
    for (const QString& id : folders(QDir(cast.filePath("licensed"))))
        out.save(QStringLiteral("heads/%1.png").arg(id), art::characterHeadPicture(studio, id));
    // Each licensed character's own stickers as their cells: a template takes the character in
    // the same slot on both lists.
    std::map<QString, int> featured;
    for (bool gif : {false, true})
        for (const sandbox::LicensedSticker& s : sandbox::licensedSet(gif))
            featured[QString::fromLatin1(s.templateName)] = s.position;
    for (const QString& id : folders(QDir(cast.filePath("licensed"))))
        for (const auto& [name, position] : featured)
            out.save(QStringLiteral("featuring/%1/%2").arg(id, name),
                     art::featuringPicture(studio, id, name, position));
    for (const art::Banner& banner : art::banners())
        out.save(QStringLiteral("banners/%1").arg(banner.name), art::bannerPicture(studio, banner));
    // The bare poses that bodies are modelled in and that the appearance editor stands them in
    // are no catalogue motions: nobody picks them.
    for (const QString& name : baseNames(QDir(cast.filePath("motions")), QStringLiteral("*.glb")))
        if (name != QLatin1String("apose") && name != QLatin1String("at_ease"))
            out.save(QStringLiteral("motions/%1.png").arg(name), art::motionPicture(studio, name));
    for (const QString& code : folders(QDir(cast.filePath("hair"))))
        out.save(QStringLiteral("hair/%1.png").arg(code), art::haircutPicture(studio, code));
    for (const QString& code : folders(QDir(cast.filePath("outfits"))))
        out.save(QStringLiteral("outfits/%1.png").arg(code), art::outfitPicture(studio, code));
    // What the GIF search finds, each playing its sticker once through in the sticker's time.
    for (const sandbox::SearchGif& gif : sandbox::searchGifs()) {
        const float seconds = studio.stickerTemplate(QLatin1String(gif.templateName)).seconds();
        const int delay = std::max(1, int(std::lround(seconds * 100 / sandbox::SearchGifFrames)));
        out.save(QStringLiteral("gifs/%1.gif").arg(QLatin1String(gif.id)),
                 engine::encodeGif(art::searchGifFrames(studio, gif), {delay, true}));
    }
    // The app's own: Mochi in its poses, the greeting-card campaign's banner, and the shooting
    // stage's scene when none is chosen.
    std::map<QString, QImage> mochi;
    for (const char* pose : {"wave", "surprised", "point", "yay"}) {
        mochi[QLatin1String(pose)] = art::mochiPicture(studio, QLatin1String(pose));
        out.save(QStringLiteral("art/mochi-%1.png").arg(QLatin1String(pose)), mochi[QLatin1String(pose)]);
    }
    out.save(QStringLiteral("art/card-banner.png"),
             art::cardBannerPicture(sampleSelfie, mochi[QStringLiteral("point")]));
    out.save(QStringLiteral("art/ar-default.png"), art::paintScene(QStringLiteral("room"), QSize(540, 960)));
    for (const QString& name : art::sceneNames()) {
        out.save(QStringLiteral("scenes/%1.png").arg(name), art::paintScene(name, QSize(540, 960)));
        out.save(QStringLiteral("scenes/%1-wide.png").arg(name), art::paintScene(name, QSize(960, 540)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: quibix-art OUTDIR CASTDIR TEMPLATEDIR\n");
        return 1;
    }
    try {
        const Output out{QDir(QString::fromLocal8Bit(argv[1]))};
        const QDir cast(QString::fromLocal8Bit(argv[2])), templates(QString::fromLocal8Bit(argv[3]));
        art::Studio studio(cast, templates);
        render(studio, out, cast, templates);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quibix-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
