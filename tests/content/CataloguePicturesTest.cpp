// The sandbox's catalogue pictures are renders of what they show: each one it serves is compared
// with a fresh render of its content made the way the build makes them.
#include "Pictures.h"
#include "Scenes.h"
#include "SelfieFace.h"
#include "engine/render/GpuContext.h"
#include "support/SandboxProcess.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <set>
#include <vector>

namespace {

// A fresh render differs from the built one by no more than rounding in the software driver.
constexpr double Tolerance = 1.5;

/// The mean difference of the two pictures' channels, premultiplied, in 0-255; infinite when
/// their sizes differ.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return INFINITY;
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(x.width()) * x.height() * 4);
}

/// Whether `served` is the picture of `renders` in `language`: within rounding of it, and no
/// nearer to the picture in another language (a caption that two languages write alike gives
/// the same picture twice).
bool speaks(const QImage& served, const art::Worded& renders, const QString& language)
{
    const double own = difference(served, renders.at(language));
    if (!(own < Tolerance))
        return false;
    for (const auto& [other, render] : renders)
        if (difference(served, render) < own)
            return false;
    return true;
}

// What each store set opens with and shows on its card: its character and first sticker.
const std::map<QString, std::pair<QString, QString>> StoreSets = {
    {QStringLiteral("9001"), {QStringLiteral("mochi"), QStringLiteral("hello_wave")}},
    {QStringLiteral("9002"), {QStringLiteral("mia_maple"), QStringLiteral("hello_wave")}},
    {QStringLiteral("9003"), {QStringLiteral("kestra_bill"), QStringLiteral("congrats")}},
    {QStringLiteral("9004"), {QStringLiteral("yuna_bloom"), QStringLiteral("thanks_bow")}},
    {QStringLiteral("9005"), {QStringLiteral("nia_sunny"), QStringLiteral("dance_party")}},
    {QStringLiteral("9101"), {QStringLiteral("mochi"), QStringLiteral("dance_party")}},
    {QStringLiteral("9102"), {QStringLiteral("mia_maple"), QStringLiteral("dance_party")}},
    {QStringLiteral("9103"), {QStringLiteral("kestra_bill"), QStringLiteral("hello_wave")}},
};

