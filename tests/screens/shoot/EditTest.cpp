// The editor's own rules: how fingers change an item, the text styles, the delete zone, the
// merging of pictures, the output names and the length read from a recording.
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/FrameLoop.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/EditItems.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "support/TestApp.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OverlayItem, PinchStaysWithinItsLimitsAndAFactorOfOneOnlyTurns)
{
    // The product of start and factor is held between 0.5 and 3: 1 x 10 stops at 3, 2 x 1.25 stays
    // 2.5, and 0.5 x 0.5 stays at the lower limit.
    struct Case {
        double start, factor, expected;
    } cases[] = {{1, 10, 3}, {1, 0.01, 0.5}, {2, 1.25, 2.5}, {3, 1.5, 3}, {0.5, 0.5, 0.5}};
    for (const Case& c : cases) {
        OverlayItem item;
        item.setScale(c.start);
        item.Pinch(c.factor);
        EXPECT_DOUBLE_EQ(item.scale(), c.expected) << c.start << " x " << c.factor;
    }
    OverlayItem item;
    item.setScale(2);
    // A clockwise twist lowers the angle, which wraps into a full turn: 0 - 30 becomes 330. The
    // screen angle is its negative, and -330 shows the same pose as 30 clockwise.
    item.Twist(30); // clockwise on screen
    item.Pinch(1);
    EXPECT_DOUBLE_EQ(item.scale(), 2);
    EXPECT_DOUBLE_EQ(item.rotationZ(), 330);
    EXPECT_DOUBLE_EQ(item.screenRotation(), -330);
}

TEST(OverlayItem, AnchoredPositionCountsUpwardsFromTheTopLeft)
{
    OverlayItem item;
    // The centre is kept with y growing downwards; the anchored form negates y for the code that
    // counts upwards.
    item.setCentre({100, 250});
    EXPECT_EQ(item.anchored(), QPointF(100, -250));
    item.Move({1e-6, 0}); // below the finger's threshold
    EXPECT_EQ(item.centre(), QPointF(100, 250));
}

TEST(TextEditItem, StylesCycleWithTheColour)
{
    // text colour, background colour for Transparent, White, Invert
    struct Case {
        // The arrays are indexed by the numeric value of TextBackgroundStyle, so their order must
        // follow that enum.
        TextColor color;
        QColor text[3], back[3];
    } cases[] = {
        {TextColor::White, {Qt::white, Qt::black, Qt::black}, {QColor(0, 0, 0, 0), Qt::white, Qt::white}},
        {TextColor::Yellow,
         {QColor(253, 203, 92), QColor(253, 203, 92), Qt::white},
         {QColor(0, 0, 0, 0), Qt::white, QColor(253, 203, 92)}},
    };
    for (const Case& c : cases) {
        TextEditItem item;
        // The second argument is the width of the canvas that the text is laid out in.
        item.Init(nullptr, 432);
        item.ChangeColor(c.color);
        for (int s = 0; s < 3; ++s) {
            item.ChangeBackgroundStyle(TextBackgroundStyle(s));
            EXPECT_EQ(item.textColor(), c.text[s]) << int(c.color) << " style " << s;
            EXPECT_EQ(item.backgroundColor(), c.back[s]) << int(c.color) << " style " << s;
        }
    }
}

