#pragma once
// The real app in its real window, on the wall clock, for measuring.
#include "app/AppWindow.h"
#include "app/QuibixApp.h"
#include "app/ui/PanelCatalog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/GpuContext.h"
#include "screens/AppScreens.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>
#include <memory>
#include <unistd.h>

namespace bench {

inline void prepareGraphics()
{
    engine::prepareApplicationForRendering();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

/// Processor time of this process, seconds.
inline double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

/// Resident memory of this process, MiB.
inline double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

/// Runs the event loop for `seconds` of wall time.
inline void run(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct App {
    /// `settingsPath`: the back end to talk to; none, the offline settings. `dataDir`: the
    /// data folder; none, a fresh one of its own.
    explicit App(std::function<void(PanelCatalog&)> panels = {}, const QString& settingsPath = {},
                 const QString& dataDir = {})
    {
        AppEnvironment env;
        env.dataDir = dataDir.isEmpty() ? dir.path() : dataDir;
        env.settingsPath = settingsPath.isEmpty()
                               ? QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json")
                               : settingsPath;
        env.managers = screens::managers();
        env.panels = screens::panels;
        env.extraPanels = std::move(panels);
        env.contentDirs = {QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content"),
                           QStringLiteral(QUIBIX_BUILD_DIR "/content")};
        app = std::make_unique<QuibixApp>(env);
        window = std::make_unique<AppWindow>(*app);
        window->show();
        app->loop().start();
        app->Start();
    }
    ~App()
    {
        window.reset();
        app.reset();
    }
    QTemporaryDir dir;
    std::unique_ptr<QuibixApp> app;
    std::unique_ptr<AppWindow> window;
};

} // namespace bench
