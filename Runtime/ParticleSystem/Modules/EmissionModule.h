#pragma once
// How many particles a system emits in one step: a continuous rate per second of system time or
// per unit of distance travelled, plus up to four bursts at fixed times of the cycle.

#include <cstdint>

#include "Runtime/Math/Vector3.h"
#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"

struct EmissionState;

class EmissionModule : public ParticleSystemModule
{
public:
    static constexpr int kMaxBursts = 4;
    enum Type { kEmitOverTime = 0, kEmitOverDistance = 1 };

    EmissionModule();

    // total = particles to emit in the step from system time t0 to t1 (duration dt); rateCount =
    // those of the continuous rate. Updates the spacing and carry of the state.
    void CalculateEmission(EmissionState& state, int& total, int& rateCount, const Vector3f& emitterVelocity,
                           float t0, float t1, float dt, float lengthInSec) const;
    // The counts of the bursts in use whose time lies in [from, to).
    int CountBursts(float from, float to) const;
    // The rate's constant at least 0, burst times of the bursts in use at least 0, at most four
    // bursts in use.
    void CheckConsistency();

    int GetType() const { return m_Type; }

    static const char* GetTypeString() { return "EmissionModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(rate, "rate");
        static const char* const countNames[kMaxBursts] = { "cnt0", "cnt1", "cnt2", "cnt3" };
        static const char* const timeNames[kMaxBursts] = { "time0", "time1", "time2", "time3" };
        for (int i = 0; i < kMaxBursts; ++i)
            transfer.Transfer(burstCount[i], countNames[i]);
        for (int i = 0; i < kMaxBursts; ++i)
            transfer.Transfer(burstTime[i], timeNames[i]);
        transfer.Transfer(m_BurstCount, "m_BurstCount", kAlignBytesFlag);
    }

    int32_t m_Type;
    MinMaxCurve rate;
    uint16_t burstCount[kMaxBursts];
    float burstTime[kMaxBursts];
    uint8_t m_BurstCount;
};
