#pragma once
// What the render loops do around every pass: bind an object's lightmap with its keywords and
// scale-offset, and decide which passes the quality level allows.

#include <cstdint>

#include "Runtime/Math/Vector4.h"

class LightmapSettings;
struct VisibleNode;
namespace Tarnu
{
class Material;
}

// Binds entry lightmapIndex (scale-offset: x scale, y scale, x offset, y offset) and switches
// LIGHTMAP_ON and DIRLIGHTMAP_ON/OFF by the lightmaps mode; with vertexLit also the lightmap
// matrix. An index past the entries (255: none) or an entry without a lightmap switches the OFF
// keywords, leaves the bound textures alone and returns false.
bool SetupLightmapsForObject(const LightmapSettings& settings, int lightmapIndex, const Vector4f& scaleOffset, bool vertexLit);

// Pass options the current quality level allows: bit 0 soft vegetation.
enum PassOption { kPassOptionSoftVegetation = 1 << 0 };
uint32_t EnabledPassOptions();
// Whether a pass whose light-mode word is given requires no option outside EnabledPassOptions
// (its required options are the word's low 16 bits).
bool PassLightModeOptionsSatisfied(uint32_t lightModeWord);
// Whether the pass of the active subshader of the material's shader (or the error shader) may be
// drawn under the quality level; false for a pass that does not exist.
bool PassOptionsSatisfied(int passIndex, const Tarnu::Material& material);
// Loads the node's world matrix into the device with the transform type.
void SetWorldMatrixAndType(const VisibleNode& node, int transformType);
