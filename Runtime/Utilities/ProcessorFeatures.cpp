#include "Runtime/Utilities/ProcessorFeatures.h"

// __builtin_cpu_init fills the feature table first, so these are safe during static initialisation.
bool ProcessorHasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return has;
}

bool ProcessorHasAvx2Fma()
{
    static const bool has = ProcessorHasAvx2() && __builtin_cpu_supports("fma") != 0;
    return has;
}

bool ProcessorHasAvx512()
{
    static const bool has = ProcessorHasAvx2Fma() && __builtin_cpu_supports("avx512f") != 0;
    return has;
}
