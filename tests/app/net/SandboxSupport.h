#pragma once
// A controller signed in against a sandbox of its own: sign-in, the request log, control routes.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Member.h"
#include "app/store/UserDataSO.h"
#include "platform/desktop/DesktopCamera.h"
#include "support/SandboxProcess.h"
#include "support/TestApp.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

/// `image` as PNG bytes.
inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A selfie with a face where production looks for one: the desktop camera's sample portrait.
inline QByteArray portraitPng()
{
    return pngBytes(platform::desktop::DesktopCamera::samplePortrait(QSize(240, 520)));
}

class SandboxTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_Sandbox.start(&error)) << error.toStdString();
        m_App =
            std::make_unique<TestApp>(std::function<void(PanelCatalog&)>{}, m_Sandbox.settingsPath(), m_Data.path());
    }
    /// A new app over the same data folder, as after the app was closed and opened again;
    /// `panels` stand in for the screens a test expects to be led to.
    void restartApp(std::function<void(PanelCatalog&)> panels = {})
    {
        m_App.reset();
        m_App = std::make_unique<TestApp>(std::move(panels), m_Sandbox.settingsPath(), m_Data.path());
    }
    // The app's connections close before the sandbox stops.
    void TearDown() override { m_App.reset(); }

    TestApp& t() { return *m_App; }

    /// Steps frames until `done`, letting the network's events in between: answers take real
    /// time, which frames alone do not give them. A hang past 30 s ends the program.
    void settle(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(30000);
        while (!done()) {
            t().frames(1);
            if (done())
                break;
            if (deadline.hasExpired()) {
                ADD_FAILURE() << "nothing happened for 30 s";
                std::abort(); // a pending request would resume into a destroyed app
            }
            // Wakes at the next event, or soon after to step the next frame.
            QTimer wake;
            wake.start(20);
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    /// Steps frames and lets events in until `done` or until `ms` have passed; whether `done`.
    /// For what arrives in the background, with no task of the test waiting on it.
    bool settleFor(const std::function<bool()>& done, int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            t().frames(1);
            QTimer wake;
            wake.start(20);
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
        }
        return done();
    }
    /// `task` run to its end; its result, or its failure rethrown.
    template <typename T> T wait(QCoro::Task<T> task)
    {
        std::optional<T> out;
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::capture(std::move(task), &out, &error, &done);
        settle([&] { return done; });
        if (error)
            std::rethrow_exception(error);
        return std::move(*out);
    }
    void wait(QCoro::Task<> task)
    {
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::captureVoid(std::move(task), &error, &done);
        settle([&] { return done; });
        if (error)
            std::rethrow_exception(error);
    }
    QuibixApp& app() { return m_App->app(); }
    SandboxProcess& sandbox() { return m_Sandbox; }

    /// A provider token for `account` from the sandbox's account chooser.
    QString providerTokenFor(const QString& provider, const QString& account)
    {
        const auto answer = m_Sandbox.call("POST", QStringLiteral("/signin/token"),
                                           ("provider=" + provider + "&account=" + account).toUtf8(),
                                           "application/x-www-form-urlencoded");
        return answer.json().object().value(QStringLiteral("token")).toString();
    }
    /// Signs in through the real route and keeps the tokens as the sign-in manager would.
    QString signInAs(const QString& account)
    {
        const auto login = wait(API::GoogleLogin(providerTokenFor(QStringLiteral("google"), account)));
        EXPECT_TRUE(login.has_value());
        app().UserData().SetUserToken(&*login);
        return login->memberId;
    }
    QJsonValue control(const QByteArray& method, const QString& path, const QJsonObject& body = {})
    {
        const auto answer = m_Sandbox.call(method, path, QJsonDocument(body).toJson(QJsonDocument::Compact));
        EXPECT_LT(answer.status, 300) << path.toStdString() << ": " << answer.body.toStdString();
        const QJsonDocument doc = answer.json();
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    void forceStep(const char* step) { control("POST", QStringLiteral("/control/force"), {{"step", step}}); }
    void advanceClock(qint64 seconds) { control("POST", QStringLiteral("/control/clock"), {{"advance", seconds}}); }
    /// Stops the sandbox clock, so that only `advanceClock` moves it.
    void holdClock() { control("POST", QStringLiteral("/control/clock"), {{"hold", true}}); }
    void plant(const QJsonObject& fault) { control("POST", QStringLiteral("/control/fault"), fault); }
    /// The requests the sandbox received after `seq`, storage transfers left out.
    QJsonArray requestsAfter(qint64 seq)
    {
        QJsonArray out;
        for (const QJsonValue v : control("GET", QStringLiteral("/control/log?after=%1").arg(seq)).toArray())
            if (!v[QStringLiteral("path")].toString().startsWith(QStringLiteral("/storage/")))
                out.push_back(v);
        return out;
    }
    qint64 lastSeq()
    {
        const QJsonArray all = control("GET", QStringLiteral("/control/log")).toArray();
        return all.isEmpty() ? 0 : all.last()[QStringLiteral("seq")].toInteger();
    }
    int count(const QJsonArray& requests, const QString& method, const QString& path)
    {
        int n = 0;
        for (const QJsonValue v : requests)
            n += v[QStringLiteral("method")] == method && v[QStringLiteral("path")] == path;
        return n;
    }
    /// Puts `bytes` to a signed upload URL, as the file cache would.
    void uploadTo(const QString& signedUrl, const QByteArray& bytes = QByteArrayLiteral("picture"))
    {
        const QUrl url(signedUrl);
        const auto answer = m_Sandbox.call("PUT", url.path() + QLatin1Char('?') + url.query(), bytes, "image/png");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    }

    /// Another member, signed in outside the app, invites the member with `uid`.
    void inviteFrom(const QString& account, const QString& uid)
    {
        const auto login = m_Sandbox.call("POST", QStringLiteral("/oauth/google"),
                                          "idToken=" + providerTokenFor(QStringLiteral("google"), account).toUtf8(),
                                          "application/x-www-form-urlencoded");
        const QString token = login.json().object().value(QStringLiteral("access_token")).toString();
        const auto invite = m_Sandbox.callAs(token, "POST", QStringLiteral("/v1.10/user/friend"), "uid=" + uid.toUtf8(),
                                             "application/x-www-form-urlencoded");
        EXPECT_EQ(invite.status, 200) << invite.body.toStdString();
    }

private:
    SandboxProcess m_Sandbox;
    QTemporaryDir m_Data;
    std::unique_ptr<TestApp> m_App;
};
