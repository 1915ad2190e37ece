// Stickers played by the furnished member's own avatars from the sandbox: the thumbnails show the
// avatars chosen for the set in their poses, never the default character standing in for them;
// people of 1.65 m fill their GIF stickers as the toy cast does; and what the selection step keeps
// of a stored choice when it builds its pages.
#include "app/PhoneServices.h"
#include "app/net/SandboxSupport.h"
#include "app/records/Catalogue.h"
#include "app/records/StickerOrders.h"
#include "engine/animation/Retarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "screens/sticker/StickerManager.h"
#include "screens/sticker/wizard/UIStickerSelectPanel.h"
#include "support/AlbumFolder.h"
#include "support/SampleSticker.h"

#include <QColor>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <optional>

namespace {

/// Opaque, clearly coloured pixels whose hue lies in [from, to] degrees, above the caption (whose
/// colour may be anything, and whose large letters rise to 3/5 of the height).
int huePixels(const QImage& picture, int from, int to, float light = 0.35f)
{
    int n = 0;
    for (int y = 0; y < picture.height() * 3 / 5; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = QColor::fromRgba(picture.pixel(x, y));
            n += c.alpha() > 200 && c.hsvSaturationF() > 0.45f && c.valueF() > light && c.hsvHue() >= from &&
                 c.hsvHue() <= to;
        }
    return n;
}

// The default character wears a teal jacket, the furnished scan a blue hoodie and the selfie
// avatar a coral jacket (under brown hair): each is told apart by the hue of its top.
int teal(const QImage& p)
{
    return huePixels(p, 160, 190);
}
int blue(const QImage& p)
{
    return huePixels(p, 205, 235);
}
int coral(const QImage& p)
{
    return huePixels(p, 0, 12);
}

/// How a sticker picture (the frame above the logo strip) holds its figures, or what is wrong.
/// Nothing drawn may touch its outermost rows or columns: a figure cut by the frame reaches them.
/// The figures stand on the lower edge and the caption lies over their legs, so the drawn rows
/// run without a gap from the top of the figures down to the caption's lower part; that run
/// must cover half the picture's height at least.
std::string framingFault(const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    const auto drawn = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) > 128; };
    for (int i = 0; i < w; ++i)
        if (drawn(i, 0) || drawn(i, h - 1))
            return "cut at the top or bottom";
    for (int i = 0; i < h; ++i)
        if (drawn(0, i) || drawn(w - 1, i))
            return "cut at a side";
    const auto rowDrawn = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (drawn(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < h && !rowDrawn(top))
        ++top;
    int end = top;
    while (end < h && rowDrawn(end))
        ++end;
    if (end - top < h / 2)
        return "the figures fill " + std::to_string((end - top) * 100 / h) + "% of the height";
    return {};
}

/// The share of a figure's face that turns to the camera: of the points of its head that face
/// forward at rest (those that follow the head bone and lie in front of it), those whose normal
/// now leans towards the camera, less than 73 degrees away from it.
float faceShown(const engine::Node& figure, const engine::Camera& camera)
{
    const engine::Node* head = engine::Rig::of(figure).bone(engine::Bone::Head);
    if (!head)
        return 0;
    const QVector3D toCamera = camera.node().worldRotation().rotatedVector({0, 0, 1});
    int face = 0, shown = 0;
    for (const auto* r : figure.getInChildren<engine::SkinnedMeshRenderer>(false)) {
        const engine::MeshData& mesh = *r->mesh();
        const auto joint = std::find(mesh.jointNames.begin(), mesh.jointNames.end(), head->name());
        if (joint == mesh.jointNames.end())
            continue;
        const auto j = std::uint16_t(joint - mesh.jointNames.begin());
        const QVector3D centre = mesh.inverseBindMatrices[j].inverted().map(QVector3D());
        const engine::PosedMesh posed = r->posed();
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            float weight = 0;
            for (int k = 0; k < 4; ++k)
                weight += mesh.joints[i][k] == j ? mesh.weights[i][k] : 0;
            if (weight < 0.5f || mesh.normals[i].z() < 0.6f || mesh.positions[i].z() < centre.z())
                continue;
            ++face;
            shown += QVector3D::dotProduct(posed.normals[i], toCamera) > 0.3f;
        }
    }
    return face ? float(shown) / float(face) : 0;
}