TEST(TextEditItem, AlignmentPlacesTheBoxInTheSheetAndTheOverlayPoseComesBack)
{
    TextEditItem item;
    item.Init(nullptr, 432);
    item.m_InputField.setText(QStringLiteral("Hello"));
    // The width follows the text plus padding on both sides, so the expected centres are derived
    // from it rather than fixed, whatever font is used.
    const double w = item.width();
    EXPECT_GT(w, 2 * TextEditItem::Padding);
    item.ChangeAlignment(TextAlignment::Right);
    // The box keeps 20 from the sheet's edge, so its centre lies a further half width inward.
    // Centred text ends at 432 / 2 = 216.
    EXPECT_DOUBLE_EQ(item.centre().x(), 432 - 20 - w / 2);
    item.ChangeAlignment(TextAlignment::Left);
    EXPECT_DOUBLE_EQ(item.centre().x(), 20 + w / 2);
    item.ChangeAlignment(TextAlignment::Center);
    EXPECT_DOUBLE_EQ(item.centre().x(), 216);

    // Placed, turned and scaled on the overlay; back in the sheet upright; out again as it was.
    item.SetToEditMode();
    item.setCentre({80, 600});
    item.setRotationZ(45);
    item.setScale(2);
    // Has to come before SetToContentMode, which sets the angle to 0 and the scale to 1;
    // SetToEditMode then restores what was recorded here.
    item.RecordEditPose();
    item.SetToContentMode({432, 936});
    EXPECT_DOUBLE_EQ(item.rotationZ(), 0);
    EXPECT_DOUBLE_EQ(item.scale(), 1);
    item.SetToEditMode();
    EXPECT_EQ(item.centre(), QPointF(80, 600));
    EXPECT_DOUBLE_EQ(item.rotationZ(), 45);
    EXPECT_DOUBLE_EQ(item.scale(), 2);

    // A long text stops growing at the canvas width less 100 and wraps instead.
    const double oneLine = item.height();
    item.m_InputField.setText(QString(80, QLatin1Char('W')));
    // The limit is 432 - 100 = 332, with half a pixel for rounding. The height must grow instead,
    // which shows that the text wrapped and was not cut.
    EXPECT_LE(item.width(), 432 - 100 + 0.5);
    EXPECT_GT(item.height(), oneLine);
}

TEST(EditManager, AnItemReleasedOverTheDeleteZoneIsDestroyedAndOneReleasedElsewhereStays)
{
    TestApp t;
    EditManager& editor = t.app().editManager();
    // Presses are ignored while canvas processing is off, so this comes before the first one.
    editor.EnableCanvasProcessing(true);
    EditCanvas& canvas = editor.Canvas();
    DeleteCollider& zone = *canvas.deleteZone();
    GifEditItem* kept = canvas.AddGif();
    canvas.Press(kept);
    EXPECT_TRUE(zone.Enabled()) << "the zone shows while an item is held";
    // The argument is a distance to move by, not a target position.
    canvas.Drag(kept, {0, 100});
    canvas.Release(kept);
    EXPECT_FALSE(zone.Enabled());
    ASSERT_EQ(canvas.Gifs().size(), 1u);

    GifEditItem* doomed = canvas.AddGif();
    canvas.Press(doomed);
    // The difference of the two centres puts the item exactly on the middle of the zone, whose
    // colour turns red to show that a release would delete.
    canvas.Drag(doomed, zone.Rect().center() - doomed->centre());
    EXPECT_EQ(zone.color(), GameConst::Red.name());
    canvas.Drag(doomed, {0, -300}); // out again
    EXPECT_EQ(zone.color(), QStringLiteral("#ffffff"));
    // Undoes the step out of the zone. What counts is where the item is on release, not that it
    // passed through earlier.
    canvas.Drag(doomed, {0, 300});
    canvas.Release(doomed);
    ASSERT_EQ(canvas.Gifs().size(), 1u);
    // The remaining item is compared by address. The pointer doomed is dangling from the release
    // on and must not be used.
    EXPECT_EQ(canvas.Gifs()[0].get(), kept);

    // With the overlay off no finger reaches an item.
    editor.EnableCanvasProcessing(false);
    canvas.Press(kept);
    EXPECT_EQ(canvas.selected(), nullptr);
    // Ending the edit destroys the remaining items too, so kept is no longer valid after this.
    editor.EditFinished();
    EXPECT_TRUE(canvas.Gifs().empty());
}

