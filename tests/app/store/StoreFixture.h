#pragma once
// A controller on the offline settings: nothing listens at its back end, so every request
// gets no answer. The store is signed in with a made-up token where a test needs it.
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

class StoreTest : public ::testing::Test {
protected:
    TestApp t;
    QuibixApp& app() { return t.app(); }
    UserDataSO& user() { return t.app().UserData(); }
    AppDataSO& appData() { return t.app().AppData(); }
    PlayerPrefs& prefs() { return t.app().prefs(); }

    void signIn()
    {
        user().memberId = QStringLiteral("1001");
        user().accessToken = QStringLiteral("token");
        user().DSaveds[SavedType::Animation] = &user().savedAnimations;
        user().DSaveds[SavedType::Character] = &user().savedCharacters;
        user().DSaveds[SavedType::Avatar] = &user().savedAvatars;
    }
    /// Awaits `task` as the user would who declines every retry dialog it shows.
    template <typename T> T awaitDeclining(QCoro::Task<T> task)
    {
        std::optional<T> out;
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::capture(std::move(task), &out, &error, &done);
        QTimer wake; // wakes the event wait so that frames go on while no answer arrives
        wake.start(5);
        const QDeadlineTimer deadline(20000);
        while (!done && !deadline.hasExpired()) {
            if (UIDialog* d = app().uiManager().dialog(); d->isShowing())
                d->Close();
            t.frames(1);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        EXPECT_TRUE(done) << "the task did not end";
        if (error)
            std::rethrow_exception(error);
        return *out;
    }

    /// Moves the loop's clock on by `seconds` without stepping frames.
    void advanceClock(double seconds) { static_cast<engine::ManualClock&>(app().loop().clock()).advance(seconds); }

    static RemoteAvatarData avatar(const QString& id, const QString& type, AvatarStatus status,
                                   const QString& updated = QStringLiteral("1"))
    {
        RemoteAvatarData r;
        r.id = id;
        r.avatarType = type;
        r.status = status;
        r.updatedTime = updated;
        return r;
    }
};
