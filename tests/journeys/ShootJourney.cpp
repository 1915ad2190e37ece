// The shooting screen as a user meets it: the model standing live on the stage, in the room that
// AR films or in front of a background, and moved by gestures, its labels, the background
// pickers and the music picker, each changing what the stage shows or plays, and the shutter
// handing photos and videos to the editor, from which they reach the gallery.
#include "EditSteps.h"
#include "app/AppLogger.h"
#include "app/AppWindow.h"
#include "app/FirebaseConst.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "platform/desktop/SimulatedRoom.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/gallery/UIGalleryPanel.h"
#include "screens/shoot/pickers/UIAnimationPanel.h"
#include "screens/shoot/pickers/UIBackgroundPanel.h"
#include "screens/shoot/pickers/UIModelPanel.h"
#include "screens/shoot/pickers/UIMusicPanel.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

UIMusicPanel* musicPanel(Journey& j)
{
    return dynamic_cast<UIMusicPanel*>(j.settledPanel());
}

using journey::tapWhenFree;

/// Opens the shooting screen the way the home screen's entry does, answering the stage's
/// request for the camera and the microphone. No error dialog may come: the model loads. The
/// stage starts in the mode the user left it in: AR unless `mode` says otherwise.
void openShooting(Journey& j, ARVideoMode mode = ARVideoMode::AR)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.app().UserData().SetPreviousMode(mode);
    engine::forget(j.app().arVideoManager().OpenARVideo());
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    const auto& permissions = j.app().phone().permissions();
    ASSERT_TRUE(j.waitUntil([&] {
        if (j.isShown(QStringLiteral("m_YesBtn")))
            return true; // an error dialog: failed below
        if (j.whyNotTappable(QStringLiteral("m_AllowBtn")).isEmpty()) {
            j.tap(QStringLiteral("m_AllowBtn"));
            return false;
        }
        return permissions.status(platform::Permission::Microphone) == platform::PermissionStatus::Granted &&
               j.app().arVideoManager().CurrentModelData() && j.whyNotTappable(QStringLiteral("m_MusicBtn")).isEmpty();
    }));
    ASSERT_FALSE(j.isShown(QStringLiteral("m_YesBtn"))) << "the model loads onto the stage";
}

const engine::Node* holder(Journey& j)
{
    return j.app().scene().find(u"ARVideo/ARModel");
}

/// Waits until the shooting stage has drawn the model it holds, so that a shot shows it.
void waitForModelDrawn(Journey& j)
{
    ASSERT_TRUE(j.waitForStageDrawn(&j.app().arVideoManager().Stage(), [&] {
        const engine::Node* model = holder(j);
        return model && !model->children().empty();
    }));
}

/// Chooses the tune `id` in the music sheet and confirms it.
void chooseMusic(Journey& j, const QString& id)
{
    tapWhenFree(j, QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("music_") + id));
    UIMusicPanel* sheet = musicPanel(j);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(StatusBarUtility::darkIcons()) << "dark icons over the music sheet, which hides the stage";
    j.tap(QStringLiteral("music_") + id);
    ASSERT_TRUE(j.waitUntil([&] { return sheet->m_ChangeMusicBtn.interactable(); }));
    j.tap(QStringLiteral("m_ChangeMusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_FALSE(StatusBarUtility::darkIcons()) << "light again over the stage";
    ASSERT_TRUE(j.app().UserData().SelectedMusicData());
}

/// Leaves the editor, answering its question, back to the shooting screen.
void leaveEditor(Journey& j)
{
    tapWhenFree(j, QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
}

/// Grants the gallery's permission when the prompt asks, then picks `file` in the file dialog.
void pickFromGallery(Journey& j, const QString& file)
{
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 60))
        j.tap(QStringLiteral("m_AllowBtn"));
    UIGalleryPicker* picker = j.app().phone().galleryPicker();
    // The first press only asked for the permission: once the prompt has gone, press again.
    if (!j.waitUntil([&] { return picker->open(); }, 30))
        tapWhenFree(j, QStringLiteral("m_PhotoBtn"));
    ASSERT_TRUE(j.pick(file));
}

/// Where `world` shows on the shooting screen, in its points from the top-left corner.
QPointF onScreen(Journey& j, QVector3D world)
{
    const engine::Camera& camera = *j.app().arVideoManager().recordCamera();
    const QSizeF view = j.find(QStringLiteral("m_StageGestures"))->size();
    const QVector3D ndc = (camera.projectionMatrix(float(view.width() / view.height())) * camera.view()).map(world);
    return {(ndc.x() + 1) / 2 * view.width(), (1 - ndc.y()) / 2 * view.height()};
}

std::optional<platform::ARPlane> trackedPlane(Journey& j, const QString& id)
{
    const std::vector<platform::ARPlane> planes = j.app().phone().ar().planes();
    const auto it = std::ranges::find(planes, id, &platform::ARPlane::trackableId);
    return it == planes.end() ? std::nullopt : std::optional(*it);
}

/// The loudest sample of `video`'s sound in decibels below full scale; -100 when silent.
double loudestDecibels(const QString& video)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), video, QStringLiteral("-af"),
                  QStringLiteral("volumedetect"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    ffmpeg.waitForFinished();
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("max_volume: (-?[0-9.]+) dB")).match(log);
    return m.hasMatch() ? m.captured(1).toDouble() : -100.0;
}

/// An AR service that says it is there but whose session does not start.
class BrokenTracking : public platform::ARTracking {
public:
    platform::ARAvailability availability() const override { return platform::ARAvailability::Ready; }
    platform::ARAvailability checkAvailability() override { return availability(); }
    platform::ARAvailability install() override { return availability(); }
    void reset() override { throw std::runtime_error("the camera is busy"); }
    void update(double) override {}
    platform::ARCameraPose camera() const override { return {}; }
    QImage cameraImage(QSize) const override { return {}; }
    std::vector<platform::ARPlane> planes() const override { return {}; }
    std::vector<QVector3D> featurePoints() const override { return {}; }
    std::vector<platform::ARRaycastHit> raycast(QPointF, QSize) const override { return {}; }
};

