// The e-invoice form's field checks: one table of what each field accepts and which error
// it shows, in the order of precedence within each check.
#include "screens/shop/purchase/InvoiceChecks.h"

#include "app/ui/TextConst.h"

#include <QSet>

#include <functional>
#include <gtest/gtest.h>

namespace {
// The checks take different arguments, so each row wraps its call in a function without any; this
// lets all fields share one table. A passing check may return a null or an empty string, as
// QString compares the two as equal.
struct CheckCase {
    const char* what;
    std::function<QString()> check;
    QString error; ///< empty when the field passes
};

// Each character is a single UTF-16 unit, so `n` is also the length of the string.
QString ideographs(int n)
{
    return QString(n, QChar(0x4E2D));
}
} // namespace

TEST(InvoiceChecks, EveryFieldShowsTheErrorOfItsFirstFailingRule)
{
    const QString m1 = TextConst::InvoiceInfo_Mismatch_1(), m2 = TextConst::InvoiceInfo_Mismatch_2(),
                  m3 = TextConst::InvoiceInfo_Mismatch_3(), m4 = TextConst::InvoiceInfo_Mismatch_4(),
                  m5 = TextConst::InvoiceInfo_Mismatch_5(), m6 = TextConst::InvoiceInfo_Mismatch_6(),
                  m7 = TextConst::InvoiceInfo_Mismatch_7();
    // If two messages had the same text, a check failing by the wrong rule would still match. The
    // set drops duplicates, so its size falls below 7 and the test stops before the table.
    const QStringList all{m1, m2, m3, m4, m5, m6, m7};
    ASSERT_EQ(QSet<QString>(all.begin(), all.end()).size(), 7) << "the errors must be told apart";
    using namespace InvoiceChecks;
    // The same message serves several fields, and precedence shows where two rules fail. An empty
    // carrier id lacks its slash too, yet gives m2, not m1. The long e-mail is 95 + 6 = 101
    // characters. For tax ids the digits are weighted 1, 2, 1, 2, 1, 2, 4, 1 and the digits of the
    // products added: 10000004 gives 1 + 4 = 5, a multiple of 5, and passes. 12345675 gives 39 and
    // passes because a seventh digit of 7 may count one more, 40; 12345677 gives 41 or 42 and
    // fails.
    const CheckCase cases[] = {
        {"an empty name", [] { return BuyerName({}, false); }, m3},
        {"a person's name in any script", [] { return BuyerName(QStringLiteral("Mia Chen"), false); }, {}},
        {"a company title in ideographs", [] { return BuyerName(ideographs(4), true); }, {}},
        {"a company title with Latin letters", [] { return BuyerName(ideographs(2) + QStringLiteral("abc"), true); },
         m4},
        {"a company title of 51 ideographs", [] { return BuyerName(ideographs(51), true); }, m5},
        {"a name of 101 letters", [] { return BuyerName(QString(101, QLatin1Char('a')), false); }, m5},
        {"a name of exactly 100 letters", [] { return BuyerName(QString(100, QLatin1Char('a')), false); }, {}},
        {"an empty e-mail", [] { return Email({}); }, m4},
        {"an e-mail without a domain", [] { return Email(QStringLiteral("mia@home")); }, m4},
        {"an e-mail", [] { return Email(QStringLiteral("mia@example.com")); }, {}},
        {"an e-mail over 100", [] { return Email(QString(95, QLatin1Char('a')) + QStringLiteral("@b.com")); }, m5},
        {"an address without its district", [] { return Address(ideographs(8), false); }, m7},
        {"an address of 4 ideographs", [] { return Address(ideographs(4), true); }, m6},
        {"an address of 5 ideographs", [] { return Address(ideographs(5), true); }, {}},
        {"an address of 101 ideographs", [] { return Address(ideographs(101), true); }, m5},
        {"a tax id with a checksum of 5", [] { return BuyerId(QStringLiteral("10000004")); }, {}},
        {"a tax id with a checksum of 6", [] { return BuyerId(QStringLiteral("10000005")); }, m4},
        {"a tax id passing by its seventh digit", [] { return BuyerId(QStringLiteral("12345675")); }, {}},
        {"a tax id with a seventh digit of 7 that fails", [] { return BuyerId(QStringLiteral("12345677")); }, m4},
        {"a tax id of seven digits", [] { return BuyerId(QStringLiteral("1234567")); }, m6},
        {"a tax id of seven digits and a letter", [] { return BuyerId(QStringLiteral("1234567A")); }, m4},
        {"a carrier id without its slash", [] { return CarrierId(QStringLiteral("ABC1234")); }, m1},
        {"a carrier id in lower case", [] { return CarrierId(QStringLiteral("/abcdefg")); }, m2},
        {"an empty carrier id", [] { return CarrierId({}); }, m2},
        {"a carrier id too short", [] { return CarrierId(QStringLiteral("/AB12")); }, m2},
        {"a carrier id of capitals, digits and signs", [] { return CarrierId(QStringLiteral("/A1.+-Z9")); }, {}},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide those after it.
    for (const CheckCase& c : cases)
        EXPECT_EQ(c.check(), c.error) << c.what;
}
