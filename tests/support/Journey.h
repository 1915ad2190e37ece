#pragma once
// Drives the real app in its real window: taps, types and drags named controls, refusing one
// that is hidden, covered or disabled, and waits by stepping the app's frame loop. Time is
// the loop's own clock, stepped by hand: nothing here sleeps. While the app starts, it stands
// as long as a request of the app awaits its answer.
#include "app/QuibixApp.h"
#include "support/SandboxProcess.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppWindow;
class QQuickItem;
class UIPanelBase;
class WebViewState;

struct JourneyOptions {
    bool sandbox = true; ///< start a sandbox of its own
    int localeId = -1;   ///< -1: the language of QUIBIX_SCREENS_LANG, else English
    std::uint64_t seed = 1;
    QString settingsPath;        ///< used when sandbox is false
    bool blankInDataDir = false; ///< the data folder's name has a blank in it
    /// The campaign's instruction overlay was acknowledged before, so it covers no first tap.
    bool campaignInstructionSeen = true;
    /// Adds the panels reached to the notes of scripts/panels. Random taps leave them out: what
    /// they happen to reach shows no way that a journey keeps.
    bool notePanels = true;
    /// Panels of the journey's own, beside the app's.
    std::function<void(PanelCatalog&)> extraPanels;
};

class Journey {
public:
    explicit Journey(JourneyOptions options = {});
    ~Journey();

    QuibixApp& app() { return *m_App; }
    AppWindow& window() { return *m_Window; }
    SandboxProcess* sandbox() { return m_Sandbox.get(); }
    QString dataDir() const { return m_DataDir.path(); }

    /// The item whose objectName is `name`, visible or not; nullptr when there is none.
    QQuickItem* find(const QString& name) const;
    /// Why `name` cannot be tapped now, or an empty text when it can.
    QString whyNotTappable(const QString& name) const;
    bool isShown(const QString& name) const;
    /// Whether `a` and `b` are both shown and cover some of the same screen.
    bool overlap(const QString& a, const QString& b) const;
    /// Where `name` lies in the window; empty when there is no such item.
    QRectF sceneRect(const QString& name) const;

    /// A named control that a finger can reach now, at the centre where it is tapped.
    struct Reachable {
        QString name;
        QRectF area; ///< in the window
        QPointF centre;
        bool innermost = false; ///< no named item inside it takes the touch at its centre
        bool takesText = false; ///< a text field, which a tap gives the keyboard
    };
    /// Every named control shown, enabled, on screen and not covered at its centre: what
    /// whyNotTappable passes, one entry for each such item however many share its name.
    std::vector<Reachable> reachableControls();
    /// The name of the innermost named item under what takes a touch at `at` (window
    /// coordinates), or an empty text when nothing named is there.
    QString controlAt(QPointF at);

    void tap(const QString& name, int count = 1);
    /// Taps the window at `at`, whatever lies there.
    void tapPoint(QPointF at);
    /// Presses at `from`, moves to `to` and lets go, whatever lies there.
    void swipe(QPointF from, QPointF to);
    /// Types `text` into the item that has the keyboard, if any.
    void typeIntoFocus(const QString& text);
    /// Taps inside `name` at `fromBottomCentre` (right and up from the middle of its bottom
    /// edge): for what lies in a web page, whose parts have no names here.
    void tapAt(const QString& name, QPointF fromBottomCentre);
    void longPress(const QString& name);
    /// Puts a finger down on `name` and keeps it there, one frame on, until lift().
    void press(const QString& name);
    void lift();
    /// Moves the loop's clock on by `seconds` at once, as a minute held still would: for waits
    /// that count time, not frames. The next frame sees the whole step.
    void advanceClock(double seconds);
    void type(const QString& name, const QString& text);
    void drag(const QString& name, QPointF by);
    /// Two fingers mirrored around the centre of `name` (the mouse with Ctrl held): the first
    /// moves from `from` to `to`, both measured from that centre. A twist, a pinch or both.
    void twoFingers(const QString& name, QPointF from, QPointF to);
    /// Turns the mouse wheel over `name` by `notches` (positive away from the user).
    void wheel(const QString& name, int notches);
    void key(int qtKey);
    /// Picks `file` in the phone's picture picker once it is open, as the user does in its
    /// dialog: the pick counts as a tap. False when the picker never opened.
    bool pick(const QString& file);
    /// Signs in from the sign-in button on screen as the sandbox's furnished member (the Google
    /// choice) and waits for the home screen.
    void signInFurnished();
    /// The same as a member who is new to the sandbox, once the home screen is up.
    void signInAsNewMember();
    /// Signs in from the sign-in button on screen through the member-login page in the web view,
    /// as its account button `account` (from 0; 1 is the furnished member), and waits for the
    /// home screen.
    void signInByMemberLogin(int account = 1);
    /// Taps the member-login page's account button `n` until the page has answered. The page
    /// lays itself out in the web engine's own process: a tap that comes before it can be hit
    /// lands nowhere and is given again.
    bool tapMemberAccount(const WebViewState& view, int n);

