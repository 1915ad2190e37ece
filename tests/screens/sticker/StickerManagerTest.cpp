// The sticker stage against the sample template and cast: who stands in which slot, thumbnails
// cached by sticker, type and combination, and GIF files that reach the album or leave nothing.
#include "screens/sticker/StickerManager.h"

#include "app/PhoneServices.h"
#include "app/records/Catalogue.h"
#include "app/records/StageCatalogue.h"
#include "app/records/StickerTemplate.h"
#include "app/store/AppDataSO.h"
#include "engine/animation/ClipPose.h"
#include "engine/animation/Humanoid.h"
#include "engine/import/Importer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Node.h"
#include "support/AlbumFolder.h"
#include "support/SampleSticker.h"
#include "support/TestApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test app whose phone saves into a temporary folder, so a test can count the files that a
// capture leaves in the album and in the app's own temp folder.
struct Stage {
    TestApp t;
    QTemporaryDir album;
    // Passing false makes the phone refuse its permissions, which is how the refused album is
    // tested.
    explicit Stage(bool grant = true)
    {
        t.app().phone().setPermissions(std::make_unique<FixedPermissions>(grant));
        t.app().phone().setGallery(std::make_unique<FolderGallery>(album.path()));
        // No back end here: the stand-in is the one that the packaged catalogue names.
        CharacterData standIn;
        standIn.bundleId = QStringLiteral("kestra_bill");
        t.app().AppData().defaultPreviewCaracter = standIn;
    }
    StickerManager& stage() { return t.app().stickerManager(); }
    QStringList albumFiles() const { return QDir(album.path()).entryList(QDir::Files); }
    // A folder that does not exist lists as empty too, so a capture that never made the temp
    // folder counts as leaving nothing.
    QStringList tempFiles() const { return QDir(t.dataDir() + "/temp").entryList(QDir::Files); }
};

/// Steps frames until the capture ends; the encoder's workers get a generous while under load.
bool finish(TestApp& t, QCoro::Task<bool> capture)
{
    return awaitReal(t, std::move(capture), 120000);
}

// Counts the pixels that are more than half opaque, so faint edges of the drawing do not add to
// the figure's area.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}

/// A limb bone's direction, from the bone to the next joint, in the frame of the figure `root`.
QVector3D limbDirection(const engine::Node& root, const engine::HumanoidMap& bones, engine::Bone from, engine::Bone to)
{
    const QVector3D span = bones[std::size_t(to)]->worldPosition() - bones[std::size_t(from)]->worldPosition();
    // Undoing the root's world rotation lets a figure that is turned on the stage be compared with
    // one that is not, and normalizing drops the limb's length, which differs between skeletons.
    return root.worldRotation().inverted().rotatedVector(span).normalized();
}

float degreesBetween(QVector3D a, QVector3D b)
{
    // Both vectors must have unit length. Rounding can push their product slightly past 1, say to
    // 1.0000001, where acos gives no number; the clamp turns that into 0 degrees.
    return qRadiansToDegrees(std::acos(std::clamp(QVector3D::dotProduct(a, b), -1.f, 1.f)));
}

} // namespace

