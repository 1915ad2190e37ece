#pragma once
// What each kind of catalogue picture shows, rendered the one way that the build and its tests
// share: a sticker by its template posed with the default character, its caption and die-cut
// edge; a character by itself; a motion by its key pose; a haircut and an outfit on the selfie
// body; a store set's cover and banner by their character; Mochi in its poses; the GIF search's
// stickers played through by the cast.
#include "SearchGifs.h"
#include "Studio.h"

#include <vector>

namespace art {

/// The catalogue's default character, that stands in every slot of a sticker cell.
inline const QString DefaultCharacter = QStringLiteral("kestra_bill");
/// Pixels a side of the catalogue's pictures.
constexpr int PictureSide = 256;

Worded stickerPicture(Studio& studio, const QString& templateName);
/// The cast character `id` (catalogue, licensed or scanned) in every slot of the sticker
/// `templateName`.
Worded starringPicture(Studio& studio, const QString& id, const QString& templateName);
/// The sticker `templateName` played by the cast character `id` in every slot but those that
/// `fixed` gives another character (by slot, from 1).
Worded playedPicture(Studio& studio, const QString& templateName, const QString& id,
                     const std::map<int, QString>& fixed);
/// The licensed character `id` in the slot `position` (from 1) of the sticker `templateName`, the
/// default character in the others: the cell of the character's own sticker.
Worded featuringPicture(Studio& studio, const QString& id, const QString& templateName, int position);
/// The cast character `id` standing by itself.
QImage characterPicture(Studio& studio, const QString& id);
/// A licensed character's head and shoulders, its head as large as a person's in theirs: the
/// picture that stands for it among people's avatars.
QImage characterHeadPicture(Studio& studio, const QString& id);
QImage motionPicture(Studio& studio, const QString& motion);
QImage haircutPicture(Studio& studio, const QString& code);
/// A scanned person's head and shoulders, framed as the haircuts are: the picture that stands
/// for their avatar until the app has rendered its own.
QImage scannedHeadPicture(Studio& studio, const QString& id);
QImage outfitPicture(Studio& studio, const QString& code);
/// The sandbox's sample selfie avatar, its face painted from the sample photo, dressed as the
/// sandbox keeps it, framed as the scanned heads: what the app shows once it is confirmed.
QImage sampleSelfiePicture(Studio& studio);
/// A store set's cover: `starring`, the character `id` in a sticker, over the character's tint.
Worded coverPicture(const QString& id, const Worded& starring);
/// A store banner: the character of the set it leads to, headed by the set's name.
struct Banner {
    QString name;                        ///< "leo", of the file banners/leo-zh.png and its languages
    QString character;                   ///< cast id
    std::map<QString, QString> headings; ///< by language
};
/// The store's banners.
const std::vector<Banner>& banners();
/// The banner's character waving beside its heading, on the look's purple.
Worded bannerPicture(Studio& studio, const Banner& banner);
/// A sticker that the GIF search finds, frame by frame: its template played through by its cast.
std::vector<QImage> searchGifFrames(Studio& studio, const sandbox::SearchGif& gif);
/// Mochi in one of its poses: "wave", "surprised", "point" or "yay".
QImage mochiPicture(Studio& studio, const QString& pose);
/// The greeting-card campaign's banner: a card made from a person's selfie, `person` its
/// picture, and Mochi pointing at it (`mochiPointing`), on the home stage.
QImage cardBannerPicture(const QImage& person, const QImage& mochiPointing);

} // namespace art
