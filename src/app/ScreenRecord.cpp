/*
 * Works out the recording size from the running app's screen: the UI's logical size times the
 * device pixel ratio gives real pixels, and SizeFor fixes the height first and then fits the width
 * to it. Both getters compute afresh on each call.
 */
#include "app/ScreenRecord.h"

#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
QSize screenPixels()
{
    QuibixApp* app = QuibixApp::instance();
    if (!app)
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return (app->uiManager().screenSize() * ratio).toSize();
}
} // namespace

QSize ScreenRecord::SizeFor(QSize screenPixels)
{
    const auto even = [](int side) { return side % 2 != 0 ? side + 1 : side; };
    const int height = even(std::min(GameConst::ScreenRecordHeight, screenPixels.height()));
    // Guards the division below. Without an app the default QSize has height -1, which the lambda
    // raises to 0, so the result is 0 x 0.
    if (screenPixels.height() <= 0)
        return {0, height};
    // A 1080 x 2400 screen gets height 1920 and width 1080 * 1920 / 2400 = 864.
    return {even(screenPixels.width() * height / screenPixels.height()), height};
}

int ScreenRecord::ScreenRecordHeight()
{
    return SizeFor(screenPixels()).height();
}

int ScreenRecord::ScreenRecordWidth()
{
    return SizeFor(screenPixels()).width();
}
