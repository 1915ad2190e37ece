#include "support/Journey.h"

#include "app/AppArguments.h"
#include "app/AppLogger.h"
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/loop/Tween.h"
#include "engine/render/LiveStage.h"
#include "engine/scene/Node.h"
#include "platform/NetworkAccess.h"
#include "screens/AppScreens.h"
#include "screens/home/UIMainPanel.h"
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/WebViewState.h"
#include "support/Secrets.h"
#include "support/TestApp.h"
#include "support/TextLooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QStringList& warnings()
{
    static QStringList w;
    return w;
}

void collectQmlWarnings(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    const bool fromQml = msg.contains(QLatin1String(".qml:")) ||
                         QLatin1String(ctx.category ? ctx.category : "").startsWith(QLatin1String("qt.qml"));
    // A picture asked for by a name that is not packaged shows as a blank square (an empty name
    // asks for no picture).
    const bool missingArt = msg.startsWith(QLatin1String("no packaged art named ")) &&
                            msg.size() > qsizetype(sizeof("no packaged art named ") - 1);
    if (type != QtDebugMsg && type != QtInfoMsg && (fromQml || missingArt))
        warnings() << msg;
    fprintf(stderr, "%s\n", qPrintable(msg));
}

int screensLocale()
{
    const QByteArray lang = qgetenv("QUIBIX_SCREENS_LANG");
    if (lang == "zh")
        return 0;
    if (lang == "ja")
        return 2;
    return 1;
}

QString screensLanguage(int localeId)
{
    return localeId == 0 ? "zh" : localeId == 2 ? "ja" : "en";
}

/// The window's size: QUIBIX_WINDOW_SIZE (WIDTHxHEIGHT, as quibix --size takes it), else the usual.
QSize windowSize()
{
    const QString asked = qEnvironmentVariable("QUIBIX_WINDOW_SIZE");
    if (asked.isEmpty())
        return AppWindow::kPhoneSize;
    if (const auto size = AppArguments::parseSize(asked))
        return *size;
    throw std::runtime_error(("QUIBIX_WINDOW_SIZE is no window size: " + asked).toStdString());
}

/// build/screens/<lang>, or build/screens/<lang>-<size> for a window of another size than the usual.
QString screensFolder(int localeId, QSize size)
{
    QString folder = QStringLiteral(QUIBIX_BUILD_DIR "/screens/") + screensLanguage(localeId);
    if (size != AppWindow::kPhoneSize)
        folder += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    return folder;
}

/// Whether `area` of `shot` (window coordinates) holds a pixel unlike its first one.
bool hasInk(const QImage& shot, const QRectF& area)
{
    const QRect pixels = QRectF(area.topLeft() * shot.devicePixelRatio(), area.size() * shot.devicePixelRatio())
                             .toAlignedRect()
                             .intersected(shot.rect());
    if (pixels.isEmpty())
        return false;
    const QRgb ground = shot.pixel(pixels.topLeft());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (shot.pixel(x, y) != ground)
                return true;
    return false;
}

bool isAncestorOrSelf(const QQuickItem* ancestor, const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i == ancestor)
            return true;
    return false;
}

bool effectivelyVisible(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    return true;
}

bool effectivelyEnabled(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isEnabled())
            return false;
    return true;
}

/// The topmost item at `scenePos` that takes touches, in drawing order.
QQuickItem* topmostTouchable(QQuickItem* item, QPointF scenePos)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return nullptr;
    // As Qt delivers touches: an item that clips its children passes on none outside itself, so
    // a list's cells scrolled out of sight under the tabs above it do not cover them.
    if (item->clip() && !item->contains(item->mapFromScene(scenePos)))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Drawing order: by z, then by place among siblings.
    QList<std::pair<QQuickItem*, int>> order;
    for (int i = 0; i < children.size(); ++i)
        order.append({children[i], i});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first->z() != b.first->z() ? a.first->z() < b.first->z() : a.second < b.second;
    });
    children.clear();
    for (const auto& [child, index] : order)
        children.append(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* hit = topmostTouchable(*it, scenePos))
            return hit;
    // The controls' overlay takes touches only through the popups open in it, its children.
    if (item->inherits("QQuickOverlay"))
        return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->acceptedMouseButtons() != Qt::NoButton && item->contains(local))
        return item;
    return nullptr;
}

