// The user store's local rules: unfinished orders kept across restarts, the sign-out,
// ordered combinations, credits, the main avatar and the appearance catalogue's age.
#include "app/records/Json.h"
#include "app/store/StoreFixture.h"
#include "app/ui/LocaleUtility.h"

#include <QDateTime>

namespace {
// Builds a small LINE order for the tests below. `avatars` is one combination written with commas:
// "a1,b2" becomes the two avatar ids a1 and b2, while the sticker's record keeps the whole string,
// so the order of the parts matters for later comparisons.
std::shared_ptr<LocalTempStickerOrderData> order(const QString& stickerId, const QString& avatars)
{
    auto o = std::make_shared<LocalTempStickerOrderData>();
    o->credit = 16;
    o->avatarIds = avatars.split(QLatin1Char(','));
    o->stickerRecords.insert_or_assign(stickerId, avatars);
    o->title = QStringLiteral("My set");
    return o;
}
} // namespace

// Saves through the fixture's store and loads through a second store on the same app. The two
// share the preferences but no memory, so whatever the second one holds has come through the
// stored keys.
TEST_F(StoreTest, UnfinishedOrdersSurviveARestartAndTheirKeysAreGoneAfterwards)
{
    // The last argument chooses the map and the key: false leads to DTempStickerOrder and
    // "TempStickerOrder_LINE_16", true to DIpTempStickerOrder and the "TempIpStickerOrder_"
    // prefix. The same type and amount can therefore be held once in each.
    user().SetTempStickerOrder(StickerType::LINE, 16, order(QStringLiteral("7"), QStringLiteral("a1,b2")), false);
    user().SetTempStickerOrder(StickerType::LINE, 8, order(QStringLiteral("9"), QStringLiteral("a1")), true);
    user().SetTempStickerOrder(StickerType::LINE, 24, nullptr, false); // a dropped order: skipped
    user().SavedDatas();
    EXPECT_TRUE(prefs().HasKey(QStringLiteral("TempStickerOrder_LINE_16")));
    EXPECT_TRUE(prefs().HasKey(QStringLiteral("TempIpStickerOrder_LINE_8")));
    EXPECT_FALSE(prefs().HasKey(QStringLiteral("TempStickerOrder_LINE_24")));
    // Planted after the save, under a key that the save had no order for: the amount 8 order above
    // is on the other map. The load then meets text it cannot parse next to orders it can.
    prefs().SetString(QStringLiteral("TempStickerOrder_LINE_8"), QStringLiteral("not json"));

    UserDataSO restarted(app());
    restarted.LoadLocalData();
    // at() throws when the entry is missing, and the assertion after it catches an entry that is
    // there but null, before the pointer is used.
    const auto back = restarted.DTempStickerOrder.at({StickerType::LINE, 16});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, QStringLiteral("My set"));
    EXPECT_EQ(*back->stickerRecords.find(QStringLiteral("7")), QStringLiteral("a1,b2"));
    EXPECT_TRUE(restarted.DIpTempStickerOrder.contains({StickerType::LINE, 8}));
    EXPECT_FALSE(restarted.DTempStickerOrder.contains({StickerType::LINE, 8})); // unreadable: dropped
    // Loading uses the keys up: the two it could read, the unreadable one, and the rest of the
    // list, which were not written at all, are absent alike.
    for (const char* key : {"TempStickerOrder_LINE_8", "TempStickerOrder_LINE_16", "TempStickerOrder_LINE_24",
                            "TempIpStickerOrder_LINE_8", "TempIpStickerOrder_LINE_16", "TempIpStickerOrder_LINE_24"})
        EXPECT_FALSE(prefs().HasKey(QString::fromLatin1(key))) << key;
}

