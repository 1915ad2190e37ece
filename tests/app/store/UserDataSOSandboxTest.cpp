// The store against the sandbox over real HTTP: a selfie avatar through a failed production and
// a retake to ready, a scan from its QR code to its thumbnails, LINE and GIF orders placed with
// their thumbnails, an unfinished order over a restart, and two members who befriend each other
// and share an avatar; and every changing operation whose connection drops halfway through its
// answer.
#include "app/PlayerPrefs.h"
#include "app/net/API_Friends.h"
#include "app/net/API_Member.h"
#include "app/net/API_MetaAvatars.h"
#include "app/net/SandboxSupport.h"
#include "app/store/AppDataSO.h"
#include "app/store/ChangingOperations.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"

namespace {
/// A plain picture: a thumbnail, or a selfie without a face at the selfie's size.
QImage flatPicture(int w = 240, int h = 520)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0xcf, 0xe3, 0xf0));
    return image;
}

// Drives the store's own operations against the sandbox. Steps that happen outside the app, such
// as the studio's scan or the production of an avatar, are pushed on with forceStep(), after which
// the store has to read the result itself.
class StoreSandboxTest : public SandboxTest {
protected:
    UserDataSO& user() { return app().UserData(); }

    /// A scanned avatar of the signed-in member, its QR code read and the studio's scan done.
    std::shared_ptr<VrcAvatarData> scannedAvatar()
    {
        wait(user().UpdateVrcData()); // a scan slot needs the member's scan platform account
        const auto added = wait(user().AddAvatar(false, QStringLiteral("rel 1"), QStringLiteral("qr-1")));
        EXPECT_TRUE(added && added->relationId == QStringLiteral("rel 1"));
        // The scan is completed on the sandbox's side, so the store still holds the old status
        // until the list is read again on the next line.
        forceStep("scan");
        wait(user().UpdateAvatars(false));
        // Answers the first scan in the list, which is the new one for a member who had none
        // before. Null stands for an empty list, so callers assert on the result before using it.
        const auto avatars = user().VrcAvatars();
        return avatars.empty() ? nullptr : avatars.front();
    }
    /// The storage uploads the sandbox received after `seq`.
    int storagePuts(qint64 seq)
    {
        int n = 0;
        // The log is asked for entries after `seq` alone. Callers take lastSeq() just before the
        // step they measure, which keeps uploads from their setup out of the count.
        for (const QJsonValue v : control("GET", QStringLiteral("/control/log?after=%1").arg(seq)).toArray())
            n += v[QStringLiteral("method")] == QLatin1String("PUT") &&
                 v[QStringLiteral("path")].toString().startsWith(QStringLiteral("/storage/"));
        return n;
    }
    // Fills an order with `count` stickers numbered from `first`: 3001 and 8 give 3001 to 3008.
    // Each has the avatar alone as its combination and a tiny thumbnail of its own, so placing the
    // order should cause `count` storage uploads.
    std::shared_ptr<LocalTempStickerOrderData> orderOf(StickerType type, const QString& avatarId, int first, int count)
    {
        auto o = std::make_shared<LocalTempStickerOrderData>();
        o->stickerType = type;
        o->avatarIds = {avatarId};
        for (int i = 0; i < count; ++i) {
            const QString sticker = QString::number(first + i);
            o->stickerRecords.insert_or_assign(sticker, avatarId);
            o->thumbnails.insert_or_assign(sticker, flatPicture(4, 4));
        }
        o->title = o->englishTitle = QStringLiteral("Mine");
        // The cover has to be one of the order's stickers; the first one exists whenever `count`
        // is above 0.
        o->coverSticker = QString::number(first);
        return o;
    }
    /// Uploads `photo` for the selfie avatar `avatarId`, lets production run and reads the
    /// status back; answers what the store holds for it.
    MetaAvatarStatus produce(const QString& avatarId, const QImage& photo)
    {
        // A fresh record for each attempt, so a retake brings nothing over from the failed one
        // except the avatar's id.
        auto creation = std::make_shared<TempCreateMetaAvatarData>();
        creation->avatarId = avatarId;
        creation->gender = AvatarGender::Female;
        creation->photo = photo;
        EXPECT_TRUE(wait(user().UploadMetaAvatarPicture(creation)));
        // The upload itself arms the poll. This is checked before production is forced, because
        // reading a finished status disarms it again.
        EXPECT_TRUE(app().mStartCheckMetaStatus) << "the poll waits for production";
        forceStep("production");
        wait(user().UpdateAllMetaAvatarStatus(true));
        // Reads the record that the store keeps under the avatar's id and not the local
        // `creation`, which is just what was handed in.
        return user().DTempCreateMetaAvatarData.at(avatarId)->statusMeta;
    }
    // Throwing is kept apart from answering a failure, since for orders the difference matters:
    // their caller needs an answer to show.
    enum class Outcome { Success, Failure, Threw };
    /// How `task`, answering whether it failed, ended for the user who declines every retry
    /// dialog.
    Outcome runDeclining(QCoro::Task<bool> task)
    {
        // The running task writes its result into these locals, so they must stay alive until
        // `done` is set.
        std::optional<bool> failed;
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::capture(std::move(task), &failed, &error, &done);
        // The condition is looked at again and again while the loop runs, and each look closes a
        // dialog that is showing. An operation that offers a retry several times is thus declined
        // each time.
        settle([&] {
            if (UIDialog* d = app().uiManager().dialog(); d->isShowing())
                d->Close();
            return done;
        });
        // The error is looked at first, because a task that threw has left `failed` empty and it
        // must not be dereferenced then.
        return error ? Outcome::Threw : *failed ? Outcome::Failure : Outcome::Success;
    }
    /// Signs the app out and in again as `account`; answers the member's id.
    QString switchTo(const QString& account)
    {
        // The sign-out comes first so that the store holds nothing of the previous member when the
        // next one's data arrive. The server keeps what each did, which is how two members can
        // meet in one test.
        wait(user().ClearUserData());
        const QString id = signInAs(account);
        wait(user().UpdateMemberData());
        return id;
    }
};
} // namespace

