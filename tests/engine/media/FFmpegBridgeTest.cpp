#include "engine/media/FFmpegBridge.h"

#include "engine/media/LineQueue.h"
#include "platform/WaitFor.h"
#include "support/StandInProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using engine::media::FFmpegBridge;
using engine::media::LineQueue;

namespace {
/// Runs one command and collects its lines until the finish line.
QStringList runToFinish(FFmpegBridge& bridge, const QStringList& arguments)
{
    auto queue = std::make_shared<LineQueue>();
    // The callback holds its own share of the queue, so the queue lives for as long as the bridge
    // keeps the callback.
    bridge.executeAsync(arguments, [queue](const QString& line) { queue->push(line); });
    QStringList lines;
    waitFor([&] {
        while (auto line = queue->pop())
            lines << *line;
        return !lines.isEmpty() && lines.last().endsWith(QStringLiteral("onFinish"));
    });
    return lines;
}

// Counts lines, not occurrences: a line that holds the part twice still adds one.
int countContaining(const QStringList& lines, const QString& part)
{
    int n = 0;
    for (const QString& l : lines)
        n += l.contains(part);
    return n;
}
} // namespace

TEST(FFmpegBridge, ASuccessfulRunStartsReportsProgressAndSucceedsOnceIntoAQuotedPathWithABlank)
{
    QTemporaryDir dir;
    const QString out = QDir(dir.path() + QStringLiteral("/with blank")).filePath(QStringLiteral("out.mp4"));
    // ffmpeg does not create missing folders, so the output's folder has to exist before the run.
    QDir().mkpath(QFileInfo(out).path());
    FFmpegBridge bridge;
    const QStringList lines =
        runToFinish(bridge, {QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc=size=64x64:rate=10"), QStringLiteral("-t"), QStringLiteral("1"),
                             QStringLiteral("\"") + out + QStringLiteral("\"")});
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("FFmpeg COMMAND: onStart"));
    EXPECT_GT(countContaining(lines, QStringLiteral("onProgress: ")), 0);
    EXPECT_EQ(countContaining(lines, QStringLiteral("onSuccess: ")), 1);
    EXPECT_EQ(countContaining(lines, QStringLiteral("onFailure: ")), 0);
    EXPECT_EQ(lines.last(), QStringLiteral("FFmpeg COMMAND: onFinish"));
    EXPECT_TRUE(QFileInfo(out).size() > 0);
}

TEST(FFmpegBridge, AMissingABadAKilledOrAHungProgramEndsInOneFailureAndTheFinish)
{
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        const char* why = "";
    };
    QTemporaryDir dir;
    // Stand-in programs: one killed as soon as it runs, whatever it is asked; one that never ends.
    const QString killed = standInProgram(dir, "killed", "#!/bin/sh\nkill -9 $$\n");
    // With exec, sleep takes the shell's place, so stopping the process stops sleep itself and
    // leaves no child running.
    const QString hung = standInProgram(dir, "hung", "#!/bin/sh\nexec sleep 600\n");
    const Case cases[] = {
        {"missing", QStringLiteral("/nonexistent/ffmpeg"), {QStringLiteral("-version")}},
        {"bad input",
         QStringLiteral("ffmpeg"),
         {QStringLiteral("-i"), QStringLiteral("/nonexistent.mp4"), QStringLiteral("x.mp4")}},
        {"killed", killed, {}, "was stopped"},
        {"hung", hung, {}, "took too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FFmpegBridge bridge(c.program);
        // Shortened for this case alone, so that the others cannot fail by running out of time on
        // a slow machine.
        if (c.program == hung)
            bridge.setTimeLimit(std::chrono::milliseconds(300));
        const QStringList lines = runToFinish(bridge, c.arguments);
        EXPECT_EQ(countContaining(lines, QStringLiteral("onFailure: ")), 1);
        EXPECT_TRUE(lines.join(u'\n').contains(QString::fromUtf8(c.why))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(countContaining(lines, QStringLiteral("onSuccess: ")), 0);
        EXPECT_EQ(lines.last(), QStringLiteral("FFmpeg COMMAND: onFinish"));
    }
}

TEST(FFmpegBridge, OnlyOnePairOfSurroundingQuotesGoes)
{
    EXPECT_EQ(FFmpegBridge::unquote(QStringLiteral("\"a b.mp4\"")), QStringLiteral("a b.mp4"));
    EXPECT_EQ(FFmpegBridge::unquote(QStringLiteral("a b.mp4")), QStringLiteral("a b.mp4"));
    // A lone quote both starts and ends the text but is no pair, so it must stay. The last case
    // ends with a quote without starting with one, and is left whole too.
    EXPECT_EQ(FFmpegBridge::unquote(QStringLiteral("\"")), QStringLiteral("\""));
    EXPECT_EQ(FFmpegBridge::unquote(QStringLiteral("say \"hi\"")), QStringLiteral("say \"hi\""));
}
