// The scan platform's stand-in: accounts, slots, and scan files that open only for their owner.
#include "platform/scan/OfflineClient.h"

#include "platform/desktop/VrcContainer.h"

#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <gtest/gtest.h>

namespace {
using namespace vrc;

// The API key is static state of OfflineClient, shared by all tests in the process. It is set
// before each test and cleared after it, so a test may clear it midway without affecting the next.
class OfflineClientTest : public ::testing::Test {
protected:
    void SetUp() override { OfflineClient::SetApiKey("0123456789abcdef0123456789abcdef"); }
    void TearDown() override { OfflineClient::SetApiKey({}); }

    // Every call writes the same r1.vrc. WriteOnly truncates it, so a short scan keeps no tail of
    // a longer earlier one, and the file closes on return, before GetContents opens it.
    QString writeScan(const QByteArray& bytes)
    {
        const QString path = dir.path() + "/r1.vrc";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The first three values, id, password and relation, are the ones GetContents must repeat to
    // open the scan.
    QByteArray sealed() const { return VrcContainer::seal("v1", "pw", "r1", "FBX-BYTES", {"JPEG-BYTES", "jpg"}); }

    QTemporaryDir dir;
};

TEST_F(OfflineClientTest, AScanOpensWithItsOwnIdPasswordAndRelation)
{
    const QString path = writeScan(sealed());
    // The decode runs on a worker thread in the app.
    const Response r = std::async(std::launch::async, [&] {
                           // get() waits for the worker, so the references captured by the lambda
                           // outlive its use of them.
                           return OfflineClient::GetContents("v1", "pw", path, AvatarType::Original, "r1");
                       }).get();
    ASSERT_EQ(r.Status, StatusCode::OK) << r.Error.toStdString();
    ASSERT_TRUE(r.DataInfo && r.DataInfo->BodyTexture);
    EXPECT_EQ(r.DataInfo->FbxData, "FBX-BYTES");
    EXPECT_EQ(r.DataInfo->BodyTexture->Data, "JPEG-BYTES");
    EXPECT_EQ(r.DataInfo->BodyTexture->Ext, "jpg");

    struct Case {
        const char *id, *password, *relation;
    };
    // Each case changes exactly one of the three values, the second only in the case of a letter,
    // so each value is shown to matter alone.
    for (const Case& c : {Case{"v2", "pw", "r1"}, Case{"v1", "pW", "r1"}, Case{"v1", "pw", "r2"}}) {
        const Response wrong = OfflineClient::GetContents(c.id, c.password, path, AvatarType::Original, c.relation);
        EXPECT_EQ(wrong.Status, StatusCode::AuthenticationError) << c.id << c.password << c.relation;
        EXPECT_FALSE(wrong.DataInfo);
    }
}

TEST_F(OfflineClientTest, BadInputGivesItsStatus)
{
    QByteArray damaged = sealed();
    // Flipping the lowest bit of the last byte keeps the length. The result is the same status as
    // a wrong password, while the four-byte file below gives Failed.
    damaged[damaged.size() - 1] = char(damaged.back() ^ 1);
    EXPECT_EQ(OfflineClient::GetContents("v1", "pw", writeScan(damaged), AvatarType::Original, "r1").Status,
              StatusCode::AuthenticationError);
    EXPECT_EQ(OfflineClient::GetContents("v1", "pw", writeScan("QVRC"), AvatarType::Original, "r1").Status,
              StatusCode::Failed);
    EXPECT_EQ(OfflineClient::GetContents("v1", "pw", dir.path() + "/none.vrc", AvatarType::Original, "r1").Status,
              StatusCode::NotFound);
    // The scan itself is well formed here, so the avatar type alone causes the error.
    EXPECT_EQ(OfflineClient::GetContents("v1", "pw", writeScan(sealed()), AvatarType(1), "r1").Status,
              StatusCode::ParameterError);
    // Clearing the key comes after the cases above, so their statuses come from the file or the
    // type and not from the key.
    OfflineClient::SetApiKey({});
    EXPECT_EQ(OfflineClient::GetContents("v1", "pw", writeScan(sealed()), AvatarType::Original, "r1").Status,
              StatusCode::AuthenticationError);
    EXPECT_EQ(statusName(StatusCode::NotFound), "NotFound");
}

TEST_F(OfflineClientTest, AccountsAndSlots)
{
    const Response account = OfflineClient::CreateVrcId("Ann@example.org", "secret");
    ASSERT_EQ(account.Status, StatusCode::OK);
    // The address differs only in case and the password is another one, yet the existing account's
    // id comes back.
    EXPECT_EQ(OfflineClient::CreateVrcId("ann@example.org", "other").VrcId, account.VrcId);
    EXPECT_EQ(OfflineClient::CreateVrcId("no-address", "secret").Status, StatusCode::ParameterError);

    const Response a = OfflineClient::CreateQRCodeString(account.VrcId);
    const Response b = OfflineClient::CreateQRCodeString(account.VrcId);
    ASSERT_EQ(a.Status, StatusCode::OK);
    EXPECT_NE(a.RelationId, b.RelationId) << "each slot is new";
    EXPECT_TRUE(a.OfflineQrCode.contains(a.RelationId));
    EXPECT_EQ(OfflineClient::CreateQRCodeString("").Status, StatusCode::ParameterError);
}
} // namespace
