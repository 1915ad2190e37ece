/*
 * Chooses who stands in a picture, at which moment of which motion and how it is framed, then
 * leaves the 3D rendering to the Studio that the caller passes in. The sticker pictures all end in
 * playedPicture, which fills the template's slots, while the single figures go straight to
 * Studio::still. Covers and banners are finished in 2D by staged, and the card banner is painted
 * by its own code. coverPicture and cardBannerPicture render nothing themselves, so their callers
 * must first have made the pictures they take. Nothing is kept between calls but constant tables,
 * and bad input that is noticed here throws instead of leaving a blank picture.
 */
#include "Pictures.h"

#include "Scenes.h"
#include "SelfieFace.h"

#include <QFile>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <stdexcept>

namespace art {

namespace {

// Shared by the haircut and outfit pictures, so that within each set only the hair or the clothes
// differ.
const QString SelfieBody = QStringLiteral("selfie/female/avatar/model.fbx");

// The whole figure, feet to ears.
Shot standing(const QString& motion, float share)
{
    return {motion, share, {0, 0.95f, 0}, 1.05f};
}

// A person's head and shoulders, at a person's own height.
const Shot PersonHead{QStringLiteral("idle"), 0.25f, {0, 1.47f, 0}, 0.32f};
// A character's head and shoulders, at the height it stands in pictures: its head, larger for its
// body than a person's, fills as much of the picture as a person's does.
const Shot CharacterHead{QStringLiteral("idle"), 0.25f, {0, 1.41f, 0}, 0.47f};

// Each character's tint from the look, behind its art.
QColor tintOf(const QString& id)
{
    static const std::map<QString, QColor> tints = {
        {QStringLiteral("mochi"), QColor(0xFFEBD6)},       {QStringLiteral("mia_maple"), QColor(0xFFE6EE)},
        {QStringLiteral("kestra_bill"), QColor(0xDDF5EE)}, {QStringLiteral("yuna_bloom"), QColor(0xECE7FF)},
        {QStringLiteral("nia_sunny"), QColor(0xFFF3C9)},   {QStringLiteral("juno_star"), QColor(0xFFE6EE)},
        {QStringLiteral("pip_comet"), QColor(0xDFF0FF)}};
    const auto it = tints.find(id);
    // A character without an entry gets the same peach as mochi, so a new one needs no entry to
    // have a cover.
    return it == tints.end() ? QColor(0xFFEBD6) : it->second;
}

// The app's font for words in `language`.
QString familyFor(const QString& language)
{
    // Everything but Japanese takes the TC family, English and any language added later included.
    return language == QLatin1String("ja") ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Sans CJK TC");
}

// `figure` standing on the right of a gradient from `top` to `bottom`, on a white halo between two
// sparkles; `heading` on the left in `ink` and the font `family`, when given.
QImage staged(const QImage& figure, QSize size, const QColor& top, const QColor& bottom, const QString& heading = {},
              const QColor& ink = {}, const QString& family = {})
{
    // The new image's pixels are undefined until the gradient has filled the whole of it, so that
    // fill has to come first.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    p.fillRect(image.rect(), ground);
    const qreal side = size.height();
    // The figure's square is as high as the picture. Without a heading it is centred: at 432 x 240
    // it starts at x = (432 - 240) / 2 = 96. With one it keeps to the right: at 432 x 180 it
    // starts at 432 - 189 = 243 and ends 9 pixels short of the edge, which leaves the left to the
    // words.
    const QRectF place(heading.isEmpty() ? (size.width() - side) / 2 : size.width() - side * 1.05, 0, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 100));
    p.drawEllipse(place.center() + QPointF(0, side * 0.04), side * 0.4, side * 0.4);
    const QColor white(255, 255, 255, 220);
    sparkle(p, QPointF(place.left() + side * 0.06, side * 0.24), side * 0.06, white);
    sparkle(p, QPointF(place.right() - side * 0.08, side * 0.16), side * 0.045, white);
    // Drawn after the halo and the sparkles, so that they stay behind the figure. It is scaled to
    // a square, so a figure of another shape would be stretched.
    p.drawImage(place, figure);
    if (!heading.isEmpty()) {
        QFont font(family);
        font.setBold(true);
        font.setPixelSize(int(side * 0.16));
        p.setFont(font);
        // The pen was turned off for the halo, and text is drawn with the pen: without this the
        // heading would not show.
        p.setPen(ink);
        // The words wrap within what the figure leaves free: at 432 x 180 from x = 25.2 to 243, in
        // letters of int(28.8) = 28 pixels.
        p.drawText(QRectF(side * 0.14, 0, place.left() - side * 0.14, side), Qt::AlignVCenter | Qt::TextWordWrap,
                   heading);
    }
    return image;
}

} // namespace

