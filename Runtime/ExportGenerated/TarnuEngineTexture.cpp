// Internal calls of TarnuEngine.Texture, TarnuEngine.Texture2D and TarnuEngine.RenderTexture: the
// sizes of any texture, a texture made by a script, and the CPU pixels of a Texture2D. Every pixel
// call first checks that the texture is readable and raises the not-readable TarnuException
// before touching (or allocating) anything.

#include <algorithm>
#include <cstdint>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Scripts ask for texture sizes, create textures and move pixels between managed arrays and a
// Texture2D through these calls. Pixel calls get their texture from ReadableTexture and stop when
// it returns null. Setters pass the address of the first array element together with a count, and
// getters allocate a managed array and let the texture write straight into it. The table at the
// end ties each function to its managed name, and the registration walks through it.
int LevelSize(int size, int level)
{
    // Each level halves the size, rounding down, but never below 1: 256 at level 3 is 32, 5 at
    // level 1 is 2, and 4 at level 5 is 1. The range test comes first because shifting a 32-bit
    // int by a negative amount or by 32 and more is undefined.
    return level < 0 || level >= 32 ? 1 : std::max(1, size >> level);
}

// The readable Texture2D behind the managed one, or null with the exception raised.
Texture2D* ReadableTexture(MonoObject* self)
{
    Texture2D* texture = ScriptingObjectToObjectChecked<Texture2D>(self);
    // Null passes through untouched, as the checked conversion has raised its own exception by
    // then. The message goes through "%s", so a percent sign inside it isn't read as a format.
    if (texture != nullptr && !texture->IsReadable())
    {
        (void)RaiseTarnuException("%s", texture->NotReadableMessage().c_str());
        return nullptr;
    }
    return texture;
}

int Texture_Internal_GetWidth(MonoObject* self)
{
    Texture* texture = ScriptingObjectToObjectChecked<Texture>(self);
    return texture != nullptr ? texture->GetImageWidth() : 0;
}

int Texture_Internal_GetHeight(MonoObject* self)
{
    Texture* texture = ScriptingObjectToObjectChecked<Texture>(self);
    return texture != nullptr ? texture->GetImageHeight() : 0;
}

void Texture_Internal_GetTexelSize(MonoObject* self, Vector2f* out)
{
    // When the conversion fails, *out keeps what the caller had in it.
    if (Texture* texture = ScriptingObjectToObjectChecked<Texture>(self))
        *out = texture->GetTexelSize();
}

void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap,
                               MonoBoolean linear)
{
    // The steps below depend on their order: the managed object is bound only once the image
    // exists, so a failure before that leaves self without a texture.
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    if (texture == nullptr)
        return (void)RaiseTarnuException("Failed to create texture because of invalid parameters.");
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    // Texture2D::InitTexture: InitImage refuses out-of-range sizes.
    if (!texture->InitImage(width, height, format, mipmap ? kTexture2DMipMaps : 0, 1))
    {
        // The texture is already registered here, so it has to be destroyed before the exception
        // is raised. Nothing managed points to it yet.
        DeleteObject(texture);
        return (void)RaiseTarnuException("Failed to create texture because of invalid parameters.");
    }
    // The flag is turned round: linear stores 0, and otherwise 1 is stored.
    texture->SetStoredColorSpace(linear ? 0 : 1);
    BindManagedObject(self, texture);
    // Comes last, when the pixels, the colour space and the managed object are all in place.
    texture->PostLoadAwake(4);
}

void Texture2D_INTERNAL_CALL_SetPixel(MonoObject* self, int x, int y, ColorRGBAf* colour)
{
    if (Texture2D* texture = ReadableTexture(self))
        texture->SetPixel(0, x, y, *colour);
}

void Texture2D_SetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, MonoArray* colours, int level)
{
    Texture2D* texture = ReadableTexture(self);
    if (texture == nullptr)
        return;
    // A null array is treated like an empty one: count 0 and a null pointer. The address of
    // element 0 is taken only if that element exists.
    int count = colours != nullptr ? int(mono_array_length(colours)) : 0;
    texture->SetPixels(x, y, blockWidth, blockHeight, count,
                       count > 0 ? mono_array_addr(colours, ColorRGBAf, 0) : nullptr, level, 0);
}

void Texture2D_SetPixels32(MonoObject* self, MonoArray* colours, int level)
{
    Texture2D* texture = ReadableTexture(self);
    if (texture == nullptr)
        return;
    int count = colours != nullptr ? int(mono_array_length(colours)) : 0;
    // The array is read as ColorRGBA32, not as the float colours of SetPixels, and the count comes
    // after the pointer in this call.
    texture->SetPixels32(level, count > 0 ? mono_array_addr(colours, ColorRGBA32, 0) : nullptr, count);
}

