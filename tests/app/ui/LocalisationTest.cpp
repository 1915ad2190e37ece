// Languages: which one is current, the fallback behind each table, the switch and its font.
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/ui/LocaleManager.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "support/TestApp.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {
// Checks which language the app reads, how a switch between languages changes texts, font and
// stored preferences, and what lookups return when a key is missing. The locale ids used are 0 for
// Traditional Chinese, 1 for the fallback and 2 for Japanese. The tests stand in for the phone's
// language by replacing Qt's process-wide default locale, so it has to be put back to the C locale
// before another test runs. PhoneLanguage does this in its destructor, which also covers a test
// that leaves early.
struct PhoneLanguage {
    explicit PhoneLanguage(QLocale::Language l) { QLocale::setDefault(QLocale(l)); }
    ~PhoneLanguage() { QLocale::setDefault(QLocale::c()); }
};
} // namespace

TEST(Localisation, TheChosenLanguageWinsOverThePhones)
{
    TestApp t;
    PlayerPrefs& prefs = t.app().prefs();
    struct Case {
        QLocale::Language phone;
        int setted;
        int locale; // -1: absent
        int expected;
    };
    // A stored Locale counts only while LocaleSetted is 1: French with a stored 2 still gives 1,
    // and Japanese with a stored 0 gives 0 once the flag is set. With the flag set but no Locale
    // stored, the phone's language decides again.
    for (const Case& c :
         {Case{QLocale::Japanese, 0, -1, 2}, Case{QLocale::French, 0, 2, 1}, Case{QLocale::Chinese, 0, -1, 0},
          Case{QLocale::Japanese, 1, 0, 0}, Case{QLocale::Japanese, 1, -1, 2}}) {
        PhoneLanguage phone(c.phone);
        prefs.SetInt(QStringLiteral("LocaleSetted"), c.setted);
        // The rows share one set of preferences, so an absent value must be deleted: the last row
        // would otherwise read the 0 stored by the row before it and not reach 2.
        if (c.locale < 0)
            prefs.DeleteKey(QStringLiteral("Locale"));
        else
            prefs.SetInt(QStringLiteral("Locale"), c.locale);
        EXPECT_EQ(LocaleUtility::GetCurLocaleId(), c.expected) << c.phone << " " << c.setted << " " << c.locale;
    }
    // Simplified Chinese reads Traditional Chinese.
    prefs.SetInt(QStringLiteral("LocaleSetted"), 0);
    // PhoneLanguage takes only a language, so the script and territory are set directly here and
    // the default is restored by hand below.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
    EXPECT_EQ(LocaleUtility::GetCurLocaleId(), 0);
    QLocale::setDefault(QLocale::c());
}

TEST(Localisation, SwitchReadsTheNewLanguageAndWritesLocaleButNotSetted)
{
    TestApp t;
    PhoneLanguage phone(QLocale::Japanese);
    QString font;
    QObject listener;
    // The listener object is the key under which the callback is registered, and the same pointer
    // removes it later.
    t.app().RegisterLocaleText(&listener, [&](const QString& f) { font = f; });
    t.await(t.app().ChangeLocale(2));
    EXPECT_EQ(TextConst::Dialog_Default_Cancel(), QStringLiteral("キャンセル"));
    EXPECT_EQ(font, QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(t.app().GetCurFont(), font);
    EXPECT_EQ(t.app().prefs().GetInt(QStringLiteral("Locale"), -1), 2);
    EXPECT_FALSE(t.app().prefs().HasKey(QStringLiteral("LocaleSetted")));

    t.await(t.app().ChangeLocale(0));
    EXPECT_EQ(TextConst::Dialog_Default_Cancel(), QStringLiteral("取消")); // no earlier read is cached
    EXPECT_EQ(font, QStringLiteral("Noto Sans CJK TC"));

    t.app().UnregisterLocaleText(&listener);
    t.await(t.app().ChangeLocale(1));
    EXPECT_EQ(font, QStringLiteral("Noto Sans CJK TC")); // no longer told
}

TEST(Localisation, SavedChoiceMarksItSettedAndAFailedSwitchKeepsTheOldState)
{
    TestApp t;
    t.await(t.app().ChangeLocale(1));
    t.app().ChangeLocaleAndSave(2);
    // The saving switch is not awaited, so the test runs the app until the flag turns 1 before it
    // looks at the locale.
    t.runUntil([&] { return t.app().prefs().GetInt(QStringLiteral("LocaleSetted"), 0) == 1; });
    EXPECT_EQ(t.app().GetLocale(), 2);

    // The exception from the task comes out of await; the preference, font and text checked next
    // must still be those of locale 2.
    EXPECT_THROW(t.await(t.app().ChangeLocale(7)), std::out_of_range);
    EXPECT_EQ(t.app().prefs().GetInt(QStringLiteral("Locale"), -1), 2);
    EXPECT_EQ(t.app().GetCurFont(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(TextConst::Dialog_Default_Confirm(), QStringLiteral("OK"));
}

TEST(Localisation, MissingKeysFallBackAndThenFailVisibly)
{
    TestApp t;
    t.await(t.app().ChangeLocale(0));
    EXPECT_EQ(TextConst::Get(QStringLiteral("NoSuchKey")), QStringLiteral("GetLocaleText(NoSuchKey) FAIL"));
    // With false as the last argument a missing key gives an empty string instead of the FAIL
    // marker.
    EXPECT_EQ(LocaleUtility::GetLocaleText(QStringLiteral("NoSuchKey"), LocalizedTable::StringTable, false), QString());
    EXPECT_EQ(LocaleUtility::GetResourceText(QStringLiteral("5"), LocalizedResType::tag_sticker), QString());
    EXPECT_EQ(LocaleUtility::GetErrorText(QStringLiteral("24001")), QString());
    EXPECT_EQ(TextConst::GetAuthStatusText(0), TextConst::AvatarAuthStatus_Private());
    EXPECT_EQ(TextConst::GetAuthStatusText(1), TextConst::AvatarAuthStatus_Public());
    // A status other than 0 or 1, here 7, takes the authorization text.
    EXPECT_EQ(TextConst::GetAuthStatusText(7), TextConst::AvatarAuthStatus_Authorization());
    // A key that differs from its property: the failure names the key looked up.
    EXPECT_NE(TextConst::StickersCreditTitle(), QStringLiteral("GetLocaleText(StickersCreditTitle) FAIL"));
}

TEST(Localisation, FormatFillsPlaceholdersOnce)
{
    // Inserted text is not scanned again: {1} becomes the literal {0}, which a further pass would
    // turn into "8 of 8".
    EXPECT_EQ(TextConst::Format("{1} of {0}", {"8", "{0}"}), QStringLiteral("{0} of 8"));
    // Only index 0 has an argument, so {2} is left as written.
    EXPECT_EQ(TextConst::Format("{2} stays", {"a"}), QStringLiteral("{2} stays"));
}

TEST(Localisation, StickerOrderThumbnailNames)
{
    EXPECT_EQ(TextConst::StickerOrderThumbnailName("abc", "12", 1), QStringLiteral("abc_12"));
    // Numbers below 2, negative ones included, add no prefix; from 2 on the number and an
    // underscore lead the name.
    EXPECT_EQ(TextConst::StickerOrderThumbnailName("abc", "12", -3), QStringLiteral("abc_12"));
    EXPECT_EQ(TextConst::StickerOrderThumbnailName("abc", "12", 2), QStringLiteral("2_abc_12"));
    EXPECT_EQ(TextConst::StickerOrderThumbnailName("abc", "12", 3), QStringLiteral("3_abc_12"));
}
