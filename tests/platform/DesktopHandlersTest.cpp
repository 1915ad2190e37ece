// The stand-ins that hand work to the desktop or the window: links, the share sheet, sign-in.
#include "FakeChannel.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopSignIn.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::desktop;

TEST(DesktopLinks, HandsOnAddressesAndRefusesLocalFiles)
{
    QList<QUrl> opened;
    // The handler accepts whatever it is given, so a false from open can only be a refusal by
    // DesktopLinks itself.
    DesktopLinks links([&](const QUrl& u) {
        opened << u;
        return true;
    });
    // QUrl lowers the scheme, so FILE is refused like file. The bare paths and the empty string
    // have no scheme, and in the Windows path the drive letter parses as a scheme named c.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://quibix.test/pages/store", true},
        {"http://127.0.0.1:8700/pages/terms", true},
        {"mailto:help@quibix.test?subject=Hi%20there", true},
        {"file:///etc/passwd", false},
        {"FILE:///home/user/.ssh/id_rsa", false},
        {"/etc/passwd", false},
        {"../../secret", false},
        {"C:/Windows/system32/calc.exe", false},
        {"", false},
        {"https://quibix.test/a b; rm -rf ~", true}, // reaches the handler as one address, no shell
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(links.open(QUrl(QString::fromUtf8(c.address))), c.opens) << c.address;
        // A refused address must not reach the handler either, so the count is checked along with
        // the result.
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
    }
}

namespace {
// Keeps the text in memory. When broken is set, setText throws before it changes the value, which
// lets a test see how the share sheet copes with a failing clipboard.
struct FakeClipboard final : Clipboard {
    QString value;
    bool broken = false;
    void setText(const QString& t) override
    {
        if (broken)
            throw std::runtime_error("clipboard gone");
        value = t;
    }
    QString text() const override { return value; }
};
} // namespace

TEST(DesktopShareSheet, EachChoiceGivesItsResult)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("sticker.gif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Empty, but it exists, and that is enough for the sheet to reveal it.
    file.close();

    FakeClipboard clipboard;
    DesktopShareSheet::Choice choice{};
    ShareRequest shown;
    QList<QUrl> revealed;
    // The chooser reads choice when it is called and answers at once. The loop therefore sets
    // choice before each share and can check the result right after it.
    DesktopShareSheet sheet(
        [&](const ShareRequest& r, std::function<void(DesktopShareSheet::Choice)> chosen) {
            shown = r;
            chosen(choice);
        },
        clipboard,
        [&](const QUrl& u) {
            revealed << u;
            return true;
        });

    using C = DesktopShareSheet::Choice;
    // Copy takes the file's path when there is a file and the text otherwise. ShowFile counts as
    // shared only when the file exists. Cancel is a definite no, while a dismissed sheet leaves
    // the outcome unknown.
    const struct {
        C choice;
        QString file;
        ShareResult result;
        QString clipboard;
    } cases[] = {
        {C::Copy, {}, ShareResult::Shared, "join me"},
        {C::Copy, file.fileName(), ShareResult::Shared, file.fileName()},
        {C::ShowFile, file.fileName(), ShareResult::Shared, {}},
        {C::ShowFile, {}, ShareResult::NotShared, {}},
        {C::ShowFile, dir.filePath("gone.gif"), ShareResult::NotShared, {}},
        {C::Cancel, {}, ShareResult::NotShared, {}},
        {C::Dismissed, {}, ShareResult::Unknown, {}},
    };
    for (const auto& c : cases) {
        clipboard.value.clear();
        revealed.clear();
        choice = c.choice;
        std::optional<ShareResult> result;
        sheet.share({"Quibix", "join me", c.file}, [&](ShareResult r) { result = r; });
        EXPECT_EQ(shown.subject, "Quibix");
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result) << int(c.choice) << " " << c.file.toStdString();
        EXPECT_EQ(clipboard.value, c.clipboard);
        // The file manager is asked once for a file that can be shown and not at all in the other
        // cases.
        EXPECT_EQ(revealed.size(), c.choice == C::ShowFile && c.result == ShareResult::Shared ? 1 : 0);
    }
    EXPECT_TRUE(revealed.isEmpty());

    // The exception must not leave share: the caller still gets its answer, as NotShared.
    clipboard.broken = true;
    choice = C::Copy;
    std::optional<ShareResult> result;
    sheet.share({"Quibix", "x", {}}, [&](ShareResult r) { result = r; });
    EXPECT_EQ(result, ShareResult::NotShared);
}

