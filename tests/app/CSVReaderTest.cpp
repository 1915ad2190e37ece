// The packaged-table reader: quoting, line ends, skipped lines and short lines.
#include "app/CSVReader.h"

#include <gtest/gtest.h>

TEST(CSVReader, ReadsRowsByHeaderNameWithQuotesAndBackslashesRemoved)
{
    // The text mixes four line ends: CR LF, LF CR, LF alone and CR alone. The blank line and the
    // line whose first column is empty give no row, which leaves two. The comma inside the quotes
    // belongs to the name, and the doubled backslash is a single one in the data.
    const auto rows = CSVReader::Read(QStringLiteral("\"Code\",Name,parentCode\r\n"
                                                     "100,\"Zhong, zheng\",A\n\r"
                                                     "\n"
                                                     ",skipped,A\r"
                                                     "A,Tai\\pei\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Code")), QStringLiteral("100"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Name")), QStringLiteral("Zhong, zheng"));
    EXPECT_EQ(rows[0].value(QStringLiteral("parentCode")), QStringLiteral("A"));
    // A short line holds only the columns it has.
    EXPECT_EQ(rows[1].value(QStringLiteral("Name")), QStringLiteral("Taipei"));
    // contains() tells an absent column from an empty one.
    EXPECT_FALSE(rows[1].contains(QStringLiteral("parentCode")));
}

TEST(CSVReader, AHeaderAloneOrNothingGivesNoRows)
{
    EXPECT_TRUE(CSVReader::Read(QStringLiteral("Code,Name,parentCode")).empty());
    // A null string is accepted like an empty text.
    EXPECT_TRUE(CSVReader::Read(QString()).empty());
}
