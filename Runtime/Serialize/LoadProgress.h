#pragma once
// Progress of a background load as the caller sees it: a count of objects done out of a total,
// written scaled to an optional output value.

struct LoadProgress
{
    float* output = nullptr; // may be null
    float scale = 1.0f;
    float total = 0.0f;
    float done = 0.0f;

    // ItemsProcessed: done := min(done + n, total); the output receives done x scale / total (1 when total is 0).
    void Advance(float n)
    {
        done = done + n < total ? done + n : total;
        if (output != nullptr)
            *output = total == 0.0f ? 1.0f : done * scale / total;
    }
};
