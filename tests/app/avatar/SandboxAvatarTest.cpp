// The furnished member's avatars from the sandbox to rendered pictures: the scan and the selfie
// avatar, dressed and re-dressed, the files they leave on disk and what cut downloads leave.
#include "../net/SandboxSupport.h"
#include "app/avatar/AvatarManager.h"
#include "app/avatar/AvatarParts.h"
#include "app/avatar/HairMapping.h"
#include "app/files/FileManager.h"
#include "app/records/Appearance.h"
#include "app/records/Avatars.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <map>

namespace {

using FM = FileManager;

/// Rows of the full-body picture (670 x 1024, the avatar spanning its height).
const QRect HeadRows(0, 40, 670, 180), FaceRows(235, 90, 200, 120), TorsoRows(0, 240, 670, 260),
    LegRows(0, 640, 670, 340);
constexpr int BelowHair = 300;

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int opaque(const QImage& picture, QRect region = {})
{
    region = region.isNull() ? picture.rect() : region;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += qAlpha(picture.pixel(x, y)) > 200;
    return n;
}

/// Pixels of `region` that differ clearly between two pictures.
int changed(const QImage& a, const QImage& b, QRect region)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                     std::abs(qAlpha(p) - qAlpha(q)) >
                 60;
        }
    return n;
}

class SandboxAvatar : public SandboxTest {
protected:
    AvatarManager& avatars() { return app().avatarManager(); }
    UserDataSO& user() { return app().UserData(); }

    /// Signs in as the furnished member and reads its avatars and the appearance catalogue.
    void signInFurnished()
    {
        signInAs(QStringLiteral("regular"));
        wait(user().UpdateVrcData());
        ASSERT_TRUE(wait(user().UpdateAvatars(false)));
        wait(user().UpdateAvatarAppearance());
        ASSERT_EQ(user().VrcAvatars().size(), 1u);
        ASSERT_EQ(user().MetaAvatars().size(), 1u);
    }
    std::shared_ptr<MetaAvatarData> selfie() { return user().MetaAvatars().front(); }
    MetaAvatarRoot* loadSelfie()
    {
        return wait(avatars().LoadAvatar(std::static_pointer_cast<IAvatarMetaData>(selfie())));
    }
    QImage full(MetaAvatarRoot* root) { return wait(avatars().CaptureAvatarThumbnail(root, true)); }
    /// Storage downloads since `seq`.
    QStringList downloadsAfter(qint64 seq)
    {
        QStringList paths;
        for (const QJsonValue v : control("GET", QStringLiteral("/control/log?after=%1").arg(seq)).toArray())
            if (v[QStringLiteral("method")] == QStringLiteral("GET") &&
                v[QStringLiteral("path")].toString().startsWith(QStringLiteral("/storage/")))
                paths << v[QStringLiteral("path")].toString();
        return paths;
    }
    struct Download {
        QString object, path, stamp;
    };
    /// The files a load of the furnished selfie avatar downloads: where the sandbox keeps each,
    /// where the app does and the update time it is stamped with.
    std::vector<Download> selfieFiles()
    {
        const auto s = selfie();
        const QString hair = QStringLiteral("hair_bob"), outfit = QStringLiteral("outfit_jacket_coral");
        return {{QStringLiteral("/storage/meta/%1/avatar.zip").arg(s->metaAvatarId), s->FilePath(), s->updatedTime},
                {QStringLiteral("/storage/meta/%1/haircut-%2.zip").arg(s->metaAvatarId, hair), s->HairFilePath(hair),
                 s->updatedTime},
                {"/storage/content/appearance/" + hair + ".png", FM::GetHaircutTexturePath(hair),
                 user().AppearanceHairs.value(hair)->updatedTime},
                {"/storage/content/appearance/" + outfit + ".zip", FM::GetOutfitZipPath(outfit),
                 user().AppearanceClothes.value(outfit)->updatedTime}};
    }
};

} // namespace