MonoArray* Texture2D_GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, int level)
{
    Texture2D* texture = ReadableTexture(self);
    if (texture == nullptr)
        return nullptr;
    // The block is checked against the level before its array is made.
    ERROR_RETURN_IF(level < 0 || level >= TextureImageLevelCount(texture->GetImageWidth(), texture->GetImageHeight(),
                                                                 texture->HasMipLevels()),
                    "Invalid mip level", nullptr);
    // Negative sizes must be stopped before the conversion to uintptr_t below, where -1 would turn
    // into a huge number.
    ERROR_RETURN_IF(blockWidth < 0 || blockHeight < 0, "Width and height must be positive", nullptr);
    // The block has to fit the chosen level and not the full image: a 256 by 128 texture at level
    // 2 offers 64 by 32 pixels.
    int levelWidth = LevelSize(texture->GetImageWidth(), level);
    int levelHeight = LevelSize(texture->GetImageHeight(), level);
    // An empty block is exempt from the bounds test, so x and y may have any value; the result is
    // then an array of length 0.
    bool empty = blockWidth == 0 || blockHeight == 0;
    // The sums are made in 64 bits, since x 2147483647 plus a width of 1 would overflow an int.
    // Touching the edge is allowed: in a level 64 wide, x 60 with width 4 fits and x 61 doesn't.
    ERROR_RETURN_IF(!empty && (x < 0 || y < 0 || int64_t(x) + blockWidth > levelWidth ||
                               int64_t(y) + blockHeight > levelHeight),
                    "Texture rectangle is out of bounds", nullptr);
    // Each factor is widened before the multiplication, so on 64-bit platforms the product isn't
    // limited to the int range. The element class has to match the layout of ColorRGBAf, as which
    // the pixels are written.
    MonoArray* colours = mono_array_new(mono_domain_get(), GetScriptingManager().GetCommonClasses().color,
                                        uintptr_t(blockWidth) * uintptr_t(blockHeight));
    if (!empty)
        texture->GetPixels(x, y, blockWidth, blockHeight, level, mono_array_addr(colours, ColorRGBAf, 0), 0);
    return colours;
}

MonoArray* Texture2D_GetPixels32(MonoObject* self, int level)
{
    Texture2D* texture = ReadableTexture(self);
    if (texture == nullptr)
        return nullptr;
    // Always covers a whole level: 256 by 128 at level 1 gives 128 times 64, or 8192 elements.
    // LevelSize never returns less than 1, so element 0 exists and the empty test of GetPixels
    // isn't needed.
    int width = LevelSize(texture->GetImageWidth(), level);
    int height = LevelSize(texture->GetImageHeight(), level);
    MonoArray* colours = mono_array_new(mono_domain_get(), GetScriptingManager().GetCommonClasses().color32,
                                        uintptr_t(width) * uintptr_t(height));
    texture->GetPixels32(level, mono_array_addr(colours, ColorRGBA32, 0));
    return colours;
}

void Texture2D_Apply(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable)
{
    // Also needs a readable texture, so once readability has been given up a further Apply raises
    // the exception as well.
    if (Texture2D* texture = ReadableTexture(self))
        texture->Apply(updateMipmaps != 0, makeNoLongerReadable != 0);
}

int RenderTexture_Internal_GetWidth(MonoObject* self)
{
    RenderTexture* texture = ScriptingObjectToObjectChecked<RenderTexture>(self);
    return texture != nullptr ? texture->GetWidth() : 0;
}

int RenderTexture_Internal_GetHeight(MonoObject* self)
{
    RenderTexture* texture = ScriptingObjectToObjectChecked<RenderTexture>(self);
    return texture != nullptr ? texture->GetHeight() : 0;
}

// One row of the table below. The name is kept as a bare pointer, which holds because the rows use
// string literals that live as long as the program.
struct Binding
{
    const char* name;
    const void* function;
};

// The casts erase the signatures, so a row whose function doesn't match its managed declaration
// still compiles. Adding a call takes only a new row.
const Binding kTextureCalls[] = {
    { "TarnuEngine.Texture::Internal_GetWidth", reinterpret_cast<const void*>(Texture_Internal_GetWidth) },
    { "TarnuEngine.Texture::Internal_GetHeight", reinterpret_cast<const void*>(Texture_Internal_GetHeight) },
    { "TarnuEngine.Texture::Internal_GetTexelSize", reinterpret_cast<const void*>(Texture_Internal_GetTexelSize) },
    { "TarnuEngine.Texture2D::Internal_Create", reinterpret_cast<const void*>(Texture2D_Internal_Create) },
    { "TarnuEngine.Texture2D::INTERNAL_CALL_SetPixel", reinterpret_cast<const void*>(Texture2D_INTERNAL_CALL_SetPixel) },
    { "TarnuEngine.Texture2D::SetPixels", reinterpret_cast<const void*>(Texture2D_SetPixels) },
    { "TarnuEngine.Texture2D::SetPixels32", reinterpret_cast<const void*>(Texture2D_SetPixels32) },
    { "TarnuEngine.Texture2D::GetPixels", reinterpret_cast<const void*>(Texture2D_GetPixels) },
    { "TarnuEngine.Texture2D::GetPixels32", reinterpret_cast<const void*>(Texture2D_GetPixels32) },
    { "TarnuEngine.Texture2D::Apply", reinterpret_cast<const void*>(Texture2D_Apply) },
    { "TarnuEngine.RenderTexture::Internal_GetWidth", reinterpret_cast<const void*>(RenderTexture_Internal_GetWidth) },
    { "TarnuEngine.RenderTexture::Internal_GetHeight", reinterpret_cast<const void*>(RenderTexture_Internal_GetHeight) },
};
}

void RegisterTarnuEngineTextureBindings()
{
    // The loop takes its bounds from the array type, so no count has to be kept in step with the
    // table.
    for (const Binding& binding : kTextureCalls)
        RegisterInternalCall(binding.name, binding.function);
}
