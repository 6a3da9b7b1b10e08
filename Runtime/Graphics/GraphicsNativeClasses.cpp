// The native classes of this area: the textures.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"

namespace
{
const NativeClassRow kGraphicsClasses[] = {
    { 27, "Texture", 130, true, true, sizeof(Texture), ProduceAbstractObject, Texture::InitializeClass, nullptr, Texture::CleanupClass },
    { 28, "Texture2D", 27, false, true, sizeof(Texture2D), ProduceObjectHelper<Texture2D>, nullptr, nullptr, nullptr },
    { 84, "RenderTexture", 27, false, true, sizeof(RenderTexture), ProduceObjectHelper<RenderTexture>, nullptr, nullptr, nullptr },
    { 89, "Cubemap", 28, false, true, sizeof(Cubemap), ProduceObjectHelper<Cubemap>, nullptr, nullptr, nullptr },
    { 117, "Texture3D", 27, false, true, sizeof(Texture3D), ProduceObjectHelper<Texture3D>, nullptr, nullptr, nullptr },
};
}

NativeClassRows GraphicsNativeClasses() { return MakeNativeClassRows(kGraphicsClasses); }