TEST_F(SandboxAvatar, TheScanAndTheSelfieAvatarGoFromTheSandboxToRenderedPictures)
{
    signInFurnished();
    AvatarRoot* scan = wait(avatars().LoadAvatar(user().VrcAvatars().front()));
    ASSERT_NE(scan, nullptr);
    const QImage scanned = wait(avatars().CaptureAvatarThumbnail(scan, true));
    scanned.save(QStringLiteral(QUIBIX_BUILD_DIR "/sandbox-scan-full.png"));
    EXPECT_GT(opaque(scanned), 670 * 1024 / 20);

    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->CurrentHairMesh->node().name(), "hair_bob") << "dressed as the sandbox keeps it";
    ASSERT_NE(root->Outfit, nullptr);
    EXPECT_EQ(root->Outfit->OutfitName, "outfit_jacket_coral");
    const QImage dressed = full(root);
    dressed.save(QStringLiteral(QUIBIX_BUILD_DIR "/sandbox-selfie-full.png"));
    wait(avatars().CaptureAvatarThumbnail(root, false))
        .save(QStringLiteral(QUIBIX_BUILD_DIR "/sandbox-selfie-head.png"));
    EXPECT_GT(opaque(dressed), 670 * 1024 / 20);
    // Every file has its stamp: the next start loads both avatars without downloading again.
    for (const Download& d : selfieFiles())
        EXPECT_FALSE(FM::IsFileNeedDownload(d.path, d.stamp)) << d.path.toStdString();
    const qint64 seq = lastSeq();
    restartApp();
    signInFurnished();
    ASSERT_NE(wait(avatars().LoadAvatar(user().VrcAvatars().front())), nullptr);
    ASSERT_NE(loadSelfie(), nullptr);
    EXPECT_EQ(downloadsAfter(seq), QStringList());
}

// The first and last rows of `picture` that hold a clearly opaque pixel.
std::pair<int, int> opaqueRows(const QImage& picture)
{
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (opaque(picture, QRect(0, y, picture.width(), 1)) > 0) {
            first = first < 0 ? y : first;
            last = y;
        }
    return {first, last};
}

// A head picture, of a scan or a selfie, shows the whole head with the shoulders below it, framed
// alike: nothing cut at the top, the hair's top at about the same height in both.
TEST_F(SandboxAvatar, HeadPicturesOfEitherKindShowTheWholeHeadFramedAlike)
{
    signInFurnished();
    AvatarRoot* scan = wait(avatars().LoadAvatar(user().VrcAvatars().front()));
    ASSERT_NE(scan, nullptr);
    const QImage scanned = wait(avatars().CaptureAvatarThumbnail(scan, false));
    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    const QImage selfie = wait(avatars().CaptureAvatarThumbnail(root, false));
    int hairTop[2] = {};
    int i = 0;
    for (const QImage* head : {&scanned, &selfie}) {
        const auto [top, bottom] = opaqueRows(*head);
        EXPECT_GT(top, head->height() / 40) << i << ": the head is cut at the top";
        EXPECT_EQ(bottom, head->height() - 1) << i << ": the shoulders reach the bottom";
        hairTop[i++] = top;
    }
    EXPECT_NEAR(hairTop[0], hairTop[1], scanned.height() / 10) << "framed alike";
}

