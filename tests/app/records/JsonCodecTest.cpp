// The codec over real records: absent versus empty, replaced lists, enumerations, text for
// numbers and back, insertion order, and the reading error for damaged or absurd input.
#include "app/net/API_Resources.h"
#include "app/net/API_Stickers.h"
#include "app/net/ApiCallback.h"
#include "app/records/Json.h"

#include <gtest/gtest.h>

using JsonConvertWrapper::DeserializeObject;
using JsonConvertWrapper::SerializeObject;

TEST(JsonCodec, AbsentValuesAreLeftOutAndEmptyOnesKept)
{
    TabData tab;
    // This text is empty but not null, and the codec tells the two apart: displayName is written
    // as "", while displayNameEn, never set and so null, gets no key at all.
    tab.displayName = QStringLiteral("");
    tab.id = 2;
    // The whole text is compared, so the order of the keys counts too: id comes before displayName
    // although it was set after it. Plain numbers and flags such as orders and archive are written
    // even at their defaults.
    EXPECT_EQ(SerializeObject(tab), QStringLiteral(R"({"id":2,"displayName":"","orders":0,"archive":false})"));
    const auto back = DeserializeObject<TabData>(SerializeObject(tab));
    // The result may be empty, so it is checked before it is read through.
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->displayName.isNull());
    EXPECT_TRUE(back->displayNameEn.isNull());
}

TEST(JsonCodec, ReadingReplacesListsAndKeepsDefaultsOfMissingKeys)
{
    // An empty object still gives a record. Its missing keys leave the members as the record sets
    // them up: 10 for the check time, and no default hair.
    const auto basic = DeserializeObject<GetResourcesBasicResponse>(QStringLiteral("{}"));
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->appCheckMetaStatusTime, 10);
    EXPECT_FALSE(basic->defaultHair);

    const auto stickers = DeserializeObject<GetResourcesStickersResponse>(
        QStringLiteral(R"({"stickers":[{"id":"1"},{"id":2,"archive":true}],"msg":"extra"})"));
    ASSERT_TRUE(stickers);
    ASSERT_EQ(stickers->stickers.size(), 2u);
    EXPECT_EQ(stickers->stickers[1].id, QStringLiteral("2")); // a number read as a text
    EXPECT_TRUE(stickers->stickers[1].archive);
}

TEST(JsonCodec, TextsAndNumbersCrossAndEnumerationsTakeNumbersOrNames)
{
    const auto order = DeserializeObject<StickerOrderData>(
        QStringLiteral(R"({"id":7,"state":"Launch","memberId":"42","failure":4,"orderType":"2"})"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->id, QStringLiteral("7"));
    EXPECT_EQ(order->state, StickerOrderState::Launch);
    EXPECT_EQ(order->memberId, 42);
    EXPECT_EQ(order->failure, StickerOrderFailureType::DuplicateSticker);
    // The state was read from its name, yet it is written back as its number, 3.
    EXPECT_TRUE(SerializeObject(*order).contains(QStringLiteral(R"("state":3)")));
    // Keys that differ only in letter case still find their member.
    EXPECT_EQ(DeserializeObject<TabData>(QStringLiteral(R"({"ID":5})"))->id, 5);
}

TEST(JsonCodec, MapsKeepTheOrderOnTheWire)
{
    // The keys arrive as 9, 1, 5, which no sorted map would give back: sorting would yield 1, 5,
    // 9. The empty list under 1 has to survive as well.
    const auto verify = DeserializeObject<GetStickerVerifyResponse>(
        QStringLiteral(R"({"multiRecords":{"9":["a,b"],"1":[],"5":["c"]}})"));
    ASSERT_TRUE(verify && verify->multiRecords);
    QStringList keys;
    for (const auto& [k, v] : *verify->multiRecords)
        keys << k;
    EXPECT_EQ(keys, (QStringList{"9", "1", "5"}));
    // Writing gives the very text that was read, so a round trip moves no key.
    EXPECT_EQ(SerializeObject(*verify), QStringLiteral(R"({"multiRecords":{"9":["a,b"],"1":[],"5":["c"]}})"));
}

TEST(JsonCodec, StoredOrdersLeaveOutDeviceOnlyParts)
{
    LocalTempStickerOrderData order;
    order.stickerType = StickerType::GIF;
    order.credit = 8;
    order.avatarIds = {"3"};
    order.stickerRecords.insert_or_assign("11", "3,3");
    // The member is made present on purpose. Left absent, it would be missing from the text anyway
    // and the check below would prove nothing.
    order.validAvatars.emplace();
    order.thumbnails.insert_or_assign("11", QImage(2, 2, QImage::Format_ARGB32));
    const QString json = SerializeObject(order);
    EXPECT_FALSE(json.contains(QStringLiteral("validAvatars")));
    EXPECT_FALSE(json.contains(QStringLiteral("thumbnails")));
    // Reading back gives the sticker records and the type, but no thumbnails; whoever loads a
    // stored order has to supply the images again.
    const auto back = DeserializeObject<LocalTempStickerOrderData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stickerRecords, order.stickerRecords);
    EXPECT_TRUE(back->thumbnails.empty());
    EXPECT_EQ(back->stickerType, StickerType::GIF);
}