namespace fake {
/// A page whose opening holds the panel framework's one operation until let go, as a slide does.
class UIGalleryPanel : public UIPanel {
    Q_OBJECT
public:
    // Static, so the test can hold and release the page without a pointer to the instance that the
    // framework creates. It outlives the test, which therefore leaves it false.
    static inline bool holding = false;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams) override
    {
        // Keeps the open operation unfinished until the flag clears, while the frame loop goes on
        // running.
        co_await app()->loop().until([] { return !holding; });
    }
};

/// An editor page that fails to open.
class UIEditPanel : public UIPanel {
    Q_OBJECT
public:
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams) override
    {
        // Lets one frame pass first, so the failure comes in the middle of opening and not at its
        // very start.
        co_await app()->loop().nextFrame();
        throw std::runtime_error("the editor's page failed");
    }
};
} // namespace fake

TEST(EditManager, AnEditOpenedDuringAnotherPanelOperationWaitsAndLeavesNothingSetUpWhenItsPageFails)
{
    // The catalog is given the two fake pages, so the page the editor opens is the one that
    // throws.
    TestApp t([](PanelCatalog& c) {
        c.add<fake::UIGalleryPanel>();
        c.add<fake::UIEditPanel>();
    });
    EditManager& editor = t.app().editManager();
    UIManager& ui = t.app().uiManager();
    QTemporaryDir dir;
    // Both rounds use the same app, so the second one also shows that the first left nothing that
    // blocks another edit.
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "photo");
        fake::UIGalleryPanel::holding = true;
        std::optional<fake::UIGalleryPanel*> other;
        std::exception_ptr otherError;
        // The results are written through pointers to these locals, so they are declared before
        // the task and outlive it.
        bool otherDone = false;
        auto opening =
            testing_detail::capture(ui.OpenPanel<fake::UIGalleryPanel>(true, {}), &other, &otherError, &otherDone);
        ASSERT_TRUE(ui.IsLoadingPage());

        const QString recording = dir.filePath(QStringLiteral("recording.mp4"));
        // An empty file is enough: the page fails, and the test asks merely whether the file still
        // exists.
        QFile file(recording);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        t.app().EnableLoadingMask(true); // as the end of a recording raises it
        QImage shot(8, 8, QImage::Format_RGBA8888);
        shot.fill(Qt::red);
        std::exception_ptr error;
        bool done = false;
        auto edit = testing_detail::captureVoid(video ? editor.OpenVideoEdit(recording) : editor.OpenPictureEdit(shot),
                                                &error, &done);
        // The first page still holds the panel operation, so the edit must not have finished after
        // a few frames.
        t.frames(3);
        EXPECT_FALSE(done) << "the edit waits for the operation that runs";
        // Letting go ends the first operation; the edit then gets its turn, opens its page and
        // meets the failure.
        fake::UIGalleryPanel::holding = false;
        t.runUntil([&] { return done && otherDone; });
        // The page's exception is dealt with inside the editor and does not reach whoever asked
        // for the edit.
        EXPECT_FALSE(error);
        EXPECT_EQ(editor.editMode(), EditMode::None);
        EXPECT_EQ(editor.editPanel(), nullptr);
        EXPECT_FALSE(editor.Canvas().Enabled()) << "the overlay stays on";
        EXPECT_FALSE(ui.previewBackground()->Enabled()) << "the preview stays on";
        EXPECT_TRUE(ui.previewBackground()->Picture().isNull());
        // The mask was raised before the edit began, so the failing edit has to lower it, or it
        // would go on covering the screen.
        EXPECT_FALSE(ui.loadingMask()->Enabled());
        // In the video round the file must be gone. In the photo round it was never handed to the
        // editor and must still be there.
        EXPECT_EQ(QFile::exists(recording), !video) << "the recording of an edit that never opened is let go";
    }
}

