// Motions, characters and sticker templates loaded by key and held in bounded memory caches.
#include "FilesTestKit.h"
#include "app/files/FileManager.h"
#include "app/records/StageCatalogue.h"
#include "app/records/StickerTemplate.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using FM = FileManager;

// One small model file stands behind every motion and character key, so the tests tell assets
// apart by key and by object identity, not by content.
const QString kMotionFile = QStringLiteral(QUIBIX_CAST_DIR "/motions/walk.glb");
// The smallest template the tests need; its single character is what the characters.size() check
// counts.
const char* kTemplate = R"({"duration": 1, "keyFrameTime": 0.5, "compressLevel": 1,
  "characters": [{"normalizeHeight": 1.6, "controllers": [{"motion": "cast/motions/walk"}]}]})";

AnimationData motion(const QString& bundleId)
{
    AnimationData data;
    data.bundleId = bundleId;
    return data;
}

CharacterData character(const QString& bundleId)
{
    CharacterData data;
    data.bundleId = bundleId;
    return data;
}

// A non-empty referenceBundleId takes the place of bundleId as the key to load and cache under;
// left empty, bundleId itself is the key.
StickerData sticker(const QString& bundleId, const QString& referenceBundleId = {})
{
    StickerData data;
    data.bundleId = bundleId;
    data.referenceBundleId = referenceBundleId;
    return data;
}

// A catalogue of twelve motions and characters (one small model file under many keys) and 34
// sticker templates, so that every cache can be filled past its limit.
struct AssetLoadTest : testing::Test {
    // The catalogue must be complete before the asset system is built, because it is moved in
    // there. The body runs after all members are made, so the app already exists when the system
    // is installed.
    AssetLoadTest()
    {
        engine::AssetCatalogue catalogue;
        for (int i = 0; i < 12; ++i) {
            catalogue.add(FM::GetAnimationAddressablePath(QStringLiteral("m%1").arg(i)), {kMotionFile, {}, 0});
            catalogue.add(FM::GetCharacterAddressablePath(QStringLiteral("c%1").arg(i)), {kMotionFile, {}, 0});
        }
        // Thirty-four is one more than the sticker cache holds: s0 to s32 fill it and s33 is the
        // miss that overflows it.
        for (int i = 0; i < 34; ++i) {
            const QString path = templates.filePath(QStringLiteral("s%1.json").arg(i));
            QFile f(path);
            // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in
            // a constructor.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kTemplate);
            catalogue.add(FM::GetStickerAddressablePath(QStringLiteral("s%1").arg(i)), {path, {}, 0});
        }
        // Listed and present on disk, but a binary model where template JSON is expected: this
        // load fails at reading the content, whereas an unlisted key fails at the lookup.
        catalogue.add(FM::GetStickerAddressablePath(QStringLiteral("broken")), {kMotionFile, {}, 0});
        // Listed for download, not fetched yet.
        const QUrl far(QStringLiteral("http://127.0.0.1:9/far.glb"));
        // An empty local path with an address marks an asset as still to be downloaded.
        catalogue.add(FM::GetAnimationAddressablePath(QStringLiteral("far")), {{}, far, 1200});
        catalogue.add(FM::GetCharacterAddressablePath(QStringLiteral("far")), {{}, far, 1200});
        auto owned = std::make_unique<engine::AssetSystem>(std::move(catalogue), downloads.path(),
                                                           [](QUrl) -> QCoro::Task<QByteArray> {
                                                               // The co_return after the throw is never reached,
                                                               // but it makes the lambda a coroutine. Without it
                                                               // the exception would leave the call itself instead
                                                               // of travelling through the task to whoever awaits
                                                               // it.
                                                               throw std::runtime_error("no network here");
                                                               co_return QByteArray();
                                                           });
        // The raw pointer is taken before ownership moves to FileManager; it is good only while
        // that system stays installed.
        assets = owned.get();
        FM::SetAssetSystem(std::move(owned));
    }

