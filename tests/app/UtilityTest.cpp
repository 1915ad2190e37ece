// The helpers: version compare, validators, tax ids, lengths, dates, CSV, Base64, QR codes.
#include "app/Utility.h"

#include "app/ui/controls/ControlStates.h"

#include <gtest/gtest.h>

TEST(Utility, NeedUpgradeComparesPartByPart)
{
    struct Case {
        const char *current, *least;
        bool expected;
    };
    // An empty version on either side asks for no upgrade. The first differing part decides:
    // 1.0.10 is older than 1.1.0 because 0 is below 1 in the second place, whatever follows. A
    // shorter version is not older for its length, so 1.0 satisfies 1.0.0. A part that is no
    // number still leaves 1.a.1 older than 1.0.2.
    for (const Case& c : {Case{"1.0.1", "", false}, Case{"", "1.0.1", false}, Case{"1.0.0", "1.0.1", true},
                          Case{"1.0.1", "1.0.1", false}, Case{"1.a.1", "1.0.2", true}, Case{"1.2", "1.0.1", false},
                          Case{"1.0.10", "1.1.0", true}, Case{"1.0", "1.0.0", false}, Case{"2", "1.9.9", false}})
        EXPECT_EQ(Utility::NeedUpgrade(c.current, c.least), c.expected) << c.current << " vs " << c.least;
}

TEST(Utility, Validators)
{
    EXPECT_TRUE(Utility::IsMatchNumberPrice("0"));
    EXPECT_TRUE(Utility::IsMatchNumberPrice("120"));
    // A leading zero is refused unless the price is 0 itself.
    EXPECT_FALSE(Utility::IsMatchNumberPrice("012"));
    EXPECT_FALSE(Utility::IsMatchNumberPrice(""));
    // The accepted carrier is a slash and seven characters; small letters are refused.
    EXPECT_TRUE(Utility::IsMatchCarrier("/AB+-.12"));
    EXPECT_FALSE(Utility::IsMatchCarrier("/ab+-.12"));
    EXPECT_TRUE(Utility::IsMatchChinese(QStringLiteral("麻糬")));
    EXPECT_FALSE(Utility::IsMatchChinese(QStringLiteral("麻糬a")));
    EXPECT_TRUE(Utility::IsMatchEmail("a@b.c"));
    EXPECT_FALSE(Utility::IsMatchEmail("a@b@c.d"));
    EXPECT_TRUE(Utility::IsMatchPunctuation(QStringLiteral("，。 !")));
    EXPECT_FALSE(Utility::IsMatchPunctuation("a"));
    EXPECT_TRUE(Utility::IsMatchAlphanumeric("abc123"));
    EXPECT_FALSE(Utility::IsMatchNumber("12a"));
}

TEST(Utility, TaxIdCheckDigits)
{
    // The weights are 1, 2, 1, 2, 1, 2, 4, 1, and the digits of a two-digit product are added. For
    // 04595257 that gives 0+8+5+9+5+4+2+7 = 40, which divides by 5.
    EXPECT_TRUE(Utility::IsMatchTaxId("04595257"));  // weighted digit sum 40
    EXPECT_FALSE(Utility::IsMatchTaxId("04595258")); // 41
    EXPECT_TRUE(Utility::IsMatchTaxId("10458579"));  // 34: only with d6 = 7, as 34 - 9 is 25
    // Taking 9 off 39 would give 30, which divides by 5, so this case shows that the allowance
    // depends on the 7. Places count from 0, and place 6 here holds a 5.
    EXPECT_FALSE(Utility::IsMatchTaxId("04595256")); // 39 without a 7 in place 6
    EXPECT_FALSE(Utility::IsMatchTaxId("1234"));     // too short: refused, never read past the end
    EXPECT_FALSE(Utility::IsMatchTaxId("1234567a"));
}

TEST(Utility, LengthsEllipsisAndEscapes)
{
    // The Chinese character counts as two, so the sum is 1+1+2. The question mark below also
    // counts as two, although it is ASCII.
    EXPECT_EQ(Utility::GetStrLength(QStringLiteral("ab麻")), 4);
    EXPECT_EQ(Utility::GetStrLength("a?"), 3);
    EXPECT_EQ(Utility::GetStrLength(""), 0);
    LabelState label(nullptr, "l");
    // At limit 4 the text keeps three characters before the dots, one fewer than the limit.
    Utility::SetTextWithEllipsis(label, "abcdef", 4);
    EXPECT_EQ(label.text(), QStringLiteral("abc..."));
    Utility::SetTextWithEllipsis(label, "abc", 4);
    EXPECT_EQ(label.text(), QStringLiteral("abc"));
    // A space becomes %20 and not a plus sign, and a real plus sign is escaped too.
    EXPECT_EQ(Utility::FormatEscapeCharacter("a b+c&"), QStringLiteral("a%20b%2Bc%26"));
    EXPECT_EQ(Utility::FormatTWDPrice(1200), QStringLiteral("NT$ 1200"));
}

TEST(Utility, DatesAreUtc)
{
    // Tokyo is nine hours ahead of UTC, so a conversion to local time would turn the last case,
    // 23:05 on 1 January, into 08:05 on 2 January.
    qputenv("TZ", "Asia/Tokyo");
    EXPECT_EQ(Utility::GetDateStringFromUnixTimeStamp(0), QStringLiteral("1970.01.01"));
    EXPECT_EQ(Utility::GetDateStringFromUnixSlashTimeStamp(86400 * 31), QStringLiteral("1970/02/01"));
    EXPECT_EQ(Utility::GetDateFullStringFromUnixTimeStamp(3600 * 23 + 60 * 5), QStringLiteral("19700101 23:05"));
    // The variable belongs to the whole process and would reach later tests.
    qunsetenv("TZ");
}

TEST(Utility, Base64AndQrCodes)
{
    EXPECT_EQ(Utility::ConvertBase64ToUTF8(QStringLiteral("6bq757Os")), QStringLiteral("麻糬"));
    EXPECT_EQ(Utility::ConvertBase64ToUTF8("not base64!"), QString());
    const QImage plain = Utility::GenerateQRCodeTexture("quibix", 128, 0);
    const QImage purple = Utility::GenerateQRCodeTexture("quibix", 128, 1);
    ASSERT_EQ(plain.size(), QSize(128, 128));
    // Collecting the colour of every pixel shows that each image holds exactly two, so scaling to
    // 128 pixels must not blend any edges.
    QSet<QRgb> plainColours, purpleColours;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            plainColours.insert(plain.pixel(x, y));
            purpleColours.insert(purple.pixel(x, y));
        }
    EXPECT_EQ(plainColours, (QSet<QRgb>{qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)}));
    EXPECT_EQ(purpleColours, (QSet<QRgb>{qRgba(102, 74, 246, 255), qRgba(255, 255, 255, 255)}));
}