TEST(StickerManager, SlotsTakeFixedAvatarsThenTheEntriesThenTheFirstOrNobody)
{
    // The position of a fixed avatar counts from 1: L at 2 lands in the second of the three slots.
    StickerData fixed2 = sampleSticker("1", "b");
    fixed2.avatars = std::vector<StickerData::IpPostionInfo>{{"L", 2}};
    StickerData fixed1 = sampleSticker("2", "b");
    fixed1.avatars = std::vector<StickerData::IpPostionInfo>{{"L", 1}};
    const StickerData plain = sampleSticker("3", "b");
    struct Case {
        // The case only refers to its sticker, so the three stickers above must outlive the table.
        const StickerData& data;
        QString ids;
        bool defaultAvatar;
        QStringList expected;
    };
    // In the first row slot 1 takes A, the fixed L fills slot 2 without using up an entry, and
    // slot 3 takes the second entry, which is empty, so C is left over. With defaultAvatar set the
    // empty slot stays empty; in the second row, without it, the slot falls back to the first id,
    // A. With no ids at all there is no first to fall back to, and the slots stay empty.
    const std::vector<Case> cases = {
        {fixed2, "A,,C", true, {"A", "L", ""}}, {fixed2, "A,,C", false, {"A", "L", "A"}},
        {plain, "", false, {"", "", ""}},       {plain, "A", false, {"A", "A", "A"}},
        {plain, "A", true, {"A", "", ""}},      {fixed1, "A,B", false, {"L", "A", "B"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StickerManager::SlotAvatarIds(c.data, 3, c.ids, c.defaultAvatar), c.expected)
            << c.ids.toStdString() << " default " << c.defaultAvatar;
}

TEST(StickerManager, ThumbnailsAreDrawnOnceForEachStickerTypeAndCombination)
{
    Stage s;
    const StickerData hello = sampleSticker("7", "hello");
    const QImage first = awaitReal(s.t, s.stage().CaptureThumbnail(hello, "", StickerType::LINE));
    EXPECT_EQ(first.size(), QSize(256, 256));
    // At least a twentieth of the picture, 3276 of its 65536 pixels, must be opaque, which a blank
    // picture cannot reach.
    EXPECT_GT(opaquePixels(first), 256 * 256 / 20) << "the default character and caption are drawn";
    EXPECT_FALSE(s.stage().stickerPreviewEnabled());
    EXPECT_EQ(awaitReal(s.t, s.stage().CaptureThumbnail(hello, "", StickerType::LINE)), first);
    EXPECT_EQ(awaitReal(s.t, s.stage().CaptureThumbnail(hello, "", StickerType::LINE)), first)
        << "serving a picture from the cache keeps it there";
    EXPECT_EQ(s.stage().thumbnailCacheSize(), 1);
    // Only the type differs from the calls before, and that alone must make a second entry.
    awaitReal(s.t, s.stage().CaptureThumbnail(hello, "", StickerType::GIF));
    EXPECT_EQ(s.stage().thumbnailCacheSize(), 2);
    // The cache is checked straight after the event with no frame in between, so it has to be
    // emptied while the event is raised.
    s.t.app().userLoginStateUpdateEvent.raise(false);
    EXPECT_EQ(s.stage().thumbnailCacheSize(), 0) << "a sign-out forgets the user's pictures";
}

TEST(StickerManager, AStageEmptiedWhileAThumbnailIsBuiltFailsTheThumbnailInsteadOfDrawingNothing)
{
    Stage s;
    // The task is kept instead of awaited, so that the test can step the frames itself and act on
    // the stage halfway through the capture.
    auto capture = s.stage().CaptureThumbnail(sampleSticker("7", "hello"), "", StickerType::LINE);
    // Until its character stands on the stage, in the frames before the picture is drawn.
    const QDeadlineTimer deadline(20000); // the model loads in real time
    while (s.stage().stage().characterCount() == 0 && !deadline.hasExpired()) {
        // Each turn steps one frame and then handles Qt's events for up to 5 ms, because the
        // loading goes on in real time while the frames are stepped by hand.
        s.t.frames(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The loop also ends at its deadline; this makes sure that it ended because the character
    // arrived, as otherwise the stage would be emptied too early to test anything.
    ASSERT_EQ(s.stage().stage().characterCount(), 1);
    // What a preview begun now does first, before it builds a scene of its own.
    awaitReal(s.t, s.stage().DestroySticker());
    // Awaiting the task rethrows the exception that ended the capture.
    EXPECT_THROW(awaitReal(s.t, std::move(capture)), std::runtime_error);
    EXPECT_EQ(s.stage().thumbnailCacheSize(), 0) << "no picture was kept for the thumbnail";
}

TEST(StickerManager, AMissingTemplateIsAnErrorAndWritesNoGif)
{
    Stage s;
    const StickerData missing = sampleSticker("8", "no_such_template");
    // The two captures report the same failure differently: the thumbnail throws to its caller,
    // while the GIF answers false.
    EXPECT_THROW(awaitReal(s.t, s.stage().CaptureThumbnail(missing, "", StickerType::LINE)), std::runtime_error);
    EXPECT_FALSE(awaitReal(s.t, s.t.app().CaptureGifSticker(missing, "", QImage())));
    EXPECT_FALSE(s.stage().stickerPreviewEnabled()) << "a failed capture leaves the stage off";
    EXPECT_TRUE(s.albumFiles().isEmpty());
    EXPECT_TRUE(s.tempFiles().isEmpty());
}

TEST(StickerManager, AnUnknownAvatarFailsTheBuildByItsIdAndTheGifAnswersFalse)
{
    Stage s;
    const StickerData hello = sampleSticker("7", "hello");
    try {
        awaitReal(s.t, s.stage().CaptureThumbnail(hello, "ghost", StickerType::LINE));
        // Reached only when nothing was thrown. An exception of a type other than logic_error
        // passes the handler below and fails the test as well.
        ADD_FAILURE() << "an unknown avatar builds nothing";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AvatarData id: ghost not found");
    }
    // The same unknown id goes through the GIF capture, which must turn the exception into false
    // and still clear the stage behind it.
    EXPECT_FALSE(finish(s.t, s.t.app().CaptureGifSticker(hello, "ghost", QImage(512, 64, QImage::Format_ARGB32))));
    EXPECT_FALSE(s.stage().stickerPreviewEnabled()) << "a capture that failed switches the stage off";
    EXPECT_FALSE(s.stage().stage().scene()) << "and leaves it empty";
    EXPECT_TRUE(s.albumFiles().isEmpty());
    EXPECT_TRUE(s.tempFiles().isEmpty());
}

TEST(StickerManager, AGifReachesTheAlbumWithEveryFrameOverTheLogo)
{
    Stage s;
    QImage logo(512, 64, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(finish(s.t, s.t.app().CaptureGifSticker(sampleSticker("7", "hello"), "", logo)));
    ASSERT_EQ(s.albumFiles().size(), 1);
    EXPECT_TRUE(s.tempFiles().isEmpty()) << "the temporary file is gone once saved";
    QImageReader gif(s.album.filePath(s.albumFiles().front()));
    EXPECT_EQ(gif.imageCount(), 41) << "two seconds at 20 frames a second, both ends";
    const QImage frame = gif.read().convertToFormat(QImage::Format_ARGB32);
    // The height is the 512 rows of the sticker picture plus the 64 rows of the logo.
    ASSERT_EQ(frame.size(), QSize(512, 576));
    // Row 570 lies in the logo strip, which takes up rows 512 to 575, so its red must come through
    // the GIF's colours unchanged.
    EXPECT_EQ(QColor(frame.pixel(10, 570)), QColor(Qt::red));
    EXPECT_FALSE(s.stage().stickerPreviewEnabled());
}

TEST(StickerManager, ARefusedAlbumPermissionAnswersFalseAndLeavesNoFile)
{
    Stage s(false);
    // The logo and sticker are fit for a capture, as in the test before, so the refused permission
    // is what makes this one fail.
    EXPECT_FALSE(finish(
        s.t, s.t.app().CaptureGifSticker(sampleSticker("7", "hello"), "", QImage(512, 64, QImage::Format_ARGB32))));
    EXPECT_TRUE(s.albumFiles().isEmpty());
    EXPECT_TRUE(s.tempFiles().isEmpty());
}

TEST(StickerManager, EverySampleTemplateStandsItsCastInFrame)
{
    Stage s;
    const QDir templates(QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates"));
    const QStringList files = templates.entryList({"*.json"}, QDir::Files, QDir::Name);
    // An empty or misplaced folder would let the loop below pass without checking a single
    // template.
    ASSERT_GE(files.size(), 32);
    // The id goes up with each template, so no picture is served from the cache of another
    // sticker.
    int id = 100;
    for (const QString& file : files) {
        const QString bundle = QFileInfo(file).completeBaseName();
        const QImage picture = awaitReal(
            s.t, s.stage().CaptureThumbnail(sampleSticker(QString::number(++id), bundle), "", StickerType::LINE));
        EXPECT_GT(opaquePixels(picture), 256 * 256 / 10) << bundle.toStdString();
        // Nothing drawn is cut by the picture's sides: the outermost columns stay clear.
        int edge = 0;
        for (int y = 0; y < picture.height(); ++y)
            edge += (qAlpha(picture.pixel(0, y)) > 128) + (qAlpha(picture.pixel(picture.width() - 1, y)) > 128);
        EXPECT_EQ(edge, 0) << bundle.toStdString();
    }
}

// Plays each template in the live preview and measures how far the chosen hand of each figure is
// from the target node, taking the figures in the order in which they stand under the scene.
TEST(StickerManager, IkTargetsBringTheHandsOfEachSlotToTheirTarget)
{
    struct Case {
        QString bundle, target;
        std::vector<engine::Bone> hands; ///< by slot
    };
    const std::vector<Case> cases = {
        {"handshake_two", "shake", {engine::Bone::LeftHand, engine::Bone::RightHand}},
        {"flower_for_you", "hold", {engine::Bone::RightHand}},
    };
    Stage s;
    s.t.app().EnableStickerPreview(true, false);
    for (const Case& c : cases) {
        awaitReal(s.t, s.t.app().ChangeStickerPreview(sampleSticker("9", c.bundle), "", true, StickerType::LINE));
        // The preview is drawn as of 0.8 seconds after the loop's present time, so that the hands
        // are measured with the motion under way and not at its start.
        s.stage().RenderPreview(s.t.app().loop().frameTime() + 0.8);
        const engine::Node* scene = s.stage().stage().scene();
        ASSERT_TRUE(scene) << c.bundle.toStdString();
        const QVector3D target = scene->findDeep(c.target)->worldPosition();
        std::size_t slot = 0;
        for (const auto& child : scene->children()) {
            if (child->children().empty())
                continue; // the camera and the IK targets
            // An extra figure must stop the test here, before the slot is used as an index past
            // the end of the hands.
            ASSERT_LT(slot, c.hands.size());
            // The slot moves on within this line, so the message below counts figures from 1.
            const engine::Node* hand = engine::mapHumanoid(*child)[std::size_t(c.hands[slot++])];
            EXPECT_LT((hand->worldPosition() - target).length(), 0.01f) << c.bundle.toStdString() << " slot " << slot;
        }
        // Too few figures would otherwise go unnoticed, since the loop checks only those that it
        // finds.
        EXPECT_EQ(slot, c.hands.size());
    }
}

// A prop that a figure holds sits in its hand: one floating off it widens the frame and leaves the
// figures small in their picture.
TEST(StickerManager, HeldPropsSitInTheirHoldersHand)
{
    Stage s;
    const QDir templates(QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates"));
    int held = 0, id = 200;
    for (const QString& file : templates.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QString bundle = QFileInfo(file).completeBaseName();
        QFile json(templates.filePath(file));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly));
        // The template is read from the same file that the stage plays, so the test learns from it
        // which props are held and by whom.
        const StickerTemplate t = parseStickerTemplate(json.readAll(), bundle);
        for (const StickerProp& p : t.stickerPrefab.props) {
            // A prop without a holder stands free on the stage and has no hand to be compared
            // with.
            if (p.holder.isEmpty())
                continue;
            ++held;
            // The new id asks for a fresh drawing and so puts this bundle's scene on the stage,
            // where the prop is looked up next.
            awaitReal(s.t,
                      s.stage().CaptureThumbnail(sampleSticker(QString::number(++id), bundle), "", StickerType::LINE));
            const engine::Node* prop = s.stage().stage().scene()->findDeep(p.name);
            ASSERT_NE(prop, nullptr) << bundle.toStdString();
            const engine::Node* hand = prop->parent();
            ASSERT_NE(hand, nullptr) << bundle.toStdString();
            // The holder's text after its first slash is the name of the node that must carry the
            // prop: from 0/RightHand it takes RightHand. The part before the slash is not checked
            // here.
            EXPECT_EQ(hand->name(), p.holder.section('/', 1)) << bundle.toStdString();
            EXPECT_LT((prop->worldPosition() - hand->worldPosition()).length(), 0.15f) << bundle.toStdString();
        }
    }
    // Keeps the test from passing with nothing measured, should the templates stop naming holders.
    EXPECT_GE(held, 3);
}

// A still shows every figure at the key frame's share of its own motion, as the motion's clip
// poses its own skeleton there: the right motion, at the right moment, on every limb. Limbs that
// reach IK targets are left out.
TEST(StickerManager, StillsPoseEveryFigureAtTheKeyFramesShareOfItsMotion)
{
    using engine::Bone;
    // Each pair is a bone and the next joint along the limb, which together give the direction
    // that is compared. The trunk and the head are not measured.
    const std::pair<Bone, Bone> arms[] = {{Bone::LeftUpperArm, Bone::LeftLowerArm},
                                          {Bone::LeftLowerArm, Bone::LeftHand},
                                          {Bone::RightUpperArm, Bone::RightLowerArm},
                                          {Bone::RightLowerArm, Bone::RightHand}};
    const std::pair<Bone, Bone> legs[] = {{Bone::LeftUpperLeg, Bone::LeftLowerLeg},
                                          {Bone::LeftLowerLeg, Bone::LeftFoot},
                                          {Bone::RightUpperLeg, Bone::RightLowerLeg},
                                          {Bone::RightLowerLeg, Bone::RightFoot}};
    Stage s;
    const QDir templates(QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates"));
    int id = 300;
    for (const QString& file : templates.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QString bundle = QFileInfo(file).completeBaseName();
        QFile json(templates.filePath(file));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly));
        const StickerTemplate t = parseStickerTemplate(json.readAll(), bundle);
        awaitReal(s.t, s.stage().CaptureThumbnail(sampleSticker(QString::number(++id), bundle), "", StickerType::LINE));
        // The captured scene stays on the stage until the next build.
        const engine::Node* scene = s.stage().stage().scene();
        ASSERT_TRUE(scene) << bundle.toStdString();
        // The controllers of the characters are strung together in template order, so that the
        // figures on the stage, taken in the same order, can be matched to them by a single
        // running index.
        std::vector<StickerController> controllers;
        for (const StickerCharacterData& slot : t.characters)
            controllers.insert(controllers.end(), slot.controllers.begin(), slot.controllers.end());
        std::size_t figure = 0;
        for (const auto& child : scene->children()) {
            if (child->children().empty())
                continue; // the camera, the IK targets and the props
            // Checked before the index is used, because a figure more than the template has
            // controllers would read past the end.
            ASSERT_LT(figure, controllers.size()) << bundle.toStdString();
            const StickerController& c = controllers[figure++];
            const engine::Model motion =
                engine::importModelFile(QStringLiteral(QUIBIX_BUILD_DIR "/content/cast/motions/%1.glb").arg(c.motion));
            const engine::ClipData& clip = motion->clips.front();
            // A second skeleton, made from the motion's own file, serves as the reference; it
            // never goes onto the stage.
            const auto own = engine::instantiate(motion);
            // A skeleton without a skin is mapped as it stands at rest, before the clip poses it.
            const engine::HumanoidMap played = engine::mapHumanoid(*child), clipped = engine::mapHumanoid(*own);
            // The offset is in seconds of the clip, while the key frame counts as a share of the
            // template's length. With a key frame at 1 of 2 seconds, a clip of 3 seconds and an
            // offset of 2, this gives 2 + 0.5 * 3 = 3.5, which wraps round to 0.5 seconds.
            const float at = std::fmod(c.offset + t.keyFrameTime / t.seconds() * clip.duration, clip.duration);
            engine::applyClip(clip, at, *own);
            // The legs are compared in every template. The arms join them only where the template
            // has no IK units, since a hand drawn to its target leaves the clip's pose; one unit
            // is enough to leave out the arms of the whole cast.
            std::vector<std::pair<Bone, Bone>> limbs(std::begin(legs), std::end(legs));
            if (t.stickerPrefab.m_Units.empty())
                limbs.insert(limbs.end(), std::begin(arms), std::end(arms));
            // Directions are compared, not joint positions, so figures of other sizes than the
            // motion's skeleton can be held to the same 4 degrees.
            for (const auto& [from, to] : limbs)
                EXPECT_LT(
                    degreesBetween(limbDirection(*child, played, from, to), limbDirection(*own, clipped, from, to)), 4)
                    << bundle.toStdString() << " figure " << figure << " bone " << int(from) << " at " << at << " s of "
                    << c.motion.toStdString();
        }
        // A figure missing from the stage would leave controllers unused and its pose untested.
        EXPECT_EQ(figure, controllers.size()) << bundle.toStdString();
    }
}