// Gives one cover for each language in `starring`, so an empty map gives none. The stickers come
// with their words, hence no heading is passed and staged centres them.
Worded coverPicture(const QString& id, const Worded& starring)
{
    const QColor tint = tintOf(id);
    Worded covers;
    for (const auto& [language, sticker] : starring)
        covers[language] = staged(sticker, QSize(432, 240), tint.lighter(104), tint.darker(108));
    return covers;
}

// `name` only goes into the file's name, while `character` decides who is drawn: "leo" shows
// kestra_bill. Each banner needs a heading for every language in languages(), as bannerPicture
// looks them up with at(), which throws on a missing one.
const std::vector<Banner>& banners()
{
    static const std::vector<Banner> all = {
        {QStringLiteral("leo"),
         QStringLiteral("kestra_bill"),
         {{QStringLiteral("zh"), QStringLiteral("里歐超給力")},
          {QStringLiteral("en"), QStringLiteral("Leo Powers Up")},
          {QStringLiteral("ja"), QStringLiteral("レオのパワー")}}},
        {QStringLiteral("mochi"),
         QStringLiteral("mochi"),
         {{QStringLiteral("zh"), QStringLiteral("麻糬跳跳")},
          {QStringLiteral("en"), QStringLiteral("Mochi Hops")},
          {QStringLiteral("ja"), QStringLiteral("モチぴょん")}}},
        {QStringLiteral("bunny"),
         QStringLiteral("juno_star"),
         {{QStringLiteral("zh"), QStringLiteral("兔兔")},
          {QStringLiteral("en"), QStringLiteral("Bunny")},
          {QStringLiteral("ja"), QStringLiteral("バニー")}}},
    };
    return all;
}

Worded bannerPicture(Studio& studio, const Banner& banner)
{
    // Rendered once for all languages, since the figure carries no words; only the heading and its
    // font change in the loop.
    const QImage waving =
        studio.still(studio.castFigure(banner.character), standing(QStringLiteral("wave"), 0.25f), PictureSide);
    Worded pictures;
    for (const QString& language : languages())
        pictures[language] = staged(waving, QSize(432, 180), QColor(0x7059F2), QColor(0x5840E0),
                                    banner.headings.at(language), Qt::white, familyFor(language));
    return pictures;
}

Worded stickerPicture(Studio& studio, const QString& templateName)
{
    return starringPicture(studio, DefaultCharacter, templateName);
}

Worded starringPicture(Studio& studio, const QString& id, const QString& templateName)
{
    return playedPicture(studio, templateName, id, {});
}

Worded playedPicture(Studio& studio, const QString& templateName, const QString& id,
                     const std::map<int, QString>& fixed)
{
    // Every slot starts with `id`, and the fixed ones are then overwritten. With three slots and
    // `fixed` {2: "x"} the players are id, x, id.
    std::vector<Figure> players(studio.stickerTemplate(templateName).characters.size(), studio.castFigure(id));
    for (const auto& [position, character] : fixed) {
        // Slots count from 1 and the vector from 0, so with three slots 1 to 3 pass and 0 or 4
        // throws before anything is indexed.
        if (position < 1 || position > int(players.size()))
            throw std::runtime_error("the sticker " + templateName.toStdString() + " has no slot " +
                                     std::to_string(position));
        players[std::size_t(position - 1)] = studio.castFigure(character);
    }
    return studio.sticker(templateName, players, PictureSide);
}

Worded featuringPicture(Studio& studio, const QString& id, const QString& templateName, int position)
{
    return playedPicture(studio, templateName, DefaultCharacter, {{position, id}});
}

QImage characterPicture(Studio& studio, const QString& id)
{
    return studio.still(studio.castFigure(id), standing(QStringLiteral("idle"), 0.25f), PictureSide);
}

QImage characterHeadPicture(Studio& studio, const QString& id)
{
    return studio.still(studio.castFigure(id), CharacterHead, PictureSide);
}

