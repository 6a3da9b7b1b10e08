/*
 * Holds the one installed kit pointer, null until one is set.
 */
#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"

namespace
{
SubstanceKit* gKit = nullptr;
}

void SetSubstanceKit(SubstanceKit* kit)
{
    gKit = kit;
}

SubstanceKit* GetSubstanceKit()
{
    return gKit;
}