// Before the app has rendered a scan's picture, the sandbox shows the person's rendered head, as
// it does for the sample friend's shared avatar: no placeholder and no drawing beside renders.
TEST_F(SandboxAvatar, AScanThatTheAppHasNotRenderedYetShowsItsPersonsRenderedHead)
{
    signInFurnished();
    QList<QByteArray> renders;
    for (const QString& person :
         QDir(QStringLiteral(QUIBIX_CAST_DIR "/scanned")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        renders << contents(QStringLiteral(QUIBIX_CAST_DIR "/../pictures/avatars/%1.png").arg(person));
    ASSERT_EQ(renders.size(), 2);
    const auto scan = user().VrcAvatars().front();
    ASSERT_EQ(scan->status, AvatarStatus::Scaned) << "its picture is not the app's own yet";
    ASSERT_FALSE(scan->thumbnailUrl.isEmpty());
    const QUrl url(scan->thumbnailUrl);
    EXPECT_TRUE(renders.contains(sandbox().call("GET", url.path() + QLatin1Char('?') + url.query()).body));
}

TEST_F(SandboxAvatar, HairOutfitAndFaceValuesChangeThePictureWhereTheyShould)
{
    signInFurnished();
    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    const QImage base = full(root);

    wait(avatars().ChangeHair(root, QStringLiteral("hair_spiky")));
    const QImage hair = full(root);
    EXPECT_GT(changed(base, hair, HeadRows), 2000) << "the haircut changes the head";
    EXPECT_LT(changed(base, hair, LegRows), 2000) << "but hardly the legs";
    wait(avatars().ChangeHair(root, QStringLiteral("hair_bob")));

    wait(avatars().ChangeOutfit(root, QStringLiteral("outfit_overalls")));
    const QImage outfit = full(root);
    EXPECT_GT(changed(base, outfit, TorsoRows), 4000) << "the outfit changes the body";
    EXPECT_LT(changed(base, outfit, FaceRows), 100) << "but not the face";
    wait(avatars().ChangeOutfit(root, QStringLiteral("outfit_jacket_coral")));

    for (const FaceParam value : {FaceParam::faceShape, FaceParam::jawShape}) {
        avatars().AdjustFaceShape(root->Body, value, 100);
        EXPECT_EQ(root->Body->SkinnedMeshRenderer()->blendShapeWeight(faceParamName(value)), 1)
            << "a slider at 100 applies the shape fully";
        const QImage face = full(root);
        avatars().AdjustFaceShape(root->Body, value, 0);
        EXPECT_GT(changed(base, face, FaceRows), 60) << faceParamName(value).toStdString() << " changes the face";
        EXPECT_LT(changed(base, face, LegRows), 50) << faceParamName(value).toStdString();
    }
}

TEST_F(SandboxAvatar, TheEditorsCloseUpShowsTheWholeHeadWithItsFaceInTheMiddle)
{
    signInFurnished();
    wait(app().SetAppearanceAvatar(selfie()));
    app().EnableMetaPreview(true);
    app().ShowUpperBody();
    t().frames(40); // the camera's move takes 0.3 s
    const engine::Camera* camera = app().GetAppearanceCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Node* head =
        app().GetAppearanceAvatar()->node().find(u"Body/RootNode/Hips/Spine/Spine1/Spine2/Neck/Head");
    ASSERT_NE(head, nullptr);
    const engine::Node* crown = head->find(u"HeadTop_End");
    ASSERT_NE(crown, nullptr);
    // Heights in the square picture, -1 at its bottom and 1 at its top.
    const QMatrix4x4 shot = camera->projectionMatrix(1) * camera->view();
    const float chin = shot.map(head->worldPosition()).y(), top = shot.map(crown->worldPosition()).y();
    EXPECT_LT(top, 0.9f) << "the crown is in the picture";
    EXPECT_GT(chin, -0.6f) << "and the shoulders under the chin";
    EXPECT_NEAR((chin + top) / 2, 0.2f, 0.2f) << "the face a little above the middle";
    // The editor shows it upright, a little narrower than square: the shoulder joints stand well
    // inside its edges (at -1 and 1), so that the sleeves and a bob's sides beside them stay in too.
    const QMatrix4x4 upright = camera->projectionMatrix(0.86f) * camera->view();
    for (const auto* arm : {u"LeftShoulder/LeftArm", u"RightShoulder/RightArm"}) {
        const engine::Node* joint = head->parent()->parent()->find(arm);
        ASSERT_NE(joint, nullptr);
        EXPECT_LT(std::abs(upright.map(joint->worldPosition()).x()), 0.45f);
    }
    app().EnableMetaPreview(false);
}

// The editor closes while the look it puts on its staged copy still downloads and imports: the
// copy goes at once, and the parts that arrive later end their change instead of binding to it.
TEST_F(SandboxAvatar, APartThatArrivesAfterItsStagedAvatarWentEndsItsChange)
{
    signInFurnished();
    wait(app().SetAppearanceAvatar(selfie()));
    app().EnableMetaPreview(true);
    MetaAvatarRoot* staged = app().GetAppearanceAvatar();
    ASSERT_NE(staged, nullptr);
    QCoro::Task<> hair = avatars().ChangeHair(staged, QStringLiteral("hair_spiky"));
    QCoro::Task<> outfit = avatars().ChangeOutfit(staged, QStringLiteral("outfit_overalls"));
    app().EnableMetaPreview(false);
    EXPECT_THROW(wait(std::move(hair)), engine::TaskCancelled);
    EXPECT_THROW(wait(std::move(outfit)), engine::TaskCancelled);
    // The parts themselves are sound: the next avatar that wears them binds them.
    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    wait(avatars().ChangeHair(root, QStringLiteral("hair_spiky")));
    wait(avatars().ChangeOutfit(root, QStringLiteral("outfit_overalls")));
    EXPECT_EQ(root->CurrentHairMesh->node().name(), "hair_spiky");
    EXPECT_EQ(root->CurrentOutfitMesh->node().name(), "outfit_overalls");
}

// The body's mask for a new outfit takes frames to make; the frames drawn meanwhile show the
// old outfit over its own mask, never both outfits or one over the other's mask.
TEST_F(SandboxAvatar, AnOutfitSwapShowsTheNewOutfitAndItsMaskInTheSameFrame)
{
    signInFurnished();
    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    const engine::SkinnedMeshRenderer& body = *root->Body->SkinnedMeshRenderer();
    auto shownPicture = [&body] { return body.materials().front()->getTexture(engine::prop::Texture); };
    for (const char* name : {"outfit_overalls", "outfit_dress_mint", "outfit_overalls"}) {
        const engine::SkinnedMeshRenderer* before = root->CurrentOutfitMesh;
        const auto beforePicture = shownPicture();
        QCoro::Task<> swap = avatars().ChangeOutfit(root, QString::fromLatin1(name));
        int framesDrawn = 0;
        for (t().frames(1); !swap.isReady(); t().frames(1)) {
            ++framesDrawn;
            EXPECT_EQ(root->CurrentOutfitMesh, before) << name;
            EXPECT_EQ(shownPicture(), beforePicture) << name;
            int shown = 0; // the bound parts are the body's children, named after them
            for (const auto& part : root->Body->node().children())
                shown += part->activeSelf() && part->name().startsWith(QLatin1String("outfit_"));
            EXPECT_EQ(shown, 1) << name;
        }
        wait(std::move(swap));
        EXPECT_GT(framesDrawn, 0) << "the mask is made beside the loop";
        EXPECT_EQ(root->CurrentOutfitMesh->node().name(), name);
        EXPECT_NE(shownPicture(), beforePicture);
    }
}

TEST_F(SandboxAvatar, SkinNeverShowsThroughClothes)
{
    signInFurnished();
    MetaAvatarRoot* root = loadSelfie();
    ASSERT_NE(root, nullptr);
    for (const char* outfit : {"outfit_jacket_coral", "outfit_overalls", "outfit_dress_mint"}) {
        wait(avatars().ChangeOutfit(root, QString::fromLatin1(outfit)));
        engine::Material& material = *root->Body->SkinnedMeshRenderer()->materials().front();
        const auto own = material.getTexture(engine::prop::Texture);
        // The body painted magenta where it is drawn at all, then not drawn at all.
        QImage marked = own->image().convertToFormat(QImage::Format_ARGB32);
        QImage none = marked;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x) {
                marked.setPixel(x, y, qRgba(255, 0, 255, qAlpha(marked.pixel(x, y))));
                none.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        material.set(engine::prop::Texture, std::make_shared<engine::Texture>(marked));
        const QImage withBody = full(root);
        material.set(engine::prop::Texture, std::make_shared<engine::Texture>(none));
        const QImage clothesOnly = full(root);
        material.set(engine::prop::Texture, own);
        // Below the hair, which the face rightly stands in front of.
        int through = 0, covered = 0;
        for (int y = BelowHair; y < withBody.height(); ++y)
            for (int x = 0; x < withBody.width(); ++x) {
                // The dark outline drawn around every mesh is no cloth.
                const QRgb c = clothesOnly.pixel(x, y);
                if (qAlpha(c) < 250 || qRed(c) + qGreen(c) + qBlue(c) < 200)
                    continue;
                ++covered;
                const QRgb p = withBody.pixel(x, y);
                through += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200;
            }
        EXPECT_GT(covered, 670 * 1024 / 20) << outfit;
        // Arms that hang in front of a skirt or a sleeve edge leave a thin seam, no more.
        EXPECT_LT(through, covered / 50) << outfit << ": body pixels drawn over the clothes";
    }
}

TEST_F(SandboxAvatar, ACutDownloadOrAFullDiskLeavesNoFreshFileAndTheNextLoadSucceeds)
{
    signInFurnished();
    ASSERT_NE(loadSelfie(), nullptr);
    std::map<QString, QByteArray> whole;
    for (const Download& d : selfieFiles())
        whole[d.path] = contents(d.path);
    for (const Download& d : selfieFiles()) {
        SCOPED_TRACE(d.object.toStdString());
        avatars().DeleteCacheMetaAvatar(selfie()->id);
        QFile::remove(d.path);
        plant({{"kind", "cut"}, {"method", "GET"}, {"path", d.object}});
        try {
            loadSelfie();
        } catch (const std::exception&) {
            // A cut archive fails the load; a cut haircut or outfit leaves it without that part.
        }
        // A download tried again may have fetched the whole file; a fresh file is never cut short.
        // Sizes are compared: the sandbox packs each download anew, with its own times and salt.
        EXPECT_TRUE(FM::IsFileNeedDownload(d.path, d.stamp) || contents(d.path).size() == whole[d.path].size())
            << contents(d.path).size() << " of " << whole[d.path].size();
        avatars().DeleteCacheMetaAvatar(selfie()->id);
        MetaAvatarRoot* root = loadSelfie();
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(FM::IsFileNeedDownload(d.path, d.stamp));
    }

    avatars().DeleteCacheMetaAvatar(selfie()->id);
    for (const Download& d : selfieFiles())
        QFile::remove(d.path);
    {
        const DiskFull full;
        try {
            loadSelfie();
        } catch (const std::exception&) {
            // The archive did not land: the load fails.
        }
    }
    for (const Download& d : selfieFiles())
        EXPECT_TRUE(FM::IsFileNeedDownload(d.path, d.stamp) || contents(d.path).size() == whole[d.path].size())
            << d.path.toStdString() << " on a full disk";
    avatars().DeleteCacheMetaAvatar(selfie()->id);
    ASSERT_NE(loadSelfie(), nullptr);
    for (const Download& d : selfieFiles())
        EXPECT_FALSE(FM::IsFileNeedDownload(d.path, d.stamp)) << d.path.toStdString();
}

TEST_F(SandboxAvatar, ALoadQueuedBehindAnotherIsCancelledWhenItsMemberSignsOut)
{
    signInFurnished();
    const auto data = std::static_pointer_cast<IAvatarMetaData>(selfie());
    auto first = avatars().LoadAvatar(data);
    auto queued = avatars().LoadAvatar(data);
    wait(user().ClearUserData());
    try {
        wait(std::move(first));
    } catch (const std::exception&) {
        // The load under way may fail once its member's files are gone; it must only not hang.
    }
    // The queued load must not go on with an empty member id: that raised the load-failed dialog.
    EXPECT_THROW(wait(std::move(queued)), engine::TaskCancelled);
}

TEST_F(SandboxAvatar, AnItemsThumbnailAsksForAnAddressOnlyWhileItsCacheIsMissingOrStale)
{
    signInFurnished();
    const auto item = user().AppearanceHairs.value(QStringLiteral("hair_bob"));
    ASSERT_TRUE(item);
    const auto addressRequests = [&](qint64 seq) {
        return count(requestsAfter(seq), "POST", API::Url_AvatarAppearanceThumbnailUrl);
    };
    qint64 seq = lastSeq();
    EXPECT_FALSE(wait(item->LoadThumbnail()).isNull());
    EXPECT_EQ(addressRequests(seq), 1);
    seq = lastSeq();
    EXPECT_FALSE(wait(item->LoadThumbnail()).isNull());
    EXPECT_EQ(addressRequests(seq), 0) << "the cached thumbnail is current";
}

TEST_F(SandboxAvatar, ASelfieAvatarKnowsItsFilesAndLoadsItselfOrAModelOfItsOwn)
{
    signInFurnished();
    const auto s = selfie();
    const QString hair = QStringLiteral("hair_bob");
    EXPECT_FALSE(wait(s->IsModelDownloaded()));
    EXPECT_FALSE(s->HairFbxDownloaded(hair));
    EXPECT_TRUE(s->IsHairFileNeedDownload(hair));

    const ModelRef shared = wait(s->LoadAvatar_Meta(false));
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared.owned) << "the cached avatar itself";
    const ModelRef copy = wait(s->LoadAvatar_Meta(true));
    ASSERT_TRUE(copy.owned);
    EXPECT_NE(copy.node, shared.node);
    EXPECT_TRUE(wait(s->IsModelDownloaded()));
    EXPECT_TRUE(s->HairFbxDownloaded(hair));
    EXPECT_FALSE(s->IsHairFileNeedDownload(hair));

    // A new update time makes every haircut of the avatar stale, though the file stays.
    MetaAvatarData changed(*s);
    changed.updatedTime += QStringLiteral("0");
    EXPECT_TRUE(changed.IsHairFileNeedDownload(hair));
    EXPECT_TRUE(changed.HairFbxDownloaded(hair));
}

TEST_F(SandboxAvatar, ASelfieAvatarNotYetProducedLoadsNothingAndReportsIt)
{
    signInFurnished();
    auto unproduced = std::make_shared<MetaAvatarData>(*selfie());
    unproduced->status = AvatarStatus::NotScaned;
    const qint64 seq = lastSeq();
    EXPECT_FALSE(wait(unproduced->LoadModel(false)));
    EXPECT_TRUE(downloadsAfter(seq).isEmpty()) << "the avatar engine was not asked";
    const auto reported = [&] {
        for (const QJsonValue v : requestsAfter(seq))
            if (v["body"].toString().contains(QLatin1String("LoadModel%20Fail")))
                return true;
        return false;
    };
    EXPECT_TRUE(settleFor(reported));
}
