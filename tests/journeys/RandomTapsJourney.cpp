// The random sweep: a seeded run of taps across the whole app. Each input goes to a control that
// a finger can reach now, or now and then to any point of the screen, the back gesture or a
// drag; a text field that a tap gave the keyboard may get random text. Every so often, and at
// the end, the app must stand as each faulted replay of the fault sweep ends: no crash, no mask
// left up, a screen that takes taps, nothing signed in with a token the sandbox did not issue,
// and no order or payment posted but by a tap that asked for it. At the end, taps and back
// gestures bring it home, and home takes a tap. CI taps a short sample; QUIBIX_FULL_SWEEP=1
// taps 5,000 times. QUIBIX_SWEEP_SEED picks the seed, which a failure names.
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/loop/Task.h"
#include "journeys/StoreOrders.h"
#include "journeys/Sweeps.h"
#include "platform/NetworkAccess.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/Journey.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int SampleTaps = 300;
constexpr int FullTaps = 5000;
constexpr int CheckEvery = 50;
constexpr std::uint64_t DefaultSeed = 14;

// Every control a finger reaches is fair but one: the share sheet's "show the file" hands over
// to the desktop's file manager, a program outside the app. The one screen that the app is made
// to end on, the forced upgrade's dialog, comes only when the remote settings ask for a newer
// version, which the sandbox's never do. Signing out and deleting the account are the user's
// own ends and stay in: the run goes on signed out.
bool leftAlone(const QString& control)
{
    return control == QLatin1String("m_ShowFileBtn");
}

QString panelName(Journey& j)
{
    const UIPanelBase* top = j.app().uiManager().CurrentPanel();
    return top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("no panel");
}

/// Text that a user or a paste may put in a field: plain, in each script the app speaks,
/// emoji, quoting and markup, blank, and too long for any field.
QString randomText(std::mt19937_64& rng)
{
    static const QStringList kinds{
        QStringLiteral("Quibix"), QStringLiteral("王小明"),       QStringLiteral("やまだ はなこ"),
        QStringLiteral("🐱🎉✨"), QStringLiteral("' OR 1=1; --"), QStringLiteral("<b>&amp;</b>%s%n{0}"),
        QStringLiteral("   "),    QStringLiteral("a@b.c"),        QStringLiteral("0912345678"),
        QStringLiteral("-1"),
    };
    QString text = kinds[int(rng() % kinds.size())];
    if (rng() % 8 == 0)
        text = text.repeated(int(40 + rng() % 80));
    return text;
}

QPointF randomPoint(Journey& j, std::mt19937_64& rng)
{
    return QPointF(double(rng() % unsigned(j.window().width())), double(rng() % unsigned(j.window().height())));
}

/// A run of random inputs, and what they asked the sandbox for.
class RandomTaps {
public:
    RandomTaps(Journey& j, std::uint64_t seed) : m_J(j), m_Rng(seed), m_Photo(j.dataDir() + "/random-photo.png")
    {
        QImage photo(480, 640, QImage::Format_RGB32);
        photo.fill(QColor(0xf4, 0xb8, 0x9a));
        photo.save(m_Photo);
    }

    const AskedByTaps& asked() const { return m_Asked; }

    /// One input, then a few frames, or now and then a pause as long as a user's.
    void next(int n)
    {
        const int roll = int(m_Rng() % 100);
        if (roll >= 95) {
            m_J.frames(int(30 + m_Rng() % 120));
            return;
        }
        if (!answerPicker(n))
            input(n, roll);
        m_J.frames(int(1 + m_Rng() % 6));
    }

private:
    void input(int n, int roll)
    {
        if (roll < 70) {
            tapControl(n);
        } else if (roll < 80) {
            tapPoint(n, randomPoint(m_J, m_Rng));
        } else if (roll < 87) {
            std::fprintf(stderr, "random taps: %d back on %s\n", n, qPrintable(panelName(m_J)));
            m_J.key(Qt::Key_Escape);
        } else {
            drag(n);
        }
    }

    /// The picture picker, open, is the phone's own dialog: it gets a picture or is cancelled.
    bool answerPicker(int n)
    {
        UIGalleryPicker* picker = m_J.app().phone().galleryPicker();
        if (!picker->open())
            return false;
        const bool choose = !picker->videos() && m_Rng() % 2 == 0;
        std::fprintf(stderr, "random taps: %d picker %s\n", n, choose ? "picks a photo" : "cancelled");
        m_J.pick(choose ? m_Photo : QString());
        return true;
    }

