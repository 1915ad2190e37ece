// The rules of a sticker set's names: how a name counts and which message refuses it.
#include "screens/sticker/wizard/StickerNames.h"

#include "app/ui/TextConst.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(StickerNames, CountsAsciiAsOneAndEverythingElseAndTheQuestionMarkAsTwo)
{
    const struct {
        const char* text;
        int length;
    } rows[] = {{"", 0}, {"AB", 2}, {"??", 4}, {"A?", 3}, {"貼圖", 4}, {" A", 2}, {"😀", 2}};
    for (const auto& r : rows)
        EXPECT_EQ(StickerNames::GetLength(QString::fromUtf8(r.text)), r.length) << r.text;
}

TEST(StickerNames, TheFirstFailingRuleGivesTheMessage)
{
    TestApp t; // the texts are read through the app's catalogue
    const QString length = TextConst::EnterNameError_Length();
    const QString digits = TextConst::EnterNameError_NumberOnly();
    const QString chars = TextConst::EnterNameError_Punctuation();
    const struct {
        const char* text;
        bool chinese;
        QString refusal;
    } rows[] = {
        {"A", false, length},   {"AB", false, {}},           {"12", false, digits}, {"A1", false, {}},
        {"ab!", false, {}},     {"ab#", false, chars},       {"", true, length},    {"貼圖", true, {}},
        {"貼圖", false, chars}, {"Hi, it's me.", false, {}}, {"好！", true, {}},    {"好!#", true, chars},
        {" A", false, {}}, // the rules see the untrimmed text while it is typed
    };
    for (const auto& r : rows)
        EXPECT_EQ(StickerNames::refusal(QString::fromUtf8(r.text), r.chinese), r.refusal)
            << r.text << (r.chinese ? " (Chinese)" : " (English)");
}
