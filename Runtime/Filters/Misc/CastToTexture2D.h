#pragma once
// The test the dynamic-font code applies to the font's texture before writing glyph pixels.

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassRegistry.h"

// The object when its class is Texture2D or derives from it; else null.
inline Object* CastToTexture2D(Object* object)
{
    if (object == nullptr || !ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Texture2D))
        return nullptr;
    return object;
}
