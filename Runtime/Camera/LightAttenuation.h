#pragma once
// The attenuation of a light over its range: x is the squared distance divided by the squared
// range. 1 / (1 + 25x), faded linearly to 0 between x = 0.64 and x = 1, and 0 beyond.

inline float LightAttenuationFalloff(float x)
{
    const float attenuation = 1.0f / (1.0f + 25.0f * x);
    if (x < 0.64f)
        return attenuation;
    if (x > 1.0f)
        return 0.0f;
    return attenuation * (1.0f - (x - 0.64f) / 0.36f);
}
