#pragma once
// The shader system's global objects and its start and end (the engine's shader-globals hooks).

#include <cstdint>

#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Shaders/FastPropertyName.h"

namespace Vorsel
{
class PropertySheet;
}

// Once (later calls do nothing until VorselCleanup): the global sheet, the six default texture
// environments, the engine's own keywords and the default grab texture's name.
void VorselInitialize();
// Releases the global sheet and the default environments, forgets every property name, tag and
// keyword.
void VorselCleanup();

// What the renderer sets for all materials at once; null outside VorselInitialize/VorselCleanup.
Vorsel::PropertySheet* GlobalPropertySheet();
// "_GrabTexture", where grab passes without a texture name publish their copy.
FastPropertyName GrabTextureName();
// The environment of dimension 0-5 that a property without a usable texture binds.
TexEnv& DefaultTexEnv(int dimension);
// The level-of-detail limit of shaders whose own limit is -1.
extern int32_t GlobalMaximumLOD;