TEST(DesktopSignIn, TheChosenAccountGetsASandboxToken)
{
    FakeChannel channel;
    // Empty for now, which the chooser passes on as a cancelled choice.
    std::optional<SampleAccount> pick;
    SignInProvider askedFor{};
    DesktopSignIn signIn(channel, [&](SignInProvider p, std::function<void(std::optional<SampleAccount>)> chosen) {
        askedFor = p;
        chosen(pick);
    });
    // Returns the result straight after the call. This works because the chooser and the channel
    // both answer inside it; with the channel on hold, out would still be the default.
    auto run = [&](SignInProvider p) {
        SignInResult out;
        signIn.signIn(p, [&](const SignInResult& r) { out = r; });
        return out;
    };

    EXPECT_EQ(run(SignInProvider::Google).outcome, SignInResult::Outcome::Cancelled);
    EXPECT_TRUE(channel.calls.isEmpty()) << "a cancelled choice asks nobody";

    pick = SampleAccount::FurnishedMember;
    // The reply has to be queued before the sign-in runs, since the channel takes it during the
    // call.
    channel.answers.push_back(okJson(R"({"token":"tok-1","givenName":"Mei","familyName":"Lin"})"));
    const SignInResult ok = run(SignInProvider::Apple);
    EXPECT_EQ(askedFor, SignInProvider::Apple);
    EXPECT_EQ(ok.outcome, SignInResult::Outcome::SignedIn);
    ASSERT_TRUE(ok.apple);
    // The credential is a variant inside an optional. get_if gives null for another alternative,
    // so the test fails cleanly instead of throwing.
    const auto* appleId = std::get_if<AppleIdCredential>(&*ok.apple);
    ASSERT_NE(appleId, nullptr);
    EXPECT_EQ(appleId->identityToken, "tok-1");
    ASSERT_TRUE(appleId->fullName);
    EXPECT_EQ(appleId->fullName->givenName, "Mei");
    // The reply has no middle name, which gives an empty string and not a missing full name.
    EXPECT_TRUE(appleId->fullName->middleName.isEmpty());
    EXPECT_EQ(appleId->fullName->familyName, "Lin");
    ASSERT_EQ(channel.calls.size(), 1);
    EXPECT_EQ(channel.calls[0].verb, "POST");
    EXPECT_EQ(channel.calls[0].path, "/signin/token");
    EXPECT_EQ(channel.calls[0].query.queryItemValue("provider"), "apple");
    // The chosen sample account travels as a word in the query: FurnishedMember is sent as
    // regular.
    EXPECT_EQ(channel.calls[0].query.queryItemValue("account"), "regular");

    // Without name fields the whole full name is absent, rather than present with empty parts.
    channel.answers.push_back(okJson(R"({"token":"tok-2"})"));
    const SignInResult unnamed = run(SignInProvider::Apple);
    ASSERT_TRUE(unnamed.apple);
    EXPECT_FALSE(std::get<AppleIdCredential>(*unnamed.apple).fullName) << "no name shared";
    channel.answers.push_back(okJson(R"({"token":"tok-3"})"));
    const SignInResult google = run(SignInProvider::Google);
    EXPECT_EQ(google.token, "tok-3");
    // For Google the token is in the result itself and the Apple credential stays unset.
    EXPECT_FALSE(google.apple);

    pick = SampleAccount::NewMember;
    // Replies are used from the front: the first run meets the 500, the second a 200 that lacks
    // the token. Both must end as Failed.
    channel.answers.push_back({500, R"({"error":"down"})", {}});
    channel.answers.push_back(okJson(R"({"name":"no token"})"));
    EXPECT_EQ(run(SignInProvider::Facebook).outcome, SignInResult::Outcome::Failed);
    // Just the prefix of a new member's account is checked, not what follows it.
    EXPECT_TRUE(channel.calls.last().query.queryItemValue("account").startsWith("new-"));
    EXPECT_EQ(run(SignInProvider::Facebook).outcome, SignInResult::Outcome::Failed) << "an answer without token";
}
