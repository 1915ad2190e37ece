#include "app/AppArguments.h"
#include "app/AppLogger.h"
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/ui/UIManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/render/GpuContext.h"
#include "platform/desktop/DeepLinkServer.h"
#include "screens/AppScreens.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace {
void prepareGraphics()
{
    // These must precede the application object: shared contexts for render targets shown in
    // QML, and the OpenGL scene graph that our renderer draws into.
    engine::prepareApplicationForRendering();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}
} // namespace

namespace {
int quitPipe[2] = {-1, -1};

void askToQuit(int)
{
    const char byte = 1;
    (void)!::write(quitPipe[1], &byte, 1);
}

/// SIGTERM and SIGINT quit as closing the window does, so the app keeps what it must on the
/// way out. The handler only writes a byte; the event loop reads it and quits.
void quitOnSignals(QGuiApplication& qapp)
{
    if (::pipe(quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &qapp);
    QObject::connect(notifier, &QSocketNotifier::activated, &qapp, [] { QGuiApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = askToQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The phone's focus, pause and quit, as the desktop's application states give them.
void followApplicationState(QuibixApp& app, QGuiApplication& qapp)
{
    auto paused = std::make_shared<bool>(false);
    QObject::connect(&qapp, &QGuiApplication::applicationStateChanged, &app, [&app, paused](Qt::ApplicationState s) {
        const bool pause = s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden;
        if (pause != *paused) {
            *paused = pause;
            app.OnApplicationPause(pause);
        }
        if (!pause)
            app.OnApplicationFocus(s == Qt::ApplicationActive);
    });
    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &app, [&app] { app.OnApplicationQuit(); });
}
} // namespace

int main(int argc, char** argv)
{
    // The names come first: the default data and settings folders are made from them.
    QCoreApplication::setApplicationName(QStringLiteral("Quibix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quibix"));
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const AppArguments a = AppArguments::parse(args);
    if (a.help) {
        std::fputs(qPrintable(AppArguments::usage()), stdout);
        return 0;
    }
    if (a.version) {
        std::printf("quibix %s\n", QUIBIX_VERSION);
        return 0;
    }
    if (!a.error.isEmpty()) {
        std::fprintf(stderr, "quibix: %s\n%s", qPrintable(a.error), qPrintable(AppArguments::usage()));
        return 2;
    }

    AppLogger::mirrorToStderrIfAsked();
    prepareGraphics();
    QGuiApplication qapp(argc, argv);
    QGuiApplication::setApplicationVersion(QStringLiteral(QUIBIX_VERSION));
    // `quibix URL` while the app runs on the same data: the running one takes the link.
    using platform::desktop::DeepLinkServer;
    if (!a.link.isEmpty() && DeepLinkServer::handOver(DeepLinkServer::socketNameFor(a.dataDir), a.link))
        return 0;
    try {
        AppEnvironment env;
        env.dataDir = a.dataDir;
        env.settingsPath = a.settingsPath;
        env.cameraFile = a.cameraFile;
        env.arUnsupported = a.noAR;
        env.managers = screens::managers();
        env.panels = screens::panels;
        // An installed app finds its content beside its own program; one started from the
        // build tree finds it in the source and build folders.
        env.contentDirs = QStringList{QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                      QStringLiteral("/" QUIBIX_INSTALLED_CONTENT))} +
                          QString::fromUtf8(QUIBIX_CONTENT_DIRS).split(QLatin1Char('|'));
        QuibixApp app(env);
        QString linkError;
        if (!app.phone().listenForLinks(a.link, &linkError))
            std::fprintf(stderr, "quibix: links from later starts cannot be taken: %s\n", qPrintable(linkError));
        AppWindow window(app, a.windowSize);
        window.show();
        followApplicationState(app, qapp);
        quitOnSignals(qapp);
        app.loop().start();
        app.Start();
        return QGuiApplication::exec();
    } catch (const SettingsError& e) {
        std::fprintf(stderr, "quibix: %s\n", e.what());
        return 1;
    }
}
