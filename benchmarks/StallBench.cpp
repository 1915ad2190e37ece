// stall: the longest gap between two frames of the window while the furnished member's selfie
// avatar loads into the appearance editor and is then re-dressed (a haircut, then an outfit),
// over the frame period: the median gap of the same window with the dressed avatar standing idle.
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "support/SandboxProcess.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double MaxRatio = 4.0;

/// The gaps between the window's frames, in seconds, from the moment it is made.
class FrameGaps {
public:
    explicit FrameGaps(QQuickWindow& window)
    {
        m_Clock.start();
        m_Connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
            const double now = m_Clock.nsecsElapsed() * 1e-9;
            if (m_Last >= 0)
                m_Gaps.push_back(now - m_Last);
            m_Last = now;
        });
    }
    ~FrameGaps() { QObject::disconnect(m_Connection); }
    double longest() const { return m_Gaps.empty() ? 0 : *std::max_element(m_Gaps.begin(), m_Gaps.end()); }
    double median() const
    {
        std::vector<double> sorted = m_Gaps;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }

private:
    QElapsedTimer m_Clock;
    QMetaObject::Connection m_Connection;
    double m_Last = -1;
    std::vector<double> m_Gaps;
};

int fail(const char* why)
{
    std::fprintf(stderr, "stall: %s\n", why);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QGuiApplication qapp(argc, argv);
    SandboxProcess sandbox;
    QString error;
    if (!sandbox.start(&error))
        return fail(qPrintable(error));
    bench::App bench({}, sandbox.settingsPath());
    QuibixApp& app = *bench.app;
    bench::run(1.0);

    // The furnished member signs in; the store reads its avatars and the catalogue.
    const auto login = bench::signInFurnished(sandbox);
    if (!login)
        return fail("the sign-in failed");
    UserDataSO& user = app.UserData();
    user.SetUserToken(&*login);
    QCoro::waitFor(user.UpdateAvatars(false));
    QCoro::waitFor(user.UpdateAvatarAppearance());
    if (user.MetaAvatars().empty())
        return fail("the member has no selfie avatar");
    const std::shared_ptr<MetaAvatarData> selfie = user.MetaAvatars().front();

    double longest = 0;
    {
        FrameGaps gaps(*bench.window);
        QCoro::waitFor(app.OpenPanelAsync<UIMetaEditPanel>({selfie}));
        MetaAvatarRoot* root = app.GetAppearanceAvatar();
        if (!root)
            return fail("the editor did not show the avatar");
        bench::run(0.5); // the editor puts on the avatar's own clothes and hair
        QCoro::waitFor(app.ChangeHair_MetaAvatar(root, QStringLiteral("hair_spiky")));
        QCoro::waitFor(app.ChangeCloth_MetaAvatar(root, QStringLiteral("outfit_dress_mint")));
        longest = gaps.longest();
    }
    double period = 0;
    {
        FrameGaps gaps(*bench.window);
        bench::run(2.0);
        period = gaps.median();
    }
    if (period <= 0)
        return fail("the window drew no frames");
    const double ratio = longest / period;
    std::printf("stall %.2f ours %.4f baseline %.4f\n", ratio, longest, period);
    return ratio <= MaxRatio ? 0 : 1;
}
