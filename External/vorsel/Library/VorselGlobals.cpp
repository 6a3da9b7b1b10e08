/*
 * Creates the shader system's shared objects and names and tears them down again. gInitialized
 * turns a second VorselInitialize into a no-op until VorselCleanup resets it, so the pair can run
 * repeatedly. The accessors can be called outside that span: the sheet is then null, the grab name
 * is interned on demand and the texture environment is a fallback.
 */
#include "External/vorsel/Library/VorselGlobals.h"

#include <climits>

#include "External/vorsel/Library/PropertySheet.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Shaders/ShaderTagId.h"

int32_t GlobalMaximumLOD = INT_MAX;
FastPropertyName gWindPropertyName("_Wind");

namespace
{
bool gInitialized = false;
Vorsel::PropertySheet* gGlobalSheet = nullptr;
TexEnv* gDefaultTexEnvs[kTexEnvDimCount] = {};
FastPropertyName gGrabTextureName;
} // namespace

void VorselInitialize()
{
    if (gInitialized)
        return;
    gInitialized = true;
    GlobalMaximumLOD = INT_MAX;
    gGlobalSheet = new Vorsel::PropertySheet();
    for (int dimension = 0; dimension < kTexEnvDimCount; ++dimension)
    {
        gDefaultTexEnvs[dimension] = new TexEnv();
        gDefaultTexEnvs[dimension]->SetTextureDimension(dimension);
        gDefaultTexEnvs[dimension]->SetPropertyDimension(dimension);
    }
    ShaderKeywords::InternEngineKeywords();
    gGrabTextureName.AssignName("_GrabTexture");
    // A clean-up before forgot it with the other names.
    gWindPropertyName.AssignName("_Wind");
}

FastPropertyName GrabTextureName()
{
    if (!gGrabTextureName.IsValid())
        gGrabTextureName.AssignName("_GrabTexture");
    return gGrabTextureName;
}

void VorselCleanup()
{
    // Drops one reference only; the sheet lives on while others still hold one.
    if (gGlobalSheet != nullptr)
        gGlobalSheet->Release();
    gGlobalSheet = nullptr;
    for (TexEnv*& texEnv : gDefaultTexEnvs)
    {
        delete texEnv;
        texEnv = nullptr;
    }
    // Reset before the name table is emptied, so that these two do not keep ids of forgotten
    // names.
    gGrabTextureName = FastPropertyName();
    gWindPropertyName = FastPropertyName();
    FastPropertyName::Cleanup();
    ShaderTagId::Cleanup();
    ShaderKeywords::Cleanup();
    gInitialized = false;
}

Vorsel::PropertySheet* GlobalPropertySheet()
{
    return gGlobalSheet;
}

TexEnv& DefaultTexEnv(int dimension)
{
    // Before VorselInitialize (or after VorselCleanup) the lookups still get an environment.
    static TexEnv fallback;
    // A dimension outside the table, such as -1, also gets the fallback, a single object shared by
    // such callers.
    TexEnv* texEnv = dimension >= 0 && dimension < kTexEnvDimCount ? gDefaultTexEnvs[dimension] : nullptr;
    return texEnv != nullptr ? *texEnv : fallback;
}
