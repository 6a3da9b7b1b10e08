#pragma once
// One rotation curve of a clip: the curve of Quaternionf keys and the transform path it drives.

#include <cstdint>
#include <string>

#include "Runtime/Math/AnimationCurve.h"

struct QuaternionCurve
{
    AnimationCurveQuat curve;
    std::string path;
    // The cached binding hash of the curve (0: not computed); not serialized.
    uint32_t hash = 0;

    static const char* GetTypeString() { return "QuaternionCurve"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(curve, "curve");
        transfer.Transfer(path, "path");
    }
};
