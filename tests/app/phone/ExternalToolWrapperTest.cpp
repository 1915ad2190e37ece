/*
 * Checks what ExternalToolWrapper sends out of the app: opened links, mails, saved files,
 * clipboard text and the success or failure callback of each request. Each test builds a Phone
 * first, which swaps in a link opener and a gallery the test can inspect, and then calls the
 * wrapper's static functions, which are handed no app. Where a person has to decide, the test
 * clicks the button of the permission prompt or share sheet and then looks at which callback ran.
 */
#include "app/ExternalToolWrapper.h"

#include "PhoneFakes.h"
#include "app/PhoneServices.h"
#include "app/Settings.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/TestApp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
// The link opener below captures `this`, so a Phone has to stay where it was built; the tests keep
// it as a local.
struct Phone {
    TestApp t;
    QList<QUrl> opened;
    QTemporaryDir album;
    Phone()
    {
        // The opener just records the URL and returns true, so no browser or mail app starts
        // during a test.
        t.app().phone().setLinks(std::make_unique<platform::desktop::DesktopLinks>([this](const QUrl& u) {
            opened << u;
            return true;
        }));
        // Saved files land in a temporary folder that Qt deletes together with the Phone, so each
        // test begins with an empty album.
        t.app().phone().setGallery(
            std::make_unique<platform::desktop::DesktopGallery>(album.path(), album.filePath("picked"), nullptr));
    }
    PhoneServices& phone() { return t.app().phone(); }
};
} // namespace

TEST(ExternalToolWrapper, LinksFromOutsideOpenOnlyHttpsMailAndTheStorePagesScheme)
{
    Phone p;
    // Built after the Phone, so lines logged while the app is being built do not count towards the
    // ten expected below.
    SentLines sent;
    // The test settings' store page is plain http on this machine.
    for (const char* refused :
         {"file:///etc/passwd", "/home/user/.bashrc", "notes.txt", "", "x:y", "intent://scan#Intent",
          "tel:+886212345678", "javascript:alert(1)", "http://203.0.113.9/promo?token=SECRET", "mailto:"})
        ExternalToolWrapper::OpenUrl(QString::fromUtf8(refused));
    EXPECT_TRUE(p.opened.isEmpty()) << p.opened.value(0).toString().toStdString();
    // Ten inputs give ten lines; the empty string and the mailto without a recipient count too.
    EXPECT_EQ(sent.lines.size(), 10) << "each one is logged";
    EXPECT_EQ(sent.lines.filter(QStringLiteral("WARNING: Link ignored: http://203.0.113.9/promo")).size(), 1)
        << sent.lines.join('\n').toStdString();
    // filter() matches substrings, so this looks through the whole of each line: the refused link
    // is logged without its query, which is where the token stands.
    EXPECT_TRUE(sent.lines.filter(QStringLiteral("SECRET")).isEmpty());

    ExternalToolWrapper::OpenUrl("https://quibix.test/promo?id=1");
    ExternalToolWrapper::OpenUrl("mailto:help@quibix.test");
    // Another http host was refused above, so the scheme alone does not let a link through.
    ExternalToolWrapper::OpenUrl("http://127.0.0.1:8700/pages/other");
    ExternalToolWrapper::OpenStore();
    ASSERT_EQ(p.opened.size(), 4);
    EXPECT_EQ(p.opened[0].toString(), "https://quibix.test/promo?id=1");
    EXPECT_EQ(p.opened[3].toString(), p.t.app().settings().storePageUrl.toString());
}