    /// Quits the app as the user would and starts it again over the same data and sandbox.
    void restart();
    /// Quits the app as the user would; the data and the sandbox stay for another program.
    void quit();
    /// Waits until the home avatar stands on its stage: what loads for it is then done, and
    /// a restart or quit leaves no load to finish into an app that is gone.
    bool waitForHomeAvatar();
    /// Waits until home's stage has drawn the home avatar standing on it.
    bool waitForHomeAvatarDrawn();
    /// Waits until the picture `name`, and every picture shown inside it, has loaded what it
    /// shows: pictures load off the main thread, and one whose address is still to come shows
    /// nothing. False when `name` holds no picture shown.
    bool waitForPictures(const QString& name, int maxFrames = 900);
    /// Waits until `stage` (an engine::LiveStage) draws a frame while `figureOn` holds: a figure
    /// placed on a stage is seen only from the stage's next drawing, and the stage draws nothing
    /// until its renderer is made off the main thread.
    bool waitForStageDrawn(QObject* stage, const std::function<bool()>& figureOn, int maxFrames = 900);

    /// Taps each page's back button, once it takes the tap, until home is on top; false when
    /// home never comes.
    bool tapBackHome();

    /// Steps frames until `done` holds; false after `maxFrames`.
    bool waitUntil(const std::function<bool()>& done, int maxFrames = 900);
    /// Waits until `name` can be tapped, scrolling its list to it.
    bool waitForControl(const QString& name, int maxFrames = 900);
    void frames(int n);
    /// The panel on top of the stack, once no panel operation runs and no slide moves.
    UIPanelBase* settledPanel();
    bool waitForPanel(const char* className, int maxFrames = 900);
    /// Waits until the page in `view` holds `marker`, then until the view shows it.
    bool waitForPage(WebViewState& view, const QString& marker);

    /// Saves the window as build/screens/<lang>/<name>.png (name: the top panel's class), in
    /// build/screens/<lang>-<width>x<height>/ when the window is not of the usual size, and
    /// fails the test on each text shown that is set, or may shrink, below 12 px, and on each
    /// that the picture shows white on orange or with links in another colour than the theme's.
    QImage screenshot(const QString& name = {});
    /// The theme's colour `name` (a property of the QML singleton Theme).
    QColor themeColour(const char* name) const;
    /// Every QML warning seen so far; a journey fails on any.
    static QStringList qmlWarnings();

private:
    void startApp();
    bool homeAvatarStands() const;
    void step();
    /// Signs in with the account chooser's button `member`.
    void signInAs(const QString& member);
    QPointF centreOf(QQuickItem* item) const;
    /// Notes whether what changed since the last frame came from an input or from the test.
    void notePanelOpenedByTheTest();
    /// Notes the panel on top for the list of panels that the journeys reach by taps.
    void notePanelShown();
    /// Presses at `from`, moves to `to` over eight frames and lets go.
    void moveMouse(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers);
    /// Swipes the list that holds `name` until `name` is on screen and uncovered, as far as the
    /// list goes: a small screen shows less of a list than the phone that it was laid out on.
    void scrollIntoView(const QString& name);
    /// The control, scrolled into view, once it can take the input about to be given it.
    QQuickItem* requireTappable(const QString& name);

    JourneyOptions m_Options;
    QTemporaryDir m_DataDir;
    std::unique_ptr<SandboxProcess> m_Sandbox;
    QString m_SettingsPath;
    std::unique_ptr<QuibixApp> m_App;
    std::unique_ptr<AppWindow> m_Window;
    // What the journey reached by taps: a panel that the test opened itself, and those that
    // follow from it until the next input, do not count.
    QSet<QString> m_PanelsShown;
    // The panels that came on top since home was last on top, and those that taps led from
    // back to home.
    QSet<QString> m_AwayFromHome;
    QSet<QString> m_LeftForHome;
    bool m_InputSinceStep = false;
    std::optional<QPoint> m_FingerAt; ///< where press() put the finger that lift() takes away
    bool m_ByTaps = true;
    const UIPanelBase* m_TopAfterStep = nullptr;
    std::vector<const UIPanelBase*> m_StackAfterStep;
    bool m_LoadingAfterStep = false;
};

/// Fails the running test on any QML warning seen so far.
void expectNoQmlWarnings();