/// Where the model shows on the shooting screen while a picker sheet is open, in shares of the
/// screen's height from its top: its top, its feet and the sheet's edge.
struct ModelOnScreen {
    double top, feet, bottom;
};
ModelOnScreen modelAboveSheet(Journey& j)
{
    const auto* shooting = j.app().uiManager().GetOpenedPanel<UIARVideoPanel>();
    const auto rows = j.app().arVideoManager().ModelRows();
    if (!shooting || !rows)
        return {-1, 2, 0};
    return {rows->first - shooting->stageShift(), rows->second - shooting->stageShift(), 1 - shooting->sheetShare()};
}

/// The shooting screen's floor ring is centred on the model's feet, and is wider than high, as
/// a ring on the floor seen from in front.
void expectRingRoundFeet(Journey& j)
{
    const QQuickItem* ring = j.find(QStringLiteral("m_FloorRing"));
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->isVisible());
    const QPointF centre = ring->mapToScene({ring->width() / 2, ring->height() / 2});
    const QPointF feet = j.find(QStringLiteral("m_Stage"))->mapToScene(onScreen(j, holder(j)->worldPosition()));
    EXPECT_NEAR(centre.x(), feet.x(), 3.0);
    EXPECT_NEAR(centre.y(), feet.y(), 3.0);
    EXPECT_GT(ring->width(), 2 * ring->height());
}

/// Where the model's feet show before the picture behind it, shown whole between bands on a view
/// of `view` points: as shares of the picture's height from its top.
double feetOnPicture(Journey& j, QSizeF view)
{
    const auto& picture = j.app().uiManager().mainCameraBackground()->m_Picture;
    const auto rows = j.app().arVideoManager().ModelRows();
    const double shown = view.width() / picture.aspectRatio() / view.height();
    return rows ? (rows->second - (0.5 - shown / 2)) / shown : -1;
}

} // namespace