/// The humanoid figures standing on the sticker stage, leaving out its props and camera.
std::vector<engine::Node*> figures(const StickerStage& stage)
{
    std::vector<engine::Node*> found;
    for (const auto& child : stage.scene()->children())
        try {
            engine::Rig::of(*child);
            found.push_back(child.get());
        } catch (const std::runtime_error&) {
        }
    return found;
}

class StickerCast : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        signInAs(QStringLiteral("regular"));
        UserDataSO& user = app().UserData();
        wait(user.UpdateVrcData());
        ASSERT_TRUE(wait(user.UpdateAvatars(false)));
        wait(user.UpdateAvatarAppearance());
        ASSERT_EQ(user.VrcAvatars().size(), 1u);
        ASSERT_EQ(user.MetaAvatars().size(), 1u);
        scan = user.VrcAvatars().front()->id;
        selfie = user.MetaAvatars().front()->id;
    }
    QImage thumbnail(const QString& bundle, const QString& avatarIds)
    {
        return wait(app().CaptureStickerThumbnail(sampleSticker(QString::number(++m_Id), bundle), avatarIds,
                                                  StickerType::LINE));
    }
    /// Renders the catalogue picture of `bundle` played by `avatarIds` and frames the stage on its
    /// still; answers the row below which the still is cleared (1 when shown whole), or nothing
    /// when the picture or its template is missing.
    std::optional<float> frameStillOf(const char* bundle, const QString& avatarIds, const std::string& name)
    {
        if (thumbnail(QString::fromLatin1(bundle), avatarIds).isNull()) {
            ADD_FAILURE() << name << ": no picture";
            return std::nullopt;
        }
        StickerStage& stage = app().stickerManager().stage();
        const StickerTemplate* t = stage.stickerTemplate();
        if (!t) {
            ADD_FAILURE() << name << ": no template";
            return std::nullopt;
        }
        return stage.frameStill(t->keyFrameTime / t->seconds());
    }
    QString scan, selfie;

private:
    int m_Id = 0;
};

} // namespace

TEST_F(StickerCast, ThumbnailsShowTheSetsOwnAvatarsInsteadOfTheDefaultCharacter)
{
    const QImage standIn = thumbnail("hello", "");
    ASSERT_GT(teal(standIn), 400) << "the default character's jacket";
    // Each avatar plays several stickers, as in a set: the later ones come from the stage's
    // avatar cache.
    for (const QString& bundle : {"hello", "looking", "thanks_bow"}) {
        const QImage scanned = thumbnail(bundle, scan);
        EXPECT_GT(blue(scanned), 400) << bundle.toStdString();
        EXPECT_LT(teal(scanned), 40) << bundle.toStdString();
        const QImage selfieSticker = thumbnail(bundle, selfie);
        EXPECT_GT(coral(selfieSticker), 400) << bundle.toStdString();
        EXPECT_LT(teal(selfieSticker), 40) << bundle.toStdString();
    }
    const QImage pair = thumbnail("handshake_two", scan + "," + selfie);
    EXPECT_GT(blue(pair), 200);
    EXPECT_GT(coral(pair), 200);
    EXPECT_LT(teal(pair), 40);
}

