#pragma once
// One rotation curve of a clip: the curve of Quaternionf keys and the transform path it drives.

#include <string>

#include "Runtime/Animation/AnimationCurve.h"

struct QuaternionCurve
{
    AnimationCurveQuat curve;
    std::string path;

    static const char* GetTypeString() { return "QuaternionCurve"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(curve, "curve");
        transfer.Transfer(path, "path");
    }
};
