// The shooting screen as a user meets it: its labels, the background pickers and the music
// picker, each changing what the stage shows or plays.
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/pickers/UIBackgroundPanel.h"
#include "screens/shoot/pickers/UIMusicPanel.h"
#include "support/Journey.h"

#include <QImage>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

UIMusicPanel* musicPanel(Journey& j)
{
    return dynamic_cast<UIMusicPanel*>(j.settledPanel());
}

/// Taps `name` once the sheet or dialog that covered it has gone.
void tapWhenFree(Journey& j, const QString& name)
{
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(name).isEmpty(); })) << j.whyNotTappable(name).toStdString();
    j.tap(name);
}

/// Opens the shooting screen the way the home screen's entry does.
void openShooting(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    engine::forget(j.app().arVideoManager().OpenARVideo());
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    // The stage asks for the camera and the microphone; the model does not load yet, which the
    // stage says once, over the screen.
    const auto& permissions = j.app().phone().permissions();
    ASSERT_TRUE(j.waitUntil([&] {
        for (const char* answer : {"m_AllowBtn", "m_YesBtn"})
            if (j.whyNotTappable(QString::fromLatin1(answer)).isEmpty()) {
                j.tap(QString::fromLatin1(answer));
                return false;
            }
        return permissions.status(platform::Permission::Microphone) == platform::PermissionStatus::Granted &&
               j.whyNotTappable(QStringLiteral("m_MusicBtn")).isEmpty();
    }));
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
    ASSERT_TRUE(j.waitUntil([&] { return picker->open(); }));
    picker->choose(QUrl::fromLocalFile(file));
}

} // namespace

TEST(ShootJourney, ChoosesFeaturedAndPhoneBackgrounds)
{
    Journey j;
    openShooting(j);
    EXPECT_EQ(j.app().arVideoManager().Mode(), ARVideoMode::Background) << "no AR on this desktop yet";
    j.screenshot(QStringLiteral("UIARVideoPanel"));

    j.tap(QStringLiteral("m_BGBtn"));
    ASSERT_TRUE(j.waitForPanel("UIBackgroundTypePanel"));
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
    j.screenshot(QStringLiteral("UIBackgroundPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel")) << "closing the featured pictures leads back to the camera";
    EXPECT_FALSE(j.app().uiManager().loadingMask()->Enabled());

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
    picker->choose(QUrl::fromLocalFile(clip));
    ASSERT_TRUE(j.waitUntil([&] { return !j.app().prefs().GetString(QStringLiteral("BackgroundVideo")).isEmpty(); }));
    EXPECT_TRUE(j.app().prefs().GetString(QStringLiteral("BackgroundPhoto")).isEmpty());
    tapWhenFree(j, QStringLiteral("m_VideoBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return picker->open(); }));
    picker->choose(QUrl::fromLocalFile(photoPath));
    j.frames(3);
    EXPECT_TRUE(j.app().prefs().GetString(QStringLiteral("BackgroundVideo")).endsWith(".mp4"));
    tapWhenFree(j, QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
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
    j.screenshot(QStringLiteral("UIMusicPanel"));

    // Tapping the playing track again switches it off: silence, nothing to confirm.
    j.tap(QStringLiteral("music_6102"));
    ASSERT_TRUE(j.waitUntil([&] { return !sheet->m_ChangeMusicBtn.interactable(); }));
    EXPECT_FALSE(audio.isPlaying());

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
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}
