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
// The id of "_Wind" (the wind vector of swaying vegetation), interned while the process starts and
// again by VorselInitialize; -1 between VorselCleanup and the next start.
extern FastPropertyName gWindPropertyName;
// The environment of dimension 0-5 that a property without a usable texture binds.
TexEnv& DefaultTexEnv(int dimension);
// The level-of-detail limit of shaders whose own limit is -1.
extern int32_t GlobalMaximumLOD;
