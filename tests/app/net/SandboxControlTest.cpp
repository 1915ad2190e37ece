// The sandbox's control routes answer only callers on this machine, and its traffic log keeps no
// bearer token that a reader could sign in with.
#include "support/SandboxProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>

// Each test starts a sandbox process of its own and checks what it answers over HTTP. The first
// drives a table of requests through a raw client, which lets it choose the Host and Content-Type
// headers freely. The second trades an account's provider token for an access token, spends that
// on one call and then searches the log for it.
TEST(SandboxControl, AnswersOnlyItsOwnAddressAndJsonBodies)
{
    SandboxProcess sandbox;
    QString error;
    ASSERT_TRUE(sandbox.start(&error)) << error.toStdString();
    const QUrl base(sandbox.baseUrl());
    const std::string port = ":" + std::to_string(base.port());
    const std::string self = base.host().toStdString() + port;
    struct Case {
        const char* method;
        std::string host;
        const char* type;
        int status;
    };
    // The ":1" row has the right host but the wrong port, so matching the host alone would fail
    // it. Likewise, searching the type for "application/json" would wrongly accept the row that
    // carries it as a parameter.
    const Case cases[] = {
        {"GET", self, "", 200},
        {"GET", "localhost" + port, "", 200},
        {"GET", "rebound.example" + port, "", 403}, // a page's own name that resolves to loopback
        {"GET", base.host().toStdString() + ":1", "", 403},
        {"POST", self, "application/json", 200},
        {"POST", "rebound.example" + port, "application/json", 403},
        {"POST", self, "text/plain", 415}, // what a page may post without asking
        {"POST", self, "text/plain; x=application/json", 415},
        {"POST", self, "application/x-www-form-urlencoded", 415},
    };
    // Every case connects to the sandbox's real address; only the Host header differs.
    httplib::Client client(base.host().toStdString(), base.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.host + " " + c.type);
        httplib::Request request;
        request.method = c.method;
        request.path = "/control/clock";
        request.set_header("Host", c.host);
        if (request.method == "POST") {
            request.set_header("Content-Type", c.type);
            // Advancing by 0 makes a valid command that asks for no clock movement.
            request.body = R"({"advance":0})";
        }
        const httplib::Result result = client.send(request);
        // A 403 or 415 still counts as a result; only a failed exchange stops here, before the
        // dereference below.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
    }
}

TEST(SandboxControl, TheRequestLogShowsABearerByAPlaceholder)
{
    SandboxProcess sandbox;
    QString error;
    ASSERT_TRUE(sandbox.start(&error)) << error.toStdString();
    const auto chosen = sandbox.call("POST", QStringLiteral("/signin/token"), "provider=google&account=gus",
                                     "application/x-www-form-urlencoded");
    const auto login =
        sandbox.call("POST", QStringLiteral("/oauth/google"), "idToken=" + chosen.json()["token"].toString().toUtf8(),
                     "application/x-www-form-urlencoded");
    const QString token = login.json()["access_token"].toString();
    // An empty token would be found in any body, failing the search below for the wrong reason.
    ASSERT_FALSE(token.isEmpty()) << login.body.toStdString();
    sandbox.callAs(token, "GET", QStringLiteral("/v1.10/user/friends"));

    const auto log = sandbox.call("GET", QStringLiteral("/control/log"));
    ASSERT_EQ(log.status, 200);
    // Searches the raw body, so a leak in any field counts.
    EXPECT_FALSE(log.body.contains(token.toUtf8())) << "the token itself is never logged";
    const QJsonArray requests = log.json().array();
    ASSERT_FALSE(requests.isEmpty());
    // Relies on the friends call being the newest entry, so the log must not list the request that
    // reads it.
    EXPECT_EQ(requests.last()["headers"]["Authorization-Quibix"].toString(), QStringLiteral("Bearer <token>"));
}
