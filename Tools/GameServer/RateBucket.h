#pragma once
// A rate of things a client may do: up to `burst` at once, refilled at `perSecond`; what is taken
// past it is counted as refused.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace gameserver
{

class RateBucket
{
public:
    using Clock = std::chrono::steady_clock;

    RateBucket(double perSecond, double burst) : m_PerSecond(perSecond), m_Burst(burst), m_Tokens(burst) {}

    // Takes one if the rate allows it now.
    bool Take(Clock::time_point now)
    {
        if (m_Last != Clock::time_point())
            m_Tokens = std::min(m_Burst, m_Tokens + std::chrono::duration<double>(now - m_Last).count() * m_PerSecond);
        m_Last = now;
        if (m_Tokens >= 1)
        {
            m_Tokens -= 1;
            return true;
        }
        ++m_Refused;
        return false;
    }
    // The refusals since the last call.
    int64_t TakeRefused() { return std::exchange(m_Refused, 0); }

private:
    double m_PerSecond;
    double m_Burst;
    double m_Tokens;
    Clock::time_point m_Last;
    int64_t m_Refused = 0;
};

} // namespace gameserver