// A template without selfie variants fits the scan to its slot and leaves the selfie avatar at
// its own size.
TEST_F(StickerCast, OnlyTheScanIsFittedToTheSlotOfATemplateWithoutSelfieVariants)
{
    const QImage picture = thumbnail("handshake_two", scan + "," + selfie);
    ASSERT_FALSE(picture.isNull());
    const engine::Node* scene = app().stickerManager().stage().scene();
    ASSERT_NE(scene, nullptr);
    const engine::Node* scanned = scene->findDeep(scan);
    const engine::Node* selfieFigure = scene->findDeep(selfie);
    ASSERT_NE(scanned, nullptr);
    ASSERT_NE(selfieFigure, nullptr);
    EXPECT_NE(scanned->local().scale, QVector3D(1, 1, 1));
    EXPECT_EQ(selfieFigure->local().scale, QVector3D(1, 1, 1));
}

// The toy stand-in (1.05 m), the scan and the selfie avatar (both 1.65 m) fill every frame of their
// GIF stickers and stay inside them: a jump, a bow, a turn and four standing in a row.
TEST_F(StickerCast, GifStickersHoldTheirFiguresWholeAndLarge)
{
    QTemporaryDir album;
    app().phone().setPermissions(std::make_unique<FixedPermissions>(true));
    app().phone().setGallery(std::make_unique<FolderGallery>(album.path()));
    QImage logo(512, 64, QImage::Format_ARGB32);
    logo.fill(QColor("#FF7A1A"));
    const std::pair<QString, QString> cases[] = {
        {"jump_joy", ""}, {"thanks_bow", scan}, {"busy_now", selfie}, {"group_four", selfie}, {"dance_four", scan}};
    int id = 900;
    for (const auto& [bundle, avatar] : cases) {
        const std::string name =
            bundle.toStdString() + (avatar.isEmpty() ? " by the stand-in" : " by " + avatar.toStdString());
        QDir(album.path()).removeRecursively();
        QDir().mkpath(album.path());
        ASSERT_TRUE(
            awaitReal(t(), app().CaptureGifSticker(sampleSticker(QString::number(++id), bundle), avatar, logo), 120000))
            << name;
        const QStringList files = QDir(album.path()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1) << name;
        QImageReader gif(album.filePath(files.front()));
        for (int f = 0; f < gif.imageCount(); ++f) {
            const QImage frame = gif.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(frame.height(), 512 + logo.height()) << name;
            const std::string fault = framingFault(frame.copy(0, 0, frame.width(), 512));
            ASSERT_EQ(fault, "") << name << ", frame " << f;
        }
    }
}

// A still sticker shows its faces large enough to read in a cell: a head (neck to crown) takes
// nearly a quarter of the picture's height for a figure alone, toy or life-size, and a fifth for
// two side by side (a life-size figure shown whole gets about a sixth); a group of three or four
// stands close, so that each toy head still takes nearly a fifth and each person's a ninth. The
// four greeting and the four dancers stand in two rows and the three cheering shoulder to
// shoulder, so their heads read larger still; the three partying, the jumper between the two
// clapping, show from the waist up. The figures stay inside the picture.
TEST_F(StickerCast, StillStickersShowTheirFacesLarge)
{
    struct Case {
        const char* bundle;
        QString avatars;
        float share;
    };
    const Case cases[] = {{"hello", "", 0.24f},         {"hello", scan, 0.24f},
                          {"looking", selfie, 0.24f},   {"handshake_two", scan + "," + selfie, 0.2f},
                          {"congrats", "", 0.3f},       {"party_three", "", 0.18f},
                          {"group_four", "", 0.24f},    {"dance_four", "", 0.26f},
                          {"cheer_three", "", 0.3f},    {"cheer_three", scan, 0.2f},
                          {"party_three", scan, 0.17f}, {"group_four", selfie, 0.15f}};
    for (const Case& c : cases) {
        const std::string name =
            std::string(c.bundle) + " by " + (c.avatars.isEmpty() ? "the stand-in" : c.avatars.toStdString());
        const QImage picture = thumbnail(QString::fromLatin1(c.bundle), c.avatars);
        ASSERT_FALSE(picture.isNull()) << name;
        int edge = 0;
        for (int i = 0; i < picture.width(); ++i)
            edge += (qAlpha(picture.pixel(0, i)) > 128) + (qAlpha(picture.pixel(picture.width() - 1, i)) > 128) +
                    (qAlpha(picture.pixel(i, 0)) > 128) + (qAlpha(picture.pixel(i, picture.height() - 1)) > 128);
        EXPECT_EQ(edge, 0) << name;
        StickerStage& stage = app().stickerManager().stage();
        const StickerTemplate* t = stage.stickerTemplate();
        ASSERT_NE(t, nullptr) << name;
        stage.frameStill(t->keyFrameTime / t->seconds());
        const engine::Node* neck = stage.scene()->findDeep(QStringLiteral("Head"));
        const engine::Node* crown = stage.scene()->findDeep(QStringLiteral("HeadTop_End"));
        ASSERT_TRUE(neck && crown) << name;
        const float head = (crown->worldPosition() - neck->worldPosition()).length();
        EXPECT_GE(head / (2 * stage.camera()->orthographicSize), c.share) << name;
    }
}