// Fills the store's memory, the preferences and both polls, so that one ClearUserData() has
// something to undo in each of them. The locale is the exception and has to come through with its
// value 2.
TEST_F(StoreTest, SignOutEmptiesTheStoreAndItsKeysButKeepsTheLocale)
{
    signIn();
    prefs().SetString(QStringLiteral("AccessToken"), QStringLiteral("x"));
    t.setLocale(2);
    // Both are stored as 0 beforehand, so that ARAvaiable() answering true after the sign-out
    // shows that the zeros did not outlive it.
    prefs().SetInt(QStringLiteral("OpenAR"), 0);
    prefs().SetInt(QStringLiteral("AR_Available"), 0);
    // Stored before a restart; no GIF product was read since, so their amounts are not known.
    prefs().SetString(QStringLiteral("TempStickerOrder_GIF_5"), QStringLiteral("{}"));
    prefs().SetString(QStringLiteral("TempIpStickerOrder_GIF_12"), QStringLiteral("{}"));
    user().remoteAvatars.push_back(avatar(QStringLiteral("3"), QStringLiteral("vrc"), AvatarStatus::Scaned));
    user().currentAvatarOrder = std::make_shared<LocalTempAvatarOrderData>();
    user().SetStickerCreditCount(StickerType::LINE, 8, 2);
    // Arms both polls, since a flag that was false from the start would prove nothing about the
    // sign-out stopping them.
    app().StartCheckMetaStatus();
    app().StartProductionProgressStatus();

    t.await(user().ClearUserData());

    EXPECT_FALSE(user().IsLogin());
    EXPECT_TRUE(user().memberId.isEmpty());
    EXPECT_TRUE(user().remoteAvatars.empty());
    EXPECT_EQ(user().currentAvatarOrder, nullptr);
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::LINE, 8), 0);
    EXPECT_FALSE(app().mStartCheckMetaStatus);
    EXPECT_FALSE(app().mStartCampaignProgressStatus);
    EXPECT_FALSE(prefs().HasKey(QStringLiteral("AccessToken")));
    EXPECT_FALSE(prefs().HasKey(QStringLiteral("TempStickerOrder_GIF_5")));
    EXPECT_FALSE(prefs().HasKey(QStringLiteral("TempIpStickerOrder_GIF_12")));
    EXPECT_EQ(LocaleUtility::GetCurLocaleId(), 2);
    EXPECT_EQ(prefs().GetInt(QStringLiteral("Locale")), 2);
    EXPECT_TRUE(user().ARAvaiable());
    EXPECT_EQ(static_cast<int>(user().PreviousMode()), 1);
    // IpAvatars() hands out a pointer to a list. The sign-out has to leave a list in place for
    // both types, as code that dereferences the pointer would break on null.
    ASSERT_TRUE(user().IpAvatars(StickerType::LINE));
    ASSERT_TRUE(user().IpAvatars(StickerType::GIF));
}

