// Every back-end operation once, over real HTTP against the sandbox, in one table: what went on
// the wire (method, path, headers, body) and what the app read back. The rows run in order on
// one account, each building on the state the ones before it left.
#include "SandboxSupport.h"
#include "app/Settings.h"
#include "app/net/API_Avatars.h"
#include "app/net/API_Coupons.h"
#include "app/net/API_Events.h"
#include "app/net/API_Friends.h"
#include "app/net/API_IPStore.h"
#include "app/net/API_Member.h"
#include "app/net/API_MetaAvatars.h"
#include "app/net/API_Notifications.h"
#include "app/net/API_Resources.h"
#include "app/net/API_Stickers.h"
#include "app/records/AES.h"
#include "app/store/AppDataSO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <map>

namespace {

/// What the rows share: the ids they found, by name, for the paths and bodies of later rows.
struct World {
    SandboxTest* test;
    TestApp& t;
    // Read with operator[], which adds an empty string for a name not yet set. A row whose source
    // row failed therefore sends an empty id and fails on its own checks instead of stopping the
    // program.
    std::map<QString, QString> ids;
    // With ids["avatar"] = "12", "/user/avatar/{avatar}" becomes "/user/avatar/12". A name that is
    // not in the map keeps its braces, so the comparison with the real path shows it.
    QString fill(QString text) const
    {
        // Only a known name directly between braces is replaced, so the braces of JSON bodies
        // survive: {"metaAvatarId":{cardMeta}} becomes {"metaAvatarId":17} when cardMeta is 17.
        for (const auto& [name, value] : ids)
            text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
        return text;
    }
};

// Decides how strictly the body is compared: None wants no body and no content type, Form wants
// the exact text, Json wants the listed members and lets others be there.
enum class BodyKind { None, Form, Json };

// The parts of a row run in the order prepare, run, after. Only what run sends is looked at, and
// it must be exactly one request to the back end, so set-up and follow-up calls belong in the
// other two. A row with an after but no prepare writes {} to keep the places.
struct Op {
    const char* name;
    const char* method;
    const char* path; ///< with {name} for an id found by an earlier row
    BodyKind kind;
    const char* body; ///< the form exactly, or JSON members the body must hold
    std::function<void(World&)> run;
    // For tokens, sign-ins and invitations the row depends on. Its requests go out before the mark
    // is taken and are not counted.
    std::function<void(World&)> prepare = {};
    // Checks what the operation left behind, or pushes the back end on to the state the next row
    // needs. It runs after the request has been compared, so it may send as many as it likes.
    std::function<void(World&)> after = {};
};

/// The value of an answer that must have come; a missing one fails the row, not the program.
template <typename T> T need(std::optional<T> value)
{
    // Thrown inside run, this is caught by the loop and recorded against the row. In prepare and
    // after there is no such catch around the call, and the exception leaves the test.
    if (!value)
        throw std::runtime_error("no answer");
    // The parameter is this function's own copy, so its content can be moved out to the caller.
    return std::move(*value);
}

// Compares by inclusion for objects and exactly for the rest. {"gender":3} is held by
// {"gender":3,"os":0}, but an array such as [101,201] must match in length, order and content.
bool holds(const QJsonValue& actual, const QJsonValue& expected)
{
    // The types must agree as well: an expected "1" is not matched by the number 1, so the rows
    // also fix whether a value travels as text or as a number.
    if (!expected.isObject())
        return actual == expected;
    const QJsonObject members = expected.toObject();
    // A member that is absent from the answer reads as undefined, which equals none of the
    // expected values, so a missing member fails here. An expected object without members is held
    // by anything.
    for (auto it = members.begin(); it != members.end(); ++it)
        if (!holds(actual[it.key()], it.value()))
            return false;
    return true;
}

// Builds an order of consecutive stickers, all worn by the scanned avatar: first "3001" and count
// 8 give 3001 to 3008. It needs ids["avatar"], so rows that use it must come after GetUserAvatar.
LocalTempStickerOrderData orderOf(World& w, StickerType type, const QString& firstSticker, int count)
{
    LocalTempStickerOrderData o;
    o.stickerType = type;
    o.avatarIds = {w.ids["avatar"]};
    for (int i = 0; i < count; ++i)
        o.stickerRecords.insert_or_assign(QString::number(firstSticker.toInt() + i), w.ids["avatar"]);
    o.title = QStringLiteral("Mine");
    o.englishTitle = QStringLiteral("Mine");
    // The cover has to be one of the order's stickers; the first one is there for any count above
    // zero.
    o.coverSticker = firstSticker;
    return o;
}

// True for a storage address that carries a signature and is in plain form. A percent sign means
// it is still encoded: "/storage/a?signature=b" passes, "/storage/a%3Fsignature=b" does not.
bool signedPlain(const QString& url)
{
    return url.contains(QLatin1String("/storage/")) && !url.contains(QLatin1Char('%')) &&
           url.contains(QLatin1String("signature="));
}

// The campaign rows write this code out again in their paths, so the two have to be changed
// together.
const QString kCamp = QStringLiteral("campaign-newyear");

std::vector<Op> operations()
{
    using B = BodyKind;
    // The lambdas capture nothing; what one row finds reaches another through World or through the
    // account itself. Moving a row above the one that sets its id, or that creates its data,
    // breaks it.
    return {
        // ---- sign-in (signed out) -----------------------------------------------------------------
        {"AppleLogin", "POST", "/oauth/apple", B::Form, "username=&id_token={apple}",
         [](World& w) {
             // The empty user name still goes out as "username=", as the expected form shows; it
             // is not left out of the body.
             const auto r = w.test->wait(API::AppleLogin(QString(), w.ids["apple"]));
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->access_token.isEmpty());
         },
         [](World& w) { w.ids["apple"] = w.test->providerTokenFor("apple", "ann"); }},
        {"FacebookLogin", "POST", "/oauth/facebook", B::Form, "accessToken={facebook}",
         [](World& w) { ASSERT_TRUE(w.test->wait(API::FacebookLogin(w.ids["facebook"]))); },
         [](World& w) { w.ids["facebook"] = w.test->providerTokenFor("facebook", "fay"); }},
        {"GoogleLogin", "POST", "/oauth/google", B::Form, "idToken={google}",
         [](World& w) {
             const auto r = w.test->wait(API::GoogleLogin(w.ids["google"]));
             ASSERT_TRUE(r);
             // Of the three sign-ins this is the one whose answer is stored, so the first two
             // leave the app signed out. The rows after this one run on this account and must
             // carry its token.
             w.t.app().UserData().SetUserToken(&*r);
             // Kept for GetUserMember, which must give back the same member.
             w.ids["me"] = r->memberId;
         },
         [](World& w) { w.ids["google"] = w.test->providerTokenFor("google", "gus"); }},

        // ---- resources ----------------------------------------------------------------------------
        {"GetAppDataARVideo", "GET", "/resources/ARVideo", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetAppDataARVideo());
             // The lists are optional members of the answer, so they are checked along with it
             // before being dereferenced.
             ASSERT_TRUE(r && r->characters && r->animations);
             EXPECT_EQ(r->characters->size(), 2u);
             EXPECT_EQ(r->animations->size(), 4u);
             EXPECT_GT(r->characters->front().endTime, 0);
         }},
        {"GetAppDataStickerTags", "GET", "/resources/stickerTag", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetAppDataStickerTags())).stickerTag.value().size(), 5u); }},
        {"GetAppDataStickers", "GET", "/resources/stickers", B::None, "",
         [](World& w) {
             // 36 samples, 5 * 5 = 25 from the store sets and 7 * 8 = 56 licensed ones make 117
             // stickers.
             const auto r = w.test->wait(API::GetAppDataStickers());
             // The samples, five for each of the five LINE store sets that star a character, and
             // eight of each of the cast's seven licensed characters' own.
             ASSERT_EQ(r->stickers.size(), 36u + 5 * 5 + 7 * 8);
             for (const StickerData& s : r->stickers) {
                 EXPECT_GT(s.endTime, 0) << s.id.toStdString();
                 // Ids travel as text but must be numbers from 1 to 2147483647, the range of a
                 // positive 32-bit integer. Text that is no number converts to 0 and fails here.
                 EXPECT_GT(s.id.toLongLong(), 0);
                 EXPECT_LE(s.id.toLongLong(), 2147483647LL);
             }
         }},
        {"GetAppDataBasic", "GET", "/resources/basic", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetAppDataBasic())).appCheckMetaStatusTime, 10); }},
        {"GetIPTagsData", "GET", "/resources/celebrityTag", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetIPTagsData())).celebrityTag->size(), 3u); }},
        {"GetGifStickerDataByGif", "GET", "/resources/stickersByGif", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetGifStickerDataByGif())).size(), 12u + 3 * 3 + 7 * 4); }},
        {"GetStickerAvatars", "GET", "/resources/candidates", B::None, "",
         [](World& w) {
             // No handler is passed, here and in the other rows that give nullptr: a failure would
             // take the pipeline's default way.
             const auto r = w.test->wait(API::GetStickerAvatars(nullptr));
             // Two samples and the store sets' five stars.
             ASSERT_EQ(r->size(), 7u);
             EXPECT_FALSE(AvatarIpData((*r)[0]).VrcId().isEmpty()); // deciphered with the avatar key
         }},
        {"GetCheckDeviceIp", "GET", "/checkDeviceIp", B::None, "",
         [](World& w) { EXPECT_FALSE(need(w.test->wait(API::GetCheckDeviceIp())).isOvt); }},

        // ---- member ---------------------------------------------------------------------------------
        {"GetUserMember", "GET", "/v1.10/user/member", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetUserMember());
             // Ties the bearer to the account: the token stored by GoogleLogin must lead to the
             // member that the same answer named.
             EXPECT_EQ(r->memberId, w.ids["me"]);
             EXPECT_TRUE(r->uid.isEmpty()) << "a new member chooses a user id later";
         }},
        {"PutUserMember",
         "PUT",
         "/v1.10/user/member",
         B::Form,
         "name=Gus%20G",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutUserMember(QStringLiteral("Gus G"), {}, false))); },
         {},
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetUserMember())).name, QStringLiteral("Gus G")); }},
        {"PutUserMember photo",
         "PUT",
         "/v1.10/user/member?upload=true",
         B::None,
         "",
         [](World& w) {
             // The last argument turns this into a request for an upload address: it becomes
             // ?upload=true in the path, and with name and user id empty there is no body at all.
             const auto r = w.test->wait(API::PutUserMember({}, {}, true));
             EXPECT_TRUE(signedPlain(r->thumbnailUrl)) << r->thumbnailUrl.toStdString();
             // Uploads are made inside run although a row may send one request only; they go to
             // the storage address and are not among the requests counted. The after step then
             // needs the picture to be there.
             w.test->uploadTo(r->thumbnailUrl);
         },
         {},
         [](World& w) { EXPECT_TRUE(signedPlain(need(w.test->wait(API::GetUserMember())).thumbnailUrl)); }},
        {"PostSettingLanguage", "POST", "/v1.10/user/settingLanguage", B::Form, "language=2",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PostSettingLanguage(QStringLiteral("2")))); }},
        {"GetUserVrcData", "GET", "/v1.10/user/vrc", B::None, "",
         [](World& w) { EXPECT_FALSE(need(w.test->wait(API::GetUserVrcData())).vrcPassword.isEmpty()); }},
        {"PutUserVrcId", "PUT", "/v1.10/user/vrc", B::Form, "vrcId=vrc-gus",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutUserVrcId(QStringLiteral("vrc-gus")))); }},

        // ---- scanned avatars --------------------------------------------------------------------------
        {"PostUserAvatar",
         "POST",
         "/v1.10/user/avatar",
         B::Form,
         "relationId=rel%201&qrCodeString=qr-1",
         [](World& w) {
             // The space in the relation id is there to fix the encoding: the form must carry
             // rel%201, not a plus sign. The forced scan afterwards lets the next row find a
             // finished avatar.
             EXPECT_TRUE(w.test->wait(API::PostUserAvatar(QStringLiteral("rel 1"), QStringLiteral("qr-1"))));
         },
         {},
         [](World& w) { w.test->forceStep("scan"); }},
        {"GetUserAvatar", "GET", "/v1.10/user/avatar", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetUserAvatar(nullptr));
             // An assertion, since the lines below index the first element.
             ASSERT_EQ(r->size(), 1u);
             EXPECT_EQ((*r)[0].status, AvatarStatus::Scaned);
             EXPECT_EQ((*r)[0].relationId, QStringLiteral("rel 1"));
             w.ids["avatar"] = (*r)[0].id;
             // The update stamp at this moment is the yardstick for later rows: reading must leave
             // it alone, a change must raise it.
             w.ids["stamp"] = (*r)[0].updatedTime;
         }},
        {"GetUserAvatarFromId", "GET", "/v1.10/user/avatar/{avatar}", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetUserAvatarFromId(w.ids["avatar"]));
             EXPECT_EQ(r->id, w.ids["avatar"]);
             // Compared as text, which is enough for equality; the rows that ask for a later stamp
             // convert to numbers first.
             EXPECT_EQ(r->updatedTime, w.ids["stamp"]); // nothing changed: the stamp stays
         }},
        {"GetVrcFileDownloadUrl", "GET", "/v1.10/user/avatar/{avatar}/vrcFileDownloadUrl", B::None, "",
         [](World& w) { EXPECT_TRUE(signedPlain(w.test->wait(API::GetVrcFileDownloadUrl(w.ids["avatar"])))); }},
        {"GetAvatarThumbnailUploadUrl", "GET", "/v1.10/user/avatar/{avatar}/thumbnailUploadUrl", B::None, "",
         [](World& w) {
             const auto url = w.test->wait(API::GetAvatarThumbnailUploadUrl(w.ids["avatar"]));
             // The message is put together only on failure, when the optional may be empty, hence
             // value_or instead of a dereference.
             ASSERT_TRUE(url && signedPlain(*url)) << url.value_or(QString()).toStdString(); // a bare URL
             w.test->uploadTo(*url);
         }},
        {"GetAvatarFullThumbnailUploadUrl", "GET", "/v1.10/user/avatar/{avatar}/fullBodyThumbnailUploadUrl", B::None,
         "",
         [](World& w) {
             const auto url = w.test->wait(API::GetAvatarFullThumbnailUploadUrl(w.ids["avatar"]));
             ASSERT_TRUE(url && signedPlain(*url));
             // With the portrait uploaded in the row above, both pictures are now in storage
             // before PutAvatarStatus reports them as uploaded.
             w.test->uploadTo(*url);
         }},
        {"PutAvatarStatus",
         "PUT",
         "/v1.10/user/avatar/{avatar}",
         B::Form,
         "status=2",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutAvatarStatus(w.ids["avatar"]))); },
         {},
         [](World& w) {
             const auto r = w.test->wait(API::GetUserAvatarFromId(w.ids["avatar"]));
             // The form sends status=2, and reading the avatar back must give ThumbnailUploaded.
             EXPECT_EQ(r->status, AvatarStatus::ThumbnailUploaded);
             // As text "9" would sort after "10", so the stamps are compared as numbers.
             EXPECT_GT(r->updatedTime.toLongLong(), w.ids["stamp"].toLongLong());
             EXPECT_TRUE(signedPlain(r->thumbnailUrl));
         }},
        {"PutAvatarAuth",
         "PUT",
         "/v1.10/user/avatar/{avatar}",
         B::Form,
         "authStatus=1",
         [](World& w) {
             // The empty list of members adds no field: the form is exactly authStatus=1, which is
             // how Public travels.
             EXPECT_TRUE(w.test->wait(API::PutAvatarAuth(w.ids["avatar"], AvatarAuthStatus::Public, QStringList())));
         },
         {},
         [](World& w) {
             // The same sharing again is no visible change: the stamp stays.
             const QString stamp = need(w.test->wait(API::GetUserAvatarFromId(w.ids["avatar"]))).updatedTime;
             EXPECT_GT(stamp.toLongLong(), w.ids["stamp"].toLongLong());
             // A second, identical call made in the after step, so it does not disturb the row's
             // count of one request.
             EXPECT_TRUE(w.test->wait(API::PutAvatarAuth(w.ids["avatar"], AvatarAuthStatus::Public, QStringList())));
             EXPECT_EQ(need(w.test->wait(API::GetUserAvatarFromId(w.ids["avatar"]))).updatedTime, stamp);
         }},

        // ---- selfie avatars and appearance ------------------------------------------------------------
        {"GetMetaAvatarDailyAmount", "GET", "/v1.10/user/avatar/metaAvatarDailyAmount", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetMetaAvatarDailyAmount())).balanceAmount, 3); }},
        {"PostMetaAvatar", "POST", "/v1.10/user/avatar/metaAvatar", B::None, "",
         [](World& w) {
             // This call gives the avatar itself, not an optional, so there is nothing to unwrap;
             // a failure would arrive as an exception.
             const RemoteAvatarData r = w.test->wait(API::PostMetaAvatar());
             EXPECT_EQ(r.avatarType, QStringLiteral("meta"));
             // The avatar's id, used up to DeleteMetaAvatar. The next upload step yields a second
             // id, metaId, and the paths below take one or the other, so the two must not be mixed
             // up.
             w.ids["meta"] = r.id;
         }},
        {"PutMetaAvatarApprove", "PUT", "/v1.10/user/avatar/{meta}/approveMetaAvatar", B::None, "",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutMetaAvatarApprove(w.ids["meta"]))); }},
        {"PostMetaAvatarPicUploadUrl", "POST", "/v1.10/user/avatar/{meta}/metaAvatarPicUploadUrl", B::Json,
         R"({"gender":3})",
         [](World& w) {
             const auto r = w.test->wait(API::PostMetaAvatarPicUploadUrl(w.ids["meta"], 3));
             ASSERT_TRUE(r && signedPlain(r->metaAvatarPicUploadUrl));
             // Names the generation started for the avatar rather than the avatar itself.
             // Confirming the picture, the haircut rows and the status query need it.
             w.ids["metaId"] = r->metaAvatarId;
             // Here a portrait is passed explicitly, as in the campaign's selfie row, while the
             // other uploads make do with what uploadTo sends by itself.
             w.test->uploadTo(r->metaAvatarPicUploadUrl, portraitPng());
         }},
        {"PostMetaAvatarPicUploadConfirm",
         "POST",
         "/v1.10/user/avatar/{metaId}/metaAvatarPicUploadConfirm",
         B::None,
         "",
         [](World& w) {
             // The confirmation only starts the work. The after step forces the production to its
             // end, so that the status row below reads 4 without waiting.
             EXPECT_EQ(need(w.test->wait(API::PostMetaAvatarPicUploadConfirm(w.ids["metaId"]))).returnCode, "0000");
         },
         {},
         [](World& w) { w.test->forceStep("production"); }},
        {"GetMetaAvatarStatus", "GET", "/v1.10/user/avatar/metaAvatar/{meta}/{metaId}", B::None, "",
         [](World& w) {
             // The path takes both ids, the avatar first and the generation second.
             EXPECT_EQ(need(w.test->wait(API::GetMetaAvatarStatus(w.ids["meta"], w.ids["metaId"]))).statusMeta, 4);
         }},
        {"GetMetaFileDownloadUrl", "GET", "/v1.10/user/avatar/metaFileDownloadUrl/{meta}", B::None, "",
         [](World& w) { EXPECT_TRUE(signedPlain(w.test->wait(API::GetMetaFileDownloadUrl(w.ids["meta"])))); }},
        {"GetMetaAvatarPersonalHaircutCheck", "GET", "/v1.10/user/avatar/personalHaircutCheck/{metaId}", B::None, "",
         [](World& w) {
             // Its own haircut and every catalogue haircut, fitted to it.
             const auto fitted = w.test->wait(API::GetMetaAvatarPersonalHaircutCheck(w.ids["metaId"]));
             EXPECT_TRUE(fitted.contains(QStringLiteral("generated")));
             EXPECT_TRUE(fitted.contains(QStringLiteral("hair_bob")));
         }},
        {"PostMetaAvatarPersonalHaircutUrl", "POST", "/v1.10/user/avatar/personalHaircut", B::Json,
         R"({"appearanceCodeList":["generated"]})",
         [](World& w) {
             const auto r =
                 w.test->wait(API::PostMetaAvatarPersonalHaircutUrl(w.ids["metaId"], {QStringLiteral("generated")}));
             // One address for the one code that was asked for.
             ASSERT_EQ(r->appearanceUrls->size(), 1u);
             EXPECT_TRUE(signedPlain((*r->appearanceUrls)[0].appearanceUrl));
         }},
        {"GetAvatarAppearance", "GET", "/v1.10/user/avatar/appearance", B::None, "",
         [](World& w) {
             // Every selfie avatar's own haircut and both default outfits are offered.
             // The answer is kept whole: a range taken from a member of a temporary dangles.
             const GetAvatarAppearanceResponse answer = need(w.test->wait(API::GetAvatarAppearance()));
             // The codes are gathered into a list so that the check is for presence alone; further
             // items and their order do not matter, and a failure can print what was offered.
             QStringList codes;
             for (const auto& item : *answer.appearance)
                 codes << item.appearanceCode;
             for (const char* code : {"generated", "outfit_meta_0_lowpoly", "outfit_meta_1_lowpoly"})
                 EXPECT_TRUE(codes.contains(QLatin1String(code))) << code << " in " << codes.join(u',').toStdString();
         }},
        {"PostAvatarAppearanceThumbnailUrl", "POST", "/v1.10/user/avatar/appearance/thumbnailUrl", B::Json,
         R"({"appearanceCodeList":["hair_bob"]})",
         [](World& w) {
             // A catalogue thumbnail has a fixed content address without a signature, so
             // signedPlain does not apply. Comparing the end leaves host and port open.
             const auto r = w.test->wait(API::PostAvatarAppearanceThumbnailUrl({QStringLiteral("hair_bob")}));
             EXPECT_TRUE(
                 (*r->appearanceUrls)[0].thumbnailUrl.endsWith(QLatin1String("/content/pictures/hair/hair_bob.png")));
         }},
        {"PostAvatarAppearanceDownloadUrl", "POST", "/v1.10/user/avatar/appearance/downloadUrl", B::Json,
         R"({"type":1,"appearanceCodeList":["hair_bob"]})",
         [](World& w) {
             // The first argument goes out as "type" and the codes as a list; one code gives one
             // address.
             EXPECT_EQ(need(w.test->wait(API::PostAvatarAppearanceDownloadUrl(1, {QStringLiteral("hair_bob")})))
                           .appearanceUrls->size(),
                       1u);
         }},
        {"PutAvatarAppearanceAvatarId",
         "PUT",
         "/v1.10/user/avatar/appearance/{meta}",
         B::Json,
         R"({"jawShape":2,"faceShape":3,"appearances":[101,201]})",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutAvatarAppearanceAvatarId(w.ids["meta"], 2, 3, {101, 201}))); },
         {},
         [](World& w) {
             const auto r = w.test->wait(API::GetUserAvatarFromId(w.ids["meta"]));
             // The call passes 2 for the jaw and 3 for the face. The values differ, so swapped
             // arguments would show up here and in the body.
             EXPECT_EQ(r->faceShape, 3);
             ASSERT_EQ(r->appearances->size(), 2u);
             // The request names appearances by number, 101 and 201, while the answer describes
             // them by code; the first of them is the avatar's own haircut.
             EXPECT_EQ((*r->appearances)[0].appearanceCode, QStringLiteral("generated"));
         }},

        // ---- friends and saved marks ------------------------------------------------------------------
        {"PostUserFriendData",
         "POST",
         "/v1.10/user/friend",
         B::Form,
         "uid=MIKA2026",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PostUserFriendData(QStringLiteral("MIKA2026")))); },
         {},
         [](World& w) { w.test->forceStep("friendAccept"); }},
        {"GetUserFriendInfoData", "GET", "/v1.10/user/friend/info", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetUserFriendInfoData());
             // The request alone makes no friend. The after step of the row above forced the
             // acceptance, which is why exactly one is listed.
             ASSERT_EQ(r->friend_->size(), 1u);
             EXPECT_EQ((*r->friend_)[0].name, QStringLiteral("Mika"));
             // The friend was added by the public user id, but the later calls want the member id,
             // which is found here.
             w.ids["mika"] = (*r->friend_)[0].memberId;
         }},
        {"GetUserFriendAvatarInfoData", "GET", "/v1.10/user/friend/info/avatars", B::None, "",
         [](World& w) {
             EXPECT_EQ((*need(w.test->wait(API::GetUserFriendAvatarInfoData())).friend_)[0].avatarsInfo.size(), 1u);
         }},
        {"GetUserFriendDetailData", "POST", "/v1.10/user/friend/avatars", B::Json,
         R"({"memberList":[{"memberId":"{mika}"}]})",
         [](World& w) {
             // The expected body lists the member id alone, so whatever the call sends for the
             // part left as nullopt is not compared.
             const auto r =
                 w.test->wait(API::GetUserFriendDetailData({RequestFriendData{w.ids["mika"], std::nullopt}}));
             ASSERT_EQ(r->friends->size(), 1u);
             FriendData mika = (*r->friends)[0];
             // Checked first because VrcId is then read from a friend who shares one avatar.
             ASSERT_EQ(mika.avatars.size(), 1u);
             EXPECT_TRUE(mika.VrcId().startsWith(QLatin1String("sample-"))); // enciphered with the avatar key
         }},
        {"GetUserInviteFriendData", "GET", "/v1.10/user/friend/invitesDetail", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetUserInviteFriendData());
             ASSERT_EQ(r->friends->size(), 1u);
             // PutUserFriend needs this id in its path to accept the invitation.
             w.ids["bob"] = (*r->friends)[0].memberId;
         },
         [](World& w) {
             // A new member has no user id until it chooses one.
             ASSERT_TRUE(w.test->wait(API::PutUserMember({}, QStringLiteral("GUS2024"), false)));
             // The invitation is addressed to the user id set just above, so it must come second.
             // It also raises the notice that the GetNotifications row looks for.
             w.test->inviteFrom("bob", QStringLiteral("GUS2024"));
         }},
        {"GetUserFriendInvitesData", "GET", "/v1.10/user/friend/invites", B::None, "",
         [](World& w) { EXPECT_TRUE(need(w.test->wait(API::GetUserFriendInvitesData())).isInvite); }},
        {"PutUserFriend",
         "PUT",
         "/v1.10/user/friend/{bob}",
         B::Form,
         "authAvatarIds={meta}",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::PutUserFriend(w.ids["bob"], QStringList{w.ids["meta"]}))); },
         {},
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetUserFriendInfoData())).friend_->size(), 2u); }},
        {"PostUserSaved", "POST", "/v1.10/user/saved", B::Form, "savedId=5001&type=0",
         [](World& w) { w.test->wait(API::PostUserSaved(QStringLiteral("5001"), SavedType::Animation)); }},
        {"GetUserSaved", "GET", "/v1.10/user/saved", B::None, "",
         [](World& w) {
             const auto saved = w.test->wait(API::GetUserSaved());
             // This also proves the row before it, which does not look at its own result: the mark
             // saved with type=0 must be the single one listed.
             ASSERT_EQ(saved.size(), 1u);
             EXPECT_EQ(saved[0].savedId, QStringLiteral("5001"));
         }},
        {"DeleteUserSaved",
         "DELETE",
         "/v1.10/user/saved?savedId=5001&type=0",
         B::None,
         "",
         [](World& w) { w.test->wait(API::DeleteUserSaved(QStringLiteral("5001"), SavedType::Animation)); },
         {},
         [](World& w) { EXPECT_TRUE(w.test->wait(API::GetUserSaved()).empty()); }},

        // ---- LINE and GIF orders ----------------------------------------------------------------------
        {"GetStickeCredit", "GET", "/v1.10/user/stickerCredit", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetStickeCredit())).animated_8, 1); }},
        {"PostStickerOrder", "POST", "/v1.10/user/stickerOrder", B::Json,
         R"({"title":"Mine","avatarId":"{avatar}","multiRecord":{"3001":"{avatar}"},"coverSticker":"3001"})",
         [](World& w) {
             // The order has eight stickers, 3001 to 3008, yet the expected JSON names 3001 alone.
             // Objects are compared by inclusion, so the other seven need not be written out.
             const auto r = w.test->wait(API::PostStickerOrder(orderOf(w, StickerType::LINE, "3001", 8)));
             ASSERT_TRUE(r);
             // One upload address per sticker of the order, keyed by sticker id.
             EXPECT_EQ(r->thumbnailUrl->size(), 8u);
             ASSERT_TRUE(r->thumbnailUrl->contains("3001"));
             EXPECT_TRUE(signedPlain(*r->thumbnailUrl->find("3001")));
             // The rows that ask again for upload addresses put this id in their paths.
             w.ids["order"] = r->stickerOrderId;
         }},
        {"GetStickerOrders", "GET", "/v1.10/user/stickerOrder", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetStickerOrders());
             ASSERT_EQ(r->stickerOrders->size(), 1u);
             EXPECT_EQ((*r->stickerOrders)[0].orderType, 1);
             // A fresh order waits for checking; nothing has been forced on it in between.
             EXPECT_EQ((*r->stickerOrders)[0].state, StickerOrderState::Checking);
         }},
        {"GetStickerOrderThumbnailUploadUrls", "GET", "/v1.10/user/stickerOrder/{order}/thumbnailUploadUrl", B::None,
         "",
         [](World& w) {
             // Asking again for a placed order gives the full set, the same eight as in the answer
             // to the order.
             EXPECT_EQ(need(w.test->wait(API::GetStickerOrderThumbnailUploadUrls(w.ids["order"]))).thumbnailUrl->size(),
                       8u);
         }},
        {"GetThumbnailUploadUrl", "GET", "/v1.10/user/stickerOrder/thumbnailUploadUrl/{order}/3001", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetThumbnailUploadUrl(w.ids["order"], QStringLiteral("3001")));
             // This answer has the order id as a number while ids holds text, so it is converted
             // before comparing.
             EXPECT_EQ(QString::number(r->stickerOrderId), w.ids["order"]);
             EXPECT_TRUE(signedPlain(r->thumbnailUrl));
         }},
        {"GetStickerVerifyRecords", "GET", "/v1.10/user/stickerOrderVerify", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetStickerVerifyRecords());
             ASSERT_TRUE(r->multiRecords->contains("3001"));
             // Each sticker maps to a list of avatars, since it may have been ordered with
             // several; so far there is one order and one avatar.
             EXPECT_EQ(*r->multiRecords->find("3001"), QStringList{w.ids["avatar"]});
         }},
        {"GetGifStickerCredit", "GET", "/v1.10/user/stickerCreditByGif", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetGifStickerCredit())).products->size(), 2u); }},
        {"GetGifStickerCredit_CountDwonOnly", "GET", "/v1.10/user/stickerCreditByGif?scope=time", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetGifStickerCredit_CountDwonOnly())).countDownTime, 0.0); }},
        {"PostStickerOrdersByGif",
         "POST",
         "/v1.10/user/stickerOrderByGif",
         B::Json,
         R"({"isFree":1,"stickers":"4001,4002","multiRecord":{"4001":"{avatar}"}})",
         [](World& w) {
             // Count 2 gives the stickers 4001 and 4002, which the body must also carry joined by
             // a comma, in this order.
             LocalTempStickerOrderData o = orderOf(w, StickerType::GIF, "4001", 2);
             // Goes out as "isFree":1. Using up the free order starts the countdown: the row above
             // reads 0, the after step of this one reads more than 0.
             o.isGifFree = true;
             const auto r = w.test->wait(API::PostStickerOrdersByGif(o));
             ASSERT_TRUE(r);
             w.ids["gifOrder"] = r->stickerOrderId;
         },
         {},
         [](World& w) { EXPECT_GT(need(w.test->wait(API::GetGifStickerCredit_CountDwonOnly())).countDownTime, 0.0); }},
        {"GetStickerOrdersByGif", "GET", "/v1.10/user/stickerOrderByGif", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetStickerOrdersByGif())).stickerOrders->size(), 1u); }},
        {"GetStickerVerifyGifRecords", "GET", "/v1.10/user/stickerOrderVerifyByGif", B::None, "",
         [](World& w) {
             // The second sticker is looked up, which shows that the whole order was recorded and
             // not its cover alone.
             EXPECT_TRUE(need(w.test->wait(API::GetStickerVerifyGifRecords())).recordsDetail->contains("4002"));
         }},
        {"GetThumbnailUploadUrlByGif", "GET", "/v1.10/user/stickerOrderByGif/thumbnailUploadUrl/{gifOrder}/4001",
         B::None, "",
         [](World& w) {
             // The GIF routes have orders of their own, so the path takes gifOrder and not the
             // LINE order's id.
             EXPECT_TRUE(signedPlain(
                 need(w.test->wait(API::GetThumbnailUploadUrlByGif(w.ids["gifOrder"], QStringLiteral("4001"))))
                     .thumbnailUrl));
         }},

        // ---- licensed characters and the store --------------------------------------------------------
        {"GetIpAvatars", "GET", "/v1.10/user/avatarIPs", B::None, "",
         [](World& w) { EXPECT_TRUE((need(w.test->wait(API::GetIpAvatars())))[0].archive); }},
        {"GetGifIpAvatars", "GET", "/v1.10/user/avatarIPsByGif", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetGifIpAvatars())).size(), 1u); }},
        {"GetIPStoreTabs", "GET", "/v1.10/user/ipstore/tabs", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetIPStoreTabs())).size(), 6u); }},
        {"GetIPStoreCatgoryDatas", "GET", "/v1.10/user/ipstore/stickerGroups/1", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetIPStoreCatgoryDatas(1));
             ASSERT_EQ(r->size(), 2u); // the empty category is dropped
             // Counted in the first category that is left after the empty one has been dropped.
             EXPECT_EQ((*r)[0].sGroups->size(), 3u);
         }},
        {"GetIPStoreEventDatas", "POST", "/v1.10/user/ipstore/stickerGroups/event", B::Form, "channel=line",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetIPStoreEventDatas(QStringLiteral("line")))).size(), 1u); }},
        {"GetIPStoreSingleGroupsStickers", "POST", "/v1.10/user/ipstore/stickerGroups/9001", B::Json,
         R"({"isCoupon":false})",
         [](World& w) {
             // The false must arrive as a JSON boolean, because the comparison would not accept
             // the text "false".
             const auto r = w.test->wait(API::GetIPStoreSingleGroupsStickers(QStringLiteral("9001"), false, nullptr));
             EXPECT_EQ(r->stickers->size(), 8);
         }},
        {"GetIPStoreBanner", "GET", "/v1.10/user/ipstore/banner", B::None, "",
         [](World& w) { EXPECT_EQ(w.test->wait(API::GetIPStoreBanner()).size(), 2u); }},
        {"PostIPStoreCoupon", "POST", "/v1.10/user/ipstore/coupon", B::Form, "code=YUNATHANKS",
         [](World& w) {
             // The code is answered with a sticker group, which must be marked as coming from a
             // coupon.
             EXPECT_TRUE(need(w.test->wait(API::PostIPStoreCoupon(QStringLiteral("YUNATHANKS")))).sGroup->isCoupon);
         }},
        {"PostIPStoreStickerGroupOrder", "POST", "/v1.10/user/ipstore/stickerGroupOrder", B::Json,
         R"({"sGroupId":"9001","appPrice":90,"os":0,"channel":"line"})",
         [](World& w) {
             // Eight stickers, as many as the GetIPStoreSingleGroupsStickers row found in group
             // 9001, the group ordered here.
             LocalTempStickerOrderData o = orderOf(w, StickerType::LINE, "3001", 8);
             o.sGroupId = QStringLiteral("9001");
             // The price is passed in and goes out as appPrice. The row sets neither os nor
             // channel, so the 0 and the "line" expected in the body come from the call or the
             // order's defaults.
             const auto r = w.test->wait(API::PostIPStoreStickerGroupOrder(o, 90));
             ASSERT_TRUE(r);
             EXPECT_FALSE(r->isFree);
             // Used by the two upload rows below and later as the order that
             // PostAvatarOrderPayment pays for.
             w.ids["store"] = r->orderNo;
         }},
        {"GetIPStoreOrderThumbnailUploadUrl", "GET", "/v1.10/user/ipstore/thumbnailUploadUrl/{store}/3002", B::None, "",
         [](World& w) {
             // 3002 lies within the ordered 3001 to 3008. The answer must name the order it was
             // asked about.
             EXPECT_EQ(
                 need(w.test->wait(API::GetIPStoreOrderThumbnailUploadUrl(w.ids["store"], QStringLiteral("3002"))))
                     .orderNo,
                 w.ids["store"]);
         }},
        {"GetIPStoreOrderThumbnailUploadUrls", "GET", "/v1.10/user/ipstore/{store}/thumbnailUploadUrl", B::None, "",
         [](World& w) {
             EXPECT_EQ(need(w.test->wait(API::GetIPStoreOrderThumbnailUploadUrls(w.ids["store"]))).thumbnailUrl->size(),
                       8u);
         }},

        // ---- wallet ------------------------------------------------------------------------------------
        {"PostCoupon",
         "POST",
         "/v1.10/user/coupon",
         B::Form,
         "code=WELCOME8",
         [](World& w) {
             // The LINE credit read 1 before the order further up was placed; after this coupon it
             // must read 1 again.
             EXPECT_EQ(need(w.test->wait(API::PostCoupon(QStringLiteral("WELCOME8")))).type, CouponType::Credit);
         },
         {},
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetStickeCredit())).animated_8, 1); }},
        {"GetCoupons", "GET", "/v1.10/user/coupon", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetCoupons())).size(), 1u); }},
        {"GetCouponCodeValidate", "GET", "/v1.10/user/coupon/codeValid/WELCOME8", B::None, "",
         [](World& w) {
             // The code was redeemed two rows earlier, and the check still tells its kind.
             EXPECT_EQ(w.test->wait(API::GetCouponCodeValidate(QStringLiteral("WELCOME8"))), CouponType::Credit);
         }},
        {"PostAvatarOrderPayment", "POST", "/v1.10/user/avatarOrder/payment", B::Json,
         R"({"orderNo":"{store}","buyerName":"Gus","email":"gus@quibix.test"})",
         [](World& w) {
             // The invoice stays empty: the row needs just the order number, the buyer and the
             // address, which are set one by one below and are the members the body is checked
             // for.
             InvoiceData invoice;
             LocalTempAvatarOrderData o(w.ids["avatar"], QString(), invoice);
             o.orderNo = w.ids["store"];
             o.buyerName = QStringLiteral("Gus");
             o.email = QStringLiteral("gus@quibix.test");
             const auto r = w.test->wait(API::PostAvatarOrderPayment(o));
             EXPECT_EQ(r->returnType, 1);
             EXPECT_FALSE(r->creditCardUrl.isEmpty());
         }},
        {"GetInvoiceInfo", "GET", "/v1.10/user/invoice", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetInvoiceInfo());
             EXPECT_NE(r->buyerName, QStringLiteral("Gus")); // enciphered
             // The name stored by the payment row comes back enciphered, so it must differ from
             // the plain one as received and equal it once deciphered with the invoice key from
             // the app's settings.
             EXPECT_EQ(AES::DecryptString(r->buyerName, w.t.app().settings().keyInvoice), QStringLiteral("Gus"));
         }},
        {"GetShoppingList", "GET", "/v1.10/user/shoppingList/1", B::None, "",
         [](World& w) { EXPECT_TRUE(need(w.test->wait(API::GetShoppingList())).empty()); }},
        {"GetAvatarOrderGetVexBalance", "GET", "/v1.10/user/avatarOrder/getVexBalance", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetAvatarOrderGetVexBalance())).coin, 0); }},

        // ---- campaigns -----------------------------------------------------------------------------------
        {"GetEventsDuration", "GET", "/events/duration", B::None, "",
         [](World& w) { EXPECT_EQ((need(w.test->wait(API::GetEventsDuration())))[0].campCode, kCamp); }},
        {"PostEventsCreateCardsInfo", "POST", "/events/campaign-newyear/createCardsInfo", B::Json, R"({"gender":2})",
         [](World& w) {
             const auto r = w.test->wait(API::PostEventsCreateCardsInfo(kCamp, 2));
             ASSERT_TRUE(r && r->metaAvatarId > 0);
             // The answer gives a number and ids holds text. The next row's body has {cardMeta}
             // without quotes, so it turns into a JSON number again.
             w.ids["cardMeta"] = QString::number(r->metaAvatarId);
             // The selfie must be in storage before the next row confirms it.
             w.test->uploadTo(r->selfieUploadUrl, portraitPng());
         }},
        {"PostEventsPicUploadConfirm", "POST", "/events/campaign-newyear/picUploadConfirm", B::Json,
         R"({"metaAvatarId":{cardMeta}})",
         [](World& w) {
             EXPECT_EQ(need(w.test->wait(API::PostEventsPicUploadConfirm(kCamp, w.ids["cardMeta"]))).returnCode,
                       "0000");
         }},
        {"PostEventsOrder",
         "POST",
         "/events/campaign-newyear/order",
         B::Json,
         R"({"os":0,"productCode":"newyear_lion"})",
         [](World& w) {
             auto body = std::make_shared<PostEventsOrderBody>();
             // This 7 must not reach the server: the expected body has "os":0, so the call puts
             // its own value over the caller's.
             body->os = 7;
             body->productCode = QStringLiteral("newyear_lion");
             // After the order the cards are forced to completion, which the four rows below rely
             // on for the status, the cards and the download.
             EXPECT_FALSE(need(w.test->wait(API::PostEventsOrder(kCamp, body))).orderNo.isEmpty());
         },
         {},
         [](World& w) { w.test->forceStep("cards"); }},
        {"GetEventsAllCardStatus", "GET", "/events/campaign-newyear/allCardsStatus", B::None, "",
         [](World& w) { EXPECT_EQ((need(w.test->wait(API::GetEventsAllCardStatus(kCamp))))[0].status, 4); }},
        {"GetEventsCardsInfo", "GET", "/events/campaign-newyear/cards", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetEventsCardsInfo(kCamp))).size(), 4u); }},
        {"GetEventsSelfie", "GET", "/events/campaign-newyear/selfie", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetEventsSelfie(kCamp))).size(), 1u); }},
        {"GetEventsCardsDownloadUrl", "GET", "/events/campaign-newyear/cardsDownloadUrl", B::None, "",
         [](World& w) {
             const auto r = w.test->wait(API::GetEventsCardsDownloadUrl(kCamp));
             // One product was ordered, so there is one download, although the campaign lists four
             // cards.
             ASSERT_EQ(r->size(), 1u);
             EXPECT_TRUE(signedPlain((*r)[0].productDownloadUrl));
         }},

        // ---- notifications, devices, log ------------------------------------------------------------------
        {"GetNotifications", "GET", "/v1.10/user/notification", B::None, "",
         [](World& w) {
             // Bob's invitation raised a notice that leads to the invitations tab.
             const auto notices = w.test->wait(API::GetNotifications());
             // Searched for rather than taken by position, as other events of this run may have
             // raised notices too. The info is compared as the text "0".
             EXPECT_TRUE(std::ranges::any_of(notices, [](const PersonalNotificationData& n) {
                 return n.type == NotificationType::Friend && n.info == QStringLiteral("0") &&
                        n.title.contains(QStringLiteral("bob"));
             }));
         }},
        {"GetNews", "GET", "/v1.10/user/news/1", B::None, "",
         [](World& w) { EXPECT_EQ(w.test->wait(API::GetNews()).size(), 2u); }},
        {"GetStickerBlackList", "GET", "/v1.10/user/stickerBlock", B::None, "",
         [](World& w) { EXPECT_EQ(need(w.test->wait(API::GetStickerBlackList())).stickerBlock->size(), 2u); }},
        {"PostDeviceToken", "POST", "/v1.10/user/deviceToken", B::Form, "deviceToken=tok-1",
         [](World& w) { w.test->wait(API::PostDeviceToken(QStringLiteral("tok-1"))); }},
        {"PostFirebaseID", "POST", "/v1.10/user/firebaseUid", B::Form, "firebaseUid=fid-1",
         [](World& w) { w.test->wait(API::PostFirebaseID(QStringLiteral("fid-1"))); }},
        {"PostErrorLog", "POST", "/v1.10/user/errorLog", B::Form, "errorType=INFO&errorLog=a%20line",
         [](World& w) { w.test->wait(API::PostErrorLog(LogLevel::INFO, QStringLiteral("a line"))); }},

        {"DeleteMetaAvatar",
         "DELETE",
         "/v1.10/user/avatar/metaAvatar/{meta}",
         B::None,
         "",
         [](World& w) { EXPECT_TRUE(w.test->wait(API::DeleteMetaAvatar(w.ids["meta"]))); },
         {},
         [](World& w) {
             // The loop runs over the returned vector itself, whose life the range-for extends to
             // its end; a member of that temporary would not have been kept.
             for (const RemoteAvatarData& a : need(w.test->wait(API::GetUserAvatar(nullptr))))
                 EXPECT_NE(a.id, w.ids["meta"]);
         }},

        // ---- leaving -----------------------------------------------------------------------------------------
        {"Logout", "DELETE", "/v1.10/user/logout", B::None, "", [](World& w) { w.test->wait(API::Logout()); }},
        {"DeleteUserMember", "PUT", "/v1.10/user/delmember", B::Json,
         R"({"delType":"1","delReason":"moving","isAgreeDel":"true","delTime":"2030/01/01 10:00:00"})",
         [](World& w) {
             // The flag and the type travel as the texts "true" and "1", and the comparison is
             // strict on that. The row signs in again first because the one before it logged out.
             EXPECT_TRUE(w.test->wait(API::DeleteUserMember(QStringLiteral("1"), QStringLiteral("moving"), true,
                                                            QStringLiteral("2030/01/01 10:00:00"))));
         },
         [](World& w) { w.ids["me"] = w.test->signInAs("gus"); }},
    };
}

} // namespace