/// Lays out what is waiting for it, as the next frame would: a row whose child just appeared
/// places it at its polish, and until then the child lies over its neighbour.
void polishAll(QQuickItem* item)
{
    item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        polishAll(child);
}

/// The covering item and the items it lies in, innermost first: by name, or an unnamed one by
/// its layout's type (a sheet or dialog of the top canvas, say), so that the failure says which.
QString coveringPath(QQuickItem* top)
{
    QStringList path{top->objectName() + "/" + top->metaObject()->className()};
    for (QQuickItem* p = top->parentItem(); p; p = p->parentItem()) {
        const QString type = QString::fromLatin1(p->metaObject()->className());
        const qsizetype layout = type.indexOf(QLatin1String("_QML"));
        if (!p->objectName().isEmpty())
            path << p->objectName();
        else if (layout > 0)
            path << type.left(layout);
    }
    return path.join(QStringLiteral(" in "));
}

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& into)
{
    // findChild misses list delegates: walk the visual tree.
    if (item->objectName() == name)
        into << item;
    for (QQuickItem* c : item->childItems())
        collect(c, name, into);
}

/// The item named `name`; a shown one wins over hidden ones of the same name.
QQuickItem* findIn(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> all;
    collect(root, name, all);
    // A screen under a sheet may show a control of the same name, but only the sheet's takes input.
    for (QQuickItem* i : all)
        if (effectivelyVisible(i) && effectivelyEnabled(i))
            return i;
    for (QQuickItem* i : all)
        if (effectivelyVisible(i))
            return i;
    return all.isEmpty() ? nullptr : all.first();
}