// Two questions are put to the same records. The first compares the whole combination string with
// case and order; the second asks whether a record consists of one avatar alone.
TEST_F(StoreTest, ACombinationCountsOnlyExactlyAndAloneOnlyWhenEveryPartIsTheAvatar)
{
    user().DStickerVerifyRecords.insert_or_assign(
        QStringLiteral("7"), QStringList{QStringLiteral("a1,b2"), QStringLiteral("a1,a1"), QStringLiteral("A1,a1")});
    user().DStickerVerifyRecords.insert_or_assign(QStringLiteral("8"),
                                                  QStringList{QStringLiteral("A1"), QStringLiteral("a1,")});
    // The first row is the match. The three others change one thing each: the order of the parts,
    // the case of a letter, and the sticker.
    struct Case {
        const char* sticker;
        const char* avatars;
        bool exact;
    };
    for (const Case& c :
         {Case{"7", "a1,b2", true}, Case{"7", "b2,a1", false}, Case{"7", "A1,b2", false}, Case{"9", "a1,b2", false}})
        EXPECT_EQ(user().IsSelectedStickerRecordExist(StickerType::LINE, QString::fromLatin1(c.sticker),
                                                      QString::fromLatin1(c.avatars)),
                  c.exact)
            << c.sticker << " " << c.avatars;
    // DStickerVerifyRecords answers for LINE here. The same sticker and combination asked for as
    // GIF find nothing, so the two types do not share their records.
    EXPECT_FALSE(user().IsSelectedStickerRecordExist(StickerType::GIF, QStringLiteral("7"), QStringLiteral("a1,b2")));

    // The mixed record a1,b2 of the same sticker does not stand in the way: one record made of the
    // avatar alone is enough.
    EXPECT_TRUE(user().IsSelectedStickerRecordExistSingleAvatar(StickerType::LINE, QStringLiteral("7"),
                                                                QStringLiteral("a1"))); // a1,a1 and A1,a1
    EXPECT_FALSE(user().IsSelectedStickerRecordExistSingleAvatar(StickerType::LINE, QStringLiteral("8"),
                                                                 QStringLiteral("a1"))); // A1 alone; a1 + empty part
    // An id with a hyphen, an empty one and none at all. Sticker 7 is used because it has just
    // answered true for a1, so the refusal is due to the id.
    for (const std::optional<QString>& bad : {std::optional<QString>(QStringLiteral("a-1")),
                                              std::optional<QString>(QStringLiteral("")), std::optional<QString>()})
        EXPECT_FALSE(user().IsSelectedStickerRecordExistSingleAvatar(StickerType::LINE, QStringLiteral("7"), bad));
}

// The getter compares the held order's combinations with the ordered ones on each read, so
// changing the records between two calls changes its answer without the order being touched.
TEST_F(StoreTest, AnUnfinishedOrderIsDroppedOnceOneOfItsCombinationsWasOrdered)
{
    user().SetTempStickerOrder(StickerType::LINE, 16, order(QStringLiteral("7"), QStringLiteral("a1,b2")), false);
    // The same two avatars in the other order are a different combination, so the unfinished order
    // is still handed out.
    user().DStickerVerifyRecords.insert_or_assign(QStringLiteral("7"), QStringList{QStringLiteral("b2,a1")});
    EXPECT_NE(user().GetTempStickerOrder(StickerType::LINE, 16, false), nullptr);
    // Replaces the sticker's whole list. Now a1,b2 itself counts as ordered, which makes the
    // getter answer null.
    user().DStickerVerifyRecords.insert_or_assign(QStringLiteral("7"), QStringList{QStringLiteral("a1,b2")});
    EXPECT_EQ(user().GetTempStickerOrder(StickerType::LINE, 16, false), nullptr);
    // contains() looks at the key alone, so the entry is still there although the getter gives no
    // order for it. The save that follows writes no preference key for such an entry.
    EXPECT_TRUE(user().DTempStickerOrder.contains({StickerType::LINE, 16}));
    user().SavedDatas();
    EXPECT_FALSE(prefs().HasKey(QStringLiteral("TempStickerOrder_LINE_16")));
}

// The free credit is ruled by its countdown and the paid one by its stored count. Both lie in
// gifCredits, and the amount selects between them.
TEST_F(StoreTest, AFreeGifCreditCountsOneOnlyOnceItsCountdownHasRunOut)
{
    StickerCreditData free, paid;
    free.amount = 1;
    free.SetRecordTime(QDateTime::currentSecsSinceEpoch(), 120, true);
    paid.amount = 5;
    paid.record = 3;
    user().gifCredits = {free, paid};
    // A count of 7 is stored for the free amount on purpose: the getter answers 0 and later 1, so
    // this number has no say.
    user().SetStickerCreditCount(StickerType::GIF, 1, 7);
    user().SetStickerCreditCount(StickerType::GIF, 5, 3);
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 1), 0);
    // The list holds copies of the two records, so the countdown is changed in the list; changing
    // the local `free` would have no effect on the store.
    user().gifCredits[0].SetRecordTime(QDateTime::currentSecsSinceEpoch(), 0, true);
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 1), 1);
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 5), 3);
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 10), 0);

    // The free credit's countdown has already run out here, yet the red point stays off: it
    // depends on cowntDownData, which has a countdown of its own.
    EXPECT_FALSE(user().RedPointShow());
    user().cowntDownData.SetRecordTime(QDateTime::currentSecsSinceEpoch(), 0, true);
    EXPECT_TRUE(user().RedPointShow());
}

