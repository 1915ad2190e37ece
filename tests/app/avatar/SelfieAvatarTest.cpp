// Selfie avatars assembled from their archives, dressed, masked and re-dressed.
#include "AvatarTestKit.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/Appearance.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"

#include <QBuffer>

#include <algorithm>

using namespace avatartest;
using FM = FileManager;

namespace {
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

struct SelfieAvatar : ::testing::Test {
    TestApp t;
    AvatarManager& avatars = t.app().avatarManager();
    std::shared_ptr<SelfieRecord> record = std::make_shared<SelfieRecord>();
    QByteArray fbx, skin;

    /// The avatar's archive, the female default outfit and two catalogue haircuts, all made of
    /// the outside humanoid; the outfit's mask hides the left half of the body picture.
    void makeFiles(const QString& dir)
    {
        fbx = readFile(dir + "/humanoids/quaternius_man.fbx");
        skin = readFile(dir + "/humanoids/quaternius_man.png");
        const QString prefix = FM::GetMetaAvatarZipEntryName(record->memberId, record->id, record->metaId);
        const QByteArray body = zipOf({{"avatar/model.fbx", fbx}, {"avatar/model.jpg", skin}});
        const QByteArray generated = zipOf({{"generated/model.fbx", fbx}, {"generated/generated.png", skin}});
        writeFile(
            record->FilePath(),
            zipOf({{prefix, body},
                   {FM::GetGeneratedHaircutZipEntryName(record->memberId, record->id, record->metaId), generated}},
                  record->memberId + record->code));
        const QSize size = QImage::fromData(skin).size();
        QImage mask = filled(size, Qt::white);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                mask.setPixelColor(x, y, QColor(0, 255, 255));
        writeFile(FM::GetOutfitZipPath("dress"), zipOf({{"dress/model.fbx", fbx},
                                                        {"dress/dress.png", skin},
                                                        {"dress/dress_body_visibility_mask.png", png(mask)}}));
        t.app().AppData().DefaultClothes = {QStringLiteral("dress"), QStringLiteral("suit")};
        for (const QString code : {"h1", "h2"}) {
            writeFile(FM::GetFitHaircutZipPath(record->memberId, record->id, code),
                      zipOf({{code + "/model.fbx", fbx}}));
            writeFile(FM::GetHaircutTexturePath(code), skin);
            auto item = std::make_shared<AvatarAppearanceData>();
            item->code = code;
            item->type = int(APPEARANCE_TYPE::HAIR);
            t.app().UserData().AppearanceHairs.insert(code, item);
        }
    }
    MetaAvatarRoot* load()
    {
        return awaitReal(t, avatars.LoadAvatar(std::static_pointer_cast<IAvatarMetaData>(record)));
    }
    /// The meshes bound under the body (its own mesh aside), with + for shown and - for hidden.
    QStringList boundParts(const MetaAvatarRoot& root) const
    {
        QStringList names;
        for (const auto& c : root.Body->node().children())
            if (auto* r = c->get<engine::SkinnedMeshRenderer>(); r && r != root.Body->SkinnedMeshRenderer())
                names << c->name() + (c->activeSelf() ? "+" : "-");
        return names;
    }
};
} // namespace

TEST_F(SelfieAvatar, AssemblesFromItsArchiveWithTheGeneratedHaircutAndTheDefaultOutfit)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    MetaAvatarRoot* root = load();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->node().name(), "metaAvatar_s1");
    EXPECT_FALSE(root->node().activeSelf());
    EXPECT_EQ(boundParts(*root), QStringList({"generated+", "dress+"}));
    EXPECT_EQ(root->CurrentHairMesh->node().name(), "generated");
    EXPECT_EQ(avatars.generatedHair().size(), 1);
    EXPECT_TRUE(avatars.outfitCache().contains("dress"));
    // Skin under the outfit is cut away: the masked half of the body picture is transparent.
    const auto texture = root->Body->SkinnedMeshRenderer()->materials().front()->getTexture(engine::prop::Texture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(qAlpha(texture->image().pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(texture->image().pixel(texture->image().width() - 3, 2)), 255);
    EXPECT_EQ(root->Body->SkinnedMeshRenderer()->materials().front()->surface(), engine::Material::Surface::Cutout);
    EXPECT_EQ(load(), root);
    EXPECT_FALSE(avatars.IsLoadingMetaAvatar());
}

TEST_F(SelfieAvatar, HaircutsSwappedBackAndForthAreBoundOnceEach)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    MetaAvatarRoot* root = load();
    ASSERT_NE(root, nullptr);
    for (const char* hair : {"h1", "h2", "h1"})
        awaitReal(t, avatars.ChangeHair(root, hair));
    EXPECT_EQ(boundParts(*root), QStringList({"generated-", "dress+", "h1+", "h2-"}));
    awaitReal(t, avatars.ChangeHair(root, "h1"));
    EXPECT_EQ(boundParts(*root), QStringList({"generated-", "dress+", "h1+", "h2-"}));
    // The record's chosen look comes back at its next load.
    record->hairId = "h2";
    EXPECT_EQ(load(), root);
    EXPECT_EQ(root->CurrentHairMesh->node().name(), "h2");
}