TEST(EditManager, MergeKeepsTheBackgroundWhereTheForegroundIsClear)
{
    QImage back(4, 2, QImage::Format_RGBA8888);
    back.fill(QColor(10, 20, 30, 255));
    QImage front(4, 2, QImage::Format_RGBA8888);
    front.fill(Qt::transparent);
    front.setPixelColor(1, 0, QColor(200, 100, 0, 255));
    front.setPixelColor(2, 1, QColor(210, 220, 230, 0)); // colour without alpha: ignored
    // At alpha 128 the share is about one half: red is 110 x 0.502 + 10 x 0.498, about 60, and
    // blue is 230 x 0.502 + 30 x 0.498, about 130.
    front.setPixelColor(3, 1, QColor(110, 20, 230, 128));
    const QImage out = EditManager::MergeTextures(back, front);
    EXPECT_EQ(out.pixelColor(0, 0), QColor(10, 20, 30, 255));
    EXPECT_EQ(out.pixelColor(1, 0), QColor(200, 100, 0, 255));
    EXPECT_EQ(out.pixelColor(2, 1), QColor(10, 20, 30, 255));
    const QColor half = out.pixelColor(3, 1);
    EXPECT_NEAR(half.red(), 60, 1);
    EXPECT_NEAR(half.blue(), 130, 1);
}

TEST(EditManager, OutputNamesSortByTime)
{
    // The fields run from year to millisecond, each padded to a fixed width, so text order equals
    // time order. The 45 ms appear as 045; without the padding, 45 would sort after 100.
    const QDateTime t(QDate(2024, 3, 7), QTime(9, 5, 2, 45));
    EXPECT_EQ(EditManager::GetNewVideoFileName(t), QStringLiteral("recording_2024_03_07_09_05_02_045.mp4"));
    // The name depends on the time alone, so two calls within the same millisecond give the same
    // name.
    EXPECT_EQ(EditManager::GetNewVideoFileName(t), EditManager::GetNewVideoFileName(t));
    EXPECT_LT(EditManager::GetNewVideoFileName(t), EditManager::GetNewVideoFileName(t.addMSecs(1)));
    EXPECT_LT(EditManager::GetNewVideoFileName(t.addSecs(59)), EditManager::GetNewVideoFileName(t.addSecs(60)));
}

TEST(EditManager, ReadsARecordingsLengthInWholeSeconds)
{
    QTemporaryDir dir;
    const QString mp4 = dir.filePath(QStringLiteral("three.mp4"));
    // Needs an ffmpeg with libx264 on the path. QProcess::execute returns a nonzero code when the
    // program cannot start or fails, which ends the test here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"),
                                {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("color=size=64x64:rate=30:duration=3.5"), QStringLiteral("-c:v"),
                                 QStringLiteral("libx264"), mp4}),
              0);
    // The 3.5 s are cut to 3, not rounded to 4, and a file that does not exist has length 0
    // instead of an error.
    EXPECT_EQ(EditManager::VideoDuration(mp4), 3u);
    EXPECT_EQ(EditManager::VideoDuration(dir.filePath(QStringLiteral("missing.mp4"))), 0u);
}

TEST(UIEditPanel, ProgressShowsWholePercentsUntilSaved)
{
    TestApp t;
    // Set before the panel is made, so its texts and the expected one come from the same language.
    t.setLocale(2);
    UIEditPanel panel;
    panel.Init(&t.app());
    // The percentage is cut, not rounded: 0.999 shows 99, so 100 cannot appear before the work is
    // done. At 1.0 the saved text takes the place of the number.
    panel.UpdateProgress(0.999f);
    EXPECT_TRUE(panel.m_MsgText.text().contains(QStringLiteral("99"))) << panel.m_MsgText.text().toStdString();
    panel.UpdateProgress(1.0f);
    EXPECT_EQ(panel.m_MsgText.text(), TextConst::Saved());
    // Showing the mask again starts a new run: the saved text gives way to a percentage of 0.
    panel.EnableProgessMask(true);
    EXPECT_TRUE(panel.m_ProgressMask.visible());
    EXPECT_TRUE(panel.m_MsgText.text().contains(QLatin1Char('0')));
}

#include "EditTest.moc"