// A still frames its own pose, not the reach of its whole motion: a group that dances or cheers
// across the stage fills its picture as a figure alone does, along the picture's width or height.
TEST_F(StickerCast, GroupStillsFillTheirFrame)
{
    const std::pair<const char*, QString> cases[] = {
        {"dance_four", ""}, {"cheer_three", ""}, {"party_three", scan}, {"hug_two", scan + "," + selfie}};
    for (const auto& [bundle, avatars] : cases) {
        const std::string name =
            std::string(bundle) + " by " + (avatars.isEmpty() ? "the stand-in" : avatars.toStdString());
        ASSERT_TRUE(frameStillOf(bundle, avatars, name));
        const StickerStage& stage = app().stickerManager().stage();
        const engine::Camera& camera = *stage.camera();
        const float half = camera.orthographicSize;
        float left = half, right = -half, bottom = half, top = -half;
        for (const auto* r : stage.scene()->getInChildren<engine::SkinnedMeshRenderer>(false))
            for (const QVector3D& p : r->posed().positions) {
                const QVector3D v = camera.view().map(p);
                left = std::min(left, v.x()), right = std::max(right, v.x());
                bottom = std::min(bottom, v.y()), top = std::max(top, v.y());
            }
        // Inside the picture only: a waist-up still reaches below its lower edge.
        const float across = std::min(right, half) - std::max(left, -half);
        const float up = std::min(top, half) - std::max(bottom, -half);
        EXPECT_GE(std::max(across, up) / (2 * half), 0.85f) << name;
    }
}

// "High five!" shows one: the two figures' raised inner hands meet above their shoulders, toy or
// life-size, all through the sticker.
TEST_F(StickerCast, TheHighFivesHandsMeetAboveTheShoulders)
{
    for (const QString& avatars : {QString(), scan + "," + selfie}) {
        const std::string name = avatars.isEmpty() ? "the stand-in" : avatars.toStdString();
        ASSERT_FALSE(thumbnail(QStringLiteral("high_five_two"), avatars).isNull()) << name;
        StickerStage& stage = app().stickerManager().stage();
        const std::vector<engine::Node*> pair = figures(stage);
        ASSERT_EQ(pair.size(), 2u) << name;
        // As while the stage films: hands reach only for targets of a stage that is shown.
        stage.root().setActive(true);
        // The first stands on the left, facing the second: its left hand is the inner one.
        const engine::Rig left = engine::Rig::of(*pair[0]), right = engine::Rig::of(*pair[1]);
        for (const float share : {0.f, 0.4f, 0.8f}) {
            stage.poseThrough(share);
            const QVector3D a = left.bone(engine::Bone::LeftHand)->worldPosition();
            const QVector3D b = right.bone(engine::Bone::RightHand)->worldPosition();
            EXPECT_LT((a - b).length(), 0.2f) << name << " at " << share;
            EXPECT_GT(a.y(), left.bone(engine::Bone::LeftUpperArm)->worldPosition().y()) << name << " at " << share;
            EXPECT_GT(b.y(), right.bone(engine::Bone::RightUpperArm)->worldPosition().y()) << name << " at " << share;
        }
    }
}