// Takes one avatar through two productions in the same slot, then through its appearance to its
// thumbnails. The poll flag is checked after each production, as a finished status, good or bad,
// must leave nothing to wait for.
TEST_F(StoreSandboxTest, ASelfieAvatarFailsOnAPhotoWithoutAFaceAndIsReadyAfterARetake)
{
    signInAs(QStringLiteral("selfie"));
    const auto slot = wait(user().CreratMetaAvatar());
    ASSERT_TRUE(slot);
    const QString id = slot->id;
    // No photo was uploaded between the two calls, so the second one must give the first slot back
    // and not open another.
    EXPECT_EQ(wait(user().CreratMetaAvatar())->id, id) << "an empty slot is used again";
    ASSERT_TRUE(wait(API::PutMetaAvatarApprove(id)));

    // flatPicture() without arguments is 240 by 520, the size of the portrait used for the retake,
    // so the two attempts differ in what the picture shows and not in its size.
    EXPECT_EQ(produce(id, flatPicture()), MetaAvatarStatus::Fail);
    EXPECT_FALSE(app().mStartCheckMetaStatus);
    EXPECT_EQ(produce(id, platform::desktop::DesktopCamera::samplePortrait(QSize(240, 520))),
              MetaAvatarStatus::Success);
    EXPECT_FALSE(app().mStartCheckMetaStatus);

    // produce() reads the production status; the avatar's own status and its metaAvatarId are
    // checked on the list, which has to be read again for that.
    wait(user().UpdateAvatars(false));
    const auto metas = user().MetaAvatars();
    ASSERT_EQ(metas.size(), 1u);
    EXPECT_EQ(metas.front()->status, AvatarStatus::Scaned);
    EXPECT_FALSE(metas.front()->metaAvatarId.isEmpty());

    // Its look confirmed, its thumbnails rendered and uploaded: ready.
    wait(user().UpdateAvatarAppearance());
    // Takes the first piece of clothing for the female gender, which is what produce() created the
    // avatar with. The test for an empty outfit stops the loop from adding a second piece.
    std::vector<int> outfit;
    for (const auto& item : std::as_const(user().AppearanceClothes))
        if (item->gender == static_cast<int>(AvatarGender::Female) && outfit.empty())
            outfit.push_back(item->id);
    ASSERT_FALSE(outfit.empty());
    // The 1 passed here is expected back as jawShape once the list has been read again, which
    // shows that the look went to the sandbox and returned.
    wait(user().ConfirmAvatarAppearance(metas.front(), 1, -1, outfit));
    wait(user().UpdateAvatars(false));
    const auto ready = user().MetaAvatars();
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready.front()->status, AvatarStatus::ThumbnailUploaded);
    EXPECT_EQ(ready.front()->jawShape, 1);
}

