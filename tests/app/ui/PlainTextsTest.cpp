// Every Text of the screens is plain text: a Text left to guess its format renders markup, and
// an <img> in a catalogue or member name would fetch the address it names. scripts/lint
// refuses a Text without the setting; this test runs the same check.
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
/// What the check prints for `files`: one FILE:LINE for each Text that is not plain.
QStringList rawTexts(const QStringList& files)
{
    QProcess awk;
    awk.start(QStringLiteral("awk"),
              QStringList{QStringLiteral("-f"), QStringLiteral(QUIBIX_SOURCE_DIR "/scripts/plain-text.awk")} + files);
    EXPECT_TRUE(awk.waitForFinished(60000));
    EXPECT_EQ(awk.exitCode(), 0) << awk.readAllStandardError().toStdString();
    return QString::fromUtf8(awk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
} // namespace

TEST(PlainTexts, TheCheckFindsEveryTextThatIsNotPlain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Sample.qml"));
    QFile qml(file);
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    qml.write("Item {\n"
              "    Text { text: name }\n"                             // 2: raw
              "    Text { textFormat: Text.PlainText; text: name }\n" // plain
              "    Text {\n"                                          // 4: raw
              "        text: \"{ textFormat: Text.PlainText }\" // textFormat: Text.PlainText\n"
              "        Item { Text { textFormat: Text.PlainText } }\n" // plain, inside
              "    }\n"
              "    Text {\n"
              "        id: plain\n"
              "        textFormat: Text.PlainText\n"
              "    }\n"
              "    Text { textFormat: Text.RichText; text: name }\n" // 12: rich
              "    AppText { text: name }\n"
              "    TextEdit { text: name }\n"
              "}\n");
    qml.close();
    EXPECT_EQ(rawTexts({file}), (QStringList{file + ":2", file + ":4", file + ":12"}));
}

TEST(PlainTexts, EveryScreenTextIsPlain)
{
    QStringList files;
    for (QDirIterator it(QStringLiteral(QUIBIX_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    ASSERT_GT(files.size(), 50);
    const QStringList raw = rawTexts(files);
    EXPECT_TRUE(raw.isEmpty()) << "Texts without textFormat: Text.PlainText:\n" << raw.join(u'\n').toStdString();
}