class CataloguePictures : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sandbox = new SandboxProcess();
        QString error;
        ASSERT_TRUE(sandbox->start(&error)) << error.toStdString();
        studio = new art::Studio(QDir(QStringLiteral(QUIBIX_CAST_DIR)), QDir(QStringLiteral(QUIBIX_TEMPLATE_DIR)));
    }
    static void TearDownTestSuite()
    {
        delete studio;
        delete sandbox;
    }

    static QJsonObject get(const QString& path, const QString& token = {})
    {
        return sandbox->callAs(token, "GET", path).json().object();
    }
    /// Signs in as the sandbox's furnished member, with orders and avatars, and gives the token.
    static QString signInFurnished()
    {
        const QByteArray chosen = sandbox
                                      ->call("POST", QStringLiteral("/signin/token"), "provider=google&account=regular",
                                             "application/x-www-form-urlencoded")
                                      .json()[QLatin1String("token")]
                                      .toString()
                                      .toUtf8();
        return sandbox
            ->call("POST", QStringLiteral("/oauth/google"), "idToken=" + chosen, "application/x-www-form-urlencoded")
            .json()[QLatin1String("access_token")]
            .toString();
    }
    /// Tells the back end the member's language as the app does, by its number.
    static void setLanguage(const QString& token, const char* number)
    {
        ASSERT_EQ(sandbox
                      ->callAs(token, "POST", QStringLiteral("/v1.10/user/settingLanguage"),
                               QByteArray("language=") + number, "application/x-www-form-urlencoded")
                      .status,
                  200);
    }
    /// The cast's licensed model of each licensed character on offer and of each default
    /// candidate, by its avatar id, known by the character's picture.
    static std::map<QString, QString> licensedModels(const QString& token)
    {
        std::map<QString, QImage> heads;
        for (const QString& id :
             QDir(QStringLiteral(QUIBIX_CAST_DIR "/licensed")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            heads[id] = art::characterHeadPicture(*studio, id);
        QJsonArray offered = get(QStringLiteral("/resources/candidates")).value(QLatin1String("avatars")).toArray();
        for (const QString& route :
             {QStringLiteral("/v1.10/user/avatarIPs"), QStringLiteral("/v1.10/user/avatarIPsByGif")})
            for (const QJsonValue& a : get(route, token).value(QLatin1String("avatarIPs")).toArray())
                offered.append(a);
        std::map<QString, QString> models;
        for (const QJsonValue& a : offered) {
            const QImage served = picture(a[QLatin1String("thumbnailUrl")]);
            for (const auto& [id, head] : heads)
                if (difference(served, head) < Tolerance)
                    models[QString::number(a[QLatin1String("avatarId")].toInt())] = id;
        }
        return models;
    }
    /// The picture at a URL that the sandbox handed out.
    static QImage picture(const QJsonValue& url)
    {
        // Path and query: a signed address carries its signature in the query.
        const QByteArray bytes =
            sandbox->call("GET", QUrl(url.toString()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)).body;
        return QImage::fromData(bytes);
    }

    static inline SandboxProcess* sandbox = nullptr;
    static inline art::Studio* studio = nullptr;
};

// The languages of words in pictures, by the number the app gives the back end for each.
const std::pair<const char*, QString> Languages[] = {
    {"1", QStringLiteral("zh")}, {"2", QStringLiteral("en")}, {"3", QStringLiteral("ja")}};

TEST_F(CataloguePictures, EveryStickerCellIsItsTemplatePosedWithTheDefaultCharacterCaptionedInTheAskersLanguage)
{
    const QString token = signInFurnished();
    std::map<QString, art::Worded> renders;
    for (const auto& [number, language] : Languages) {
        setLanguage(token, number);
        for (const QString& route :
             {QStringLiteral("/resources/stickers"), QStringLiteral("/resources/stickersByGif")}) {
            const QJsonArray stickers = get(route, token).value(QLatin1String("stickers")).toArray();
            ASSERT_FALSE(stickers.isEmpty()) << route.toStdString();
            for (const QJsonValue& s : stickers) {
                if (!s[QLatin1String("referenceBundleId")].toString().isEmpty())
                    continue; // a licensed character's own, which shows the character (below)
                const QString bundle = s[QLatin1String("bundleId")].toString();
                if (!renders.contains(bundle))
                    renders[bundle] = art::stickerPicture(*studio, bundle);
                EXPECT_TRUE(speaks(picture(s[QLatin1String("thumbnailUrl")]), renders[bundle], language))
                    << bundle.toStdString() << " in " << language.toStdString();
            }
        }
    }
    // With nobody signed in, the phone's language that the request names, else Chinese.
    const QUrl base(sandbox->baseUrl());
    httplib::Client client(base.host().toStdString(), base.port());
    for (const auto& [phone, language] : {std::pair{"ja-JP,en,*", "ja"}, {"en-US,*", "en"}, {"", "zh"}}) {
        httplib::Headers headers;
        if (*phone)
            headers.emplace("Accept-Language", phone);
        const auto answer = client.Get("/resources/stickers", headers);
        ASSERT_TRUE(answer);
        const QJsonArray stickers = QJsonDocument::fromJson(QByteArray::fromStdString(answer->body))
                                        .object()
                                        .value(QLatin1String("stickers"))
                                        .toArray();
        ASSERT_FALSE(stickers.isEmpty());
        const QJsonValue first = stickers.first();
        EXPECT_TRUE(speaks(picture(first[QLatin1String("thumbnailUrl")]),
                           renders.at(first[QLatin1String("bundleId")].toString()), QLatin1String(language)))
            << phone;
    }
    // The comparison tells one sticker from another, and one caption's language from another:
    // a cell of the wrong template, or captioned in English for a Chinese reader, fails.
    const art::Worded& hello = renders.at(QStringLiteral("hello_wave"));
    EXPECT_GT(
        difference(hello.at(QStringLiteral("en")), renders.at(QStringLiteral("thanks_bow")).at(QStringLiteral("en"))),
        10 * Tolerance);
    EXPECT_FALSE(speaks(hello.at(QStringLiteral("en")), hello, QStringLiteral("zh")));
    EXPECT_FALSE(speaks(hello.at(QStringLiteral("zh")), hello, QStringLiteral("ja")));
}

// Store sets, banners and the pictures of placed orders carry words too: a Chinese or Japanese
// member never reads them in another language.
TEST_F(CataloguePictures, StoreSetsBannersAndOrderedStickersSpeakTheAskersLanguage)
{
    const QString token = signInFurnished();
    const QString store = QStringLiteral("/v1.10/user/ipstore");
    // The store's banners in their order: Leo's set, then Mochi's GIF channel.
    std::vector<art::Worded> banners;
    for (const char* name : {"leo", "mochi"})
        for (const art::Banner& b : art::banners())
            if (b.name == QLatin1String(name))
                banners.push_back(art::bannerPicture(*studio, b));
    // The furnished member's orders show their scanned person, whose head stands for the scan.
    QString person;
    for (const QJsonValue& a :
         get(QStringLiteral("/v1.10/user/avatar"), token).value(QLatin1String("avatars")).toArray())
        if (a[QLatin1String("avatarType")] == QLatin1String("vrc"))
            for (const QString& id :
                 QDir(QStringLiteral(QUIBIX_CAST_DIR "/scanned")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (difference(picture(a[QLatin1String("thumbnailUrl")]), art::scannedHeadPicture(*studio, id)) <
                    Tolerance)
                    person = id;
    ASSERT_FALSE(person.isEmpty());
    std::map<QString, QString> bundles;              // by sticker id, both channels
    std::map<QString, std::map<int, QString>> fixed; // by sticker id: the licensed model of a slot
    const std::map<QString, QString> models = licensedModels(token);
    for (const QString& route : {QStringLiteral("/resources/stickers"), QStringLiteral("/resources/stickersByGif")})
        for (const QJsonValue& s : get(route).value(QLatin1String("stickers")).toArray()) {
            const QString id = s[QLatin1String("id")].toString();
            bundles[id] = s[QLatin1String("bundleId")].toString();
            for (const QJsonValue& slot : s[QLatin1String("avatars")].toArray())
                fixed[id][slot[QLatin1String("position")].toInt()] =
                    models.at(slot[QLatin1String("avatarId")].toString());
        }

    std::map<QString, std::pair<art::Worded, art::Worded>> sets; // by set id: sticker, cover
    std::map<QString, art::Worded> ordered; // by sticker id, played by the person beside its fixed character
    int orderedSeen = 0, besideLicensed = 0;
    for (const auto& [number, language] : Languages) {
        setLanguage(token, number);
        for (const QJsonValue& category :
             get(store + QStringLiteral("/stickerGroups/1"), token).value(QLatin1String("categoryList")).toArray())
            for (const QJsonValue& set : category[QLatin1String("sGroups")].toArray()) {
                const QString id = set[QLatin1String("sGroupId")].toString();
                if (!sets.contains(id)) {
                    const auto [star, first] = StoreSets.at(id);
                    const art::Worded sticker = art::starringPicture(*studio, star, first);
                    sets[id] = {sticker, art::coverPicture(star, sticker)};
                }
                EXPECT_TRUE(speaks(picture(set[QLatin1String("gThumbnailUrl")]), sets[id].first, language))
                    << id.toStdString() << " in " << language.toStdString();
                EXPECT_TRUE(speaks(picture(set[QLatin1String("groupCover")]), sets[id].second, language))
                    << id.toStdString() << " in " << language.toStdString();
            }
        const QJsonArray served =
            get(store + QStringLiteral("/banner"), token).value(QLatin1String("banner")).toArray();
        ASSERT_EQ(served.size(), qsizetype(banners.size()));
        for (qsizetype i = 0; i < served.size(); ++i)
            EXPECT_TRUE(speaks(picture(served[i][QLatin1String("imageUrl")]), banners[i], language))
                << i << " in " << language.toStdString();
        for (const QString& route :
             {QStringLiteral("/v1.10/user/stickerOrder"), QStringLiteral("/v1.10/user/stickerOrderByGif")})
            for (const QJsonValue& order : get(route, token).value(QLatin1String("stickerOrders")).toArray())
                for (const QJsonValue& r : order[QLatin1String("multiRecords")].toArray()) {
                    if (r[QLatin1String("thumbnailUrl")].toString().isEmpty())
                        continue; // left for the app to render
                    const QString sticker = r[QLatin1String("stickerId")].toString();
                    const QString bundle = bundles.at(sticker);
                    if (!ordered.contains(sticker))
                        ordered[sticker] = art::playedPicture(*studio, bundle, person, fixed[sticker]);
                    EXPECT_TRUE(speaks(picture(r[QLatin1String("thumbnailUrl")]), ordered[sticker], language))
                        << bundle.toStdString() << " in " << language.toStdString();
                    ++orderedSeen;
                    besideLicensed += !fixed[sticker].empty();
                }
    }
    EXPECT_GE(sets.size(), 4u);
    EXPECT_GT(orderedSeen, 30);
    EXPECT_GT(besideLicensed, 0) << "no ordered sticker has a licensed character in a slot";
}

TEST_F(CataloguePictures, CharactersMotionsAndBackgroundsShowThemselves)
{
    const QJsonObject stage = get(QStringLiteral("/resources/ARVideo"));
    for (const QJsonValue& c : stage.value(QLatin1String("characters")).toArray()) {
        const QString id = c[QLatin1String("bundleId")].toString();
        EXPECT_LT(difference(picture(c[QLatin1String("thumbnailUrl")]), art::characterPicture(*studio, id)), Tolerance)
            << id.toStdString();
    }
    for (const QJsonValue& m : stage.value(QLatin1String("animations")).toArray()) {
        const QString id = m[QLatin1String("bundleId")].toString();
        EXPECT_LT(difference(picture(m[QLatin1String("thumbnailUrl")]), art::motionPicture(*studio, id)), Tolerance)
            << id.toStdString();
    }
    // A background is one of the painted scenes, upright or wide; its thumbnail fills the
    // picker's upright cell with the same scene painted upright.
    const QJsonArray backgrounds = stage.value(QLatin1String("backgrounds")).toArray();
    ASSERT_FALSE(backgrounds.isEmpty());
    for (const QJsonValue& b : backgrounds) {
        const std::string name = b[QLatin1String("name")].toString().toStdString();
        const QImage served = picture(b[QLatin1String("url")]);
        const QImage thumbnail = picture(b[QLatin1String("thumbnailUrl")]);
        ASSERT_GT(thumbnail.height(), thumbnail.width()) << name;
        QString scene;
        double closest = INFINITY;
        for (const QString& painted : art::sceneNames())
            if (const double d = difference(served, art::paintScene(painted, served.size())); d < closest) {
                closest = d;
                scene = painted;
            }
        EXPECT_LT(closest, Tolerance) << name;
        for (const QString& other : art::sceneNames())
            if (other != scene)
                EXPECT_LT(difference(thumbnail, art::paintScene(scene, thumbnail.size())),
                          difference(thumbnail, art::paintScene(other, thumbnail.size())))
                    << name << " shows " << other.toStdString() << " in its thumbnail";
    }
}

// The GIF search finds stickers that the cast plays through, each frame a render of its sticker
// but for the GIF's palette.
TEST_F(CataloguePictures, GifSearchResultsAreTheCastPlayingTheirStickers)
{
    constexpr double PaletteTolerance = 4;
    QFile settings(sandbox->settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString key = QJsonDocument::fromJson(settings.readAll())[QLatin1String("gifSearchKey")].toString();
    const QJsonArray found =
        get(QStringLiteral("/gif/v1/stickers/trending?limit=24&api_key=") + key).value(QLatin1String("data")).toArray();
    ASSERT_EQ(found.size(), qsizetype(sandbox::searchGifs().size()));
    for (const QJsonValue& g : found) {
        const QString id = g[QLatin1String("id")].toString();
        const auto gif = std::ranges::find_if(sandbox::searchGifs(), [&](const auto& s) { return id == s.id; });
        ASSERT_NE(gif, sandbox::searchGifs().end()) << id.toStdString();
        QByteArray bytes =
            sandbox
                ->call("GET",
                       QUrl(g[QLatin1String("images")][QLatin1String("fixed_width")][QLatin1String("url")].toString())
                           .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority))
                .body;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        std::vector<QImage> frames;
        for (QImage frame; reader.read(&frame);)
            frames.push_back(frame);
        ASSERT_EQ(frames.size(), std::size_t(sandbox::SearchGifFrames)) << id.toStdString();
        const std::vector<QImage> renders = art::searchGifFrames(*studio, *gif);
        for (std::size_t f : {std::size_t(0), frames.size() / 2})
            EXPECT_LT(difference(frames[f], renders[f]), PaletteTolerance) << id.toStdString() << " frame " << f;
        double moved = 0;
        for (const QImage& frame : frames)
            moved = std::max(moved, difference(frames[0], frame));
        EXPECT_GT(moved, 1) << id.toStdString() << " stands still";
    }
}

TEST_F(CataloguePictures, LicensedCharactersShowAsRendersOfTheirHeads)
{
    // The licensed characters on offer, as the sticker screens list them beside people's avatars,
    // are the cast's models by their heads and shoulders: the sandbox's own, and the store sets'
    // stars, for line and GIF sets.
    const QString token = signInFurnished();
    QJsonArray offered = get(QStringLiteral("/resources/candidates")).value(QLatin1String("avatars")).toArray();
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& route :
         {QStringLiteral("/v1.10/user/avatarIPs"), QStringLiteral("/v1.10/user/avatarIPsByGif")}) {
        const QJsonArray characters = get(route, token).value(QLatin1String("avatarIPs")).toArray();
        ASSERT_FALSE(characters.isEmpty()) << route.toStdString();
        for (const QJsonValue& a : characters)
            offered.append(a);
    }
    std::vector<QImage> heads;
    for (const QString& id :
         QDir(QStringLiteral(QUIBIX_CAST_DIR "/licensed")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        heads.push_back(art::characterHeadPicture(*studio, id));
    ASSERT_GE(heads.size(), 2u);
    for (const QJsonValue& a : offered) {
        const QImage served = picture(a[QLatin1String("thumbnailUrl")]);
        double closest = INFINITY;
        for (const QImage& head : heads)
            closest = std::min(closest, difference(served, head));
        EXPECT_LT(closest, Tolerance) << a[QLatin1String("ipName")].toString().toStdString();
    }
}

// A licensed character's page in the sticker screens shows its own stickers, whose cells show
// the character in the slot that it takes there, as the preview poses it, and enough of them to
// fill the smallest package it is offered in.
TEST_F(CataloguePictures, LicensedCharactersCellsShowTheCharacterInItsSlot)
{
    const QString token = signInFurnished();
    setLanguage(token, "2");
    std::map<QString, QImage> models; // the cast's licensed models by their pictures
    for (const QString& id :
         QDir(QStringLiteral(QUIBIX_CAST_DIR "/licensed")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        models[id] = art::characterHeadPicture(*studio, id);
    for (const auto& [route, catalogue] : {std::pair{"/v1.10/user/avatarIPs", "/resources/stickers"},
                                           std::pair{"/v1.10/user/avatarIPsByGif", "/resources/stickersByGif"}}) {
        const QJsonArray stickers = get(QLatin1String(catalogue), token).value(QLatin1String("stickers")).toArray();
        const QJsonArray characters = get(QLatin1String(route), token).value(QLatin1String("avatarIPs")).toArray();
        ASSERT_FALSE(characters.isEmpty()) << route;
        for (const QJsonValue& character : characters) {
            const QString name = character[QLatin1String("ipName")].toString();
            const QImage thumbnail = picture(character[QLatin1String("thumbnailUrl")]);
            QString model;
            for (const auto& [id, look] : models)
                if (difference(thumbnail, look) < Tolerance)
                    model = id;
            ASSERT_FALSE(model.isEmpty()) << name.toStdString();
            int shown = 0;
            for (const QJsonValue& bundle : character[QLatin1String("bundles")].toArray()) {
                const QString id = bundle[QLatin1String("bundleId")].toString();
                const auto sticker = std::find_if(stickers.begin(), stickers.end(), [&](const QJsonValue& s) {
                    return s[QLatin1String("bundleId")].toString() == id;
                });
                ASSERT_NE(sticker, stickers.end()) << name.toStdString() << ": " << id.toStdString();
                const QString own = (*sticker)[QLatin1String("referenceBundleId")].toString();
                const art::Worded cell = art::featuringPicture(*studio, model, own.isEmpty() ? id : own,
                                                               bundle[QLatin1String("positions")].toString().toInt());
                EXPECT_TRUE(speaks(picture((*sticker)[QLatin1String("thumbnailUrl")]), cell, QStringLiteral("en")))
                    << model.toStdString() << " in " << id.toStdString() << route;
                ++shown;
            }
            int smallest = INT_MAX;
            for (const QJsonValue& size : character[QLatin1String("available")].toArray())
                smallest = std::min(smallest, size.toInt());
            if (QLatin1String(route).endsWith(QLatin1String("avatarIPs")))
                EXPECT_GE(shown, smallest) << name.toStdString() << "'s page cannot fill a package";
        }
    }
}

// A store set stars its character: its first sticker is played by the character alone, as its
// card shows it, and others by the character beside the shopper; the default candidate that plays
// it is that character, by its picture.
TEST_F(CataloguePictures, EveryStoreSetStarsItsCharacterInItsStickers)
{
    const QString token = signInFurnished();
    std::map<QString, QJsonObject> stickers; // by id, both channels
    for (const QString& route : {QStringLiteral("/resources/stickers"), QStringLiteral("/resources/stickersByGif")})
        for (const QJsonValue& s : get(route).value(QLatin1String("stickers")).toArray())
            stickers[s[QLatin1String("id")].toString()] = s.toObject();
    std::map<QString, QImage> candidates; // thumbnails, by avatar id
    for (const QJsonValue& a : get(QStringLiteral("/resources/candidates")).value(QLatin1String("avatars")).toArray())
        candidates[QString::number(a[QLatin1String("avatarId")].toInt())] = picture(a[QLatin1String("thumbnailUrl")]);
    for (const auto& [id, set] : StoreSets) {
        const auto& [star, first] = set;
        const QJsonObject group = sandbox
                                      ->callAs(token, "POST", QStringLiteral("/v1.10/user/ipstore/stickerGroups/") + id,
                                               "{}", "application/json")
                                      .json()[QLatin1String("sGroup")]
                                      .toObject();
        const QJsonArray ids = group[QLatin1String("stickers")].toArray();
        ASSERT_FALSE(ids.isEmpty()) << id.toStdString();
        const QImage character = art::characterHeadPicture(*studio, star);
        int alone = 0, beside = 0;
        std::set<QString> bundles; // each sticker once in a set, or two cells read alike
        for (int i = 0; i < ids.size(); ++i) {
            const QJsonObject sticker = stickers[ids[i].toString()];
            EXPECT_TRUE(bundles.insert(sticker[QLatin1String("bundleId")].toString()).second)
                << id.toStdString() << " shows " << sticker[QLatin1String("bundleId")].toString().toStdString()
                << " twice";
            for (const QJsonValue& slot : sticker[QLatin1String("avatars")].toArray()) {
                const QString avatar = slot[QLatin1String("avatarId")].toString();
                ASSERT_TRUE(candidates.contains(avatar)) << id.toStdString() << ": " << avatar.toStdString();
                EXPECT_LT(difference(candidates[avatar], character), Tolerance) << id.toStdString();
                const bool solo = slot[QLatin1String("position")].toInt() == 1;
                alone += solo && i == 0 && sticker[QLatin1String("bundleId")].toString() == first;
                beside += !solo;
            }
        }
        EXPECT_EQ(alone, 1) << id.toStdString() << " opens with its character alone in " << first.toStdString();
        EXPECT_GE(beside, 2) << id.toStdString() << ": its character beside the shopper";
    }
}

// A haircut shows whole above the shoulders and an outfit on the whole body: nothing drawn
// touches the picture's top or sides, nor an outfit's feet its bottom.
TEST_F(CataloguePictures, HaircutsAndOutfitsStayInsideTheirPictures)
{
    const QDir cast(QStringLiteral(QUIBIX_CAST_DIR));
    const auto touched = [](const QImage& p, bool bottom) {
        int n = 0;
        for (int i = 0; i < p.height(); ++i)
            n += (qAlpha(p.pixel(0, i)) > 128) + (qAlpha(p.pixel(p.width() - 1, i)) > 128);
        for (int i = 0; i < p.width(); ++i)
            n += (qAlpha(p.pixel(i, 0)) > 128) + (bottom && qAlpha(p.pixel(i, p.height() - 1)) > 128);
        return n;
    };
    int pictures = 0;
    for (const QString& code :
         QDir(cast.filePath(QStringLiteral("hair"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        EXPECT_EQ(touched(art::haircutPicture(*studio, code), false), 0) << code.toStdString();
        ++pictures;
    }
    for (const QString& code :
         QDir(cast.filePath(QStringLiteral("outfits"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        EXPECT_EQ(touched(art::outfitPicture(*studio, code), true), 0) << code.toStdString();
        ++pictures;
    }
    EXPECT_GE(pictures, 8);
}

// What stands for a scanned avatar until the app renders it (the sandbox hands it out as the
// scan's picture) is a render of the person's head.
TEST_F(CataloguePictures, ScannedPeopleStandForTheirScansAsRendersOfTheirHeads)
{
    const QDir cast(QStringLiteral(QUIBIX_CAST_DIR));
    const QStringList people =
        QDir(cast.filePath(QStringLiteral("scanned"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(people.size(), 2);
    for (const QString& id : people)
        EXPECT_LT(difference(QImage(cast.filePath(QStringLiteral("../pictures/avatars/%1.png").arg(id))),
                             art::scannedHeadPicture(*studio, id)),
                  Tolerance)
            << id.toStdString();
    EXPECT_GT(
        difference(art::scannedHeadPicture(*studio, people.first()), art::scannedHeadPicture(*studio, people.last())),
        10 * Tolerance)
        << "each head is its own person's";
}

// The furnished member's avatars show in its lists as the app renders avatars: a scan by its
// person's head, the confirmed selfie by its whole avatar's head with the face painted from its
// photo, never the photo itself.
TEST_F(CataloguePictures, TheFurnishedMembersAvatarsShowAsRendersOfThemselves)
{
    const QString token = signInFurnished();
    const QStringList people =
        QDir(QStringLiteral(QUIBIX_CAST_DIR "/scanned")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::map<QString, int> seen;
    for (const QJsonValue& a :
         get(QStringLiteral("/v1.10/user/avatar"), token).value(QLatin1String("avatars")).toArray()) {
        const QString type = a[QLatin1String("avatarType")].toString();
        const QImage served = picture(a[QLatin1String("thumbnailUrl")]);
        double closest = INFINITY;
        if (type == QLatin1String("meta"))
            closest = difference(served, art::sampleSelfiePicture(*studio));
        else
            for (const QString& id : people)
                closest = std::min(closest, difference(served, art::scannedHeadPicture(*studio, id)));
        EXPECT_LT(closest, Tolerance) << type.toStdString() << " " << a[QLatin1String("id")].toString().toStdString();
        ++seen[type];
    }
    EXPECT_EQ(seen[QStringLiteral("meta")], 1);
    EXPECT_EQ(seen[QStringLiteral("vrc")], 1);
}

// The sample selfie painted onto the female selfie body's texture; null when the photo holds no face.
QImage paintedSampleSelfie(const std::filesystem::path& body)
{
    const std::optional<std::string> face = sandbox::faceOf(sandbox::sampleSelfie());
    if (!face)
        return {};
    return sandbox::selfieTexture(body, QImage::fromData(QByteArray::fromStdString(*face)))
        .convertToFormat(QImage::Format_RGB32);
}

// The sample selfie painted on the female selfie body, beside the body's own texture and its face
// map at the painting's size; `painted` is null when the photo holds no face.
struct SelfieOnBody {
    QImage painted, own, map;
};

SelfieOnBody sampleSelfieOnBody()
{
    const std::filesystem::path body(QUIBIX_CAST_DIR "/selfie/female/avatar");
    SelfieOnBody selfie{paintedSampleSelfie(body), {}, {}};
    if (selfie.painted.isNull())
        return selfie;
    selfie.own = QImage(QString::fromStdString((body / "model.jpg").string())).convertToFormat(QImage::Format_RGB32);
    selfie.map = QImage(QString::fromStdString((body / "face_map.png").string()))
                     .scaled(selfie.painted.size())
                     .convertToFormat(QImage::Format_RGB32);
    return selfie;
}

// A selfie's face is the photo's alone: over the face that the body's map marks, past the photo's
// faded rim too, the texture shows bare skin or the photo, and none of the body's painted eyes,
// mouth or blush beside them.
TEST(SelfieFace, ThePhotoReplacesTheBodysPaintedFaceWhole)
{
    const std::filesystem::path body(QUIBIX_CAST_DIR "/selfie/female/avatar");
    const QImage painted = paintedSampleSelfie(body);
    ASSERT_FALSE(painted.isNull());
    const QImage map = QImage(QString::fromStdString((body / "face_map.png").string()))
                           .scaled(painted.size())
                           .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(map.isNull());
    // The skin that the painting left where no photo shows, inside the face.
    std::map<QRgb, int> counts;
    std::vector<QRgb> beyondPhoto;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb where = map.pixel(x, y);
            if (qBlue(where) == 0 && std::hypot(qRed(where) / 127.5 - 1, qGreen(where) / 127.5 - 1) < 0.9) {
                beyondPhoto.push_back(painted.pixel(x, y));
                ++counts[painted.pixel(x, y)];
            }
        }
    ASSERT_GT(beyondPhoto.size(), 1000u);
    const QRgb skin =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    const auto off = std::count_if(beyondPhoto.begin(), beyondPhoto.end(), [skin](QRgb c) {
        return std::abs(qRed(c) - qRed(skin)) + std::abs(qGreen(c) - qGreen(skin)) + std::abs(qBlue(c) - qBlue(skin)) >
               48;
    });
    EXPECT_EQ(off, 0) << "texels of the body's painted face beside the photo";
}

// A selfie's eyes are where the figure's are: the photo's eyes, nose and brows sit higher and
// closer together in the camera's guide than a figure paints them, and shown where they lie in
// the photo they stand small under the fringe, which then reads as a frown. Most of the texels
// where the body paints its own eyes, brows and mouth show the photo's dark features instead.
TEST(SelfieFace, ThePhotosEyesLandWhereTheFigurePaintsItsEyes)
{
    const SelfieOnBody selfie = sampleSelfieOnBody();
    ASSERT_FALSE(selfie.painted.isNull());
    ASSERT_EQ(selfie.own.size(), selfie.painted.size());
    const QImage &painted = selfie.painted, &own = selfie.own, &map = selfie.map;
    int features = 0, met = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (qBlue(map.pixel(x, y)) > 200 && qGray(own.pixel(x, y)) < 100) {
                ++features;
                met += qGray(painted.pixel(x, y)) < 100;
            }
    ASSERT_GT(features, 500);
    EXPECT_GT(double(met) / features, 0.45) << met << " of " << features << " texels";
}

// A brow's colour: brown, darker than skin and without the blue of the eyes' ink and irises.
bool browColoured(QRgb c)
{
    return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qGray(c) < 120;
}

// A selfie's brows show. The body paints its own brows where a fringe covers them, and the
// photo's would land there too: the photo's brows move down, into the skin that the fringe
// leaves over each lid. Of the photo's brow texels, found on each side of the face through the
// map, few lie on the body's own painted brows.
TEST(SelfieFace, ThePhotosBrowsLandBelowTheFringe)
{
    const SelfieOnBody selfie = sampleSelfieOnBody();
    ASSERT_FALSE(selfie.painted.isNull());
    ASSERT_EQ(selfie.own.size(), selfie.painted.size());
    const QImage &painted = selfie.painted, &own = selfie.own, &map = selfie.map;
    // Per side of the face: the photo's brow texels, and those of them on the body's own brows.
    int brow[2] = {0, 0}, onOwnBrow[2] = {0, 0};
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            // Where the photo shows, above its lids: a place in the photo a sixth of a head width
            // over its middle or higher.
            const QRgb where = map.pixel(x, y);
            if (qBlue(where) < 128 || qGreen(where) < 170 || !browColoured(painted.pixel(x, y)))
                continue;
            const int side = qRed(where) > 128;
            ++brow[side];
            onOwnBrow[side] += browColoured(own.pixel(x, y));
        }
    for (int side : {0, 1}) {
        EXPECT_GT(brow[side], 150) << "side " << side << ": " << brow[side] << " texels";
        EXPECT_LT(onOwnBrow[side], brow[side] / 4)
            << "side " << side << ": " << onOwnBrow[side] << " of " << brow[side];
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
