// The request pipeline against a real server: token refresh, the retry and error dialogs,
// no network, time-outs, bodies cut short, and answers that are not the JSON they should be.
#include "SandboxSupport.h"
#include "app/net/API_Avatars.h"
#include "app/net/API_Member.h"
#include "app/net/API_Resources.h"
#include "app/net/API_Stickers.h"
#include "app/net/ApiClient.h"
#include "app/records/Json.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FrameLoop.h"

namespace standin {
/// The store's order confirmation, where a payment that has to be made again leads.
class UIIPStoreStickerConfirmPanel : public UIPanel {
    Q_OBJECT
public:
    // Nothing is drawn here. The payment case reads this count to prove that the pipeline itself
    // opened the confirmation, and how often.
    void OnOpen(const UIParams&) override { ++opened; }
    void OnClose() override {}
    int opened = 0;
};
} // namespace standin

namespace {

/// A task started now and watched until it ends.
template <typename T> struct Started {
    // Empty until the task returns. With a Maybe as T there are two layers: `out` tells that the
    // task returned, `*out` tells whether it brought a value. A dialog closed without a retry
    // gives a set `out` that holds nothing.
    std::optional<T> out;
    std::exception_ptr error;
    bool done = false;
    // Declared last on purpose of order: members are initialised from top to bottom, so the three
    // results have their starting values before the task can write to them, even if it ends at
    // once.
    QCoro::Task<> runner;
    // The capture gets pointers to this object's own members, so a Started has to stay where it
    // was made until its task has ended.
    explicit Started(QCoro::Task<T> task) : runner(testing_detail::capture(std::move(task), &out, &error, &done)) {}
};

QJsonObject failure(const char* path, int status, const QString& body)
{
    // The body goes out as given and the status need not be an error: with 200 and damaged JSON
    // the same helper plants an answer that looks successful but cannot be read.
    return {{"kind", "fail"}, {"path", path}, {"status", status}, {"body", body}};
}

} // namespace

class PipelineTest : public SandboxTest {
protected:
    // Looked up on each call instead of being kept in a member, so no reference outlives a
    // restartApp in the middle of a test.
    UIDialog& dialog() { return *app().uiManager().dialog(); }
    bool toastShown() { return app().uiManager().toast()->Enabled(); }
};

TEST_F(PipelineTest, TwoUnauthorizedAtOnceGiveOneRefreshAndBothResend)
{
    signInAs(QStringLiteral("pat"));
    const QString before = app().UserData().accessToken;
    advanceClock(2 * 3600); // the access token has expired, the refresh token has not
    // Taken after the sign-in, so that the counts below leave out the sign-in's own requests.
    const qint64 mark = lastSeq();
    // Both tasks start before either is waited for, so both requests go out with the expired
    // token. Waiting for the first alone would let its refresh finish before the second was sent,
    // and no refresh would be shared.
    Started<Maybe<GetMemberResponse>> member(API::GetUserMember());
    Started<Maybe<GetStickerCreditResponse>> credit(API::GetStickeCredit());
    settle([&] { return member.done && credit.done; });
    ASSERT_TRUE(member.out && *member.out);
    ASSERT_TRUE(credit.out && *credit.out);
    EXPECT_EQ((*credit.out)->animated_8, 1);
    const QJsonArray sent = requestsAfter(mark);
    EXPECT_EQ(count(sent, "POST", "/v1.10/user/refresh"), 1) << QJsonDocument(sent).toJson().toStdString();
    // Two for each route: the send that got the 401 and the resend with the new token. With the
    // one refresh that makes five requests.
    EXPECT_EQ(count(sent, "GET", "/v1.10/user/member"), 2);
    EXPECT_EQ(count(sent, "GET", "/v1.10/user/stickerCredit"), 2);
    EXPECT_NE(app().UserData().accessToken, before);
    EXPECT_FALSE(dialog().isShowing());
}