TEST(ShootJourney, StandsTheModelInTheRoomAndGesturesMoveItOverTheSurfaces)
{
    Journey j;
    openShooting(j);
    ARVideoManager& stage = j.app().arVideoManager();
    ASSERT_EQ(stage.Mode(), ARVideoMode::AR) << "the first opening tries AR, and this desktop has it";
    EXPECT_TRUE(j.app().UserData().ARAvaiable());
    EXPECT_FALSE(j.isShown(QStringLiteral("m_ARBtn")));
    // Until a surface is found the model floats, smaller, two metres in front of the camera,
    // over the feature points, with the hint.
    const engine::Node& camera = stage.ArSession()->camera().node();
    if (stage.WaitsForSurface()) {
        EXPECT_FLOAT_EQ(holder(j)->local().scale.x(), ARVideoManager::m_ARStartScale);
        EXPECT_NEAR((holder(j)->worldPosition() - camera.worldPosition()).length(), 2.0f, 0.05f);
        EXPECT_TRUE(stage.ArSession()->pointCloudActive());
        EXPECT_TRUE(stage.ARTutorial().Enabled());
    }
    // The floor is found after a second: the model stands on it under the default point, and
    // the hint and the points go.
    ASSERT_TRUE(j.waitUntil([&] { return !stage.WaitsForSurface(); }, 120));
    EXPECT_NEAR(holder(j)->worldPosition().y(), 0.0f, 1e-4) << "on the floor";
    // The phone looks down at the floor near by, so the figure stands there large.
    const auto rows = stage.ModelRows();
    ASSERT_TRUE(rows);
    EXPECT_GE(rows->second - rows->first, 0.28) << "the figure's share of the picture's height";
    EXPECT_FALSE(stage.ArSession()->pointCloudActive());
    EXPECT_FALSE(stage.ARTutorial().Enabled());
    const QVector3D placed = holder(j)->worldPosition();
    j.frames(30);
    EXPECT_EQ(holder(j)->worldPosition(), placed) << "later plane changes leave the model where it stands";
    // The room is drawn behind the model from the camera's pose: the wall at the top.
    ASSERT_TRUE(
        j.waitUntil([&] { return stage.ARCameraImage().visible() && !stage.ARCameraImage().source().isEmpty(); }));
    const QImage shot = j.window().grabWindow();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 4), QColor(0xE8, 0xDF, 0xD2));
    ASSERT_NO_FATAL_FAILURE(waitForModelDrawn(j));
    j.screenshot(QStringLiteral("UIARVideoPanel_AR"));

    // A drag onto the table stands the model on its top; letting go leaves no plane highlighted.
    ASSERT_TRUE(j.waitUntil(
        [&] {
            const auto table = trackedPlane(j, QStringLiteral("table"));
            return table && table->boundary[1].x() - table->boundary[0].x() > 0.4;
        },
        600));
    const QVector3D tableCentre(platform::SimulatedRoom::TableX, platform::SimulatedRoom::TableHeight,
                                platform::SimulatedRoom::TableZ);
    j.drag(QStringLiteral("m_StageGestures"), onScreen(j, tableCentre) - onScreen(j, holder(j)->worldPosition()));
    const QVector3D onTable = holder(j)->worldPosition();
    EXPECT_NEAR(onTable.y(), platform::SimulatedRoom::TableHeight, 1e-4);
    EXPECT_TRUE(
        platform::insidePolygon({onTable.x(), onTable.z()}, trackedPlane(j, QStringLiteral("table"))->boundary));
    EXPECT_FALSE(stage.ArSession()->highlightedPlane()) << "the finger is up";
    // Two fingers turn it about its upright axis only, and spread apart they enlarge it.
    const QQuaternion facing = holder(j)->local().rotation;
    j.twoFingers(QStringLiteral("m_StageGestures"), {60, 0}, {0, 60});
    EXPECT_LT(std::abs(QQuaternion::dotProduct(facing, holder(j)->local().rotation)), 0.999f) << "it turned";
    EXPECT_NEAR((holder(j)->local().rotation.rotatedVector({0, 1, 0}) - QVector3D(0, 1, 0)).length(), 0.0f, 1e-4);
    j.twoFingers(QStringLiteral("m_StageGestures"), {40, 0}, {80, 0});
    EXPECT_GT(holder(j)->local().scale.x(), ARVideoManager::m_ARStartScale * 1.5f) << "pinched out";
    EXPECT_LE(holder(j)->local().scale.x(), ARVideoManager::m_MaxScale);
    EXPECT_LT((holder(j)->worldPosition() - onTable).length(), 1e-3f) << "twisting and pinching do not move it";

    // Back from the music sheet the model looks for a surface afresh, and the next change of
    // the planes stands it on the floor again.
    j.tap(QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    EXPECT_FALSE(holder(j)->activeSelf());
    EXPECT_FALSE(stage.ARCameraImage().visible());
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return !stage.WaitsForSurface(); }, 60));
    EXPECT_FLOAT_EQ(holder(j)->local().scale.x(), ARVideoManager::m_ARStartScale);
    EXPECT_NEAR(holder(j)->worldPosition().y(), 0.0f, 1e-4);

    // A photo in AR shows the room and the model as on screen.
    j.tap(QStringLiteral("m_ButtonCamera"));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    const QImage photo = j.app().uiManager().previewBackground()->Picture();
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.pixelColor(photo.width() / 2, 4), QColor(0xE8, 0xDF, 0xD2));
    tapWhenFree(j, QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));

    // Closed in AR, the stage opens in AR next time; choosing a background leaves AR.
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(j.app().UserData().PreviousMode(), ARVideoMode::AR);
    EXPECT_FALSE(stage.ArSession());
    engine::forget(stage.OpenARVideo());
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_EQ(stage.Mode(), ARVideoMode::AR);
    j.tap(QStringLiteral("m_BGBtn"));
    ASSERT_TRUE(j.waitForPanel("UIBackgroundTypePanel"));
    j.tap(QStringLiteral("m_BackgroundBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("background_6203")));
    j.tap(QStringLiteral("background_6203"));
    ASSERT_TRUE(j.waitUntil([&] { return stage.Mode() == ARVideoMode::Background; }));
    EXPECT_FALSE(stage.ArSession());
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ARBtn"))) << "AR can be chosen again";
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, WithoutAROrWhenItFailsToStartTheStageFilmsTheBackground)
{
    Journey j;
    ARVideoManager& stage = j.app().arVideoManager();
    // A session that does not start: the stage falls back at once, without a dialog.
    j.app().phone().setAR(std::make_unique<BrokenTracking>());
    openShooting(j);
    EXPECT_EQ(stage.Mode(), ARVideoMode::Background);
    EXPECT_FALSE(stage.ArSession());
    EXPECT_TRUE(holder(j)->activeSelf()) << "the model stands in front of the background";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ARBtn")));
    j.tap(QStringLiteral("m_ARBtn"));
    j.frames(3);
    EXPECT_EQ(stage.Mode(), ARVideoMode::Background);
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ARBtn"))) << "the button stays for another try";
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    // A device without AR: the test says so once, and the AR button explains.
    j.app().phone().setAR(std::make_unique<platform::SimulatedRoom>(true));
    openShooting(j);
    EXPECT_EQ(stage.Mode(), ARVideoMode::Background);
    EXPECT_FALSE(j.app().UserData().ARAvaiable());
    j.tap(QStringLiteral("m_ARBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(stage.Mode(), ARVideoMode::Background);
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, StandsAMovingCharacterThatGesturesMoveTurnAndResize)
{
    Journey j;
    openShooting(j, ARVideoMode::Background);
    ARVideoManager& stage = j.app().arVideoManager();
    EXPECT_EQ(stage.Mode(), ARVideoMode::Background) << "the user left the stage in background mode";
    // Signed out, the first catalogue character stands there, doing the default motion.
    ASSERT_EQ(stage.CurrentModelData()->Identifier(), j.app().AppData().characters->front().Identifier());
    ASSERT_EQ(holder(j), stage.CurrentModel());
    ASSERT_EQ(holder(j)->children().size(), 1U);
    EXPECT_TRUE(holder(j)->activeInHierarchy());
    EXPECT_EQ(stage.CurrentAnimationData()->bundleId, "look_around");
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_Stage")) && stage.Stage().target(); }));
    // The live picture shows the model: a good part of it is not see-through.
    const QImage picture = stage.Stage().picture();
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            drawn += qAlpha(picture.pixel(x, y)) > 0;
    EXPECT_GT(drawn, picture.width() * picture.height() / 16 / 20) << "at least a twentieth of the view";
    // The motion plays: the pose changes from frame to frame.
    const engine::Node* figure = holder(j)->children().front().get();
    const auto pose = [&] {
        QList<QQuaternion> turns;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
            turns << n.local().rotation;
            for (const auto& child : n.children())
                visit(*child);
        };
        visit(*figure);
        return turns;
    };
    const auto before = pose();
    j.frames(10);
    EXPECT_NE(pose(), before);
    ASSERT_NO_FATAL_FAILURE(waitForModelDrawn(j));
    j.screenshot(QStringLiteral("UIARVideoPanel_Moved"));
    EXPECT_NO_FATAL_FAILURE(expectRingRoundFeet(j));
    // Its feet stand clear above the shutter, however short the screen.
    const QQuickItem* shutter = j.find(QStringLiteral("m_ButtonCamera"));
    EXPECT_LT(onScreen(j, holder(j)->worldPosition()).y(), shutter->mapToScene({0, 0}).y() - 4);

    // A drag to the right moves the model to the right of the screen, at the same depth.
    const QVector3D start = holder(j)->worldPosition();
    j.drag(QStringLiteral("m_StageGestures"), {80, 0});
    const QVector3D moved = holder(j)->worldPosition();
    EXPECT_LT(moved.x(), start.x() - 0.1f) << "the camera looks along +Z, so screen right is world -X";
    EXPECT_NEAR(moved.z(), start.z(), 1e-3);
    // The white floor ring goes along: it stays round the feet.
    j.frames(2);
    EXPECT_NO_FATAL_FAILURE(expectRingRoundFeet(j));
    // The wheel resizes it, never past the limits.
    j.wheel(QStringLiteral("m_StageGestures"), 2);
    EXPECT_NEAR(holder(j)->local().scale.x(), 1.21f, 1e-3);
    j.wheel(QStringLiteral("m_StageGestures"), 40);
    EXPECT_FLOAT_EQ(holder(j)->local().scale.x(), ARVideoManager::m_MaxScale);
    j.wheel(QStringLiteral("m_StageGestures"), -60);
    EXPECT_FLOAT_EQ(holder(j)->local().scale.x(), ARVideoManager::m_MinScale);
    // Two fingers turn it about its upright axis only.
    const QQuaternion facing = holder(j)->local().rotation;
    j.twoFingers(QStringLiteral("m_StageGestures"), {60, 0}, {0, 60});
    const QQuaternion turned = holder(j)->local().rotation;
    EXPECT_GT(std::abs(QQuaternion::dotProduct(facing, turned)), 0.0f);
    EXPECT_LT(std::abs(QQuaternion::dotProduct(facing, turned)), 0.999f) << "it turned";
    EXPECT_NEAR((turned.rotatedVector({0, 1, 0}) - QVector3D(0, 1, 0)).length(), 0.0f, 1e-4) << "it never tilts";

    // The music sheet hides the model; closing it brings the model back where it stood.
    j.tap(QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    EXPECT_FALSE(holder(j)->activeSelf());
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_TRUE(holder(j)->activeSelf());
    EXPECT_EQ(holder(j)->worldPosition(), moved);

    // Closing the screen takes the model off the stage.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(stage.CurrentModel(), nullptr);
    EXPECT_EQ(holder(j), nullptr);
    EXPECT_FALSE(stage.CurrentModelData());
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, StandsTheMembersAvatarAndLetsItGoAtSignOut)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    j.signInFurnished();
    openShooting(j);
    ARVideoManager& stage = j.app().arVideoManager();
    EXPECT_EQ(stage.CurrentModelData()->Identifier(), j.app().UserData().MainMenuAvatar()->Identifier())
        << "the home screen's avatar comes along";
    EXPECT_EQ(holder(j)->children().front()->name(), stage.CurrentModelData()->Identifier());
    ASSERT_NO_FATAL_FAILURE(waitForModelDrawn(j));
    j.screenshot(QStringLiteral("UIARVideoPanel_Avatar"));
    // A person stands taller than the toy cast: the phone is held above the head, which shows
    // under the horizon and so clear of the controls at the top, however the hand sways.
    const engine::Camera& eye = *stage.recordCamera();
    QVector3D ahead = eye.node().worldRotation().rotatedVector({0, 0, -1});
    ahead.setY(0);
    const QVector3D far = eye.node().worldPosition() + ahead.normalized() * 100;
    const double horizon = (1 - (eye.projectionMatrix(1) * eye.view()).map(far).y()) / 2;
    const auto rows = stage.ModelRows();
    ASSERT_TRUE(rows);
    EXPECT_GT(rows->first, horizon + 0.02) << "shares of the screen's height";

    // The avatar is on the own-avatars page; the heart makes it a favourite, listed at once.
    j.tap(QStringLiteral("m_ModelBtn"));
    ASSERT_TRUE(j.waitForPanel("UIModelPanel"));
    auto* picker = dynamic_cast<UIModelPanel*>(j.settledPanel());
    ASSERT_NE(picker, nullptr);
    const QString avatarCell = QStringLiteral("cell_Quibix_") + stage.CurrentModelData()->Identifier();
    ASSERT_TRUE(j.waitForControl(avatarCell));
    EXPECT_EQ(picker->CurrentTab(), UIModelPanel::m_QuibixTabKey);
    for (UIStageContent* cell : picker->Cells(UIModelPanel::m_QuibixTabKey))
        EXPECT_EQ(cell->ContentToggle()->checked(), cell->Key == stage.CurrentModelData()->Identifier());
    const std::size_t favourites = picker->Cells(UIStagePicker::m_FavoriteTabKey).size();
    Events events(j.dataDir());
    const QString analyticsValue = stage.CurrentModelData()->FirebaseEventValue();
    j.tap(QStringLiteral("m_FavoriteToggle"));
    EXPECT_EQ(picker->Cells(UIStagePicker::m_FavoriteTabKey).size(), favourites + 1);
    EXPECT_TRUE(picker->m_FavoriteToggle.checked());
    EXPECT_TRUE(events.found(FirebaseConst::Event_ModelPanel_Click_Favorite_On, analyticsValue));
    j.screenshot(QStringLiteral("UIModelPanel_Member"));
    // A person standing near is taller than the space above the sheet: the head stays in it.
    const ModelOnScreen person = modelAboveSheet(j);
    EXPECT_GE(person.top, 0);
    EXPECT_GE(std::min(person.feet, person.bottom) - person.top, 0.3) << "the share of the screen's height";
    j.tap(QStringLiteral("m_FavoriteToggle"));
    EXPECT_EQ(picker->Cells(UIStagePicker::m_FavoriteTabKey).size(), favourites);
    EXPECT_TRUE(events.found(FirebaseConst::Event_ModelPanel_Click_Favorite_Off, analyticsValue));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_EmptyText"))) << "the member has avatars";
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    // Reopened and signed out underneath, the member's avatar leaves the stage at once.
    openShooting(j);
    engine::forget(j.app().Logout());
    ASSERT_TRUE(j.waitUntil([&] { return !stage.CurrentModelData(); }));
    EXPECT_TRUE(holder(j)->children().empty());
}

TEST(ShootJourney, ChangesCharacterAndMotionInThePickers)
{
    Journey j;
    openShooting(j);
    ARVideoManager& stage = j.app().arVideoManager();
    Events events(j.dataDir());
    j.tap(QStringLiteral("m_ModelBtn"));
    ASSERT_TRUE(j.waitForPanel("UIModelPanel"));
    auto* characters = dynamic_cast<UIModelPanel*>(j.settledPanel());
    ASSERT_NE(characters, nullptr);
    // The character on the stage is on, on its tag's page: the own-avatars page is empty.
    EXPECT_EQ(characters->CurrentTab(), "2301");
    EXPECT_TRUE(characters->Cells(QStringLiteral("2301")).front()->ContentToggle()->checked());
    EXPECT_FALSE(characters->m_FavoriteToggle.visible()) << "signed out: no favourites";
    EXPECT_TRUE(events.found(FirebaseConst::Event_ModelPanel_Click_TabType, QStringLiteral("2301")));
    j.tap(QStringLiteral("tab_") + UIModelPanel::m_QuibixTabKey);
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_EmptyText")); }));
    EXPECT_EQ(characters->emptyText(), TextConst::MainNoAvatarTip());
    EXPECT_TRUE(events.found(FirebaseConst::Event_ModelPanel_Click_TabType, UIModelPanel::m_QuibixTabKey));
    j.tap(QStringLiteral("tab_2301"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("cell_2301_Character6002")));
    j.screenshot(QStringLiteral("UIModelPanel"));
    // The sheet is as tall as its row of cells, and the stage above knows where its edge is.
    const double screen = j.window().height();
    EXPECT_LT(screen - j.sceneRect(QStringLiteral("cell_2301_Character6002")).bottom(), 32)
        << "no empty rows under the cells";
    EXPECT_NEAR(j.sceneRect(QStringLiteral("m_Sheet")).top() / screen,
                1 - j.app().uiManager().GetOpenedPanel<UIARVideoPanel>()->sheetShare(), 0.005);
    // Above the sheet the room keeps the open stage's size, moved up so that the model stands
    // there whole and as large as without the sheet, instead of shrinking with the space left.
    const ModelOnScreen toy = modelAboveSheet(j);
    EXPECT_GE(toy.top, 0);
    EXPECT_LE(toy.feet, toy.bottom);
    EXPECT_GE(toy.feet - toy.top, 0.2) << "the model's share of the screen's height";
    j.tap(QStringLiteral("cell_2301_Character6002"));
    ASSERT_TRUE(j.waitUntil([&] { return stage.CurrentModelData()->Identifier() == "Character6002"; }));
    ASSERT_TRUE(j.waitUntil([&] { return characters->Interactable(); }));
    EXPECT_TRUE(holder(j)->activeSelf());
    EXPECT_EQ(holder(j)->children().size(), 1U) << "the earlier character went";
    // A character whose model does not load: the error, and the character before it stays on.
    auto broken = std::make_shared<CharacterData>(*std::dynamic_pointer_cast<CharacterData>(stage.CurrentModelData()));
    broken->id = QStringLiteral("6999");
    broken->bundleId = QStringLiteral("no_such_character");
    broken->modelUrl += QStringLiteral(".missing");
    engine::forget(stage.ChangeModel(broken));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(j.app().uiManager().dialog()->m_Description.text(), TextConst::Error_LoadAvatar());
    j.tap(QStringLiteral("m_YesBtn"));
    EXPECT_EQ(stage.CurrentModelData()->Identifier(), "Character6002");
    EXPECT_TRUE(holder(j)->activeSelf());
    ASSERT_EQ(holder(j)->children().size(), 1U);
    EXPECT_EQ(holder(j)->children().front()->name(), "Character6002");
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));

    // The second character may not do the hip-hop move: locked; the cheer plays.
    j.tap(QStringLiteral("m_AnimationBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAnimationPanel"));
    auto* motions = dynamic_cast<UIAnimationPanel*>(j.settledPanel());
    ASSERT_NE(motions, nullptr);
    EXPECT_EQ(motions->CurrentTab(), "2202") << "the default motion's tag";
    j.tap(QStringLiteral("tab_2201"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("cell_2201_5003")));
    EXPECT_TRUE(events.found(FirebaseConst::Event_AnimationPanel_Click_TabType, QStringLiteral("2201")));
    const auto dance = motions->Cells(QStringLiteral("2201"));
    ASSERT_EQ(dance.size(), 2U);
    EXPECT_TRUE(dance[1]->m_IconLocked.visible());
    EXPECT_FALSE(dance[1]->ContentToggle()->interactable());
    EXPECT_FALSE(dance[0]->m_IconLocked.visible());
    j.screenshot(QStringLiteral("UIAnimationPanel"));
    j.tap(QStringLiteral("cell_2201_5003"));
    ASSERT_TRUE(j.waitUntil([&] { return stage.CurrentAnimationData()->id == "5003"; }));
    ASSERT_TRUE(j.waitUntil([&] { return motions->Interactable(); }));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    // A notice that names a character opens the stage with it and the picker over it; closing
    // the picker leads to the shooting screen.
    j.app().OpenARCharacter(QStringLiteral("6001"));
    ASSERT_TRUE(j.waitForPanel("UIModelPanel"));
    ASSERT_TRUE(j.waitUntil(
        [&] { return stage.CurrentModelData() && stage.CurrentModelData()->Identifier() == "Character6001"; }));
    EXPECT_EQ(stage.CurrentAnimationData()->id, "5003") << "the motion survives the closing";
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, TheShutterHandsPhotosAndVideosToTheEditor)
{
    Journey j;
    openShooting(j);
    j.frames(3);
    EXPECT_FALSE(StatusBarUtility::darkIcons()) << "light icons over the stage";
    // A tap: the stage without the controls goes to the photo editor; leaving it comes back.
    j.tap(QStringLiteral("m_ButtonCamera"));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    EXPECT_EQ(j.app().editManager().editMode(), EditMode::Picture);
    ASSERT_NO_FATAL_FAILURE(leaveEditor(j));

    // With a track chosen, a held press records while held, with the music; letting go hands
    // the file to the video editor, and leaving the edit deletes the recording.
    ASSERT_NO_FATAL_FAILURE(chooseMusic(j, QStringLiteral("6101")));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ButtonCamera")));
    j.longPress(QStringLiteral("m_ButtonCamera"));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    EXPECT_EQ(j.app().editManager().editMode(), EditMode::Video);
    EXPECT_FALSE(j.app().arVideoManager().IsRecording());
    const QString recording = j.app().editManager().videoPath();
    EXPECT_TRUE(QFileInfo::exists(recording));
    EXPECT_GT(loudestDecibels(recording), -40.0) << "the tune is heard in the recording";
    ASSERT_NO_FATAL_FAILURE(leaveEditor(j));
    EXPECT_FALSE(QFileInfo::exists(recording));
    EXPECT_EQ(journey::playersHoldingAFile(j), 0) << "the editor's players stopped as it went";

    // Held past a fifth of a second the shutter films. The ring fills with the minute that a
    // recording may last; at the minute the recording stops and the editor opens while the finger
    // is still down. The clock jumps through the minute: the ring counts time, not frames.
    auto* shooting = dynamic_cast<UIARVideoPanel*>(j.settledPanel());
    ASSERT_NE(shooting, nullptr);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ButtonCamera")));
    j.press(QStringLiteral("m_ButtonCamera"));
    j.frames(6); // with the press's own frame, 0.23 s
    EXPECT_TRUE(shooting->recording()) << "a press past the tap's length films";
    ASSERT_TRUE(j.waitUntil([&] { return j.app().arVideoManager().IsRecording(); }));
    j.advanceClock(UIARVideoPanel::Max_Record_Second / 2);
    j.frames(1);
    EXPECT_NEAR(shooting->recordProgress(), 0.5, 0.01) << "the ring is half full at half the limit";
    j.advanceClock(UIARVideoPanel::Max_Record_Second / 2);
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    EXPECT_EQ(j.app().editManager().editMode(), EditMode::Video);
    EXPECT_FALSE(j.app().arVideoManager().IsRecording());
    j.lift();
    EXPECT_FALSE(j.isShown(QStringLiteral("m_YesBtn"))) << "letting go afterwards asks for no second stop";
    ASSERT_NO_FATAL_FAILURE(leaveEditor(j));
    EXPECT_DOUBLE_EQ(shooting->recordProgress(), 0.0);
    EXPECT_EQ(journey::playersHoldingAFile(j), 0);

    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, APhotoWithTextAndAVideoWithMusicAGifAndTextReachTheGallery)
{
    Journey j;
    openShooting(j, ARVideoMode::Background);
    EditCanvas& overlay = journey::canvas(j);
    // A photo by a tap, with a text on it, saved.
    j.tap(QStringLiteral("m_ButtonCamera"));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    ASSERT_NO_FATAL_FAILURE(journey::addText(j, QStringLiteral("Hello")));
    ASSERT_NO_FATAL_FAILURE(journey::tapSave(j));
    ASSERT_TRUE(j.waitUntil([&] { return FileManager::GetUserScreenShotFiles().size() == 1 && journey::maskDown(j); }));
    ASSERT_NO_FATAL_FAILURE(leaveEditor(j));

    // A video held with a tune, a sticker turned by two fingers and a text, saved.
    ASSERT_NO_FATAL_FAILURE(chooseMusic(j, QStringLiteral("6102")));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ButtonCamera")));
    j.longPress(QStringLiteral("m_ButtonCamera"));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    ASSERT_EQ(j.app().editManager().editMode(), EditMode::Video);
    const QString gif = journey::addGif(j);
    ASSERT_FALSE(gif.isEmpty());
    j.twoFingers(QStringLiteral("gif_") + gif, {-40, 0}, {0, -40});
    EXPECT_NE(overlay.Gifs().back()->rotationZ(), 0.0);
    ASSERT_NO_FATAL_FAILURE(journey::addText(j, QStringLiteral("Party")));
    // The preview holds still while the copy is made and plays again once it is kept.
    VideoState& preview = j.app().uiManager().previewBackground()->Video();
    bool held = false;
    const QMetaObject::Connection watch =
        QObject::connect(&preview, &VideoState::changed, [&] { held = held || !preview.playing(); });
    ASSERT_NO_FATAL_FAILURE(journey::tapSave(j));
    ASSERT_TRUE(j.waitUntil(
        [&] { return FileManager::GetUserVideoThumbnailFiles().size() == 1 && journey::maskDown(j); }, 1800));
    QObject::disconnect(watch);
    EXPECT_TRUE(held);
    EXPECT_TRUE(preview.playing());
    ASSERT_NO_FATAL_FAILURE(leaveEditor(j));
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));

    // Both are in the gallery, where each is previewed, saved, shared and deleted.
    UIGalleryPanel* gallery = journey::openGallery(j);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->Cells(UIGalleryPanel::m_VideoTabKey).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(journey::previewSaveShareAndDelete(j, UIGalleryPanel::m_VideoTabKey, 1));
    tapWhenFree(j, QStringLiteral("m_PhotoTab"));
    ASSERT_TRUE(j.waitUntil([&] {
        return gallery->pager()->CurrentTab() == UIGalleryPanel::m_PhotoTabKey && !gallery->pager()->isLerping();
    }));
    ASSERT_EQ(gallery->Cells(UIGalleryPanel::m_PhotoTabKey).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(journey::previewSaveShareAndDelete(j, UIGalleryPanel::m_PhotoTabKey, 1));
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, ChoosesFeaturedAndPhoneBackgrounds)
{
    Journey j;
    openShooting(j, ARVideoMode::Background);
    EXPECT_EQ(j.app().arVideoManager().Mode(), ARVideoMode::Background);
    ASSERT_NO_FATAL_FAILURE(waitForModelDrawn(j));
    j.screenshot(QStringLiteral("UIARVideoPanel"));
    // The close button and the mode track share the top row, the tool rail stands under them,
    // and the Photo/Video pill over the shutter, each clear of the others at any window size.
    const QStringList controls = {QStringLiteral("m_CloseBtn"),     QStringLiteral("m_ARBtn"),
                                  QStringLiteral("m_BGBtn"),        QStringLiteral("m_ToolRail"),
                                  QStringLiteral("m_ShutterModes"), QStringLiteral("m_ButtonCamera")};
    for (qsizetype a = 0; a < controls.size(); ++a) {
        EXPECT_TRUE(j.isShown(controls[a])) << controls[a].toStdString();
        for (qsizetype b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(j.overlap(controls[a], controls[b]))
                << controls[a].toStdString() << " and " << controls[b].toStdString();
    }

    j.tap(QStringLiteral("m_BGBtn"));
    ASSERT_TRUE(j.waitForPanel("UIBackgroundTypePanel"));
    // The shooting screen stays under the source sheet: the model stands whole above the
    // choices, on its floor ring, as the pickers show it.
    ASSERT_NO_FATAL_FAILURE(waitForModelDrawn(j));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_Stage")));
    const ModelOnScreen model = modelAboveSheet(j);
    EXPECT_GE(model.top, 0);
    EXPECT_LE(model.feet * j.window().height(), j.sceneRect(QStringLiteral("m_BackgroundBtn")).top());
    EXPECT_GE(model.feet - model.top, 0.2) << "the model's share of the screen's height";
    ASSERT_NO_FATAL_FAILURE(expectRingRoundFeet(j));
    j.screenshot(QStringLiteral("UIBackgroundTypePanel"));
    j.tap(QStringLiteral("m_BackgroundBtn"));
    ASSERT_TRUE(j.waitForPanel("UIBackgroundPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("background_6203")));
    j.tap(QStringLiteral("background_6203"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().prefs().GetString(QStringLiteral("BackgroundPicture")) == "6203"; }));
    auto* featured = dynamic_cast<UIBackgroundPanel*>(j.app().uiManager().CurrentPanel());
    ASSERT_NE(featured, nullptr);
    ASSERT_TRUE(j.waitUntil([&] { return featured->Interactable(); }));
    EXPECT_TRUE(featured->Contents()[2]->ContentToggle()->checked());
    const auto* layer = j.app().uiManager().mainCameraBackground();
    EXPECT_GT(layer->m_Picture.aspectRatio(), 1.0) << "the wide picture stands behind the model";
    // The jump took the shooting screen off the stack; its stage still shows, above the sheet.
    EXPECT_TRUE(j.isShown(QStringLiteral("m_SheetStage")));
    EXPECT_TRUE(j.app().arVideoManager().Stage().shown()) << "the stage draws behind the sheet";
    // The model stands on the floor of the room, in the picture's lower part, above the sheet
    // and on the shooting screen alike: not on its back wall or on the band under it.
    j.frames(2);
    const double onSheet = feetOnPicture(j, j.find(QStringLiteral("m_SheetStage"))->size());
    EXPECT_GT(onSheet, 0.75);
    EXPECT_LT(onSheet, 1.0);
    j.screenshot(QStringLiteral("UIBackgroundPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel")) << "closing the featured pictures leads back to the camera";
    j.frames(2);
    const double onShooting = feetOnPicture(j, j.find(QStringLiteral("m_Stage"))->size());
    EXPECT_GT(onShooting, 0.75);
    EXPECT_LT(onShooting, 1.0);
    EXPECT_FALSE(j.app().uiManager().loadingMask()->Enabled());
    // Above the wide picture, shown whole, the colour of its top edge runs on up the screen:
    // just above the picture the band has that colour, not a frame's.
    const QColor edge = layer->m_Picture.topColour();
    QColor seam;
    EXPECT_TRUE(j.waitUntil([&] {
        const QImage shot = j.window().grabWindow();
        const int band = int((shot.height() - shot.width() / layer->m_Picture.aspectRatio()) / 2);
        seam = shot.pixelColor(int(4 * shot.devicePixelRatio()), band - int(3 * shot.devicePixelRatio()));
        return std::abs(seam.red() - edge.red()) + std::abs(seam.green() - edge.green()) +
                   std::abs(seam.blue() - edge.blue()) <
               12;
    })) << "above the picture "
        << seam.name().toStdString() << ", its top edge " << edge.name().toStdString();

    // A phone photo replaces it; the featured choice is forgotten.
    QImage photo(300, 500, QImage::Format_RGB32);
    photo.fill(QColor(40, 160, 90));
    const QString photoPath = j.dataDir() + "/holiday photo.png";
    ASSERT_TRUE(photo.save(photoPath));
    j.tap(QStringLiteral("m_BGBtn"));
    ASSERT_TRUE(j.waitForPanel("UIBackgroundTypePanel"));
    j.tap(QStringLiteral("m_PhotoBtn"));
    pickFromGallery(j, photoPath);
    ASSERT_TRUE(j.waitUntil([&] { return !j.app().prefs().GetString(QStringLiteral("BackgroundPhoto")).isEmpty(); }));
    EXPECT_TRUE(j.app().prefs().GetString(QStringLiteral("BackgroundPicture")).isEmpty());
    EXPECT_NEAR(layer->m_Picture.aspectRatio(), 0.6, 1e-3);

    // A phone video replaces the photo; a file that is no video leaves everything as it was.
    const QString clip = j.dataDir() + "/beach clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=blue:s=64x112:d=1", "-pix_fmt", "yuv420p", clip});
    ASSERT_TRUE(ffmpeg.waitForFinished(30'000));
    tapWhenFree(j, QStringLiteral("m_VideoBtn"));
    UIGalleryPicker* picker = j.app().phone().galleryPicker();
    ASSERT_TRUE(j.waitUntil([&] { return picker->open(); }));
    EXPECT_TRUE(picker->videos());
    ASSERT_TRUE(j.pick(clip));
    ASSERT_TRUE(j.waitUntil([&] { return !j.app().prefs().GetString(QStringLiteral("BackgroundVideo")).isEmpty(); }));
    EXPECT_TRUE(j.app().prefs().GetString(QStringLiteral("BackgroundPhoto")).isEmpty());
    tapWhenFree(j, QStringLiteral("m_VideoBtn"));
    ASSERT_TRUE(j.pick(photoPath));
    j.frames(3);
    EXPECT_TRUE(j.app().prefs().GetString(QStringLiteral("BackgroundVideo")).endsWith(".mp4"));
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_TRUE(j.tapBackHome());
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(ShootJourney, PreviewsConfirmsAndClearsTheMusic)
{
    Journey j;
    openShooting(j);
    j.tap(QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("music_6102")));
    UIMusicPanel* sheet = musicPanel(j);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(j.app().arVideoManager().IsPaused()) << "the stage hides behind the sheet";
    EXPECT_FALSE(sheet->m_ChangeMusicBtn.interactable()) << "nothing chosen, nothing to confirm";

    j.tap(QStringLiteral("music_6102"));
    ASSERT_TRUE(j.waitUntil([&] { return sheet->m_ChangeMusicBtn.interactable(); }));
    const auto& audio = j.app().arVideoManager().AudioSource();
    EXPECT_TRUE(audio.isPlaying());
    ASSERT_TRUE(audio.clip());
    EXPECT_NEAR(audio.clip()->seconds(), 40.0, 0.5) << "the whole tune is decoded";
    // Where the hidden stage stood, the previewed track shows its cover and song.
    EXPECT_TRUE(j.isShown(QStringLiteral("m_PlayingCover")));
    const auto& cells = sheet->Contents();
    const auto playing = std::ranges::find_if(cells, [](const auto& cell) { return cell->objectName() == "6102"; });
    ASSERT_NE(playing, cells.end());
    EXPECT_EQ(j.find(QStringLiteral("m_PlayingSong"))->property("text").toString(), (*playing)->m_Song.text());
    j.screenshot(QStringLiteral("UIMusicPanel"));
    // Every track stands whole above the two buttons, on a short phone too, and no gap opens
    // between the last of them and the buttons on a tall one.
    const double buttons = j.sceneRect(QStringLiteral("m_ClearMusicBtn")).top();
    double last = 0;
    for (const auto& cell : cells) {
        const double bottom = j.sceneRect(QStringLiteral("music_") + cell->objectName()).bottom();
        EXPECT_LE(bottom, buttons) << cell->objectName().toStdString();
        last = std::max(last, bottom);
    }
    EXPECT_LE(buttons - last, 24);

    // Tapping the playing track again switches it off: silence, nothing to confirm.
    j.tap(QStringLiteral("music_6102"));
    ASSERT_TRUE(j.waitUntil([&] { return !sheet->m_ChangeMusicBtn.interactable(); }));
    EXPECT_FALSE(audio.isPlaying());
    EXPECT_FALSE(j.isShown(QStringLiteral("m_PlayingCover")));

    // Closing without confirming keeps the music as it was: none.
    j.tap(QStringLiteral("music_6101"));
    ASSERT_TRUE(j.waitUntil([&] { return sheet->m_ChangeMusicBtn.interactable(); }));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_FALSE(j.app().UserData().SelectedMusicData());
    EXPECT_FALSE(audio.isPlaying());

    j.tap(QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    sheet = musicPanel(j);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("music_6101")));
    j.tap(QStringLiteral("music_6101"));
    ASSERT_TRUE(j.waitUntil([&] { return sheet->m_ChangeMusicBtn.interactable(); }));
    j.tap(QStringLiteral("m_ChangeMusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    ASSERT_TRUE(j.app().UserData().SelectedMusicData());
    EXPECT_EQ(j.app().UserData().SelectedMusicData()->song, "Sunny Steps");
    auto* shooting = dynamic_cast<UIARVideoPanel*>(j.settledPanel());
    ASSERT_NE(shooting, nullptr);
    EXPECT_EQ(shooting->m_MusicPlaying.text(), "Sunny Steps");

    // Reopened, the chosen track is on and plays again; clearing it brings the plain label back.
    j.tap(QStringLiteral("m_MusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMusicPanel"));
    sheet = musicPanel(j);
    ASSERT_TRUE(j.waitUntil([&] { return audio.isPlaying(); }));
    EXPECT_TRUE(sheet->Contents()[0]->ContentToggle()->checked());
    j.tap(QStringLiteral("m_ClearMusicBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    EXPECT_FALSE(j.app().UserData().SelectedMusicData());
    EXPECT_EQ(shooting->m_MusicPlaying.text(), TextConst::Music());

    // The clips outlive the closed stage for ten seconds of frame time; a mode switch within
    // them, as the stage opening again makes, keeps them. The stage is driven directly so that
    // the seconds are counted from the close itself, whatever the screens wait for.
    ARVideoManager& stage = j.app().arVideoManager();
    const engine::FrameLoop& loop = j.app().loop();
    const QString clip = QStringLiteral("6101");
    const auto framesFor = [&](double seconds) {
        const double from = loop.frameTime();
        j.waitUntil([&] { return loop.frameTime() - from >= seconds; }, int(seconds * 30) + 30);
    };
    stage.Close();
    EXPECT_TRUE(stage.IsMusicCached(clip));
    engine::forget(stage.EnableARMode(false));
    framesFor(ARVideoManager::m_MusicCacheSeconds + 1);
    EXPECT_TRUE(stage.IsMusicCached(clip)) << "the mode switch cancelled the release";
    stage.Close();
    const double closed = loop.frameTime();
    framesFor(ARVideoManager::m_MusicCacheSeconds - 1);
    EXPECT_TRUE(stage.IsMusicCached(clip));
    EXPECT_TRUE(j.waitUntil([&] { return !stage.IsMusicCached(clip); }, 60));
    EXPECT_GE(loop.frameTime() - closed, ARVideoManager::m_MusicCacheSeconds);
    EXPECT_FALSE(stage.IsMusicCached(QStringLiteral("6102")));
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}
