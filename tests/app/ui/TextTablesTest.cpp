// Every key of the catalogue has a text in every table, with the same placeholders.
#include "app/ui/TextConst.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {
// A failed open or parse is recorded without stopping, as gtest's ASSERT macros need a void
// function; the object is then empty and holds no key.
QJsonObject table(const char* lang)
{
    QFile f(QStringLiteral(QUIBIX_SOURCE_DIR "/assets/texts/%1.json").arg(QLatin1String(lang)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << lang;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << lang << ": " << err.errorString().toStdString();
    return doc.object();
}
// Being a set, it ignores order and repeats: "{1} of {0}" and "{0}, {1}, {0}" both give {0} and
// {1}.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\{\\d+\\}"));
    QSet<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured());
    return out;
}
} // namespace

TEST(TextTables, EveryKeyInEveryLanguageWithTheSamePlaceholders)
{
    const QJsonObject fallback = table("default");
    const QStringList keys = TextConst::allKeys();
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << "a key is listed twice";
    // "default" meets itself here: its placeholders match trivially, but missing or blank texts
    // still show.
    for (const char* lang : {"zh", "en", "ja", "default"}) {
        const QJsonObject t = table(lang);
        for (const QString& key : keys) {
            // An absent key reads as undefined, so it fails here like a number or null would, and
            // ends the whole test.
            ASSERT_TRUE(t.value(key).isString()) << lang << " lacks " << key.toStdString();
            const QString text = t.value(key).toString();
            EXPECT_FALSE(text.trimmed().isEmpty()) << lang << " " << key.toStdString();
            EXPECT_EQ(placeholders(text), placeholders(fallback.value(key).toString()))
                << lang << " " << key.toStdString() << ": " << text.toStdString();
        }
        // Catches keys outside the catalogue that one table has and the other lacks; keys() is
        // sorted, so file order doesn't matter.
        EXPECT_EQ(t.keys(), fallback.keys()) << lang << " and the default table hold different keys";
    }
}
