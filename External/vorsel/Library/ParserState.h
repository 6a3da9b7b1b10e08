#pragma once
// The render state of a parsed pass (also the inherited state of a category, subshader or block
// while parsing), with the defaults of the root state every parse starts from.

#include <cstdint>
#include <map>
#include <string>

#include "External/vorsel/Library/ShaderRefs.h"
#include "Runtime/Shaders/ShaderTagId.h"

namespace Vorsel
{
// Which source vertex channel (0 position, 1 normal, 2 colour, 3 and 4 texture coordinates,
// 5 tangent) feeds each binding target 1-28; -1 unbound.
struct ParserChannelBindings
{
    enum { kTargetCount = 29 };
    int32_t source[kTargetCount];
    uint32_t targetMask = 0;
    uint32_t sourceMask = 0;

    ParserChannelBindings()
    {
        for (int32_t& s : source)
            s = -1;
    }
};

// Tag name id to tag value id.
typedef std::map<int32_t, int32_t> ParserTagMap;

struct ParserState
{
    std::string name;
    int32_t depthCompare = 4;
    int32_t alphaTestCompare = 0;
    ShaderFloatRef alphaTestRef;
    ShaderFloatRef shininess;
    int32_t cullMode = 2;
    bool depthWrite = true;
    bool lighting = false;
    bool alphaToMask = false;
    int32_t srcBlend = 1, dstBlend = 0, srcBlendAlpha = 1, dstBlendAlpha = 0;
    int32_t blendOp = 0, blendOpAlpha = 0;
    int32_t colorWriteMask = 15;
    ShaderVectorRef color = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matDiffuse = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matAmbient = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matSpecular = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matEmission = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    bool separateSpecular = false;
    ShaderFloatRef fogStart = ShaderFloatRef(FastPropertyName("tarnu_FogStart"));
    ShaderFloatRef fogEnd = ShaderFloatRef(FastPropertyName("tarnu_FogEnd"));
    ShaderFloatRef fogDensity = ShaderFloatRef(FastPropertyName("tarnu_FogDensity"));
    ShaderVectorRef fogColor = ShaderVectorRef(FastPropertyName("tarnu_FogColor"));
    int32_t fogMode = -1; // Global: the scene's fog
    float offsetFactor = 0.0f, offsetUnits = 0.0f;
    int32_t colorMaterial = 0;
    ParserChannelBindings channels;
    ParserTagMap tags;
    int32_t lod = 0;
};
} // namespace Vorsel
