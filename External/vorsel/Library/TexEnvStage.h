#pragma once
// One fixed-function texture stage of a pass: the texture property it samples, an optional
// texture-matrix property, the colour and alpha combiner words and an optional constant colour.

#include <cstdint>

#include "External/vorsel/Library/ShaderRefs.h"
#include "Runtime/Shaders/FastPropertyName.h"

struct TexEnvStage
{
    FastPropertyName textureProperty;
    FastPropertyName matrixProperty;
    uint32_t colorCombiner = 0x01010000;
    uint32_t alphaCombiner = 0x01050004;
    ShaderVectorRef constantColor = ShaderVectorRef(0.0f, 0.0f, 0.0f, 0.0f);
    bool hasConstantColor = false;
};
