#pragma once

// Fixed-function fog modes; the shader language's fog words map onto them.
enum FogMode
{
    kFogDisabled = 0,
    kFogLinear = 1,
    kFogExp = 2,
    kFogExp2 = 3
};
