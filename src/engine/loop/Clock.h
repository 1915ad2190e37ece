#pragma once
// Time sources for the frame loop. Injected so that tests can step time by hand.
#include <chrono>

namespace engine {

/// A monotonic clock in seconds. The origin is arbitrary; only differences matter.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

/// Wall time from std::chrono::steady_clock.
class SteadyClock final : public Clock {
public:
    double seconds() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

/// A clock that moves only when told to: tests and off-screen captures use it.
class ManualClock final : public Clock {
public:
    double seconds() const override { return m_Now; }
    void advance(double dt) { m_Now += dt; }

private:
    double m_Now = 0.0;
};

} // namespace engine
