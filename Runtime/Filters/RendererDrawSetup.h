#pragma once
// What the render loops run for each object before drawing it.

class BaseRenderer;
class GfxDevice;
class Shader;
namespace Tarnu { class Material; }

// The renderer's property overrides that the subshader uses, applied to the material. False
// without overrides; true with them (the draw cannot join a batch), even when none applied.
bool ApplyCustomProperties(const BaseRenderer& renderer, Tarnu::Material& material, Shader* shader, int subShaderIndex);
// The device's per-object scale vector "tarnu_Scale" = (0, 0, fade, inverse scale) and the
// "ENABLE_LOD_FADE" keyword on while the object fades (fade other than 0.999).
void SetObjectLODFadeAndScale(GfxDevice& device, float fade, float inverseScale);