TEST_F(PipelineTest, AFailedRefreshSignsOutAndTheFirstFailureReachesTheCaller)
{
    signInAs(QStringLiteral("pat"));
    advanceClock(31 * 24 * 3600); // both tokens have expired
    const qint64 mark = lastSeq();
    try {
        // wait throws what the task threw, so the next line is reached only if the call ended
        // without an error.
        wait(API::GetStickeCredit());
        ADD_FAILURE() << "the 401 did not reach the caller";
    } catch (const RequestError& e) {
        EXPECT_EQ(e.responseCode, 401);
    }
    EXPECT_FALSE(app().UserData().IsLogin());
    // The report and the back end's log-out are sent in the background.
    const auto reported = [&] {
        // The report is a form body, in which spaces are written as %20; the text is therefore
        // searched for in its encoded form.
        for (const QJsonValue v : requestsAfter(mark))
            if (v["body"].toString().contains(QLatin1String("Refresh%20Access%20Token%20Failed")))
                return true;
        return false;
    };
    // The failed call does not wait for the report, so the test lets the loop run until it turns
    // up instead of looking once.
    EXPECT_TRUE(settleFor(reported)) << QJsonDocument(requestsAfter(mark)).toJson().toStdString();
    EXPECT_EQ(count(requestsAfter(mark), "POST", "/v1.10/user/refresh"), 1);
}

TEST_F(PipelineTest, OnFailRunsOnlyForAnUnauthorizedAnswerThatTheRefreshDidNotCure)
{
    signInAs(QStringLiteral("pat"));
    int fails = 0;
    // One handler serves both halves of the test, so the count runs on: 0 after the cured 401, 1
    // after the one that stayed.
    auto handler = std::make_shared<BaseApiCallback>();
    handler->onFail = [&] { ++fails; };

    advanceClock(2 * 3600); // cured: the refresh token still holds
    EXPECT_TRUE(wait(API::GetUserAvatar(handler)));
    EXPECT_EQ(fails, 0);

    // Not cured: both tokens have expired, and the 30 s in which no second refresh starts are over.
    advanceClock(31 * 24 * 3600);
    // Two clocks are involved. advanceClock ages the tokens, while the 30 s pause between
    // refreshes runs on the app's own frame loop clock, which has to be moved separately; 31 s is
    // just past it.
    static_cast<engine::ManualClock&>(app().loop().clock()).advance(31.0);
    try {
        wait(API::GetUserAvatar(handler));
        ADD_FAILURE() << "the 401 did not reach the caller";
    } catch (const RequestError& e) {
        EXPECT_EQ(e.responseCode, 401);
        // The exception carries the answer's raw body, while the handler below gets the same
        // failure already read, as errorData with its message.
        EXPECT_TRUE(e.text.contains(QLatin1String("\"error\""))) << e.text.toStdString();
    }
    EXPECT_EQ(fails, 1);
    ASSERT_TRUE(handler->errorData);
    EXPECT_FALSE(handler->errorData->message.isEmpty());
    EXPECT_FALSE(app().UserData().IsLogin());
}

TEST_F(PipelineTest, AnUnauthorizedAnswerToARetryIsRefreshedBeforeOnFail)
{
    signInAs(QStringLiteral("pat"));
    int fails = 0;
    auto handler = std::make_shared<BaseApiCallback>();
    handler->onFail = [&] { ++fails; };
    // The planted fault answers one request. The first send gets this 500 and opens the dialog;
    // the resend after Retry reaches the real route, with a token that has expired by then.
    plant(failure("/v1.10/user/avatar", 500, QString()));
    advanceClock(2 * 3600); // the resend after Retry meets an expired access token
    const qint64 mark = lastSeq();
    Started<Maybe<std::vector<RemoteAvatarData>>> avatars(API::GetUserAvatar(handler));
    settle([&] { return dialog().isShowing(); });
    dialog().OnYes();
    settle([&] { return avatars.done; });
    // Checked before `out` is dereferenced, because a task that threw leaves `out` empty.
    ASSERT_FALSE(avatars.error);
    EXPECT_TRUE(*avatars.out);
    EXPECT_EQ(fails, 0);
    const QJsonArray sent = requestsAfter(mark);
    EXPECT_EQ(count(sent, "POST", "/v1.10/user/refresh"), 1);
    EXPECT_EQ(count(sent, "GET", "/v1.10/user/avatar"), 3); // the failure, the 401, the cured resend
    EXPECT_TRUE(app().UserData().IsLogin());
}

TEST_F(PipelineTest, OpenRoutesTolerateAStaleBearer)
{
    signInAs(QStringLiteral("pat"));
    advanceClock(31 * 24 * 3600);
    const qint64 mark = lastSeq();
    // The bearer is sent although both tokens are long expired. An open route answers all the
    // same, so there is no 401, no refresh and no sign-out.
    EXPECT_TRUE(wait(API::GetAppDataStickers()));
    EXPECT_EQ(count(requestsAfter(mark), "POST", "/v1.10/user/refresh"), 0);
    EXPECT_TRUE(app().UserData().IsLogin());
}