QImage motionPicture(Studio& studio, const QString& motion)
{
    // At the moment that the motion names for its picture, as a person picking it knows it.
    QFile notes(studio.castPath(QStringLiteral("motions/%1.json").arg(motion)));
    if (!notes.open(QIODevice::ReadOnly))
        throw std::runtime_error("the motion " + motion.toStdString() + " lacks its notes");
    const QJsonObject info = QJsonDocument::fromJson(notes.readAll()).object();
    const double duration = info.value(QLatin1String("duration")).toDouble();
    if (duration <= 0)
        throw std::runtime_error("the motion " + motion.toStdString() + " has no duration");
    // The notes give a time and the shot wants a share of the motion: a picture at 0.5 in a
    // duration of 2 gives 0.25. Notes without "picture" give 0, the motion's start.
    const float share = float(info.value(QLatin1String("picture")).toDouble() / duration);
    return studio.still(studio.castFigure(DefaultCharacter), standing(motion, share), PictureSide);
}

QImage haircutPicture(Studio& studio, const QString& code)
{
    // A little wider than a bare head, so that twin tails and puffs stay whole.
    const Shot haircut{PersonHead.motion, PersonHead.share, PersonHead.target + QVector3D(0, 0.02f, 0), 0.37f};
    // The frame is derived from PersonHead, so moving that one moves the haircuts along with the
    // scanned heads.
    return studio.still({SelfieBody, {QStringLiteral("hair/%1/model.fbx").arg(code)}, 0}, haircut, PictureSide);
}

QImage scannedHeadPicture(Studio& studio, const QString& id)
{
    return studio.still({QStringLiteral("scanned/%1/model.fbx").arg(id), {}, 0}, PersonHead, PictureSide);
}

QImage outfitPicture(Studio& studio, const QString& code)
{
    const Shot whole{QStringLiteral("idle"), 0.25f, {0, 0.86f, 0}, 0.9f};
    // Every outfit is shown with the same hair.
    const Figure dressed{
        SelfieBody, {QStringLiteral("hair/generated/model.fbx"), QStringLiteral("outfits/%1/model.fbx").arg(code)}, 0};
    return studio.still(dressed, whole, PictureSide);
}

QImage sampleSelfiePicture(Studio& studio)
{
    const sandbox::SampleSelfieAvatar& look = sandbox::SampleSelfie;
    const std::optional<std::string> face = sandbox::faceOf(sandbox::sampleSelfie());
    // Has to come before the face is dereferenced below, as an empty optional holds no picture to
    // decode.
    if (!face)
        throw std::runtime_error("the sample selfie shows no face");
    const QString body = QString::fromStdString(look.body);
    // `body` is a folder: the model is read from inside it, and the folder itself goes to
    // selfieTexture, which paints the face for this same body. The two must name the same one.
    const Figure avatar{body + QStringLiteral("/model.fbx"),
                        {QStringLiteral("hair/%1/model.fbx").arg(QString::fromStdString(look.hair)),
                         QStringLiteral("outfits/%1/model.fbx").arg(QString::fromStdString(look.outfit))},
                        0,
                        sandbox::selfieTexture(studio.castPath(body).toStdString(),
                                               QImage::fromData(QByteArray::fromStdString(*face)))};
    return studio.still(avatar, PersonHead, PictureSide);
}

std::vector<QImage> searchGifFrames(Studio& studio, const sandbox::SearchGif& gif)
{
    std::vector<Figure> players;
    // The players keep the order of the GIF's cast, one entry for each id.
    players.reserve(gif.cast.size());
    for (const char* id : gif.cast)
        players.push_back(studio.castFigure(QString::fromLatin1(id)));
    // SearchGifFrames also divides the sticker's time into the delay between frames where the GIF
    // is encoded, so the number of frames here and that delay must come from the same constant for
    // the GIF to last as long as the sticker.
    return studio.animation(QString::fromLatin1(gif.templateName), players, sandbox::SearchGifSide,
                            sandbox::SearchGifFrames, QStringLiteral("en"));
}