TEST(JsonCodec, DamagedOrAbsurdInputGivesTheReadingError)
{
    // A reader that calls itself for each bracket with no limit would run out of stack on 100000
    // levels. The second text hides the same depth under a member of a sticker, so the limit has
    // to hold inside records too.
    const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
    const QString deepInside = QStringLiteral(R"({"stickers":[{"tags":)") + deep + QStringLiteral("}]}");
    // In turn: a page that is not JSON, a text cut off before its list closes, an object where a
    // list belongs, a word where a flag belongs, and the two deep texts.
    for (const QString& text : {QStringLiteral("<html>502</html>"), QStringLiteral(R"({"stickers":[{"id":"1"})"),
                                QStringLiteral(R"({"stickers":{"id":1}})"),
                                QStringLiteral(R"({"stickers":[{"top":"x"}]})"), deep, deepInside})
        EXPECT_THROW(DeserializeObject<GetResourcesStickersResponse>(text), JsonReadError)
            << text.left(40).toStdString();
    // A null text is no error; it gives an empty result, unlike the damaged texts above.
    EXPECT_FALSE(DeserializeObject<GetResourcesStickersResponse>(QString()));
    // Nothing after a NUL byte goes unread, and the nesting limit is 128 levels, not one more.
    EXPECT_THROW(DeserializeObject<TabData>(QStringLiteral("{\"id\":1}") + QChar(0) + QStringLiteral("garbage")),
                 JsonReadError);
    // The outer object, the sticker list and the sticker are already three levels, so the brackets
    // add the rest: nested(128) puts 125 of them inside.
    const auto nested = [](int levels) {
        return QStringLiteral(R"({"stickers":[{"unread":)") + QString(levels - 3, QLatin1Char('[')) +
               QString(levels - 3, QLatin1Char(']')) + QStringLiteral("}]}");
    };
    EXPECT_NO_THROW(DeserializeObject<GetResourcesStickersResponse>(nested(128)));
    EXPECT_THROW(DeserializeObject<GetResourcesStickersResponse>(nested(129)), JsonReadError);
    // 4294967296 is 2 to the power 32, one more than 32 bits can hold. Cut down to 32 bits it
    // would turn into 0 without notice, so it has to be refused.
    EXPECT_THROW(DeserializeObject<TabData>(QStringLiteral(R"({"id":4294967296})")), JsonReadError);
}

TEST(JsonCodec, ErrorBodyReadsPrivateMembersAndFindsItsCode)
{
    auto body = DeserializeObject<ErrorResponse>(
        QStringLiteral(R"({"error":{"message":"pay again errorCode:24001","details":{"name":["too long","empty"]}}})"));
    ASSERT_TRUE(body && body->error);
    // The code is picked out of the message text, from the digits after "errorCode:".
    EXPECT_EQ(body->error->ErrorCode(), QStringLiteral("24001"));
    // Each detail ends with a comma, the last one included, hence the ",]" at the end of the
    // expected text.
    EXPECT_EQ(
        body->error->ToString(),
        QStringLiteral("[API Error Data] Message: pay again errorCode:24001, Details: [name: [too long,empty],]"));
    auto bare = DeserializeObject<ErrorResponse>(QStringLiteral(R"({"error":{"message":"errorCode:"}})"));
    // The marker is there but no digits follow it, so the code falls back to -1.
    EXPECT_EQ(bare->error->ErrorCode(), QStringLiteral("-1"));
    EXPECT_FALSE(DeserializeObject<ErrorResponse>(QStringLiteral(R"({"msg":"x"})"))->error);
}