TEST_F(PipelineTest, AFailureWithoutErrorBodyIsReportedAndRetriedFromTheDialog)
{
    signInAs(QStringLiteral("pat"));
    // An empty body has no error message from the server in it. That is what makes this failure
    // worth a report, unlike the 400 with a message in ClosingTheErrorDialogGivesNothing.
    plant(failure("/v1.10/user/member", 500, QString()));
    const qint64 mark = lastSeq();
    Started<Maybe<GetMemberResponse>> member(API::GetUserMember());
    settle([&] { return dialog().isShowing(); });
    // The call is held open while the dialog asks; its caller sees neither a value nor an error
    // until the user has chosen.
    EXPECT_FALSE(member.done);
    dialog().OnYes();
    settle([&] { return member.done; });
    ASSERT_TRUE(member.out && *member.out);
    EXPECT_EQ(count(requestsAfter(mark), "GET", "/v1.10/user/member"), 2);
    // The "[Error Request]" report goes out in the background.
    EXPECT_TRUE(settleFor([&] { return count(requestsAfter(mark), "POST", "/v1.10/user/errorLog") == 1; }));
}

TEST_F(PipelineTest, TheMaskUpAtAFailureComesBackForTheResendUnlessItsFlowEndedMeanwhile)
{
    signInAs(QStringLiteral("pat"));
    UILoadingMask& mask = *app().uiManager().loadingMask();
    for (const bool ownerEnds : {false, true}) {
        SCOPED_TRACE(ownerEnds ? "the flow that raised the mask ends while the dialog asks" : "the flow waits");
        plant(failure("/v1.10/user/member", 500, R"({"error":{"message":"planted failure"}})"));
        // Raised before the request, as by a flow that shows the mask around its own calls. The
        // failure hides it for the dialog, and Retry has to know whether that flow still wants it.
        app().EnableLoadingMask(true);
        Started<Maybe<GetMemberResponse>> member(API::GetUserMember());
        settle([&] { return dialog().isShowing(); });
        EXPECT_FALSE(mask.Enabled()) << "the dialog is not under the mask";
        if (ownerEnds)
            app().EnableLoadingMask(false);
        dialog().OnYes();
        settle([&] { return member.done; });
        ASSERT_TRUE(member.out && *member.out);
        // With ownerEnds false the mask is up again after the resend. With true it was lowered
        // while the dialog was showing, so bringing it back would leave a mask that no flow takes
        // down.
        EXPECT_EQ(mask.Enabled(), !ownerEnds);
        app().EnableLoadingMask(false);
        // The old dialog must be gone before the next round, whose wait for a showing dialog would
        // otherwise end at once on this one.
        settle([&] { return !dialog().isShowing(); });
    }
}

TEST_F(PipelineTest, ClosingTheErrorDialogGivesNothing)
{
    signInAs(QStringLiteral("pat"));
    plant(failure("/v1.10/user/member", 400, R"({"error":{"message":"Sold out errorCode:31234"}})"));
    const qint64 mark = lastSeq();
    Started<Maybe<GetMemberResponse>> member(API::GetUserMember());
    settle([&] { return dialog().isShowing(); });
    dialog().Close();
    settle([&] { return member.done; });
    ASSERT_FALSE(member.error);
    // Closing is not an error to the caller: the task returns normally, with an empty Maybe.
    EXPECT_FALSE(*member.out);
    const QJsonArray sent = requestsAfter(mark);
    EXPECT_EQ(count(sent, "GET", "/v1.10/user/member"), 1);
    EXPECT_EQ(count(sent, "POST", "/v1.10/user/errorLog"), 0); // the server's own error is not reported
}

