#pragma once
// The compact key of the fixed-function state that OpenGL ES 2.0 emulates with generated GLSL,
// and the three orderings the program and shader caches use. Keys that differ only in fragment
// fields share a vertex shader, and the reverse.

#include <cstdint>

struct DeviceStateGLES20;
struct GfxFogParams;

struct FixedFunctionStateGLES20
{
    FixedFunctionStateGLES20();

    uint32_t texUnitColorCombiner[8]; // CombinerWord per unit; -1 beyond the unit count
    uint32_t texUnitAlphaCombiner[8];
    bool texUnitCube[8];
    int32_t texUnitGen[8];
    int32_t texUnitCount;
    bool lightingEnabled;
    bool specularEnabled; // 1 when lighting is off
    bool onlyDirectionalLights; // 1 when there are no lights
    int8_t lightCount;
    int8_t fogMode;
    int8_t alphaTest; // compare function, 0 without a test in the shader
    bool useUniformInsteadOfVertexColor;
    bool useVertexColorAsAmbientAndDiffuse;
    bool useVertexColorAsEmission;
    bool spareFlag; // always 0, still ordered
};

struct FixedFunctionKeyLess
{
    bool operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const;
};
struct VertexShaderKeyLess
{
    bool operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const;
};
struct FragmentShaderKeyLess
{
    bool operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const;
};

// The key of the device's current state. An unsupported colour-material mode is logged.
void BuildFixedFunctionKey(const DeviceStateGLES20& state, const GfxFogParams& fog, FixedFunctionStateGLES20& key);
