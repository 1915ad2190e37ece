// The delete code the studio reads: compact JSON, "action" then "id", nothing else.
#include "screens/avatar/studio/UIDeleteQRCodePanel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// Checks the text behind the delete code as an exact string, so key order and spacing count, and
// then by parsing it back for an id that needs escaping.
TEST(DeleteQRCode, CompactJsonWithActionThenIdAndNoCoupon)
{
    EXPECT_EQ(UIDeleteQRCodePanel::DeleteCodeText(QStringLiteral("a1b2")),
              QStringLiteral(R"({"action":"delete","id":"a1b2"})"));
}

TEST(DeleteQRCode, AnIdWithCharactersJsonEscapesIsWrittenEscaped)
{
    const QString id = QStringLiteral("x\"y\\z");
    const QString text = UIDeleteQRCodePanel::DeleteCodeText(id);
    // The id has no space, so one could only come from indented JSON.
    EXPECT_FALSE(text.contains(QLatin1Char(' ')));
    const QJsonObject read = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(read.value("id").toString(), id);
    EXPECT_EQ(read.size(), 2);
}