    /// What a finger aims at: the innermost named item at its place, smaller than the screen
    /// (a layout's whole page is a random point's to tap), and not left alone.
    std::vector<Journey::Reachable> controls()
    {
        std::vector<Journey::Reachable> reachable = m_J.reachableControls();
        const double screen = m_J.window().width() * m_J.window().height();
        std::erase_if(reachable, [&](const Journey::Reachable& r) {
            return !r.innermost || r.area.width() * r.area.height() > screen / 2 || leftAlone(r.name);
        });
        return reachable;
    }

    void tapControl(int n)
    {
        const std::vector<Journey::Reachable> reachable = controls();
        if (reachable.empty()) {
            tapPoint(n, randomPoint(m_J, m_Rng));
            return;
        }
        const Journey::Reachable& control = reachable[m_Rng() % reachable.size()];
        tapPoint(n, control.centre);
        if (control.takesText && m_Rng() % 2 == 0)
            m_J.typeIntoFocus(randomText(m_Rng));
    }

    void tapPoint(int n, QPointF at)
    {
        const QString control = m_J.controlAt(at);
        if (leftAlone(control))
            return;
        note(n, "tap", control);
        m_J.tapPoint(at);
    }

    void drag(int n)
    {
        const std::vector<Journey::Reachable> reachable = controls();
        const QPointF from = reachable.empty() || m_Rng() % 4 == 0 ? randomPoint(m_J, m_Rng)
                                                                   : reachable[m_Rng() % reachable.size()].centre;
        // A finger stays on the screen: the drag ends at its edge.
        const QPointF to(std::clamp(from.x() + double(int(m_Rng() % 601) - 300), 0.0, m_J.window().width() - 1.0),
                         std::clamp(from.y() + double(int(m_Rng() % 601) - 300), 0.0, m_J.window().height() - 1.0));
        const QString control = m_J.controlAt(from);
        if (leftAlone(control) || leftAlone(m_J.controlAt(to)))
            return;
        note(n, "drag", control);
        m_J.swipe(from, to);
    }

    /// Logs the input, and counts it when it may ask for an order or a payment: a drag that
    /// starts on the button can end there too, and so click it.
    void note(int n, const char* what, const QString& control)
    {
        const QString panel = panelName(m_J);
        std::fprintf(stderr, "random taps: %d %s %s on %s\n", n, what,
                     control.isEmpty() ? "nothing named" : qPrintable(control), qPrintable(panel));
        if (control == QLatin1String("m_BuyBtn") && panel == QLatin1String("UIIPStoreStickerConfirmPanel"))
            ++m_Asked.orders;
        if (control == QLatin1String("m_NextBtn") && panel == QLatin1String("UIInvoiceInfoPanel"))
            ++m_Asked.payments;
    }

    Journey& m_J;
    std::mt19937_64 m_Rng;
    QString m_Photo;
    AskedByTaps m_Asked;
};

/// What every pause of the run must stand: the sweep's ends.
void expectSafe(Journey& j, const AskedByTaps& asked)
{
    expectSettles(j);
    expectNothingFalse(j, asked);
    if (panelName(j) == QLatin1String("UIIPStoreStickerSucceedPanel")) {
        const auto [free, priced] = placedOrders(j);
        EXPECT_GT(free + priced, 0) << "a set shows as received, the sandbox has none placed";
    }
}

/// The ways back that screens give, or that a sheet or dialog over them gives.
bool isWayBack(const QString& name)
{
    static const QSet<QString> names{
        QStringLiteral("m_BackBtn"),        QStringLiteral("m_CloseBtn"),        QStringLiteral("closeButton"),
        QStringLiteral("m_ExitBtn"),        QStringLiteral("m_ExistBtn"),        QStringLiteral("m_Exit"),
        QStringLiteral("m_NoBtn"),          QStringLiteral("m_YesBtn"),          QStringLiteral("m_DenyBtn"),
        QStringLiteral("m_ShareCancelBtn"), QStringLiteral("m_ChooserCancelBtn")};
    return names.contains(name) || name.endsWith(QLatin1String("CloseBtn"));
}

// A late tap's open may still be on its way when home comes up (an entry tapped as another
// opened, a permission just answered), and its page then opens over home: home counts once it
// has stood a second with no request out, no panel operation and no mask.
bool quietAtHome(Journey& j)
{
    UIManager& ui = j.app().uiManager();
    int still = 0;
    return j.waitUntil(
        [&] {
            const bool quiet = platform::NetworkAccess::awaited() == 0 && !ui.IsLoadingPage() &&
                               !ui.loadingMask()->Enabled() && panelName(j) == QLatin1String("UIMainPanel");
            still = quiet ? still + 1 : 0;
            return still >= 30;
        },
        StepFrames);
}

