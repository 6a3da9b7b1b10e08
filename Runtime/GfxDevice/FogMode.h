#pragma once

// Fixed-function fog modes; the shader language's fog words map onto them.
enum FogMode
{
    kFogUnknown = -1, // a device's record after a reset: GL's fog state is not known
    kFogDisabled = 0,
    kFogLinear = 1,
    kFogExp = 2,
    kFogExp2 = 3
};
