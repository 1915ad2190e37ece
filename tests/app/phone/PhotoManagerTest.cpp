/*
 * Checks how the photo manager answers its callers: through the permission prompt, through the
 * settings dialog after a refusal, and through the beauty filter's callback. Prompts and filter
 * runs hold one current request, so a newer one displaces the older. The remaining tests cover the
 * AR support check and the notice shown when Print Screen is pressed. Overlays need frames to open
 * and close, so the tests step the loop before reading them.
 */
#include "app/PhotoManager.h"

#include "PhoneFakes.h"
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "app/ui/overlays/UIToast.h"
#include "platform/desktop/SimulatedRoom.h"
#include "support/TestApp.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

TEST(PhotoManager, OnlyTheLatestPermissionRequestIsAnswered)
{
    TestApp t;
    PhotoManager& photos = t.app().phone().photoManager();
    QStringList answers;
    photos.CheckAppPhotoPermission([&](bool g) { answers << QStringLiteral("first %1").arg(g); });
    photos.CheckAppPhotoPermission([&](bool g) { answers << QStringLiteral("second %1").arg(g); });
    EXPECT_TRUE(answers.isEmpty()) << "the replaced prompt answered the newer caller";
    t.app().phone().permissionPrompt()->m_AllowBtn.click();
    // One click gives one answer: the replaced request is dropped without its callback running,
    // not even with false.
    EXPECT_EQ(answers, QStringList{"second 1"});

    photos.CheckAppPhotoPermission([&](bool g) { answers << QStringLiteral("again %1").arg(g); });
    // Answered inside the call, with no prompt to click.
    EXPECT_EQ(answers.last(), "again 1") << "a grant is remembered";
}

TEST(PhotoManager, ARefusalOpensTheSettingsDialog)
{
    TestApp t;
    PhotoManager& photos = t.app().phone().photoManager();
    UIPermissionPrompt& prompt = *t.app().phone().permissionPrompt();
    // Optional, to tell "not answered yet" from "refused".
    std::optional<bool> answer;
    photos.CheckAppPhotoPermission([&](bool g) { answer = g; });
    prompt.m_DenyBtn.click();
    EXPECT_EQ(answer, false);
    UIDialog& dialog = *t.app().uiManager().dialog();
    // The dialog shows before it takes input, so both conditions are awaited before it is used.
    t.runUntil([&] { return dialog.isShowing() && dialog.Interactable(); });
    EXPECT_EQ(dialog.m_Title.text(), "相簿權限請求") << "the refusal itself offers the settings page";
    dialog.Close();
    // Waits until the dialog is gone, so that the next wait can be met only by a new one.
    t.runUntil([&] { return !dialog.isShowing(); });

    answer.reset();
    photos.CheckAppPhotoPermission([&](bool g) { answer = g; });
    // The refusal is remembered: this request is answered false at once, with no click on the
    // prompt, and leads to the dialog again.
    EXPECT_EQ(answer, false);
    t.runUntil([&] { return dialog.isShowing() && dialog.Interactable(); });
    EXPECT_EQ(dialog.m_Title.text(), "相簿權限請求");
    EXPECT_EQ(dialog.m_YesBtn.text(), "前往");
    dialog.OnYes();
    EXPECT_TRUE(prompt.isAsking()) << "the settings page asks again";
    prompt.m_AllowBtn.click();
    photos.CheckAppPhotoPermission([&](bool g) { answer = g; });
    // The grant given by way of the settings dialog replaces the remembered refusal.
    EXPECT_EQ(answer, true);
}

TEST(PhotoManager, TheBeautyFilterAlwaysCallsBack)
{
    TestApp t;
    auto filter = std::make_unique<FakeBeautyFilter>();
    // Taken before the pointer is moved away; the phone services own the filter from then on.
    FakeBeautyFilter& f = *filter;
    t.app().phone().setBeautyFilter(std::move(filter));
    PhotoManager& photos = t.app().phone().photoManager();
    QStringList got;
    auto run = [&](const QString& name) {
        // Levels arrive as text and reach the filter as numbers, in the order smooth, white, slim,
        // eyes.
        photos.GetEffectPhoto(name, "0.1", "0.2", "0.05", "0.3",
                              [&, name](const QString& path) { got << name + "=" + path; });
    };

    run("a");
    EXPECT_EQ(f.lastLevels.smooth, 0.1);
    EXPECT_EQ(f.lastLevels.white, 0.2);
    EXPECT_EQ(f.lastLevels.slim, 0.05) << "the face slimming reaches the filter";
    EXPECT_EQ(f.lastLevels.eyes, 0.3) << "so does the eye level";
    // An empty path is how the filter reports a failed run; it is passed on to the caller as it
    // is.
    f.runs.front()({});
    EXPECT_EQ(got, QStringList{"a="}) << "a failed run still answers";

    run("b");
    run("c");
    f.runs[1]("/tmp/b-done.jpg"); // b was replaced by c: its result is not c's
    f.runs[2]("/tmp/c-done.jpg");
    // Only a and c have entries: the late result of b reaches neither caller.
    EXPECT_EQ(got, QStringList({"a=", "c=/tmp/c-done.jpg"}));

    // Declared here so that only the failed start of d can add a line.
    SentLines sent;
    f.failToStart = true;
    run("d");
    EXPECT_EQ(got.last(), "d=") << "a filter that cannot start still answers";
    // The exception thrown by process() is caught, logged with its message and turned into an
    // empty path.
    EXPECT_EQ(sent.lines, QStringList{"ERROR: filter activity not found"});
}

TEST(PhotoManager, ARSupportFollowsThePhonesARServices)
{
    TestApp t;
    EXPECT_TRUE(ARSupportChecker::IsSupported(t.app()));
    t.app().phone().setAR(std::make_unique<platform::SimulatedRoom>(true));
    // The check follows the service now installed, so the answer changes within the same running
    // app.
    EXPECT_FALSE(ARSupportChecker::IsSupported(t.app())) << "a phone without them";
}

TEST(PhotoManager, PrintScreenInTheWindowShowsTheScreenshotNotice)
{
    TestApp t;
    AppWindow window(t.app());
    UIToast& toast = *t.app().uiManager().toast();
    auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
        t.frames(4);
    };
    // Pressed first so that the toast is known to be off before Print is tried.
    press(Qt::Key_P);
    EXPECT_FALSE(toast.Enabled()) << "another key is no screenshot";
    press(Qt::Key_Print);
    EXPECT_TRUE(toast.Enabled());
    EXPECT_EQ(toast.m_ContentText.text(), TextConst::Secure_ScreenShotTipContent());
}
