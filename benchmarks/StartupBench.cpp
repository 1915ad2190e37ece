// startup, startup_avatar and memory: a signed-in start of the app, each over the same measure of a
// bare Qt Quick window showing one rectangle. `startup` is the time from the process start to the
// signed-in home screen, `startup_avatar` to the home avatar drawn dancing, `memory` the resident
// memory at that point. Caches are warm: one start before the measured ones fills them. Each start
// is a process of its own (this program again, as a child), timed from outside it; the medians of a
// few starts are compared. One program per figure, built from this file.
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "app/PlayerPrefs.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "engine/render/LiveStage.h"
#include "engine/scene/Node.h"
#include "screens/home/UIMainPanel.h"
#include "support/SandboxProcess.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace {
// A start of either program varies by a fifth from one to the next on a shared machine, which
// moved a median of three starts, and so the figure, by as much; seven hold it steadier.
constexpr int Starts = 7;

int fail(const char* why)
{
    std::fprintf(stderr, BENCH_FIGURE ": %s\n", why);
    return 1;
}

/// Says `mark` (with the resident memory) to the parent on the first frame after `reached`.
void sayWhen(QQuickWindow& window, const char* mark, std::function<bool()> reached)
{
    auto said = std::make_shared<bool>(false);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [mark, reached = std::move(reached), said] {
        if (*said || !reached())
            return;
        *said = true;
        std::printf("%s %.1f\n", mark, bench::residentMiB());
        std::fflush(stdout);
    });
}

bool onSignedInHome(QuibixApp& app)
{
    const UIPanelBase* top = app.uiManager().CurrentPanel();
    return top && top->PanelType() == UIPanelType::UIMainPanel && top->Interactable() &&
           !app.uiManager().IsLoadingPage() && app.UserData().IsLogin();
}

bool avatarOnStage(QuibixApp& app)
{
    const engine::Node* dancer = app.scene().find(u"Avatar/MainMenuAvatar");
    return dancer && !dancer->children().empty();
}

/// Becomes true once home's stage has drawn a frame with the avatar on it: the avatar is placed
/// between two of the stage's frames, and its first drawing, which uploads its pictures, is the
/// dearest step of all. The stage is watched from the first window frame that shows home, so
/// that a drawing in the same turn of the loop as the placing is not missed.
std::function<bool()> avatarDrawn(QuibixApp& app)
{
    auto drawn = std::make_shared<bool>(false);
    auto watched = std::make_shared<bool>(false);
    return [&app, drawn, watched] {
        if (!*watched) {
            auto* home = qobject_cast<UIMainPanel*>(app.uiManager().CurrentPanel());
            auto* stage = home ? qobject_cast<engine::LiveStage*>(home->avatarStage()) : nullptr;
            if (stage) {
                *watched = true;
                QObject::connect(stage, &engine::LiveStage::changed, stage, [&app, drawn] {
                    if (avatarOnStage(app))
                        *drawn = true;
                });
            }
        }
        return *drawn;
    };
}

/// A child: the app over `dataDir`, saying "home" and then "dancing".
int childApp(const QString& settings, const QString& dataDir)
{
    bench::App bench({}, settings, dataDir);
    QuibixApp& app = *bench.app;
    sayWhen(*bench.window, "home", [&app] { return onSignedInHome(app); });
    sayWhen(*bench.window, "dancing", [&app, drawn = avatarDrawn(app)] {
        if (!onSignedInHome(app) || !drawn())
            return false;
        QTimer::singleShot(0, [] { QGuiApplication::quit(); });
        return true;
    });
    return QGuiApplication::exec();
}

/// A child: the bare window, saying "shown" on its first frame.
int childBare()
{
    QQuickView view;
    view.setColor(Qt::white);
    view.resize(432, 936);
    sayWhen(view, "shown", [] {
        QTimer::singleShot(0, [] { QGuiApplication::quit(); });
        return true;
    });
    view.show();
    return QGuiApplication::exec();
}

/// What a child said: seconds from its start to each mark, and the memory at each.
struct Marks {
    std::map<QString, double> seconds, mib;
};

bool runChild(const QStringList& args, Marks* marks)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    const auto read = [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.size() != 2)
                continue;
            marks->seconds[QString::fromLatin1(words[0])] = clock.nsecsElapsed() * 1e-9;
            marks->mib[QString::fromLatin1(words[0])] = words[1].toDouble();
        }
    };
    child.start(QCoreApplication::applicationFilePath(), args);
    while (child.waitForReadyRead(120000))
        read();
    child.waitForFinished(30000);
    read();
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Signs the furnished member in over `dataDir`, as the sign-in screen would, and quits.
bool signIn(SandboxProcess& sandbox, const QString& dataDir)
{
    bench::App bench({}, sandbox.settingsPath(), dataDir);
    QuibixApp& app = *bench.app;
    for (int i = 0; i < 600 && !app.uiManager().CurrentPanel(); ++i)
        bench::run(0.05);
    const auto login = bench::signInFurnished(sandbox);
    if (!login)
        return false;
    QCoro::waitFor(app.UserData().UpdateUserDatas(*login));
    app.prefs().Save();
    app.OnApplicationQuit();
    return app.UserData().IsLogin();
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QGuiApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--app"))
        return childApp(args.value(1), args.value(2));
    if (args.value(0) == QLatin1String("--bare"))
        return childBare();

    SandboxProcess sandbox;
    QString error;
    if (!sandbox.start(&error))
        return fail(qPrintable(error));
    QTemporaryDir data;
    if (!signIn(sandbox, data.path()))
        return fail("the sign-in failed");
    const QStringList app{QStringLiteral("--app"), sandbox.settingsPath(), data.path()};
    Marks warm;
    if (!runChild(app, &warm) || !warm.seconds.count(QStringLiteral("dancing")))
        return fail("the app did not reach its dancing avatar");

    std::vector<double> home, dancing, memory, bare, bareMemory;
    for (int i = 0; i < Starts; ++i) {
        Marks ours, baseline;
        if (!runChild(app, &ours) || !runChild({QStringLiteral("--bare")}, &baseline))
            return fail("a start failed");
        home.push_back(ours.seconds[QStringLiteral("home")]);
        dancing.push_back(ours.seconds[QStringLiteral("dancing")]);
        memory.push_back(ours.mib[QStringLiteral("dancing")]);
        bare.push_back(baseline.seconds[QStringLiteral("shown")]);
        bareMemory.push_back(baseline.mib[QStringLiteral("shown")]);
    }
    const std::map<QString, std::pair<double, double>> figures{
        {QStringLiteral("startup"), {median(home), median(bare)}},
        {QStringLiteral("startup_avatar"), {median(dancing), median(bare)}},
        {QStringLiteral("memory"), {median(memory), median(bareMemory)}}};
    const std::map<QString, double> bounds{
        {QStringLiteral("startup"), 2.5}, {QStringLiteral("startup_avatar"), 4.0}, {QStringLiteral("memory"), 2.5}};
    const auto [ours, baseline] = figures.at(QStringLiteral(BENCH_FIGURE));
    if (baseline <= 0)
        return fail("the bare window was never shown");
    const double ratio = ours / baseline;
    std::printf(BENCH_FIGURE " %.3f ours %.3f baseline %.3f\n", ratio, ours, baseline);
    return ratio <= bounds.at(QStringLiteral(BENCH_FIGURE)) ? 0 : 1;
}