// A still shown from the waist up is cut at the waist, never through the thighs: every figure's
// hips lie under the row below which the picture is cleared, toy or life-size, alone or in pairs.
TEST_F(StickerCast, StillsCutFromTheWaistUpHideTheLegs)
{
    const std::pair<const char*, QString> cases[] = {{"ok_thumbs", ""},
                                                     {"ok_thumbs", scan},
                                                     {"ok_thumbs", selfie},
                                                     {"looking", scan},
                                                     {"hello", selfie},
                                                     {"peace_vee", scan},
                                                     {"handshake_two", scan + "," + selfie}};
    int cut = 0;
    for (const auto& [bundle, avatars] : cases) {
        const std::string name =
            std::string(bundle) + " by " + (avatars.isEmpty() ? "the stand-in" : avatars.toStdString());
        const std::optional<float> cutRow = frameStillOf(bundle, avatars, name);
        ASSERT_TRUE(cutRow);
        if (*cutRow >= 1)
            continue;
        const StickerStage& stage = app().stickerManager().stage();
        ++cut;
        const engine::Camera& camera = *stage.camera();
        for (const engine::Node* figure : figures(stage)) {
            const engine::Node* hips = engine::Rig::of(*figure).bone(engine::Bone::Hips);
            ASSERT_NE(hips, nullptr) << name;
            // Rows run down from the picture's top; the view's y runs up from its centre.
            const float row = 0.5f - camera.view().map(hips->worldPosition()).y() / (2 * camera.orthographicSize);
            EXPECT_GT(row, *cutRow) << name << ": the hips show above the cut";
        }
    }
    EXPECT_GE(cut, 4) << "most of these stills are shown from the waist up";
}

// Building the pages drops stored stickers that left the catalogue; a licensed character's page
// that cannot be built, its character no longer offered, keeps the stored choice untouched.
TEST_F(StickerCast, TheSelectionStepDropsStaleStickersOnlyWhereItCanTellThem)
{
    UIStickerSelectPanel page;
    page.Init(&app());
    for (const int ipId : {0, 987654}) {
        auto order = std::make_shared<LocalTempStickerOrderData>();
        order->stickerType = StickerType::LINE;
        order->credit = 8;
        order->IpId = ipId;
        order->avatarIds = {scan};
        order->stickerRecords.insert_or_assign(QStringLiteral("no-such-sticker"), scan);
        order->stickerDatas.push_back(sampleSticker(QStringLiteral("no-such-sticker"), QStringLiteral("hello")));
        app().UserData().SetCurrentStickerOrder(order);
        wait(page.Refresh({}));
        const bool kept = ipId > 0;
        EXPECT_EQ(order->stickerRecords.contains(QStringLiteral("no-such-sticker")), kept) << ipId;
        EXPECT_EQ(order->stickerDatas.size(), kept ? 1u : 0u) << ipId;
    }
}