// Covers the choice without a stored id, the difference between the getter of the id and the
// getter of the record, and records that have no id.
TEST_F(StoreTest, TheMainAvatarIsTheChosenOneElseTheLastScannedOneWithAnId)
{
    user().remoteAvatars = {avatar(QStringLiteral("1"), QStringLiteral("vrc"), AvatarStatus::ThumbnailUploaded),
                            avatar(QStringLiteral("2"), QStringLiteral("meta"), AvatarStatus::Scaned),
                            avatar(QStringLiteral("3"), QStringLiteral("vrc"), AvatarStatus::NotScaned),
                            avatar(QString(), QStringLiteral("other"), AvatarStatus::NotScaned)};
    // Seen from the end of the list, the record without an id and record 3 are not scanned, so the
    // scanned record 2 is the answer.
    EXPECT_EQ(user().MainMenuAvatarId(), QStringLiteral("2"));
    EXPECT_TRUE(user().mainMenuAvatarId.isEmpty()); // the id getter stores nothing
    // Unlike the id getter, asking for the record stores the id it settled on, as the next line
    // checks.
    ASSERT_TRUE(user().MainMenuAvatar());
    EXPECT_EQ(user().mainMenuAvatarId, QStringLiteral("2"));
    // A chosen id goes before the rule of the last scanned one: record 1 is answered although
    // record 2 comes later in the list.
    user().SetMainMenuAvatarId(QStringLiteral("1"));
    EXPECT_EQ(user().MainMenuAvatar()->id, QStringLiteral("1"));
    EXPECT_EQ(user().VrcAvatars().size(), 3u); // the unknown kind converts to an empty scanned record
    // Record 2 is the only one of type "meta", and having been scanned does not make it a valid
    // one.
    EXPECT_EQ(user().ValidMetaAvatars().size(), 0u);
    EXPECT_TRUE(user().HasScannedVrcAvatar());
    EXPECT_FALSE(user().IsLastAvatarScanned());

    // The earlier choice is cleared first, so that the answer has to come from the list.
    user().mainMenuAvatarId.clear();
    user().remoteAvatars = {avatar(QString(), QStringLiteral("vrc"), AvatarStatus::Scaned)};
    EXPECT_EQ(user().MainMenuAvatar(), nullptr); // a record without an id is never the main avatar
}

// The loop's clock is moved by hand, so the test can stand exactly on either side of the limit
// without waiting.
TEST_F(StoreTest, TheAppearanceCatalogueIsFreshFor61MinutesFromTheLastPeriodStart)
{
    EXPECT_FALSE(user().IsApperanceDataInit());
    user().isApperanceDataInit = true;
    advanceClock(300);
    EXPECT_TRUE(user().IsApperanceDataInit());
    // 61 minutes are 3660 s. With the 300 s already passed this makes 3659, one second short of
    // the limit.
    advanceClock(3660 - 300 - 1);
    EXPECT_TRUE(user().IsApperanceDataInit());
    advanceClock(1);
    // At 3660 s the answer is no, once. That call also starts the next period, so asking again at
    // the same moment gives yes although nothing was loaded in between.
    EXPECT_FALSE(user().IsApperanceDataInit());
    EXPECT_TRUE(user().IsApperanceDataInit());
    // Counted from the period that the refused call started, not from the first one.
    advanceClock(3660);
    EXPECT_FALSE(user().IsApperanceDataInit());
}