// Checks the thumbnails at three places: the uploads in the sandbox's log, the record the test
// holds, and the list read anew.
TEST_F(StoreSandboxTest, AScanGoesFromItsQrCodeToItsThumbnails)
{
    signInAs(QStringLiteral("gus"));
    const auto avatar = scannedAvatar();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->status, AvatarStatus::Scaned);

    const qint64 seq = lastSeq();
    // One call uploads two pictures, so two storage uploads are expected after `seq`.
    wait(user().UploadAvatarThumbnail(avatar, flatPicture(64, 64), flatPicture(64, 128)));
    EXPECT_EQ(storagePuts(seq), 2);
    // The store updates the very record it was given, so the new status is visible through this
    // pointer before any refresh.
    EXPECT_EQ(avatar->status, AvatarStatus::ThumbnailUploaded);
    wait(user().UpdateAvatars(false));
    const auto back = user().VrcAvatars();
    // Looked up by id in the new list, because the record held so far was already changed locally
    // and would prove nothing about the sandbox.
    const auto held = std::ranges::find(back, avatar->id, &VrcAvatarData::id);
    ASSERT_NE(held, back.end());
    EXPECT_EQ((*held)->status, AvatarStatus::ThumbnailUploaded); // the sandbox took it too
}

TEST_F(StoreSandboxTest, LineAndGifOrdersArePlacedWithTheirThumbnails)
{
    signInAs(QStringLiteral("gus"));
    const auto avatar = scannedAvatar();
    ASSERT_TRUE(avatar);

    // Taken once before both orders, so the uploads are counted together: 8 for the LINE order and
    // 2 for the GIF order make the 10 expected below.
    const qint64 seq = lastSeq();
    const auto [lineOk, lineId] = wait(user().AddStickerOrder(orderOf(StickerType::LINE, avatar->id, 3001, 8)));
    ASSERT_TRUE(lineOk) << lineId.toStdString();
    auto gif = orderOf(StickerType::GIF, avatar->id, 4001, 2);
    gif->isGifFree = true;
    const auto [gifOk, gifId] = wait(user().AddStickerOrder(gif));
    ASSERT_TRUE(gifOk) << gifId.toStdString();
    EXPECT_EQ(storagePuts(seq), 10);

    // Both orders are listed, and their combinations count as ordered.
    EXPECT_TRUE(wait(user().UpdateStickerOrders()));
    wait(user().UpdateGifStickerOrders(true));
    EXPECT_EQ(user().StickerOrders().size(), 1u);
    EXPECT_EQ(user().StickerGifOrders().size(), 1u);
    // The first sticker of each range stands for its order; the combination is the avatar's id
    // alone, as orderOf() wrote it.
    EXPECT_TRUE(user().IsSelectedStickerRecordExist(StickerType::LINE, QStringLiteral("3001"), avatar->id));
    EXPECT_TRUE(user().IsSelectedStickerRecordExist(StickerType::GIF, QStringLiteral("4001"), avatar->id));
}

// Goes the whole way of an unfinished order: held in memory, written on quitting, read after the
// restart, placed, and no longer offered.
TEST_F(StoreSandboxTest, AnUnfinishedOrderSurvivesARestartAndIsGoneOnceItIsPlaced)
{
    signInAs(QStringLiteral("gus"));
    const auto avatar = scannedAvatar();
    ASSERT_TRUE(avatar);
    const QString avatarId = avatar->id;
    user().SetTempStickerOrder(StickerType::LINE, 8, orderOf(StickerType::LINE, avatarId, 3001, 8), false);
    // The test does not save the order itself, so it is quitting that has to write it.
    app().OnApplicationQuit();

    // The store belongs to the app, so the old one's memory is gone here. user() looks the store
    // up on each call and therefore reaches the new one.
    restartApp();
    user().LoadLocalData();
    signInAs(QStringLiteral("gus"));
    const auto unfinished = user().GetTempStickerOrder(StickerType::LINE, 8, false);
    ASSERT_TRUE(unfinished);
    EXPECT_EQ(unfinished->stickerRecords.size(), 8u);
    EXPECT_EQ(unfinished->title, QStringLiteral("Mine"));

    // The reloaded order is placed as it came back, so its thumbnails and combinations also have
    // to be usable after the restart, not just its title and count.
    const auto [ok, id] = wait(user().AddStickerOrder(unfinished));
    ASSERT_TRUE(ok) << id.toStdString();
    EXPECT_FALSE(user().GetTempStickerOrder(StickerType::LINE, 8, false)) << "its combinations are ordered now";
}

