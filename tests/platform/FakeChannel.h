/*
 * Both get and post go through take, which logs the call and then either answers on the spot or
 * parks the callback. A parked callback gets the reply that is at the front of the script when
 * releaseOne runs, so replies are matched to requests by order of answering.
 */
#pragma once
// A sandbox channel that records what was asked and answers from a script.
#include "platform/desktop/SandboxChannel.h"

#include <QList>

#include <deque>

struct FakeChannel final : platform::desktop::SandboxChannel {
    struct Call {
        QString verb, path;
        QUrlQuery query;
    };
    QList<Call> calls;
    std::deque<platform::desktop::SandboxReply> answers;
    /// When set, answers wait here until the test sends them.
    bool hold = false;
    std::deque<Done> held;

    void get(const QString& path, const QUrlQuery& query, Done done) override { take("GET", path, query, done); }
    void post(const QString& path, const QUrlQuery& form, Done done) override { take("POST", path, form, done); }
    void releaseOne()
    {
        // Needs at least one held callback. It is taken off the queue before it runs, since it may
        // make a new request that is held in turn.
        Done d = std::move(held.front());
        held.pop_front();
        d(next());
    }

private:
    platform::desktop::SandboxReply next()
    {
        // An exhausted script gives status 0 and an error text, which tests use as a failed
        // request.
        if (answers.empty())
            return {0, {}, QStringLiteral("no answer scripted")};
        auto r = answers.front();
        answers.pop_front();
        return r;
    }
    void take(const char* verb, const QString& path, const QUrlQuery& q, const Done& done)
    {
        calls.append({QString::fromLatin1(verb), path, q});
        if (hold)
            held.push_back(done);
        else
            done(next());
    }
};

inline platform::desktop::SandboxReply okJson(const char* json)
{
    return {200, QByteArray(json), {}};
}