TEST_F(PipelineTest, TheErrorDialogShowsTheServersCodeAndSendsAPaymentToBeMadeAgainBackToItsConfirmation)
{
    // The panel must be in the catalogue before the app starts, so that the pipeline finds
    // something to open for the payment case.
    restartApp([](PanelCatalog& c) { c.add<standin::UIIPStoreStickerConfirmPanel>(); });
    const auto withCode = [](const QString& message, const QString& code) {
        return TextConst::Format(TextConst::Dialog_ServerError_ErrorCode_Description(), {message, code});
    };
    // The first message has a code and shows it. The second has the marker without digits, so the
    // common text appears, still with a retry. The third has code 24001, which changes the
    // button's text and leads away instead of resending.
    const struct {
        QString message, description, yes;
        bool resent;
    } cases[] = {
        {"Sold out errorCode:31234", withCode("Sold out errorCode:31234", "31234"), TextConst::Dialog_Default_Retry(),
         true},
        {"errorCode:", TextConst::Dialog_ServerError_Common_Description(), TextConst::Dialog_Default_Retry(), true},
        {"Pay again errorCode:24001", withCode("Pay again errorCode:24001", "24001"),
         TextConst::Dialog_IPStore_Retry_Payment(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QJsonObject body{{"error", QJsonObject{{"message", c.message}}}};
        plant(failure("/resources/basic", 400, QString::fromUtf8(QJsonDocument(body).toJson())));
        const qint64 mark = lastSeq();
        Started<Maybe<GetResourcesBasicResponse>> basic(API::GetAppDataBasic());
        settle([&] { return dialog().isShowing(); });
        EXPECT_EQ(dialog().m_Description.text(), c.description);
        EXPECT_EQ(dialog().m_YesBtn.text(), c.yes);
        EXPECT_EQ(dialog().m_NoBtn.text(), TextConst::Dialog_ErrorData_Contact_Service());
        dialog().OnYes();
        settle([&] { return basic.done; });
        ASSERT_FALSE(basic.error);
        // For the payment case the task does return, but with nothing in it, so the left side is
        // false without an error having been thrown.
        EXPECT_EQ(basic.out && *basic.out, c.resent);
        EXPECT_EQ(count(requestsAfter(mark), "GET", "/resources/basic"), c.resent ? 2 : 1);
        settle([&] { return !dialog().isShowing(); });
    }
    // The payment to be made again went back to the order confirmation instead of resending.
    const auto* confirm = app().uiManager().GetOpenedPanel<standin::UIIPStoreStickerConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    // One opening after three cases, so the two that were resent did not open it.
    EXPECT_EQ(confirm->opened, 1);
}

TEST_F(PipelineTest, WithoutNetworkNothingIsSentUntilTheUserRetries)
{
    // The probe captures this variable by reference; setting it to true later brings the network
    // back without installing another probe.
    bool reachable = false;
    app().api().setReachability([&] { return reachable; });
    const qint64 mark = lastSeq();
    EXPECT_FALSE(wait(API::GetAppDataStickers())); // no handler: the toast, and nothing
    EXPECT_TRUE(toastShown());
    Started<Maybe<GetResourcesBasicResponse>> basic(API::GetAppDataBasic());
    settle([&] { return dialog().isShowing(); });
    EXPECT_TRUE(requestsAfter(mark).isEmpty());
    reachable = true;
    dialog().OnYes();
    settle([&] { return basic.done; });
    ASSERT_TRUE(basic.out && *basic.out);
    // One request in total: the attempt made without network did not reach the server, so this is
    // the retry alone.
    EXPECT_EQ(count(requestsAfter(mark), "GET", "/resources/basic"), 1);
}

TEST_F(PipelineTest, ATimeOutShowsTheToastAndGivesNothing)
{
    app().api().setTimeoutMs(200);
    plant({{"kind", "stall"}, {"path", "/resources/stickers"}});
    const qint64 mark = lastSeq();
    EXPECT_FALSE(wait(API::GetAppDataStickers()));
    EXPECT_TRUE(toastShown());
    // A time-out is not followed by a resend of its own accord.
    EXPECT_EQ(count(requestsAfter(mark), "GET", "/resources/stickers"), 1);
    // The app has given up, but the sandbox still holds the stalled request; this lets it go
    // before the test ends.
    control("POST", QStringLiteral("/control/release"));
}

TEST_F(PipelineTest, UnreadableAnswersGiveTheReadingErrorAndNoDialog)
{
    signInAs(QStringLiteral("pat"));
    // The brackets balance, 100000 of each, so the depth alone is what makes this text unreadable.
    const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
    const struct {
        const char* what;
        QJsonObject fault;
    } cases[] = {
        {"a body cut short", {{"kind", "cut"}, {"path", "/v1.10/user/member"}}},
        {"damaged JSON", failure("/v1.10/user/member", 200, R"({"uid": [1, 2)")},
        {"absurdly nested JSON", failure("/v1.10/user/member", 200, deep)},
        {"absurdly nested error body", failure("/v1.10/user/member", 500, deep)},
        {"an HTML error page", failure("/v1.10/user/member", 502, "<html><body>Bad gateway</body></html>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant(c.fault);
        // The same error comes for 200, 500 and 502: a body that is there but cannot be read
        // outranks the status. An empty body with a 500 opens the dialog instead, as the tests
        // above show.
        EXPECT_THROW(wait(API::GetUserMember()), JsonReadError);
        EXPECT_FALSE(dialog().isShowing());
    }
}

#include "PipelineTest.moc"