// Both members use the same app in turn. What one has done reaches the other through the sandbox
// alone, because switchTo() empties the store in between.
TEST_F(StoreSandboxTest, TwoMembersBefriendEachOtherAndOneSharesAnAvatar)
{
    signInAs(QStringLiteral("ann"));
    const QString annUid = QStringLiteral("ANN2026");
    // These operations answer the text of an error, so an empty string means that they succeeded.
    // The uid saved here is what bob needs for his invitation.
    ASSERT_EQ(wait(user().SaveMemberData(QStringLiteral("Ann"), annUid, false, {})), QString());
    const auto avatar = scannedAvatar();
    ASSERT_TRUE(avatar);
    wait(user().UploadAvatarThumbnail(avatar, flatPicture(64, 64), flatPicture(64, 128)));
    const QString annAvatar = avatar->id;

    // The id is kept for later: an invitation is sent to a uid, but it is listed and agreed to by
    // member id.
    const QString bob = switchTo(QStringLiteral("bob"));
    EXPECT_EQ(wait(user().InviteFriend(annUid)), QString());

    switchTo(QStringLiteral("ann"));
    wait(user().UpdateInviteFriends());
    ASSERT_EQ(user().InviteFriends().size(), 1u);
    EXPECT_EQ(user().InviteFriends().front().memberId, bob);
    EXPECT_EQ(wait(user().AgreeFriendInvite(bob, QStringList{annAvatar})), QString());

    switchTo(QStringLiteral("bob"));
    wait(user().UpdateFriendInfos(true, true));
    ASSERT_EQ(user().FriendInfos().size(), 1u);
    const auto ann = user().FriendInfos().front();
    // Friends and their avatars are read in two steps, and the second one needs the member id that
    // the first brought in.
    wait(user().UpdateFriendAvatars({RequestFriendData{ann->memberId, std::nullopt}}));
    ASSERT_EQ(user().FriendDetails().size(), 1u);
    const auto shared = user().FriendDetails().front()->authAvatars();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared.front()->id, annAvatar);
}

// Runs the list of changing operations one after the other on the same store and compares its
// state once at the end, so a change made by any of them would be seen.
TEST_F(StoreSandboxTest, AConnectionDroppedHalfwayThroughAnyChangingOperationIsNoSuccessAndChangesNothingHere)
{
    signInAs(QStringLiteral("regular")); // the furnished member: a finished scan and a selfie avatar
    wait(user().UpdateMemberData());
    wait(user().UpdateVrcData());
    wait(user().UpdateAvatars(false));
    ASSERT_FALSE(user().MetaAvatars().empty());
    ASSERT_FALSE(user().VrcAvatars().empty());
    const auto meta = user().MetaAvatars().front();
    auto creation = std::make_shared<TempCreateMetaAvatarData>(*meta);
    // The copied record gets a portrait, so that an operation which uploads the photo has one to
    // send.
    creation->photo = platform::desktop::DesktopCamera::samplePortrait(QSize(240, 520));
    const std::string before = changing_operations::localState(app());

    // The sandbox acts on each operation's first request and drops the connection halfway
    // through its answer; the error reports that failures send in the background go through.
    const auto ops = changing_operations::changingOperations(meta, user().VrcAvatars().front(), creation);
    const auto isOrder = [](std::string_view name) {
        return name == "AddStickerOrder" || name == "PostIPStoreStickerGroupOrder" || name == "AddCampaignOrder";
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        const qint64 seq = lastSeq();
        // The fault has to hit the operation itself. If error reports could use it up, the
        // operation might get its answer and the test would blame it for a success that was real.
        plant({{"kind", "cut"}, {"except", API::Url_ErrorLog}});
        const Outcome outcome = runDeclining(op(user()));
        EXPECT_NE(outcome, Outcome::Success) << "reported success on a dropped connection";
        if (isOrder(name))
            EXPECT_EQ(outcome, Outcome::Failure) << "an order answers its failure for the screen to show";
        // Looks for a request other than an error report after `seq`. This is an assertion because
        // a fault left unused would strike the following operation and make its result
        // meaningless.
        const QJsonArray asked = control("GET", QStringLiteral("/control/log?after=%1").arg(seq)).toArray();
        ASSERT_TRUE(std::ranges::any_of(asked, [](const QJsonValue& v) { return v["path"] != API::Url_ErrorLog; }))
            << "it asked the back end nothing, so the planted fault would hit the next one";
    }

    // An order refused with an error page that is not JSON fails the same way.
    for (const auto& [name, op] : ops) {
        if (!isOrder(name))
            continue;
        SCOPED_TRACE(name);
        plant({{"kind", "fail"},
               {"status", 502},
               {"body", "<html><body>Bad gateway</body></html>"},
               {"contentType", "text/html"},
               {"except", API::Url_ErrorLog}});
        // Threw would not do here: the body cannot be parsed as JSON, and the order still has to
        // turn that into an answer of its own.
        EXPECT_EQ(runDeclining(op(user())), Outcome::Failure);
    }
    EXPECT_EQ(changing_operations::localState(app()), before) << "nothing changed here";
}