TEST_F(SelfieAvatar, AWrongArchivePasswordAnswersNoneAndTheNextLoadTriesAgain)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    record->code = "OTHER";
    RecordingLog log;
    EXPECT_EQ(load(), nullptr);
    // Each archive read beside the loop fails and is logged when it ends, which may come after
    // the load's own failure; that one carries the avatar's id.
    const auto& keys = log.exceptionKeys;
    EXPECT_NE(std::ranges::find(keys, CustomKeys({{"avatarId", "s1"}})), keys.end());
    record->code = "CODE";
    EXPECT_NE(load(), nullptr);
}

// Archives are read beside the loop; an entry that cannot be read is logged all the same, as a
// read on the loop logs it, and the avatar is not assembled.
TEST_F(SelfieAvatar, AnOutfitEntryThatCannotBeReadIsLoggedAndLeavesNoAvatar)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    QByteArray zip = readFile(FM::GetOutfitZipPath("dress"));
    const qsizetype data = zip.indexOf("dress/model.fbx") + 64; // past the entry's header
    for (qsizetype i = data; i < data + 64; ++i)
        zip[i] = char(~zip[i]);
    writeFile(FM::GetOutfitZipPath("dress"), zip);
    RecordingLog log;
    EXPECT_EQ(load(), nullptr);
    ASSERT_GE(log.exceptionKeys.size(), 2u);
    EXPECT_EQ(log.exceptionKeys.front(), CustomKeys()) << "the entry's own failure";
    EXPECT_EQ(log.exceptionKeys.back(), CustomKeys({{"avatarId", "s1"}}));
}

TEST(VisibilityMask, AlphaFollowsTheMaskRedOnlyAndALargerMaskIsScaled)
{
    const engine::Texture body(filled({4, 2}, QColor(10, 20, 30)));
    QImage mask = filled({8, 4}, QColor(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            mask.setPixelColor(x, y, QColor(0, 255, 255, 255));
    const auto merged = AvatarManager::MergeBodyTextureWithVisibilityMask(body, engine::Texture(mask));
    EXPECT_EQ(qAlpha(merged->image().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(merged->image().pixel(3, 1)), 255);
    EXPECT_EQ(QColor(merged->image().pixel(3, 1)).red(), 10);
    EXPECT_THROW(AvatarManager::MergeBodyTextureWithVisibilityMask(body, engine::Texture(filled({2, 2}, Qt::red))),
                 std::invalid_argument);
}

TEST_F(SelfieAvatar, ADamagedImportEndsOnlyItself)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    RecordingLog log;
    const QByteArray damaged = fbx.left(200); // its header, and nothing of the model
    // Started side by side, as an assembly starts its body, haircut and outfit.
    auto broken = avatars.loadFBX_byte_noAsset(damaged);
    auto sound = avatars.loadFBX_byte(fbx, skin, QStringLiteral("png"), AlphaMaterialMode::Cutout);
    EXPECT_EQ(awaitReal(t, std::move(broken)), nullptr);
    const std::unique_ptr<engine::Node> model = awaitReal(t, std::move(sound));
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(log.exceptionKeys.empty()) << "the damaged import is logged";
}

TEST_F(SelfieAvatar, ABoneWithoutAMatchKeepsItsSlotOnItsNearestMatchedAncestor)
{
    engine::Node skeleton(QStringLiteral("Body"));
    engine::Node& hips = skeleton.addChild(QStringLiteral("Hips"));
    engine::Node& head = hips.addChild(QStringLiteral("Head"));
    engine::Node part(QStringLiteral("hair"));
    engine::Node& partHips = part.addChild(QStringLiteral("Hips"));
    engine::Node& strand = partHips.addChild(QStringLiteral("Strand"));
    engine::Node& partHead = partHips.addChild(QStringLiteral("Head"));
    auto& source = part.add<engine::SkinnedMeshRenderer>();
    source.setBones({&partHips, &strand, &partHead});
    const engine::SkinnedMeshRenderer* bound = avatars.CombineMeshToSkeleton(skeleton, &source, "hair");
    // Skin index 2 still names the head: dropping the strand would have moved it to slot 1.
    EXPECT_EQ(bound->bones(), std::vector<engine::Node*>({&hips, &hips, &head}));
}

TEST_F(SelfieAvatar, AThumbnailShowsOnlyItsOwnAvatarThoughOthersStandOnTheSameSpot)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    makeFiles(dir);
    MetaAvatarRoot* first = load();
    ASSERT_NE(first, nullptr);
    record = std::make_shared<SelfieRecord>();
    record->id = QStringLiteral("s2");
    makeFiles(dir);
    MetaAvatarRoot* second = load();
    ASSERT_NE(second, nullptr);
    // The second avatar painted magenta all over: skin, haircut and outfit.
    const auto paint = std::make_shared<engine::Texture>(filled({8, 8}, QColor(255, 0, 255)));
    for (engine::SkinnedMeshRenderer* r :
         {second->Body->SkinnedMeshRenderer(), second->CurrentHairMesh, second->CurrentOutfitMesh})
        for (std::size_t slot = 0; slot < r->materials().size(); ++slot)
            r->ownMaterial(slot).set(engine::prop::Texture, paint);
    const auto magenta = [](const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                n += qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200;
            }
        return n;
    };
    EXPECT_GT(magenta(awaitReal(t, avatars.CaptureAvatarThumbnail(second, true))), 1000);
    // Photographed, it stays active on the holder; here it even stands a little nearer the camera.
    second->node().setLocalPosition({0, 0, -0.3f});
    EXPECT_EQ(magenta(awaitReal(t, avatars.CaptureAvatarThumbnail(first, true))), 0);
}