TEST_F(SandboxTest, EveryOperationOverRealHttp)
{
    World w{this, t(), {}};
    for (const Op& op : operations()) {
        // Puts the row's name on every failure inside this pass, including those raised in the
        // lambdas.
        SCOPED_TRACE(op.name);
        if (op.prepare)
            op.prepare(w);
        // Read before run, because GoogleLogin signs in while it runs: its own request must still
        // go without the token, the next row's must have it.
        const bool signedIn = app().UserData().IsLogin();
        // Taken between prepare and run, which is what keeps the preparation out of the count.
        const qint64 mark = lastSeq();
        try {
            // A failed ASSERT inside the lambda leaves just the lambda; the checks of the request
            // below are still made.
            op.run(w);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "failed: " << e.what();
        }
        const QJsonArray sent = requestsAfter(mark);
        // This one ends the whole test: without exactly one request sent[0] cannot be judged, and
        // later rows would build on a state that was not reached. An upload address fetched twice,
        // or a hidden retry, is caught here as well.
        ASSERT_EQ(sent.size(), 1) << QJsonDocument(sent).toJson().toStdString();
        const QJsonObject r = sent[0].toObject();
        EXPECT_EQ(r["method"].toString(), QLatin1String(op.method));
        // The ids are filled in after run, so a path may also use one that run has just found.
        EXPECT_EQ(r["path"].toString(), w.fill(QString::fromUtf8(op.path)));
        EXPECT_EQ(r["status"].toInt(), 200) << r["path"].toString().toStdString();
        const QJsonObject headers = r["headers"].toObject();
        EXPECT_EQ(headers["Cache-Control"].toString(), QLatin1String("no-store"));
        // Checks both directions: the header must be there when signed in and absent when signed
        // out.
        EXPECT_EQ(headers.contains("Authorization-Quibix"), signedIn);
        const QString body = r["body"].toString();
        switch (op.kind) {
        case BodyKind::None:
            // Holds for a POST or PUT too: PostMetaAvatar sends nothing, so it must not announce a
            // content type either.
            EXPECT_FALSE(headers.contains("Content-Type"));
            EXPECT_TRUE(body.isEmpty());
            break;
        case BodyKind::Form:
            EXPECT_EQ(headers["Content-Type"].toString(), QLatin1String("application/x-www-form-urlencoded"));
            // Compared as raw text, so the order of the fields and the percent-encoding are part
            // of what the row fixes.
            EXPECT_EQ(body, w.fill(QString::fromUtf8(op.body)));
            break;
        case BodyKind::Json: {
            EXPECT_EQ(headers["Content-Type"].toString(), QLatin1String("application/json"));
            // Filled before parsing, since a body like {"metaAvatarId":{cardMeta}} is not JSON
            // until the id is in place.
            const QJsonDocument expected = QJsonDocument::fromJson(w.fill(QString::fromUtf8(op.body)).toUtf8());
            // Guards the table itself: a mistyped or unfilled body would parse to an empty object,
            // which anything holds, and the row would pass without comparing.
            ASSERT_TRUE(expected.isObject()) << op.body;
            EXPECT_TRUE(holds(QJsonDocument::fromJson(body.toUtf8()).object(), expected.object()))
                << body.toStdString();
            break;
        }
        }
        // Outside the try and after the checks: the calls made here are neither counted nor
        // compared.
        if (op.after)
            op.after(w);
    }
}