/// Adds to the file that QUIBIX_PANELS_SHOWN names a line "shown PANEL" for each panel the
/// journey reached by taps and "home PANEL" for each that taps led from back to home:
/// scripts/panels lists from it the panels that no journey reaches or leaves.
void writePanelsShown(const QSet<QString>& shown, const QSet<QString>& leftForHome)
{
    const QString path = qEnvironmentVariable("QUIBIX_PANELS_SHOWN");
    if (path.isEmpty() || (shown.isEmpty() && leftForHome.isEmpty()))
        return;
    QStringList lines;
    for (const QString& panel : shown)
        lines.append(QStringLiteral("shown ") + panel);
    for (const QString& panel : leftForHome)
        lines.append(QStringLiteral("home ") + panel);
    lines.sort();
    QFile file(path);
    // One write of the whole list: journeys run side by side append to the same file.
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

namespace {
QString dataDirTemplate(const JourneyOptions& options)
{
    const QString name =
        QCoreApplication::applicationName() + (options.blankInDataDir ? QStringLiteral(" data") : QString());
    return QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
}
} // namespace

Journey::Journey(JourneyOptions options) : m_Options(std::move(options)), m_DataDir(dataDirTemplate(m_Options))
{
    qInstallMessageHandler(collectQmlWarnings);
    AppLogger::mirrorToStderrIfAsked();
    m_SettingsPath = m_Options.settingsPath;
    if (m_Options.sandbox) {
        m_Sandbox = std::make_unique<SandboxProcess>();
        QString error;
        if (!m_Sandbox->start(&error))
            throw std::runtime_error(("sandbox: " + error).toStdString());
        m_SettingsPath = m_Sandbox->settingsPath();
    }
    startApp();
}

void Journey::restart()
{
    quit();
    startApp();
}

void Journey::quit()
{
    m_App->OnApplicationQuit();
    m_Window.reset();
    m_App.reset();
}

void Journey::startApp()
{
    AppEnvironment env;
    env.dataDir = m_DataDir.path();
    answerNotificationsOn(env.dataDir);
    env.settingsPath = m_SettingsPath;
    env.seed = m_Options.seed;
    env.manualClock = true;
    env.managers = screens::managers();
    env.panels = screens::panels;
    env.extraPanels = m_Options.extraPanels;
    env.contentDirs = {QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content"),
                       QStringLiteral(QUIBIX_BUILD_DIR "/content")};
    m_App = std::make_unique<QuibixApp>(env);
    // As if the user had chosen the language: start-up switches to it.
    const int locale = m_Options.localeId >= 0 ? m_Options.localeId : screensLocale();
    m_App->prefs().SetInt(QStringLiteral("LocaleSetted"), 1);
    m_App->prefs().SetInt(QStringLiteral("Locale"), locale);
    if (m_Options.campaignInstructionSeen)
        m_App->prefs().SetInt(QStringLiteral("ShowedAICampaignInstruction"), 1);
    m_Window = std::make_unique<AppWindow>(*m_App, windowSize());
    m_Window->show();
    if (!QTest::qWaitForWindowExposed(m_Window.get()))
        throw std::runtime_error("the window was never shown: is there a display?");
    m_App->Start();
    // The start-up is the user's own doing, as a tap is; it leads home from nowhere.
    m_AwayFromHome.clear();
    m_TopAfterStep = nullptr;
    m_StackAfterStep.clear();
    m_InputSinceStep = true;
    frames(2);
}

Journey::~Journey()
{
    m_Window.reset();
    m_App.reset();
    if (m_Options.notePanels)
        writePanelsShown(m_PanelsShown, m_LeftForHome);
    // Every journey ends with the check, once the app has written all it keeps.
    if (m_Sandbox) {
        for (const QString& found : secretsInTheClear(*m_Sandbox, m_DataDir.path()))
            ADD_FAILURE() << "in the clear: " << found.toStdString();
    }
    m_Sandbox.reset();
}

QStringList Journey::qmlWarnings()
{
    return warnings();
}

void Journey::step()
{
    notePanelOpenedByTheTest();
    auto& loop = m_App->loop();
    // Start-up gives the remote values 3 s of frame time, well more than a phone's network
    // takes; a loaded machine's sandbox may take longer. So while the app starts, time stands as
    // long as a request awaits its answer, and frames still run. Afterwards a frame is 1/30 s
    // whatever the network does, as the waits on toasts, long presses and polls count on.
    auto* manual = dynamic_cast<engine::ManualClock*>(&loop.clock());
    if (manual && !(m_App->startingUp() && platform::NetworkAccess::awaited() > 0))
        manual->advance(1.0 / 30.0);
    loop.step();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    notePanelShown();
}

void Journey::notePanelOpenedByTheTest()
{
    // Panel operations start at once: one that began between frames with no input given came
    // from the test's own call (a panel opened directly, a link), not from a tap.
    const UIManager& ui = m_App->uiManager();
    const bool changed = ui.CurrentPanel() != m_TopAfterStep || (ui.IsLoadingPage() && !m_LoadingAfterStep);
    if (m_InputSinceStep)
        m_ByTaps = true;
    else if (changed)
        m_ByTaps = false;
    m_InputSinceStep = false;
}

void Journey::notePanelShown()
{
    const UIManager& ui = m_App->uiManager();
    const UIPanelBase* top = ui.CurrentPanel();
    // A panel counts when it comes on top, not when a close above it uncovers it again.
    const bool arrived =
        top && top != m_TopAfterStep && std::ranges::find(m_StackAfterStep, top) == m_StackAfterStep.end();
    const QString name = top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    if (arrived && m_ByTaps)
        m_PanelsShown.insert(name);
    if (top && top != m_TopAfterStep && name == QLatin1String("UIMainPanel")) {
        // Home is back on top: by taps, every panel since it was last there has a way back.
        if (m_ByTaps)
            m_LeftForHome.unite(m_AwayFromHome);
        m_AwayFromHome.clear();
    } else if (arrived) {
        m_AwayFromHome.insert(name);
    }
    m_TopAfterStep = top;
    m_StackAfterStep.assign(ui.panelStack().begin(), ui.panelStack().end());
    m_LoadingAfterStep = ui.IsLoadingPage();
}

void Journey::frames(int n)
{
    for (int i = 0; i < n; ++i)
        step();
}

bool Journey::waitUntil(const std::function<bool()>& done, int maxFrames)
{
    // Frames run faster than the sandbox answers on a busy machine: the wait also lasts until
    // a generous real-time bound has passed, so a slow answer is no failure.
    constexpr int MinimumMilliseconds = 45000;
    QElapsedTimer real;
    real.start();
    for (int i = 0; i < maxFrames || real.elapsed() < MinimumMilliseconds; ++i) {
        if (done())
            return true;
        step();
    }
    return done();
}

QQuickItem* Journey::find(const QString& name) const
{
    return m_Window->rootObject() ? findIn(qobject_cast<QQuickItem*>(m_Window->rootObject()), name) : nullptr;
}

bool Journey::isShown(const QString& name) const
{
    QQuickItem* item = find(name);
    return item && effectivelyVisible(item);
}

QPointF Journey::centreOf(QQuickItem* item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

bool Journey::overlap(const QString& a, const QString& b) const
{
    if (!isShown(a) || !isShown(b))
        return false;
    QQuickItem* first = find(a);
    QQuickItem* second = find(b);
    return first->mapRectToScene(first->boundingRect()).intersects(second->mapRectToScene(second->boundingRect()));
}

QRectF Journey::sceneRect(const QString& name) const
{
    QQuickItem* item = find(name);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

QString Journey::whyNotTappable(const QString& name) const
{
    QQuickItem* item = find(name);
    if (!item)
        return QStringLiteral("no control is named %1").arg(name);
    if (!effectivelyVisible(item))
        return QStringLiteral("%1 is hidden").arg(name);
    if (!effectivelyEnabled(item))
        return QStringLiteral("%1 is disabled").arg(name);
    polishAll(m_Window->contentItem());
    const QPointF at = centreOf(item);
    const QRectF screen(0, 0, m_Window->width(), m_Window->height());
    if (!screen.contains(at))
        return QStringLiteral("%1 is off screen").arg(name);
    QQuickItem* top = topmostTouchable(m_Window->contentItem(), at);
    if (!top || !isAncestorOrSelf(item, top))
        return QStringLiteral("%1 is covered by %2")
            .arg(name, top ? coveringPath(top) : QStringLiteral("nothing that takes touches"));
    return {};
}

namespace {
/// Named items that are shown and enabled, in drawing order; hidden branches are skipped whole.
void collectNamedShown(QQuickItem* item, QList<QQuickItem*>& into)
{
    if (!item->isVisible() || item->opacity() <= 0.01 || !item->isEnabled())
        return;
    if (!item->objectName().isEmpty())
        into << item;
    for (QQuickItem* c : item->childItems())
        collectNamedShown(c, into);
}

bool takesText(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}
} // namespace

std::vector<Journey::Reachable> Journey::reachableControls()
{
    polishAll(m_Window->contentItem());
    QList<QQuickItem*> named;
    collectNamedShown(m_Window->contentItem(), named);
    const QRectF screen(0, 0, m_Window->width(), m_Window->height());
    std::vector<Reachable> out;
    for (QQuickItem* item : named) {
        const QPointF at = centreOf(item);
        if (!screen.contains(at))
            continue;
        QQuickItem* top = topmostTouchable(m_Window->contentItem(), at);
        if (!top || !isAncestorOrSelf(item, top))
            continue;
        const QQuickItem* owner = top; // the innermost named item there
        while (owner->objectName().isEmpty())
            owner = owner->parentItem();
        out.push_back(
            {item->objectName(), item->mapRectToScene(item->boundingRect()), at, owner == item, takesText(top)});
    }
    return out;
}

QString Journey::controlAt(QPointF at)
{
    polishAll(m_Window->contentItem());
    for (QQuickItem* i = topmostTouchable(m_Window->contentItem(), at); i; i = i->parentItem())
        if (!i->objectName().isEmpty())
            return i->objectName();
    return {};
}

void Journey::tapPoint(QPointF at)
{
    m_InputSinceStep = true;
    QTest::mouseClick(m_Window.get(), Qt::LeftButton, {}, at.toPoint());
    frames(1);
}

void Journey::swipe(QPointF from, QPointF to)
{
    m_InputSinceStep = true;
    moveMouse(from.toPoint(), to.toPoint(), {});
}

void Journey::typeIntoFocus(const QString& text)
{
    QQuickItem* focus = m_Window->activeFocusItem();
    if (!focus || !takesText(focus))
        return;
    m_InputSinceStep = true;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focus, &event);
    frames(1);
}

namespace {
/// The properties of a Flickable along one axis.
struct ScrollAxis {
    const char* position;
    const char* origin;
    const char* extent;
    const char* marginBefore;
    const char* marginAfter;
    bool vertical;
};
constexpr ScrollAxis kDown{"contentY", "originY", "contentHeight", "topMargin", "bottomMargin", true};
constexpr ScrollAxis kAcross{"contentX", "originX", "contentWidth", "leftMargin", "rightMargin", false};

/// How far `flick` can scroll its content along `axis` from where it is: {back, on}.
std::pair<double, double> scrollRoom(const QQuickItem* flick, const ScrollAxis& axis)
{
    const auto value = [&](const char* name) { return flick->property(name).toDouble(); };
    const double first = value(axis.origin) - value(axis.marginBefore);
    const double view = axis.vertical ? flick->height() : flick->width();
    const double last = value(axis.origin) + value(axis.extent) + value(axis.marginAfter) - view;
    const double at = value(axis.position);
    return {std::max(0.0, at - first), std::max(0.0, last - at)};
}
} // namespace

void Journey::scrollIntoView(const QString& name)
{
    // A user scrolls a list to what lies past its edge, or under a button that floats over it,
    // with a swipe held still at its end so that it does not fling on. A swipe that would start
    // on something else than the list (a sheet over it, say) is not made.
    constexpr int MaxSwipes = 12;
    for (int swipe = 0; swipe < MaxSwipes; ++swipe) {
        QQuickItem* item = find(name);
        if (!item || !effectivelyVisible(item) || !effectivelyEnabled(item))
            return;
        polishAll(m_Window->contentItem());
        const QPointF at = centreOf(item);
        QQuickItem* top = topmostTouchable(m_Window->contentItem(), at);
        const QRectF screen(0, 0, m_Window->width(), m_Window->height());
        QQuickItem* flick = item->parentItem();
        while (flick && !(flick->inherits("QQuickFlickable") && flick->property("interactive").toBool()))
            flick = flick->parentItem();
        const QRectF view = flick ? flick->mapRectToScene(flick->boundingRect()).intersected(screen) : screen;
        // A list clips what lies past its edge: a tap there never reaches the item, even where
        // nothing else is drawn over it.
        if (view.contains(at) && top && isAncestorOrSelf(item, top))
            return;
        if (!flick)
            return;
        // The finger moves the item towards the middle of the list's part on screen, by at most
        // two thirds of the list and no further than the list goes.
        QPointF by = view.center() - at;
        const auto clampAxis = [&](double& move, const ScrollAxis& axis) {
            const auto [back, on] = scrollRoom(flick, axis);
            const double reach = (axis.vertical ? view.height() : view.width()) * 2 / 3;
            // Content moves with the finger: a move up shows what lies further on.
            move = std::clamp(move, -std::min(reach, on), std::min(reach, back));
        };
        clampAxis(by.ry(), kDown);
        clampAxis(by.rx(), kAcross);
        if (std::abs(by.x()) < 2 && std::abs(by.y()) < 2)
            return;
        // The list follows the finger only once it has moved past the drag threshold: the
        // finger first goes that far, so that the whole of `by` is scrolled and none is a tap.
        const double threshold = QGuiApplication::styleHints()->startDragDistance() + 2;
        const QPointF lead = by / std::hypot(by.x(), by.y()) * threshold;
        const QPointF from = view.center() - (lead + by) / 2;
        QQuickItem* under = topmostTouchable(m_Window->contentItem(), from);
        if (!under || !isAncestorOrSelf(flick, under))
            return;
        m_InputSinceStep = true;
        QTest::mousePress(m_Window.get(), Qt::LeftButton, {}, from.toPoint());
        QTest::mouseMove(m_Window.get(), (from + lead).toPoint(), 16);
        constexpr int Steps = 8;
        for (int i = 1; i <= Steps; ++i) {
            QTest::mouseMove(m_Window.get(), (from + lead + by * i / Steps).toPoint(), 16);
            frames(1);
        }
        // Held still a moment before it lifts, the finger leaves the list no speed to fling with.
        QTest::mouseRelease(m_Window.get(), Qt::LeftButton, {}, (from + lead + by).toPoint(), 300);
        waitUntil([&] { return !flick->property("moving").toBool(); }, 60);
    }
}

QQuickItem* Journey::requireTappable(const QString& name)
{
    scrollIntoView(name);
    const QString why = whyNotTappable(name);
    if (!why.isEmpty())
        throw std::runtime_error(why.toStdString());
    m_InputSinceStep = true;
    return find(name);
}

void Journey::tap(const QString& name, int count)
{
    QQuickItem* item = requireTappable(name);
    const QPoint at = centreOf(item).toPoint();
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(m_Window.get(), Qt::LeftButton, {}, at);
    frames(1);
}

void Journey::tapAt(const QString& name, QPointF fromBottomCentre)
{
    QQuickItem* item = requireTappable(name);
    const QPointF local(item->width() / 2 + fromBottomCentre.x(), item->height() - fromBottomCentre.y());
    QTest::mouseClick(m_Window.get(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    frames(1);
}

void Journey::longPress(const QString& name)
{
    QQuickItem* item = requireTappable(name);
    const QPoint at = centreOf(item).toPoint();
    QTest::mousePress(m_Window.get(), Qt::LeftButton, {}, at);
    frames(24); // long presses are timed on the loop's clock: 0.8 s of it
    QTest::mouseRelease(m_Window.get(), Qt::LeftButton, {}, at);
    frames(1);
}

void Journey::press(const QString& name)
{
    m_FingerAt = centreOf(requireTappable(name)).toPoint();
    QTest::mousePress(m_Window.get(), Qt::LeftButton, {}, *m_FingerAt);
    frames(1);
}

void Journey::lift()
{
    if (!m_FingerAt)
        throw std::logic_error("no finger is down");
    m_InputSinceStep = true;
    QTest::mouseRelease(m_Window.get(), Qt::LeftButton, {}, *std::exchange(m_FingerAt, std::nullopt));
    frames(1);
}

void Journey::advanceClock(double seconds)
{
    auto* manual = dynamic_cast<engine::ManualClock*>(&m_App->loop().clock());
    if (!manual)
        throw std::logic_error("the journey's clock is not stepped by hand");
    manual->advance(seconds);
}

void Journey::type(const QString& name, const QString& text)
{
    QQuickItem* item = requireTappable(name);
    item->forceActiveFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(m_Window->activeFocusItem() ? m_Window->activeFocusItem() : item, &event);
    frames(1);
}

void Journey::key(int qtKey)
{
    m_InputSinceStep = true;
    QTest::keyClick(m_Window.get(), static_cast<Qt::Key>(qtKey));
    frames(1);
}

bool Journey::pick(const QString& file)
{
    UIGalleryPicker* picker = m_App->phone().galleryPicker();
    if (!waitUntil([&] { return picker->open(); }))
        return false;
    m_InputSinceStep = true;
    picker->choose(QUrl::fromLocalFile(file));
    frames(1);
    return true;
}

void Journey::drag(const QString& name, QPointF by)
{
    QQuickItem* item = requireTappable(name);
    moveMouse(centreOf(item).toPoint(), (centreOf(item) + by).toPoint(), {});
}

void Journey::twoFingers(const QString& name, QPointF from, QPointF to)
{
    QQuickItem* item = requireTappable(name);
    moveMouse((centreOf(item) + from).toPoint(), (centreOf(item) + to).toPoint(), Qt::ControlModifier);
}

void Journey::moveMouse(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(m_Window.get(), Qt::LeftButton, modifiers, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(m_Window.get(), from + (to - from) * i / steps);
        frames(1);
    }
    QTest::mouseRelease(m_Window.get(), Qt::LeftButton, modifiers, to);
    frames(1);
}

void Journey::signInFurnished()
{
    signInAs(QStringLiteral("m_FurnishedMemberBtn"));
}

void Journey::signInAsNewMember()
{
    ASSERT_TRUE(waitForPanel("UIMainPanel"));
    signInAs(QStringLiteral("m_NewMemberBtn"));
}

void Journey::signInByMemberLogin(int account)
{
    tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(waitForPanel("UILoginPanel"));
    ASSERT_TRUE(waitForControl(QStringLiteral("m_OvtBtn")));
    tap(QStringLiteral("m_OvtBtn"));
    ASSERT_TRUE(waitForPanel("UIOVTLoginPanel"));
    WebViewState& page = m_App->GetCachedPanel<UIOVTLoginPanel>()->m_WebView;
    ASSERT_TRUE(waitForPage(page, QStringLiteral("id=\"regular\"")));
    ASSERT_TRUE(tapMemberAccount(page, account));
    ASSERT_TRUE(waitUntil([&] { return m_App->UserData().IsLogin(); }));
    ASSERT_TRUE(waitForPanel("UIMainPanel"));
}

bool Journey::tapMemberAccount(const WebViewState& view, int n)
{
    // Where the sandbox's page fixes the n-th button: centred, this far below the page's top.
    const qreal fromTop = 116 + 70 * n;
    for (int attempt = 0; attempt < 5; ++attempt) {
        tapAt(QStringLiteral("m_WebView"), {0, find(QStringLiteral("m_WebView"))->height() - fromTop});
        if (waitUntil([&] { return !view.visible(); }, 300))
            return true;
    }
    return false;
}

void Journey::signInAs(const QString& member)
{
    tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(waitForPanel("UILoginPanel"));
    // Once the page takes taps, as a user waits for it.
    ASSERT_TRUE(waitUntil([&] { return whyNotTappable(QStringLiteral("m_GoogleBtn")).isEmpty(); }));
    tap(QStringLiteral("m_GoogleBtn"));
    ASSERT_TRUE(waitForControl(member));
    tap(member);
    ASSERT_TRUE(waitUntil([&] { return m_App->UserData().IsLogin(); }));
    ASSERT_TRUE(waitForPanel("UIMainPanel"));
}

void Journey::wheel(const QString& name, int notches)
{
    QQuickItem* item = requireTappable(name);
    const QPointF at = centreOf(item);
    QWheelEvent event(at, m_Window->mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(m_Window.get(), &event);
    frames(1);
}

bool Journey::waitForControl(const QString& name, int maxFrames)
{
    QString why;
    const bool tappable = waitUntil(
        [&] {
            scrollIntoView(name);
            why = whyNotTappable(name);
            return why.isEmpty();
        },
        maxFrames);
    // A wait that runs out says what stood in the way, so a failure on a busy machine explains
    // itself without a second run.
    if (!tappable)
        qInfo("still not tappable: %s", qPrintable(why));
    return tappable;
}

UIPanelBase* Journey::settledPanel()
{
    UIManager& ui = m_App->uiManager();
    UIPanelBase* top = ui.CurrentPanel();
    if (ui.IsLoadingPage() || !top || !top->Interactable() || m_App->loop().tweens().isRunning(top))
        return nullptr;
    return top;
}

bool Journey::waitForPanel(const char* className, int maxFrames)
{
    return waitUntil(
        [&] {
            UIPanelBase* p = settledPanel();
            return p && QLatin1String(p->metaObject()->className()) == QLatin1String(className);
        },
        maxFrames);
}

bool Journey::tapBackHome()
{
    const QString back = QStringLiteral("m_CloseBtn");
    const auto atHome = [](const UIPanelBase* top) {
        return QLatin1String(top->metaObject()->className()) == QLatin1String("UIMainPanel");
    };
    // No way home is deeper than a handful of pages.
    for (int pages = 0; pages < 8; ++pages) {
        UIPanelBase* top = nullptr;
        if (!waitUntil([&] {
                top = settledPanel();
                return top && (atHome(top) || whyNotTappable(back).isEmpty());
            }))
            return false;
        if (atHome(top))
            return true;
        tap(back);
    }
    return false;
}

bool Journey::homeAvatarStands() const
{
    const engine::Node* dancer = m_App->scene().find(u"Avatar/MainMenuAvatar");
    return dancer && !dancer->children().empty();
}

bool Journey::waitForHomeAvatar()
{
    const bool stands = waitUntil([&] { return homeAvatarStands(); });
    frames(30);
    return stands;
}

bool Journey::waitForHomeAvatarDrawn()
{
    auto* home = m_App->GetCachedPanel<UIMainPanel>();
    return home && waitForStageDrawn(home->avatarStage(), [&] { return homeAvatarStands(); });
}

bool Journey::waitForPictures(const QString& name, int maxFrames)
{
    const auto loaded = [&] {
        QQuickItem* item = find(name);
        if (!item || !effectivelyVisible(item))
            return false;
        int shown = 0;
        std::vector<QQuickItem*> todo{item};
        while (!todo.empty()) {
            QQuickItem* at = todo.back();
            todo.pop_back();
            if (!at->isVisible())
                continue;
            if (at->inherits("QQuickImageBase")) {
                if (at->property("status").toInt() != 1) // Image.Ready
                    return false;
                ++shown;
            }
            const QList<QQuickItem*> inside = at->childItems();
            todo.insert(todo.end(), inside.begin(), inside.end());
        }
        return shown > 0;
    };
    return waitUntil(loaded, maxFrames);
}

bool Journey::waitForStageDrawn(QObject* stage, const std::function<bool()>& figureOn, int maxFrames)
{
    auto* live = qobject_cast<engine::LiveStage*>(stage);
    if (!live)
        return false;
    bool drawn = false;
    // Only a drawing from now on counts: an earlier one may come from before what is awaited.
    const QMetaObject::Connection watch =
        QObject::connect(live, &engine::LiveStage::changed, live, [&] { drawn = drawn || figureOn(); });
    const bool seen = waitUntil([&] { return drawn; }, maxFrames);
    QObject::disconnect(watch);
    return seen;
}

bool Journey::waitForPage(WebViewState& view, const QString& marker)
{
    auto html = std::make_shared<QString>();
    int tick = 0;
    const bool read = waitUntil([&] {
        if (tick++ % 10 == 0)
            view.ReadHtml([html](const QString& h) { *html = h; });
        return html->contains(marker);
    });
    if (!read)
        return false;
    // The web engine draws the page in a process of its own, some frames after it can be read:
    // wait until the view shows more than its bare background.
    return waitUntil([&] {
        const QQuickItem* item = find(view.objectName());
        return item && hasInk(m_Window->grabWindow(), item->mapRectToScene(item->boundingRect()));
    });
}

namespace {
/// One line for each text shown under `item` that is set, or may shrink to fit, below 12 px:
/// the smallest that a phone's reader can take in at a glance. A row too narrow for its labels
/// scrolls or wraps them instead.
void collectTinyTexts(const QQuickItem* item, QStringList& into)
{
    constexpr int Smallest = 12;
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const bool text =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (text && !item->property("text").toString().isEmpty()) {
        const QFont font = item->property("font").value<QFont>();
        const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
        const bool fits = item->property("fontSizeMode").toInt() != 0; // Text.FixedSize
        const int least = fits ? std::min(size, item->property("minimumPixelSize").toInt()) : size;
        if (least < Smallest)
            into << QStringLiteral("\"%1\" can be %2 px").arg(item->property("text").toString().left(40)).arg(least);
    }
    for (const QQuickItem* child : item->childItems())
        collectTinyTexts(child, into);
}
} // namespace

QImage Journey::screenshot(const QString& name)
{
    frames(2);
    const QImage image = m_Window->grabWindow();
    QString file = name;
    if (file.isEmpty()) {
        UIPanelBase* top = m_App->uiManager().CurrentPanel();
        file = top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("Screen");
    }
    const QString dir = screensFolder(m_App->GetLocale(), m_Window->size());
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + file + QStringLiteral(".png"));
    QStringList tiny;
    collectTinyTexts(m_Window->contentItem(), tiny);
    for (const QString& text : tiny)
        ADD_FAILURE() << file.toStdString() << ": " << text.toStdString();
    for (const QString& fault : looks::textFaults(m_Window->contentItem(), image, themeColour("link")))
        ADD_FAILURE() << file.toStdString() << ": " << fault.toStdString();
    return image;
}

QColor Journey::themeColour(const char* name) const
{
    // The window's own layout imports the theme: read the value as its bindings do.
    QObject* root = m_Window->rootObject();
    QQmlExpression expression(qmlContext(root), root, QStringLiteral("Theme.") + QLatin1String(name));
    return expression.evaluate().value<QColor>();
}

void expectNoQmlWarnings()
{
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}