QImage mochiPicture(Studio& studio, const QString& pose)
{
    // Whole, feet to ears, close: it stands on the home stage's podium as on the small discs.
    const QVector3D aim(0, 0.97f, 0);
    // The pose is the name that callers and files use, the motion the one in the cast, and they
    // can differ: "surprised" plays wow and "yay" plays cheer.
    const std::map<QString, Shot> poses = {
        {QStringLiteral("wave"), {QStringLiteral("wave"), 0.25f, aim, 1.0f}},
        {QStringLiteral("surprised"), {QStringLiteral("wow"), 0.5f, aim, 1.0f}},
        {QStringLiteral("point"), {QStringLiteral("point"), 0.25f, aim, 1.0f}},
        {QStringLiteral("yay"), {QStringLiteral("cheer"), 0.3f, aim, 1.0f}},
    };
    const auto it = poses.find(pose);
    if (it == poses.end())
        throw std::invalid_argument("Mochi has no pose " + pose.toStdString());
    // Twice the catalogue's side, 512 pixels, as these are shown larger than a cell.
    return studio.still(studio.castFigure(QStringLiteral("mochi")), it->second, 2 * PictureSide);
}

QImage cardBannerPicture(const QImage& person, const QImage& mochiPointing)
{
    // As wide as the campaign page shows it (9 to 4); the home overlay's frame, a little wider,
    // trims some of the top and bottom, so everything keeps clear of them.
    const QSize size(1080, 480);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(0xFFF4E0));
    ground.setColorAt(1, QColor(0xFFC590));
    p.fillRect(image.rect(), ground);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 82));
    p.drawEllipse(QPointF(430, 250), 250, 250);
    p.setBrush(QColor(255, 255, 255, 69));
    p.drawEllipse(QPointF(830, 250), 190, 190);
    const QColor white(255, 255, 255, 230);
    sparkle(p, QPointF(150, 120), 26, white);
    sparkle(p, QPointF(960, 90), 20, white);
    sparkle(p, QPointF(620, 400), 16, white);

    // The card, tilted as if held up: the person's picture on peach, a heart and a line of
    // greeting under it, and its shadow the same shape moved down.
    p.save();
    // Moves the origin to the card's middle before turning, so the card, laid out evenly around
    // (0, 0), tilts about its own centre. Turned by 6 degrees it reaches from about y = 46 to 444
    // of the 480, clear of the edges that may be trimmed.
    p.translate(420, 245);
    p.rotate(-6);
    const QRectF card(-140, -185, 280, 370);
    p.setBrush(QColor(0x33, 0x20, 0x2E, 20));
    p.drawRoundedRect(card.translated(0, 8), 28, 28);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 28, 28);
    // Leaves a border of 18 and a strip of 112 at the bottom for the greeting: the photo is 280 -
    // 36 = 244 wide and 370 - 130 = 240 high.
    const QRectF photo = card.adjusted(18, 18, -18, -112);
    QPainterPath frame;
    frame.addRoundedRect(photo, 20, 20);
    p.fillPath(frame, QColor(0xFFEBD6));
    p.setClipPath(frame);
    p.drawImage(photo, person);
    // The heart and the lines lie below the photo, from about y = 110 where the photo ends at 73,
    // so with the clip still on none of them would show.
    p.setClipping(false);
    QPainterPath heart;
    const QPointF h(card.center().x() - 62, card.bottom() - 56);
    heart.moveTo(h + QPointF(0, 14));
    // The two curves mirror each other: up the left side from the tip to the notch, then down the
    // right side back to the tip.
    heart.cubicTo(h + QPointF(-26, -2), h + QPointF(-14, -24), h + QPointF(0, -10));
    heart.cubicTo(h + QPointF(14, -24), h + QPointF(26, -2), h + QPointF(0, 14));
    p.fillPath(heart, QColor(0xFF6F7D));
    p.setBrush(QColor(0xEAEAEA));
    p.drawRoundedRect(QRectF(h.x() + 36, h.y() - 16, 120, 12), 6, 6);
    p.drawRoundedRect(QRectF(h.x() + 36, h.y() + 4, 84, 12), 6, 6);
    // Drops the card's shift and tilt, so that Mochi is placed upright in the banner's own
    // coordinates.
    p.restore();

    // Mochi stands to the right, pointing at the card, its feet clear of the trimmed bottom.
    const qreal side = 430;
    // 0.985 is how far down its picture Mochi's feet are, and follows from the shot in
    // mochiPicture: (0.97 + 1.0) / 2. The picture's top is thus at 450 - 423.55 = 26.45 and the
    // feet rest at y = 450, 30 above the bottom. A change to that shot's aim or size needs a new
    // factor here.
    p.drawImage(QRectF(610, 450 - 0.985 * side, side, side), mochiPointing);
    return image;
}

} // namespace art
