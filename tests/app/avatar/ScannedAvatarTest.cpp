// Scanned avatars from the scan file to the cached, textured model and its two thumbnails.
#include "AvatarTestKit.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/net/ApiErrors.h"
#include "engine/scene/Camera.h"
#include "support/TestApp.h"

#include <algorithm>

using namespace avatartest;

namespace {
struct ScannedAvatar : ::testing::Test {
    TestApp t;
    AvatarManager& avatars = t.app().avatarManager();
    std::shared_ptr<ScanRecord> record = std::make_shared<ScanRecord>();

    void seal(const QString& dir)
    {
        record->sealed = vrc::VrcContainer::seal(record->vrcId, record->password, record->relationId,
                                                 readFile(dir + "/humanoids/quaternius_man.fbx"),
                                                 {readFile(dir + "/humanoids/quaternius_man.png"), "png"});
    }
    AvatarRoot* load() { return awaitReal(t, avatars.LoadAvatar(record)); }
    QString failureOf()
    {
        try {
            load();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

int opaquePixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qAlpha(picture.pixel(x, y)) > 200;
    return n;
}
} // namespace

TEST_F(ScannedAvatar, LoadsOnceDressedInItsBodyTextureAndPhotographsHeadAndBody)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    seal(dir);
    AvatarRoot* root = load();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(record->downloads, 1);
    EXPECT_EQ(root->node().name(), "a1");
    EXPECT_FALSE(root->node().activeSelf());
    EXPECT_EQ(root->node().parent()->name(), "AvatarCache");
    EXPECT_NEAR(root->node().worldPosition().x(), 300, 1e-4);
    EXPECT_TRUE(avatars.IsAvatarLoaded("a1"));
    EXPECT_FALSE(avatars.IsLoadingAvatar());
    for (auto* r : root->avatar->getInChildren<engine::SkinnedMeshRenderer>(true)) {
        const auto texture = r->materials().front()->getTexture(engine::prop::Texture);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->image().size(), QImage::fromData(readFile(dir + "/humanoids/quaternius_man.png")).size());
    }
    // The second load in the run answers the cached root; the fresh file is not fetched again.
    EXPECT_EQ(load(), root);
    EXPECT_EQ(record->downloads, 1);

    const QImage head = awaitReal(t, avatars.CaptureAvatarThumbnail(root, false));
    const QImage full = awaitReal(t, avatars.CaptureAvatarThumbnail(root, true));
    ASSERT_EQ(head.size(), QSize(256, 256));
    ASSERT_EQ(full.size(), QSize(670, 1024));
    head.save(QStringLiteral(QUIBIX_BUILD_DIR "/scanned-head.png"));
    full.save(QStringLiteral(QUIBIX_BUILD_DIR "/scanned-full.png"));
    EXPECT_GT(opaquePixels(head), 256 * 256 / 8);
    // The full-body picture spans the body's height: feet and head touch its bottom and top rows.
    EXPECT_GT(opaquePixels(full), 670 * 1024 / 20);
    EXPECT_FALSE(avatars.thumbnailCamera()->node().activeSelf());
}

TEST_F(ScannedAvatar, ARejectedScanFileFailsAtOnceForTheRestOfTheRun)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    seal(dir);
    record->password = QStringLiteral("wrong");
    const QString first = failureOf();
    EXPECT_TRUE(first.startsWith("AvatarId: a1, Error: AuthenticationError - ")) << first.toStdString();
    EXPECT_FALSE(avatars.IsLoadingAvatar());
    // Even with the right password the stored failure answers: no second decode in this run.
    record->password = QStringLiteral("pw");
    EXPECT_EQ(failureOf(), first);
    EXPECT_FALSE(avatars.IsAvatarLoaded("a1"));
}

TEST_F(ScannedAvatar, AFileStillMissingAfterItsDownloadFailsThatLoadOnly)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    const QString missing = failureOf();
    EXPECT_TRUE(missing.startsWith("AvatarId: a1, Error: File not exist: ")) << missing.toStdString();
    seal(dir);
    EXPECT_NE(load(), nullptr);
}

TEST_F(ScannedAvatar, LoadsStartedTogetherRunOneAfterTheOther)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    seal(dir);
    AvatarRoot* first = nullptr;
    AvatarRoot* second = nullptr;
    auto a = [](AvatarManager* m, std::shared_ptr<ScanRecord> r, AvatarRoot** out) -> QCoro::Task<> {
        *out = co_await m->LoadAvatar(r);
    };
    auto one = a(&avatars, record, &first);
    auto two = a(&avatars, record, &second);
    EXPECT_TRUE(avatars.IsLoadingAvatar());
    runUntilReal(t, [&] { return first && second; });
    EXPECT_EQ(first, second);
    EXPECT_EQ(record->downloads, 1);
}

TEST_F(ScannedAvatar, LoadsWaitingTogetherStillRunOneAtATime)
{
    // A download that takes two frames and counts the downloads under way beside it; the scan
    // file never comes, so each load ends with its own failure and hands the turn on.
    struct SlowRecord : ScanRecord {
        int inside = 0, most = 0;
        QCoro::Task<> DownloadFile() override
        {
            ++downloads;
            most = std::max(most, ++inside);
            co_await QuibixApp::instance()->loop().nextFrame();
            co_await QuibixApp::instance()->loop().nextFrame();
            --inside;
        }
    };
    auto slow = std::make_shared<SlowRecord>();
    int ended = 0;
    auto load = [](AvatarManager* m, std::shared_ptr<SlowRecord> record, int* ended) -> QCoro::Task<> {
        try {
            co_await m->LoadAvatar(record);
        } catch (const VrcFileException&) {
        }
        ++*ended;
    };
    // Two wait while the first downloads; both see the turn come free in the same frame.
    auto one = load(&avatars, slow, &ended), two = load(&avatars, slow, &ended), three = load(&avatars, slow, &ended);
    t.runUntil([&] { return ended == 3; }, 30);
    EXPECT_EQ(slow->downloads, 3);
    EXPECT_EQ(slow->most, 1) << "two loads ran at once";
    EXPECT_FALSE(avatars.IsLoadingAvatar());
}
