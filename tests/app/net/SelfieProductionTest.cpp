// The sandbox makes a selfie avatar from the face inside the camera's guide: a selfie without a
// face fails, three failures reach the failure limit, and a face becomes the avatar's picture.
#include "SandboxSupport.h"
#include "app/net/API_Avatars.h"
#include "app/net/API_MetaAvatars.h"

namespace {
QByteArray flatPhoto()
{
    QImage image(240, 520, QImage::Format_RGB32);
    image.fill(QColor(0xcf, 0xe3, 0xf0));
    return pngBytes(image);
}

class SelfieProductionTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        signInAs(QStringLiteral("selfie"));
        avatarId = wait(API::PostMetaAvatar()).id;
        ASSERT_TRUE(wait(API::PutMetaAvatarApprove(avatarId)));
    }
    /// Uploads `photo` and lets production run; answers the production status.
    GetMetaAvatarStatusResponse produce(const QByteArray& photo)
    {
        const auto slot = wait(API::PostMetaAvatarPicUploadUrl(avatarId, 2));
        if (!slot)
            return {};
        metaId = slot->metaAvatarId;
        uploadTo(slot->metaAvatarPicUploadUrl, photo);
        EXPECT_TRUE(wait(API::PostMetaAvatarPicUploadConfirm(metaId)).has_value());
        forceStep("production");
        return *wait(API::GetMetaAvatarStatus(avatarId, metaId));
    }
    QString avatarId;
    QString metaId;
};
} // namespace

TEST_F(SelfieProductionTest, AFaceInTheGuideBecomesTheAvatarsPicture)
{
    EXPECT_EQ(produce(portraitPng()).statusMeta, 4);
    const auto avatar = wait(API::GetUserAvatarFromId(avatarId));
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(int(avatar->status), 1);
    EXPECT_FALSE(avatar->thumbnailUrl.isEmpty()) << "the face is the avatar's picture";
}

TEST_F(SelfieProductionTest, ASelfieWithoutAFaceFailsAndTheThirdFailureReachesTheLimit)
{
    const auto first = produce(flatPhoto());
    EXPECT_EQ(first.statusMeta, 5);
    EXPECT_FALSE(first.reachedFailureLimit);
    EXPECT_FALSE(produce(flatPhoto()).reachedFailureLimit);
    EXPECT_TRUE(produce(flatPhoto()).reachedFailureLimit);
}
