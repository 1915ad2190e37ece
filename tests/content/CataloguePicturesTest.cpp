// The sandbox's catalogue pictures are renders of what they show: each one it serves is compared
// with a fresh render of its content made the way the build makes them.
#include "Pictures.h"
#include "Scenes.h"
#include "engine/render/GpuContext.h"
#include "support/SandboxProcess.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <cmath>
#include <gtest/gtest.h>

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

    static QJsonObject get(const QString& path) { return sandbox->call("GET", path).json().object(); }
    /// The picture at a URL that the sandbox handed out.
    static QImage picture(const QJsonValue& url)
    {
        const QByteArray bytes = sandbox->call("GET", QUrl(url.toString()).path()).body;
        return QImage::fromData(bytes);
    }

    static inline SandboxProcess* sandbox = nullptr;
    static inline art::Studio* studio = nullptr;
};

TEST_F(CataloguePictures, EveryStickerCellIsItsTemplatePosedWithTheDefaultCharacter)
{
    for (const QString& route : {QStringLiteral("/resources/stickers"), QStringLiteral("/resources/stickersByGif")}) {
        const QJsonArray stickers = get(route).value(QLatin1String("stickers")).toArray();
        ASSERT_FALSE(stickers.isEmpty()) << route.toStdString();
        for (const QJsonValue& s : stickers) {
            const QString bundle = s[QLatin1String("bundleId")].toString();
            EXPECT_LT(difference(picture(s[QLatin1String("thumbnailUrl")]), art::stickerPicture(*studio, bundle)),
                      Tolerance)
                << bundle.toStdString();
        }
    }
    // The comparison tells one sticker from another: a cell showing the wrong template fails.
    EXPECT_GT(difference(art::stickerPicture(*studio, QStringLiteral("hello_wave")),
                         art::stickerPicture(*studio, QStringLiteral("thanks_bow"))),
              10 * Tolerance);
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
    // A background is one of the painted scenes, upright or wide.
    const QJsonArray backgrounds = stage.value(QLatin1String("backgrounds")).toArray();
    ASSERT_FALSE(backgrounds.isEmpty());
    for (const QJsonValue& b : backgrounds) {
        const QImage served = picture(b[QLatin1String("url")]);
        double closest = INFINITY;
        for (const QString& name : art::sceneNames())
            closest = std::min(closest, difference(served, art::paintScene(name, served.size())));
        EXPECT_LT(closest, Tolerance) << b[QLatin1String("name")].toString().toStdString();
    }
}

TEST_F(CataloguePictures, LicensedCharactersShowThemselves)
{
    // The licensed characters on offer, as the sticker screens list them, are the cast's models.
    const QJsonArray candidates =
        get(QStringLiteral("/resources/candidates")).value(QLatin1String("avatars")).toArray();
    ASSERT_FALSE(candidates.isEmpty());
    const QImage comet = art::characterPicture(*studio, QStringLiteral("pip_comet"));
    const QImage juno = art::characterPicture(*studio, QStringLiteral("juno_star"));
    for (const QJsonValue& a : candidates) {
        const QImage served = picture(a[QLatin1String("thumbnailUrl")]);
        EXPECT_LT(std::min(difference(served, comet), difference(served, juno)), Tolerance)
            << a[QLatin1String("ipName")].toString().toStdString();
    }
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

} // namespace

int main(int argc, char** argv)
{
    engine::prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
