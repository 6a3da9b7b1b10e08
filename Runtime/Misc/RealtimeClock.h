#pragma once
// The real-time source of the engine's clocks: monotonic seconds. The player reads the machine's
// monotonic clock; tests install a clock of their own to step frames with exact times.

class RealtimeClock
{
public:
    virtual ~RealtimeClock() {}
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Seconds() = 0;
};

// The machine's monotonic clock.
class MonotonicRealtimeClock : public RealtimeClock
{
public:
    double Seconds() override;
};

// Installs a clock (not owned); null restores the monotonic clock.
void SetRealtimeClock(RealtimeClock* clock);
RealtimeClock& GetRealtimeClock();

// Monotonic seconds from the installed clock.
inline double PlatformRealtimeSeconds() { return GetRealtimeClock().Seconds(); }
