/*
 * Collects the texts that the sandbox holds as secret, then searches the error log and the files
 * under the data folder for them. The sandbox is asked over its control routes, so it has to be
 * running; the files are read straight from disk. The search compares raw bytes, and a hit reports
 * the place and the kind of secret, not its text.
 */
#include "support/Secrets.h"

#include "support/SandboxProcess.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace {

using Secret = std::pair<QString, QByteArray>; ///< what it is, its text

/// Shorter texts ("0", "false", a zip code) are no secret and would match by chance.
constexpr int MinimumLength = 6;

QJsonObject section(const SandboxProcess& sandbox, const char* name)
{
    return sandbox.call("GET", QStringLiteral("/control/state/") + QLatin1String(name)).json().object();
}

void add(std::vector<Secret>& out, const QString& what, const QJsonValue& value)
{
    // A value that is no string becomes an empty text here, so numbers and missing fields drop out
    // at the length check.
    const QByteArray text = value.toString().toUtf8();
    // Counts UTF-8 bytes, not characters: "false" (5) is dropped, a text of 6 bytes is kept.
    if (text.size() >= MinimumLength)
        out.emplace_back(what, text);
}

std::vector<Secret> secretsOf(const SandboxProcess& sandbox)
{
    std::vector<Secret> out;
    const QJsonObject tokens = section(sandbox, "tokens");
    // The token itself is the key of its entry; the value only supplies the kind for the label.
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        add(out, it.value().toObject().value(QStringLiteral("kind")).toString() + QStringLiteral(" token"), it.key());
    const QJsonObject keys = section(sandbox, "keys");
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // The client ids are public: every sign-in page shows them.
        if (!it.key().endsWith(QStringLiteral("ClientId")))
            add(out, QStringLiteral("key ") + it.key(), it.value());
    }
    const QJsonObject members = section(sandbox, "members");
    for (const QJsonValue& member : members) {
        const QJsonObject m = member.toObject();
        add(out, QStringLiteral("scan password"), m.value(QStringLiteral("vrcPassword")));
        const QJsonObject invoice = m.value(QStringLiteral("invoice")).toObject();
        for (auto it = invoice.begin(); it != invoice.end(); ++it)
            add(out, QStringLiteral("invoice ") + it.key(), it.value());
    }
    return out;
}

void look(const std::vector<Secret>& secrets, const QString& where, const QByteArray& text, QStringList& found)
{
    for (const auto& [what, secret] : secrets)
        if (text.contains(secret))
            found << where + QStringLiteral(": ") + what;
}

} // namespace

QStringList secretsInTheClear(const SandboxProcess& sandbox, const QString& dataDir)
{
    const SandboxProcess::Answer logs = sandbox.call("GET", QStringLiteral("/control/state/errorLogs"));
    // Status 0 means that no answer came, so there are no secrets to compare with. Another status
    // than 200 skips just the log: the files are still searched.
    if (logs.status == 0)
        return {};
    const std::vector<Secret> secrets = secretsOf(sandbox);
    QStringList found;
    if (logs.status == 200)
        look(secrets, QStringLiteral("error log"), logs.body, found);
    QDirIterator files(dataDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Cuts the folder and its slash off the path: with "/tmp/a", "/tmp/a/phone/x.json" is
        // reported as "phone/x.json". This needs a `dataDir` without a trailing slash.
        if (file.open(QIODevice::ReadOnly))
            look(secrets, file.fileName().mid(dataDir.size() + 1), file.readAll(), found);
    }
    return found;
}
