/*
 * Lets a test decide when a service answers. The remote's fetch and the filter's runs keep their
 * callback until the test calls it, while the remote's dependency check, install id, defaults and
 * activation answer inside the call. Remote values move from `server` to `active` on activation,
 * and lookups fall back to `defaults`. The recorder listens to AppLogger from its construction to
 * its destruction, so where a test declares it decides which lines it sees.
 */
#pragma once
// Scripted phone services and a recorder of what AppLogger sends, for the app's fronts.
#include "app/AppLogger.h"
#include "platform/BeautyFilter.h"
#include "platform/RemoteService.h"

#include <QStringList>

#include <deque>

/// Answers at once, except the fetch, which waits until the test answers it.
struct FakeRemote final : platform::RemoteService {
    platform::DependencyStatus deps = platform::DependencyStatus::Available;
    QMap<QString, QString> defaults, server, active;
    // Set while a fetch is open; tests poll it to learn that start-up has got that far.
    std::function<void(const platform::FetchStatus&)> pendingFetch;
    // Kept after setMessaging so that a test can deliver tokens repeatedly, at any later moment.
    std::function<void(const QString&)> onToken;
    bool messagingSet = false;

    void checkDependencies(std::function<void(platform::DependencyStatus)> done) override { done(deps); }
    void installationId(std::function<void(const QString&)> done) override { done(QStringLiteral("install-1")); }
    void setMessaging(bool, std::function<void(const QString&)> token,
                      std::function<void(const platform::PushMessage&)>) override
    {
        messagingSet = true;
        onToken = std::move(token);
    }
    void setDefaults(const QMap<QString, QString>& d, Done done) override
    {
        defaults = d;
        done();
    }
    void fetch(int, std::function<void(const platform::FetchStatus&)> done) override { pendingFetch = std::move(done); }
    void answerFetch(platform::FetchStatus::Kind kind)
    {
        platform::FetchStatus s;
        s.kind = kind;
        s.throttledUntilMs = 1700000000000;
        // Emptied before the call, so the callback may start a new fetch without losing it. A
        // fetch must be pending: calling an empty std::function throws.
        std::exchange(pendingFetch, {})(s);
    }
    void activate(Done done) override
    {
        active = server;
        done();
    }
    // An activated value wins over a default; a key in neither map gives an empty string.
    QString value(const QString& key) const override { return active.value(key, defaults.value(key)); }
};

/// Keeps each filter run's answer until the test gives it.
struct FakeBeautyFilter final : platform::BeautyFilter {
    // Entries are not removed after being answered, so an index stays that of the run: runs[1] is
    // the second one started.
    std::deque<std::function<void(const QString&)>> runs;
    platform::BeautyLevels lastLevels;
    bool failToStart = false;
    void process(const QString&, const platform::BeautyLevels& levels,
                 std::function<void(const QString&)> done) override
    {
        // Throws before anything is recorded, so a failed start leaves no entry in `runs`.
        if (failToStart)
            throw std::runtime_error("filter activity not found");
        lastLevels = levels;
        runs.push_back(std::move(done));
    }
};

/// What reached the back end's error log.
struct SentLines final : LogDestination {
    QStringList lines;
    // The logger holds this address until the destructor removes it, so the recorder must not be
    // copied or moved.
    SentLines() { AppLogger::addDestination(this); }
    ~SentLines() override { AppLogger::removeDestination(this); }
    void postErrorLog(LogLevel level, const QString& text) override
    {
        lines << AppLogger::levelName(level) + ": " + text;
    }
    // Exceptions and breadcrumbs are dropped here, so `lines` holds just what went through
    // postErrorLog.
    void recordException(LogLevel, const QString&, const CustomKeys&) override {}
    void breadcrumb(LogLevel, const QString&) override {}
};