TEST(ExternalToolWrapper, SupportMailsGoToTheMailAppEscaped)
{
    Phone p;
    // The ampersand is the point of this body: left raw, it would end the body parameter and the
    // rest would be read as a new one.
    ExternalToolWrapper::SendEmail("Need help now", "It broke & stopped");
    ASSERT_EQ(p.opened.size(), 1);
    const QString mail = p.opened[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(mail.startsWith("mailto:" + p.t.app().settings().supportAddress + "?subject=Need%20help%20now&body="))
        << mail.toStdString();
    // In a mailto link a plus sign is an ordinary character, so form-style encoding would show up
    // in the mail's text.
    EXPECT_FALSE(mail.contains('+')) << "blanks reach the mail app as %20";
    EXPECT_TRUE(mail.contains("It%20broke%20%26%20stopped"));
}

TEST(ExternalToolWrapper, GalleryWithoutPermissionAsksAndEndsTheCall)
{
    Phone p;
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    int succeeded = 0, failed = 0;
    auto save = [&] {
        ExternalToolWrapper::SaveImageToGallery(img, "shot.png", [&] { ++succeeded; }, [&] { ++failed; });
    };
    save();
    UIPermissionPrompt& prompt = *p.phone().permissionPrompt();
    ASSERT_TRUE(prompt.isAsking());
    // Granting does not resume the save: no callback has run and the album is still empty, so the
    // caller has to save again.
    prompt.m_AllowBtn.click();
    EXPECT_EQ(succeeded + failed, 0) << "the call ended with the request";
    EXPECT_TRUE(QDir(p.album.path()).isEmpty());

    // The grant is remembered, so this save writes the file and answers before the call returns;
    // no frame is stepped.
    save();
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(QFile::exists(p.album.filePath("shot.png")));
    // Permission is already granted here, so the failure can come only from the missing source
    // file.
    ExternalToolWrapper::SaveVideoToGallery(p.album.filePath("missing.mp4"), [&] { ++succeeded; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
}

TEST(ExternalToolWrapper, ShareSheetChoicesReachTheCallbacks)
{
    Phone p;
    UIShareSheet& sheet = *p.phone().shareSheetView();
    QStringList results;
    auto share = [&](const QString& text) {
        // `text` is captured by value because the callbacks run later, at a button click, when the
        // argument of `share` is gone.
        ExternalToolWrapper::ShareString(
            text, [&, text] { results << "shared " + text; }, [&, text] { results << "failed " + text; });
    };
    share("invite code 123");
    EXPECT_FALSE(sheet.m_ShowFileBtn.visible()) << "no file to show";
    // Copying counts as a successful share.
    sheet.m_CopyBtn.click();
    EXPECT_EQ(p.phone().clipboard().text(), "invite code 123");

    share("first");
    share("second"); // replaces the first sheet: its outcome is unknown
    sheet.m_ShareCancelBtn.click();
    ExternalToolWrapper::ShareFile(
        p.album.filePath("gone.gif"), [&] { results << "shared file"; }, [&] { results << "failed file"; });
    EXPECT_TRUE(sheet.m_ShowFileBtn.visible());
    sheet.m_ShowFileBtn.click();
    // In order: the copy succeeds, opening the second sheet fails the first, Cancel fails the
    // second, and showing a file that does not exist fails the last.
    EXPECT_EQ(results, QStringList({"shared invite code 123", "failed first", "failed second", "failed file"}));
}

TEST(ExternalToolWrapper, ClipboardFailureIsReported)
{
    Phone p;
    int succeeded = 0, failed = 0;
    ExternalToolWrapper::CopyStringToClipboard("abc", [&] { ++succeeded; }, [&] { ++failed; });
    // The text is copied before the success callback runs, so the clipboard holds "def" although
    // the call is reported as failed. The exception stays inside the wrapper and becomes the
    // failure callback.
    ExternalToolWrapper::CopyStringToClipboard(
        "def", [&] { throw std::runtime_error("caller failed"); }, [&] { ++failed; });
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(p.phone().clipboard().text(), "def");
}

TEST(ExternalToolWrapper, SupportMailsEndWithTheCardOrOrderAndTheDevice)
{
    Phone p;
    p.t.setLocale(1);
    UserDataSO& user = p.t.app().UserData();
    user.memberId = "m-42";
    user.firebaseUid = "install-9";
    // Read after both ids are set, because the text contains them joined by an underscore; the
    // mails below must end with this same string.
    const QString device = ExternalToolWrapper::DeviceInfo();
    EXPECT_TRUE(device.contains("m-42_install-9")) << device.toStdString();

    ExternalToolWrapper::SendAICardConnectEmail("");
    ExternalToolWrapper::SendStickerOrderEmail("Order", "Where is it", "A-7");
    ASSERT_EQ(p.opened.size(), 2);
    const auto body = [&](int i) { return QUrlQuery(p.opened[i]).queryItemValue("body", QUrl::FullyDecoded); };
    EXPECT_EQ(QUrlQuery(p.opened[0]).queryItemValue("subject", QUrl::FullyDecoded),
              TextConst::Mail_Title_AICardConnect());
    // An empty card id is written as NULL, so the line is present even without a card.
    EXPECT_TRUE(body(0).endsWith("card: NULL\n" + device)) << body(0).toStdString();
    EXPECT_TRUE(body(1).startsWith("Where is it")) << body(1).toStdString();
    // The order number replaces {0} in the localized line, which follows the user's text and
    // precedes the device line.
    EXPECT_TRUE(body(1).endsWith(TextConst::StickerOrderInfo().replace("{0}", "A-7") + "\n" + device))
        << body(1).toStdString();
}
