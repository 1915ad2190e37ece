// Every test program runs with a home of its own: before main, HOME and the XDG folders (data,
// configuration, cache, state, runtime) point into a temporary folder, so the album, the web
// view's profile, Qt's caches and every program that a test starts (the sandbox, the app) write
// there and nowhere else. Linked into every test program as an object, so that no program's
// own main can forget it. At the end what the user's real folders hold of the app and of this
// program is compared with what they held at the start, and anything new fails the program.
#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

/// How deep the watch looks into a folder: far enough for the web view's profile.
constexpr int kWatchDepth = 3;

QString envOr(const char* name, const QString& fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

void listInto(const QString& dir, int depth, QSet<QString>& out)
{
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(dir).entryInfoList(filters)) {
        out.insert(entry.filePath());
        if (depth > 0 && entry.isDir() && !entry.isSymLink())
            listInto(entry.filePath(), depth - 1, out);
    }
}

/// The program's own home, removed as the program exits: after main, once the application
/// and what it started are gone. (The test framework never destroys its environments.)
const QTemporaryDir& homeFolder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quibix-home-XXXXXX"));
    return dir;
}

class TestHome final : public ::testing::Environment {
public:
    TestHome()
    {
        const QString home = QDir::homePath();
        const QString data = envOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        const QString config = envOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        const QString cache = envOr("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        // What this program leaves goes under its own name or the app's: the album, the app's
        // data, settings and caches, the web view's profile. The libraries' shared caches (shaders,
        // media plug-ins) are not watched: any program of the machine may fill them meanwhile.
        const QString program = QString::fromLocal8Bit(program_invocation_short_name);
        m_Watched = {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Quibix")};
        for (const QString& folder : {data, config, cache})
            for (const QString& name : {QStringLiteral("Quibix"), program})
                m_Watched << folder + QLatin1Char('/') + name;
        // An X server of the user's own keeps answering once HOME has moved.
        if (qEnvironmentVariableIsEmpty("XAUTHORITY") && QFile::exists(home + QStringLiteral("/.Xauthority")))
            qputenv("XAUTHORITY", (home + QStringLiteral("/.Xauthority")).toLocal8Bit());
        const QDir dir(homeFolder().path());
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {{"HOME", ""},
                       {"XDG_DATA_HOME", ".local/share"},
                       {"XDG_CONFIG_HOME", ".config"},
                       {"XDG_CACHE_HOME", ".cache"},
                       {"XDG_STATE_HOME", ".local/state"},
                       {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto& f : folders) {
            const QString path = dir.filePath(QString::fromLatin1(f.folder));
            dir.mkpath(path);
            qputenv(f.variable, QDir::cleanPath(path).toLocal8Bit());
        }
        // Qt refuses a runtime folder that others may enter.
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void SetUp() override { m_Before = snapshot(); }

    void TearDown() override
    {
        const QSet<QString> now = snapshot();
        QStringList appeared;
        for (const QString& path : now)
            if (!m_Before.contains(path))
                appeared << path;
        appeared.sort();
        EXPECT_TRUE(appeared.isEmpty()) << "the tests wrote into the user's own folders:\n  "
                                        << appeared.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    QSet<QString> snapshot() const
    {
        QSet<QString> out;
        for (const QString& path : m_Watched) {
            if (!QFileInfo::exists(path))
                continue;
            out.insert(path);
            listInto(path, kWatchDepth, out);
        }
        return out;
    }

    QStringList m_Watched;
    QSet<QString> m_Before;
};

// Before main, while the program has no thread that could read the environment as it changes.
[[maybe_unused]] const auto* const kTestHome = ::testing::AddGlobalTestEnvironment(new TestHome);

} // namespace
