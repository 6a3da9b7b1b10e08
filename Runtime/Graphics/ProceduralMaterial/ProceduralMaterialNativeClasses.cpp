// The native classes of this area: the procedural materials and their archives.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"

namespace
{
// Only ProceduralMaterial needs class-wide setup: its two hooks install and remove the
// textures-reloaded callback. The ids must stay equal to the classes' own, since RebuildAll finds
// materials by kClassID.
const NativeClassRow kProceduralMaterialClasses[] = {
    { 184, "SubstanceArchive", 130, false, true, sizeof(SubstanceArchive), ProduceObjectHelper<SubstanceArchive>, nullptr, nullptr, nullptr },
    { 185, "ProceduralMaterial", 21, false, true, sizeof(ProceduralMaterial), ProduceObjectHelper<ProceduralMaterial>, ProceduralMaterial::InitializeClass, nullptr, ProceduralMaterial::CleanupClass },
    { 186, "ProceduralTexture", 27, false, true, sizeof(ProceduralTexture), ProduceObjectHelper<ProceduralTexture>, nullptr, nullptr, nullptr },
};
}

// The table has static storage, so it outlasts this call.
NativeClassRows ProceduralMaterialNativeClasses() { return MakeNativeClassRows(kProceduralMaterialClasses); }
