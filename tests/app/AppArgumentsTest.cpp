// The command line: the window's size is read whole or refused with a reason.
#include "app/AppArguments.h"

#include "app/AppWindow.h"

#include <gtest/gtest.h>

namespace {
// Puts a program name in front, as a real argument list has one, so that the cases list just what
// follows it.
AppArguments parse(const QStringList& rest)
{
    return AppArguments::parse(QStringList{QStringLiteral("quibix")} + rest);
}
} // namespace

TEST(AppArguments, SizeIsReadWholeAndKeptToWhatAPhoneCouldBe)
{
    struct Case {
        const char* text;
        std::optional<QSize> size;
    };
    // The pairs around the limits fix them as inclusive: width 240 passes and 239 does not, height
    // 4096 passes and 4097 does not. The rest must fail as a whole instead of being read in part:
    // a capital X, a side left out, a third number, a leading space, a sign, and a width too large
    // for a 32-bit int.
    const Case cases[] = {
        {"360x640", QSize(360, 640)}, {"432x936", QSize(432, 936)}, {"240x4096", QSize(240, 4096)},
        {"239x640", std::nullopt},    {"360x4097", std::nullopt},   {"360X640", std::nullopt},
        {"360x", std::nullopt},       {"x640", std::nullopt},       {"360x640x2", std::nullopt},
        {" 360x640", std::nullopt},   {"-360x640", std::nullopt},   {"99999999999x640", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppArguments::parseSize(QString::fromLatin1(c.text)), c.size) << c.text;
}

TEST(AppArguments, TheWindowIsThePhonesUnlessASizeIsGiven)
{
    EXPECT_EQ(parse({}).windowSize, AppWindow::kPhoneSize);
    const AppArguments small = parse({QStringLiteral("--size"), QStringLiteral("360x640"), QStringLiteral("--no-ar")});
    EXPECT_TRUE(small.error.isEmpty()) << small.error.toStdString();
    EXPECT_EQ(small.windowSize, QSize(360, 640));
    EXPECT_TRUE(small.noAR);

    // A refused size reports the offending text and leaves the default size in place.
    const AppArguments wrong = parse({QStringLiteral("--size"), QStringLiteral("tiny")});
    EXPECT_TRUE(wrong.error.contains(QStringLiteral("\"tiny\""))) << wrong.error.toStdString();
    EXPECT_EQ(wrong.windowSize, AppWindow::kPhoneSize);
    EXPECT_TRUE(parse({QStringLiteral("--size")}).error.contains(QStringLiteral("needs a value")));
    EXPECT_TRUE(AppArguments::usage().contains(QStringLiteral("--size WxH")));
}