/// Brings the app home by back gestures, and by a way back tapped where the gesture does
/// nothing; false when home never comes.
bool comeHome(Journey& j)
{
    for (int attempt = 0; attempt < 24; ++attempt) {
        if (!expectSettles(j))
            return false;
        const bool dialog = j.app().uiManager().dialog()->isShowing();
        if (panelName(j) == QLatin1String("UIMainPanel") && !dialog &&
            j.whyNotTappable(QStringLiteral("m_PersonalInfoBtn")).isEmpty() && quietAtHome(j))
            return true;
        const QString before = panelName(j);
        std::fprintf(stderr, "random taps: home by back on %s%s\n", qPrintable(before),
                     dialog ? " under a dialog" : "");
        j.key(Qt::Key_Escape);
        j.frames(15);
        if (panelName(j) != before || dialog != j.app().uiManager().dialog()->isShowing())
            continue;
        for (const Journey::Reachable& control : j.reachableControls())
            if (isWayBack(control.name)) {
                std::fprintf(stderr, "random taps: home by %s on %s\n", qPrintable(control.name),
                             qPrintable(panelName(j)));
                j.tapPoint(control.centre);
                j.frames(15);
                break;
            }
    }
    return false;
}

} // namespace

TEST(Sweep, ASeededRunOfRandomTapsAcrossTheAppEndsSafely)
{
    const std::uint64_t seed = qEnvironmentVariableIsSet("QUIBIX_SWEEP_SEED")
                                   ? qEnvironmentVariable("QUIBIX_SWEEP_SEED").toULongLong()
                                   : DefaultSeed;
    const int taps = qEnvironmentVariableIntValue("QUIBIX_FULL_SWEEP") == 1 ? FullTaps : SampleTaps;
    SCOPED_TRACE("QUIBIX_SWEEP_SEED=" + std::to_string(seed));
    std::fprintf(stderr, "random taps: %d taps, seed %llu\n", taps, static_cast<unsigned long long>(seed));

    JourneyOptions options;
    options.seed = seed;
    options.notePanels = false;
    Journey j(options);
    QTemporaryDir album;
    useAlbumIn(j, album);
    // Links open outside the app: the run notes them and stays.
    j.app().phone().setLinks(std::make_unique<platform::desktop::DesktopLinks>([](const QUrl& url) {
        std::fprintf(stderr, "random taps: a link to %s\n", qPrintable(url.toString()));
        return true;
    }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    RandomTaps run(j, seed);
    for (int n = 1; n <= taps; ++n) {
        run.next(n);
        if (n % CheckEvery != 0 && n != taps)
            continue;
        const int before = failuresSoFar();
        expectSafe(j, run.asked());
        ASSERT_EQ(failuresSoFar(), before) << "after input " << n << " of " << taps;
    }
    ASSERT_TRUE(comeHome(j)) << "taps never bring the app home from " << panelName(j).toStdString();
    // Home takes a tap: the account menu opens, signed in or not, and the gesture closes it.
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    EXPECT_TRUE(j.waitForPanel("UIMyPanel", StepFrames)) << "home takes no tap";
    j.key(Qt::Key_Escape);
    EXPECT_TRUE(j.waitForPanel("UIMainPanel", StepFrames))
        << "the account menu leads no way home, but to " << panelName(j).toStdString();
    expectNothingFalse(j, run.asked());
    expectNoQmlWarnings();
}

// A photo's share keeps the mask up beneath the share sheet until the user chooses. The sweep's
// check must tell that wait from a mask left up: it cancels the sheet, as a finger would, and
// the mask comes down with the share's failure toast.
TEST(Sweep, TheSettleCheckAnswersTheShareSheetThatASaveWaitsOn)
{
    Journey j;
    QTemporaryDir album;
    useAlbumIn(j, album);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    QImage photo(FileManager::ScreenSize(), QImage::Format_RGBA8888);
    photo.fill(QColor(0x9a, 0xc8, 0xf4));
    engine::forget(j.app().OpenPictureEdit(photo));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    j.tap(QStringLiteral("m_ShareBtn"));
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30))
        j.tap(QStringLiteral("m_AllowBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ShareCancelBtn")));
    ASSERT_TRUE(j.isShown(QStringLiteral("UILoadingMask"))) << "the share sheet stands over the save's mask";

    EXPECT_TRUE(expectSettles(j));
    const LabelState& toast = j.app().uiManager().toast()->m_ContentText;
    EXPECT_TRUE(j.waitUntil([&] { return toast.text() == TextConst::Toast_ShareMediaFail(); }, StepFrames))
        << toast.text().toStdString();
    EXPECT_FALSE(j.app().phone().shareSheetView()->isAsking());
}
