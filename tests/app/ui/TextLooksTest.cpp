// The check that every journey's screenshot goes through: it sees white on an orange fill and
// a link in a stray colour, and lets readable pairs pass.
#include "support/TextLooks.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor themeLink("#B34400");

struct Case {
    const char* text;
    const char* ground;
    const char* link;
    int faults;
    bool sheetOver = false; ///< a sheet laid over the text, whose own orange button the picture shows
};

class TextLooks : public testing::TestWithParam<Case> {};

TEST_P(TextLooks, RefusesWhiteOnOrangeAndStrayLinks)
{
    const Case c = GetParam();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        QStringLiteral("import QtQuick\nItem { width: 200; height: 100\n"
                       "  Text { x: 20; y: 20; width: 120; height: 40; textFormat: Text.StyledText\n"
                       "         text: 'Read <a href=\"terms\">the terms</a>'; color: '%1'; linkColor: '%2' }\n"
                       "  Rectangle { visible: %3; width: 200; height: 100; color: 'white' } }")
            .arg(QLatin1String(c.text), QLatin1String(c.link),
                 c.sheetOver ? QStringLiteral("true") : QStringLiteral("false"))
            .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    // The picture: a white page, the text's ground under it and a few strokes of its colour.
    QImage shot(200, 100, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter paint(&shot);
    paint.fillRect(10, 10, 140, 60, QColor(QLatin1String(c.ground)));
    paint.fillRect(30, 30, 60, 3, QColor(QLatin1String(c.text)));
    paint.end();

    const QStringList faults = looks::textFaults(qobject_cast<QQuickItem*>(root.get()), shot, themeLink);
    EXPECT_EQ(faults.size(), c.faults) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pairs, TextLooks,
                         testing::Values(Case{"#FFFFFF", "#FF8F08", "#B34400", 1}, // white on the orange top
                                         Case{"#FFFFFF", "#FF6700", "#B34400", 1}, // and bottom
                                         Case{"#33202E", "#FF6700", "#B34400", 0}, // ink on orange
                                         Case{"#FFFFFF", "#624BEE", "#B34400", 0}, // white on purple
                                         Case{"#FFFFFF", "#FFFFFF", "#B34400", 0}, // nothing under it
                                         Case{"#6E6E64", "#FFFFFF", "#0000FF", 1}, // the default blue link
                                         Case{"#FFFFFF", "#FF6700", "#0000FF", 2},
                                         Case{"#FFFFFF", "#FF6700", "#B34400", 0, true}));

TEST(TextLooks, GroundLeavesTheGlyphsOut)
{
    QImage shot(40, 20, QImage::Format_RGB32);
    shot.fill(QColor("#FF6700"));
    QPainter paint(&shot);
    paint.fillRect(0, 0, 10, 20, Qt::white); // the glyphs
    paint.fillRect(10, 0, 10, 20, QColor("#33202E"));
    EXPECT_EQ(looks::groundUnder(shot, shot.rect(), Qt::white), QColor("#FF6700"));
    // A white card laid over most of a white label hides it: there is no ground to judge.
    paint.fillRect(0, 0, 30, 20, Qt::white);
    paint.end();
    EXPECT_FALSE(looks::groundUnder(shot, shot.rect(), Qt::white).isValid());
    EXPECT_TRUE(looks::isOrange(QColor("#FF8F08")));
    EXPECT_FALSE(looks::isOrange(QColor("#B34400"))); // orange text, not a fill
    EXPECT_FALSE(looks::isOrange(QColor("#FFC590"))); // the home stage's foot
}

} // namespace

TEST(TextLooks, ATabLabelReadsOnItsGround)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 200; height: 100\n"
                      "  Rectangle { x: 10; y: 10; width: 140; height: 60; color: 'transparent'\n"
                      "    Accessible.role: Accessible.PageTab\n"
                      "    Text { x: 10; y: 10; width: 120; height: 40; text: 'Expired'; color: '#B1B1B1' } } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // The light grey of a tab that is off, on the control colour and on ink.
    const std::pair<const char*, int> grounds[] = {{"#F0F0F0", 1}, {"#33202E", 0}};
    for (const auto& [ground, faults] : grounds) {
        QImage shot(200, 100, QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter paint(&shot);
        paint.fillRect(10, 10, 140, 60, QColor(QLatin1String(ground)));
        paint.fillRect(30, 30, 60, 3, QColor("#B1B1B1"));
        paint.end();
        const QStringList found = looks::textFaults(qobject_cast<QQuickItem*>(root.get()), shot, themeLink);
        EXPECT_EQ(found.size(), faults) << ground << ": " << found.join('\n').toStdString();
    }
    EXPECT_NEAR(looks::contrast(QColor("#B1B1B1"), QColor("#F0F0F0")), 1.90, 0.02);
    EXPECT_NEAR(looks::contrast(QColor("#B1B1B1"), QColor("#33202E")), 7.06, 0.02);
}
