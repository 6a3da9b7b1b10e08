/*
 * Evaluates a gradient in integer arithmetic and bakes it into a lookup table. A time is scaled to
 * 0..65535, the pair of keys around it is found, and each byte is blended with a fraction in
 * 256ths. Colour and alpha go through the same search with separate times but share one key array.
 * Baking samples the gradient through that same evaluation at each distinct key time, so table and
 * direct evaluation agree there.
 */
#include "Runtime/Math/Gradient.h"

#include <cmath>
#include <utility>

#include "Runtime/Utilities/Log.h"

GradientNEW::GradientNEW()
    : m_NumColorKeys(2), m_NumAlphaKeys(2)
{
    for (int i = 0; i < kMaxKeys; ++i)
    {
        m_Keys[i] = i < 2 ? ColorRGBA32(255, 255, 255, 255) : ColorRGBA32(0, 0, 0, 0);
        m_ColorTimes[i] = i == 1 ? 65535 : 0;
        m_AlphaTimes[i] = i == 1 ? 65535 : 0;
    }
}

namespace
{
// The segment of the keys (times, count) around t (clamped into their range): key index i >= 1 and
// the fraction 0..256 from key i-1 to key i. False with fewer than 2 keys.
bool FindSegment(const uint16_t* times, int count, int t, int& index, int& fraction)
{
    if (count < 2)
        return false;
    const int first = times[0], last = times[count - 1];
    t = t < first ? first : (t > last ? last : t);
    // Kept when no key time reaches t, which can happen only if the times are not ascending.
    index = count - 1;
    for (int i = 1; i < count; ++i)
        if (t <= times[i])
        {
            index = i;
            break;
        }
    const int t0 = times[index - 1], t1 = times[index];
    // A span of 1 avoids dividing by zero when the first two keys share a time; the fraction is
    // then 0 and the left key wins.
    const int span = t1 != t0 ? t1 - t0 : 1;
    // 64 bits are needed because 65535 * 65536 overflows int. At t == t1 the fraction is exactly
    // 256, so the right key is reproduced without loss.
    fraction = static_cast<int>((int64_t(t - t0) * 65536 / span) / 256);
    return true;
}

// a + floor((b - a) x fraction / 256).
inline uint8_t Blend(uint8_t a, uint8_t b, int fraction)
{
    const int scaled = (int(b) - int(a)) * fraction;
    // Integer division truncates toward zero, so negative steps are rounded down by hand: from 10
    // to 5 at fraction 128, scaled is -640, step is -3 and the result is 7.
    const int step = scaled >= 0 ? scaled / 256 : -((-scaled + 255) / 256);
    return static_cast<uint8_t>(a + step);
}

inline int KeyCount(uint8_t count)
{
    return count < GradientNEW::kMaxKeys ? count : GradientNEW::kMaxKeys;
}
}

ColorRGBA32 GradientNEW::ColorAtTime(float time) const
{
    ColorRGBA32 result(255, 255, 255, 255);
    const float clamped = std::isnan(time) ? 0.0f : (time < 0.0f ? 0.0f : (time > 1.0f ? 1.0f : time));
    const int t = static_cast<int>(clamped * 65535.0f + 0.5f);

    int index, fraction;
    if (FindSegment(m_ColorTimes, KeyCount(m_NumColorKeys), t, index, fraction))
    {
        const ColorRGBA32& a = m_Keys[index - 1];
        const ColorRGBA32& b = m_Keys[index];
        result = ColorRGBA32(Blend(a.r, b.r, fraction), Blend(a.g, b.g, fraction), Blend(a.b, b.b, fraction),
                             Blend(a.a, b.a, fraction));
    }
    // With fewer than two alpha keys, the alpha blended from the colour keys stays.
    if (FindSegment(m_AlphaTimes, KeyCount(m_NumAlphaKeys), t, index, fraction))
        result.a = Blend(m_Keys[index - 1].a, m_Keys[index].a, fraction);
    return result;
}

void GradientNEW::BakeEvaluationTable(GradientEvaluationTable& table) const
{
    uint32_t* times = table.times;
    int n = 0;
    for (int i = 0; i < KeyCount(m_NumColorKeys); ++i)
        times[n++] = m_ColorTimes[i];
    for (int i = 0; i < KeyCount(m_NumAlphaKeys); ++i)
        times[n++] = m_AlphaTimes[i];

    // Drop duplicates: a later equal time is replaced by the last one, which is compared again.
    for (int j = 0; j < n - 1; ++j)
        for (int k = j + 1; k < n;)
        {
            if (times[k] == times[j])
                times[k] = times[--n];
            else
                ++k;
        }

    // Exchange sort: swap an out-of-order pair and step back one position.
    for (int i = 1; i < n;)
    {
        // Stepping back can bring i to 0, where there is no predecessor to compare.
        if (i > 0 && times[i - 1] > times[i])
        {
            std::swap(times[i - 1], times[i]);
            --i;
        }
        else
            ++i;
    }

    for (int i = 0; i < n; ++i)
        table.colors[i] = ColorAtTime(times[i] / 65535.0f).GetUInt32();
    table.count = static_cast<uint32_t>(n);
    for (int k = 1; k < n; ++k)
    {
        const uint32_t delta = times[k] - times[k - 1];
        // A delta of 65535 gives 256 + 1 = 257.
        table.inverseDeltas[k] = 0x1000000u / (delta != 0 ? delta : 1u) + 1u;
    }
}

void GradientNEW::RepairKeysAfterRead()
{
    if (m_NumColorKeys > kMaxKeys || m_NumAlphaKeys > kMaxKeys)
    {
        LogErrorString("Gradient has more than 8 colour or alpha keys; the extra keys are dropped");
        m_NumColorKeys = static_cast<uint8_t>(KeyCount(m_NumColorKeys));
        m_NumAlphaKeys = static_cast<uint8_t>(KeyCount(m_NumAlphaKeys));
    }
    if (m_NumColorKeys < 2)
    {
        m_NumColorKeys = 2;
        m_Keys[1] = m_Keys[0];
        m_ColorTimes[0] = 0;
        m_ColorTimes[1] = 65535;
    }
    if (m_NumAlphaKeys < 2)
    {
        m_NumAlphaKeys = 2;
        // Copies alpha alone, since key 1 may hold a valid colour.
        m_Keys[1].a = m_Keys[0].a;
        m_AlphaTimes[0] = 0;
        m_AlphaTimes[1] = 65535;
    }
}