TEST_F(SandboxTest, TheGifSearchFindsTheSampleStickersByTheirTitles)
{
    // An empty search text asks for the trending stickers, which are the twelve samples.
    const auto trending = wait(app().AppData().GetGiphyData(QString()));
    ASSERT_TRUE(trending);
    EXPECT_EQ(trending->size(), 12u);
    for (const GiphyData& g : *trending) {
        // All three are optional and are dereferenced below, so this has to stop the test rather
        // than go on.
        ASSERT_TRUE(g.images && g.images->original && g.images->fixed_width) << g.id.toStdString();
        EXPECT_TRUE(g.images->fixed_width->url.endsWith(QLatin1String(".gif")));
        // The limit is exclusive: 40 frames pass, 41 do not.
        EXPECT_LT(g.images->original->frames, 41) << "every sample gets a cell";
    }
    // The word is in capitals while the titles are checked for the lower-case form, so the search
    // must ignore case.
    const auto hearts = wait(app().AppData().GetGiphyData(QStringLiteral("HEART")));
    ASSERT_TRUE(hearts);
    EXPECT_EQ(hearts->size(), 3u);
    for (const GiphyData& g : *hearts)
        EXPECT_TRUE(g.title.contains(QLatin1String("heart"))) << g.title.toStdString();
    const auto none = wait(app().AppData().GetGiphyData(QStringLiteral("zebra")));
    // A search without a match still has an answer, namely an empty list; a missing one would mean
    // that the call failed.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}