    // Members are destroyed in reverse order, so both folders outlive the app that reads from
    // them.
    QTemporaryDir templates, downloads;
    TestApp t;
    RecordingLog log;
    engine::AssetSystem* assets = nullptr;
};

TEST_F(AssetLoadTest, MotionsAndCharactersAreSharedUntilTheirCacheRunsFull)
{
    // Motions hold up to 10 and characters up to 11: a load past that empties the cache first,
    // hands every asset back, and loads even a motion that was cached.
    struct Case {
        const char* prefix;
        int limit;
        // The id is passed by value so that the coroutine keeps its own copy while it is
        // suspended.
        std::function<QCoro::Task<bool>(QString)> load; // true when something was answered
        std::function<qsizetype()> held;
        std::function<QString(QString)> assetKey;
    };
    const Case cases[] = {
        {"m", 10, [](QString id) -> QCoro::Task<bool> { co_return bool(co_await FM::LoadAnimation(motion(id))); },
         [] { return FM::animationTemps().size(); }, &FM::GetAnimationAddressablePath},
        {"c", 11, [](QString id) -> QCoro::Task<bool> { co_return bool(co_await FM::LoadCharacter(character(id))); },
         [] { return FM::characterTemps().size(); }, &FM::GetCharacterAddressablePath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const auto id = [&](int i) { return QString::fromLatin1(c.prefix) + QString::number(i); };
        for (int i = 0; i < c.limit; ++i)
            ASSERT_TRUE(awaitReal(t, c.load(id(i))));
        // Exactly at the limit nothing has been dropped yet: m0 to m9 make 10, c0 to c10 make 11.
        EXPECT_EQ(c.held(), c.limit);
        EXPECT_TRUE(assets->holds(c.assetKey(id(0))));

        // The first key is still cached here, so a count of 1 afterwards shows that the limit is
        // checked before the lookup.
        ASSERT_TRUE(awaitReal(t, c.load(id(0))));
        EXPECT_EQ(c.held(), 1);
        // The second key is asked about because the first was just loaded again and is held once
        // more. It shows that the asset system got its assets back, not just that the map was
        // cleared.
        EXPECT_FALSE(assets->holds(c.assetKey(id(1))));
    }
}

TEST_F(AssetLoadTest, ACacheHitAnswersTheSameObjectAndBelowTheLimitNothingIsReleased)
{
    // Nine is one short of the limit. With ten held, the repeated request for m0 would empty the
    // cache and the identity check would prove nothing.
    for (int i = 0; i < 9; ++i)
        awaitReal(t, FM::LoadAnimation(motion(QStringLiteral("m%1").arg(i))));
    const engine::MotionPtr first = FM::animationTemps().value("m0");
    EXPECT_EQ(awaitReal(t, FM::LoadAnimation(motion("m0"))), first);
    awaitReal(t, FM::LoadAnimation(motion("m9")));
    EXPECT_EQ(FM::animationTemps().size(), 10);

    const engine::Model model = awaitReal(t, FM::LoadCharacter(character("c3")));
    EXPECT_EQ(awaitReal(t, FM::LoadCharacter(character("c3"))), model);
}

TEST_F(AssetLoadTest, StickerTemplatesAreKeyedByTheirParentAndEmptiedOnlyOnAMissPastThirtyThree)
{
    // The record is named child but refers to s0, so the template is stored under s0 and the plain
    // request for s0 below finds the same object.
    const auto parent = awaitReal(t, FM::LoadStickerDataSO(sticker("child", "s0")));
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->characters.size(), 1u);
    EXPECT_EQ(awaitReal(t, FM::LoadStickerDataSO(sticker("s0"))), parent);
    // Starts at 1 because s0 is already cached: 1 + 32 = 33, the full cache.
    for (int i = 1; i < 33; ++i)
        ASSERT_TRUE(awaitReal(t, FM::LoadStickerDataSO(sticker(QStringLiteral("s%1").arg(i)))));
    EXPECT_EQ(FM::stickerDataTemps().size(), 33);

    // Unlike motions and characters, a hit on a full sticker cache is answered without emptying
    // it, so the count stays at 33.
    EXPECT_EQ(awaitReal(t, FM::LoadStickerDataSO(sticker("s5"))), FM::stickerDataTemps().value("s5"));
    EXPECT_EQ(FM::stickerDataTemps().size(), 33);
    // A miss with 33 held clears everything first, which leaves s33 alone.
    ASSERT_TRUE(awaitReal(t, FM::LoadStickerDataSO(sticker("s33"))));
    EXPECT_EQ(FM::stickerDataTemps().keys(), QStringList{"s33"});
}

