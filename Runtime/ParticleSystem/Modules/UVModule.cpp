/*
 * Turns each particle's age into a sheet position through the frame curve, multiplied by the
 * cycles and wrapped. Update relies on the ranges set by CheckConsistency, above all on tile
 * counts of at least 1, since it divides by them.
 */
#include "Runtime/ParticleSystem/Modules/UVModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/ParticleSystem/Modules/ParticleCurveLoops.h"

namespace
{
// Separate offsets give one particle seed different values for frame and row.
constexpr uint32_t kFrameSeedOffset = 0x13740583u;
constexpr uint32_t kRowSeedOffset = 0xaf502044u;

float Fraction(float x)
{
    return x - std::floor(x);
}
} // namespace

void UVModule::Update(const ParticleStorage& particles, float* outSheet, size_t first, size_t end) const
{
    const float c = cycles;
    if (animationType == 0)
    {
        WithCurveEvaluators(ChooseCurveLoop({ &frameOverTime }), frameOverTime, [&](const auto& frame) {
            using Evaluator = std::decay_t<decltype(frame)>;
            for (size_t i = first; i < end; ++i)
            {
                // Evaluators that take no random number ignore u, so the draw is skipped.
                const float u = Evaluator::kUsesRandom ? ParticleRandomValue(particles.randomSeed[i], kFrameSeedOffset) : 0.0f;
                // With 3 cycles, a curve value of 0.5 gives 1.5 and so 0.5; whole products wrap to
                // 0.
                outSheet[i] = Fraction(c * frame(NormalizedAge(particles, i), u));
            }
        });
        return;
    }
    const float rows = static_cast<float>(tilesY);
    // Comes to one row's share of the sheet, 0.25 for four rows; row 2 then starts at 0.5.
    const float h = static_cast<float>(tilesX) * (1.0f / (static_cast<float>(tilesX) * rows));
    const float fixedStart = h * std::floor(rows * (h * static_cast<float>(rowIndex)));
    for (size_t i = first; i < end; ++i)
    {
        const uint32_t seed = particles.randomSeed[i];
        const float f = frameOverTime.Evaluate(NormalizedAge(particles, i), ParticleRandomValue(seed, kFrameSeedOffset));
        const float start = randomRow ? h * std::floor(rows * ParticleRandomValue(seed, kRowSeedOffset)) : fixedStart;
        const float x = Fraction(c * f);
        // Start 0.5, height 0.25 and x 0.5 give 0.625.
        outSheet[i] = start * (1.0f - x) + (start + h) * x;
    }
}

void UVModule::CheckConsistency()
{
    animationType = std::clamp(animationType, 0, 1);
    tilesX = tilesX < 2 ? 1 : tilesX;
    tilesY = tilesY < 2 ? 1 : tilesY;
    cycles = std::trunc(cycles);
    // 2.7 has become 2 by now; NaN and infinity become 1.
    cycles = cycles < 2.0f || !std::isfinite(cycles) ? 1.0f : cycles;
    // Needs tilesY corrected first, or the upper limit could be negative.
    rowIndex = std::clamp(rowIndex, 0, tilesY - 1);
    frameOverTime.scalar = std::clamp(frameOverTime.scalar, 0.0f, 1.0f);
    frameOverTime.Refresh();
}