// The failure is placed between two steps of the sign-in: the tokens are stored, then reading the
// member breaks off. A half-done sign-in would otherwise look signed in after the next start.
TEST_F(StoreSandboxTest, ASignInThatFailsAfterItsTokensWereStoredLeavesNoneBehind)
{
    // Fetches the tokens through the API alone, so the store has not taken part yet and the fault
    // can be planted before it does.
    const auto login = wait(API::GoogleLogin(providerTokenFor(QStringLiteral("google"), QStringLiteral("regular"))));
    ASSERT_TRUE(login);
    plant({{"kind", "cut"}, {"path", API::Url_Member}});
    // The error still reaches the caller; cleaning up does not swallow it. Afterwards both the
    // memory and the two stored tokens must be gone.
    EXPECT_ANY_THROW(wait(user().UpdateUserDatas(*login)));
    EXPECT_FALSE(user().IsLogin());
    EXPECT_FALSE(app().prefs().HasKey(QStringLiteral("AccessToken")));
    EXPECT_FALSE(app().prefs().HasKey(QStringLiteral("RefreshToken")));
}

TEST_F(StoreSandboxTest, AFailedRefreshKeepsTheCataloguesAndOverlappingReloadsListEachAvatarOnce)
{
    signInAs(QStringLiteral("regular"));
    AppDataSO& appData = app().AppData();
    wait(user().UpdateAvatarAppearance());
    wait(appData.UpdateLineSticker(true));
    const auto hairs = user().AppearanceHairs.size();
    const auto clothes = user().AppearanceClothes.size();
    const auto stickers = appData.stickers.size();
    // The lists must have something in them, or keeping them and emptying them would look the same
    // below.
    ASSERT_GT(hairs, 0);
    ASSERT_GT(clothes, 0);
    ASSERT_GT(stickers, 0u);

    // Each fault is tied to its path, so neither reload can use up the one meant for the other.
    plant({{"kind", "cut"}, {"path", API::Url_AvatarAppearance}});
    plant({{"kind", "cut"}, {"path", API::Url_AppDataStickers}});
    // The two reloads fail in different ways: this one ends quietly, while the sticker reload
    // throws. Both must leave their lists as they were.
    wait(user().UpdateAvatarAppearance());
    EXPECT_ANY_THROW(wait(appData.UpdateLineSticker(true)));
    EXPECT_EQ(user().AppearanceHairs.size(), hairs);
    EXPECT_EQ(user().AppearanceClothes.size(), clothes);
    EXPECT_EQ(appData.stickers.size(), stickers) << "an unfinished order holds records of the list";

    // QCoro tasks run as soon as they are created, so both reloads are under way before the first
    // is waited for.
    auto first = user().GetIpAvatars();
    auto second = user().GetIpAvatars();
    wait(std::move(first));
    wait(std::move(second));
    const std::vector<AvatarIpData>& listed = *user().IpAvatars(StickerType::LINE);
    ASSERT_FALSE(listed.empty());
    // A set drops repeated ids, so it is as large as the list only if no avatar is listed twice.
    QSet<QString> ids;
    for (const AvatarIpData& a : listed)
        ids.insert(a.id);
    EXPECT_EQ(ids.size(), qsizetype(listed.size()));
}