TEST_F(AssetLoadTest, WhatCannotBeLoadedIsLoggedAndLeavesTheCachesAsTheyWere)
{
    awaitReal(t, FM::LoadAnimation(motion("m0")));
    awaitReal(t, FM::LoadStickerDataSO(sticker("s0")));
    // Only failures after this point are counted, whatever the two good loads may have logged.
    const std::size_t logged = log.exceptionKeys.size();
    EXPECT_FALSE(awaitReal(t, FM::LoadAnimation(motion("nowhere"))));
    EXPECT_FALSE(awaitReal(t, FM::LoadCharacter(character("nowhere"))));
    EXPECT_FALSE(awaitReal(t, FM::LoadStickerDataSO(sticker("nowhere"))));
    EXPECT_FALSE(awaitReal(t, FM::LoadStickerDataSO(sticker("broken")))); // a model, no template
    // One log entry for each of the four failed loads, none silent and none logged twice.
    EXPECT_EQ(log.exceptionKeys.size() - logged, 4u);
    // A failed load must neither store an empty entry under its key nor push out what was cached.
    EXPECT_EQ(FM::animationTemps().keys(), QStringList{"m0"});
    EXPECT_TRUE(FM::characterTemps().isEmpty());
    EXPECT_EQ(FM::stickerDataTemps().keys(), QStringList{"s0"});

    FM::ReleaseAnimationControllers();
    FM::ReleaseStickerDataSO();
    FM::ReleaseCharacterObject(); // an empty cache is no fault
    EXPECT_TRUE(FM::animationTemps().isEmpty());
    EXPECT_TRUE(FM::stickerDataTemps().isEmpty());
    // Releasing also hands the asset back to the asset system; clearing the map alone would leave
    // it held there.
    EXPECT_FALSE(assets->holds(FM::GetAnimationAddressablePath("m0")));
}

TEST_F(AssetLoadTest, CatalogueRecordsAskTheCatalogueForDownloadsAndLoadThroughTheCaches)
{
    struct Case {
        QString bundleId;
        bool downloaded;
    };
    // A key that is not listed has nothing to wait for: its load reports it missing instead.
    for (const Case& c : {Case{"m1", true}, Case{"far", false}, Case{"nowhere", true}}) {
        // The record is a temporary that lives to the end of this expression, which is long enough
        // because awaitReal finishes the task within it.
        EXPECT_EQ(awaitReal(t, motion(c.bundleId).IsAnimationDownloaded()), c.downloaded) << c.bundleId.toStdString();
        EXPECT_EQ(awaitReal(t, character(c.bundleId).IsModelDownloaded()), c.downloaded) << c.bundleId.toStdString();
    }
    // This question is put the other way round from the two above: an unlisted key needs no
    // download, so the answer is false where the records say true.
    EXPECT_FALSE(awaitReal(t, FM::IsAddresssableNeedDownload("setting/HairMappingSO")));

    const engine::MotionPtr played = awaitReal(t, motion("m2").LoadAnimation());
    ASSERT_TRUE(played);
    // Loading through the record fills the same cache as calling FileManager directly, so both
    // routes share one object.
    EXPECT_EQ(FM::animationTemps().value("m2"), played);
    const engine::Model model = awaitReal(t, character("c2").LoadModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(FM::characterTemps().value("c2"), model);
    EXPECT_EQ(awaitReal(t, FM::LoadCharacter(character("c2"))), model) << "one model, however it is asked for";
}

} // namespace