// Every sample sticker played by the stand-in, the scan and the selfie avatar stays inside its
// picture and keeps its faces turned to the camera: at its key pose, where the stills are taken,
// and all through its motion, which the GIF and the live preview play. The pictures are kept
// together on one sheet in the build folder for a look at the poses.
TEST_F(StickerCast, EveryStickerPlaysEachKindOfFigureInFrameFaceOn)
{
    const QDir templates(QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates"));
    const QStringList files = templates.entryList({"*.json"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 32);
    constexpr int Tile = 192, Columns = 9, Samples = 12;
    QImage sheet(Columns * Tile, int((files.size() * 3 + Columns - 1) / Columns) * Tile, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int n = 0;
    for (const QString& file : files) {
        const QString bundle = QFileInfo(file).completeBaseName();
        for (const QString& avatar : {QString(), scan, selfie}) {
            const std::string name = bundle.toStdString() + (avatar.isEmpty() ? " stand-in"
                                                             : avatar == scan ? " scan"
                                                                              : " selfie");
            const QImage picture = thumbnail(bundle, avatar);
            int edge = 0;
            for (int y = 0; y < picture.height(); ++y)
                edge += (qAlpha(picture.pixel(0, y)) > 128) + (qAlpha(picture.pixel(picture.width() - 1, y)) > 128);
            for (int x = 0; x < picture.width(); ++x)
                edge += qAlpha(picture.pixel(x, 0)) > 128;
            EXPECT_EQ(edge, 0) << name;
            painter.drawImage(QRect(n % Columns * Tile, n / Columns * Tile, Tile, Tile), picture);
            ++n;

            StickerStage& stage = app().stickerManager().stage();
            const StickerTemplate* t = stage.stickerTemplate();
            ASSERT_NE(t, nullptr) << name;
            const std::vector<engine::Node*> cast = figures(stage);
            ASSERT_EQ(int(cast.size()), stage.characterCount()) << name;
            stage.poseThrough(t->keyFrameTime / t->seconds());
            for (const engine::Node* figure : cast)
                EXPECT_GE(faceShown(*figure, *stage.camera()), 0.8f) << name << " at its key pose";
            for (int i = 0; i <= Samples; ++i) {
                stage.poseThrough(float(i) / Samples);
                for (const engine::Node* figure : cast)
                    EXPECT_GE(faceShown(*figure, *stage.camera()), 0.6f) << name << " at " << i << "/" << Samples;
            }
        }
    }
    painter.end();
    sheet.save(QStringLiteral(QUIBIX_BUILD_DIR "/sticker-sheet.png"));
}

// The measure above sees a face that turns away: the same figure turned from the camera shows
// none of it, and turned side-on about half.
TEST_F(StickerCast, AFaceTurnedFromTheCameraCountsAsHidden)
{
    thumbnail("hello", scan);
    StickerStage& stage = app().stickerManager().stage();
    stage.poseThrough(0);
    const std::vector<engine::Node*> cast = figures(stage);
    ASSERT_EQ(cast.size(), 1u);
    engine::Node* figure = cast.front();
    EXPECT_GE(faceShown(*figure, *stage.camera()), 0.95f);
    figure->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 90));
    const float sideOn = faceShown(*figure, *stage.camera());
    EXPECT_GT(sideOn, 0.1f);
    EXPECT_LT(sideOn, 0.6f);
    figure->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180));
    EXPECT_EQ(faceShown(*figure, *stage.camera()), 0.f);
}

// Each time the selection step shows its page again, its cells are marked by the choice as it
// stands then (the chosen-stickers sheet changes it), not as it stood when they were made.
TEST_F(StickerCast, TheSelectionStepMarksItsCellsByTheChoiceEachTimeItShows)
{
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = StickerType::LINE;
    order->credit = 8;
    order->avatarIds = {scan};
    app().UserData().SetCurrentStickerOrder(order);
    UIStickerSelectPanel page;
    page.Init(&app());
    wait(page.Refresh({}));
    page.OnOpen({});
    settle([&] { return !page.cells().isEmpty() && !page.CurrentStickerId().isEmpty() && !page.IsLoading(); });
    auto* first = qobject_cast<UIStickerContent*>(page.cells().front());
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->m_IsLocked);
    const StickerData sticker = *first->Data;
    EXPECT_FALSE(first->m_SelectedMark.visible());

    order->stickerRecords.insert_or_assign(sticker.id, scan);
    order->stickerDatas.push_back(sticker);
    page.OnOpen({});
    EXPECT_TRUE(settleFor([&] { return first->m_SelectedMark.visible(); }));

    order->stickerRecords.erase(sticker.id);
    order->stickerDatas.clear();
    page.OnOpen({});
    EXPECT_TRUE(settleFor([&] { return !first->m_SelectedMark.visible(); }));
}
