#pragma once
// The loop's random source: seeded, so that a run can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_Engine(seed) {}
    /// A whole number in [lo, hi).
    int range(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(m_Engine);
    }
    /// A real number in [lo, hi).
    double value(double lo = 0.0, double hi = 1.0) { return std::uniform_real_distribution<double>(lo, hi)(m_Engine); }
    std::mt19937_64& engine() { return m_Engine; }

private:
    std::mt19937_64 m_Engine;
};

} // namespace engine
