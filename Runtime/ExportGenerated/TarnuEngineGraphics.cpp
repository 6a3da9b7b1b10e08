// Internal calls of TarnuEngine.Graphics, TarnuEngine.Screen and TarnuEngine.GL: drawing a texture
// into a screen rectangle, the screen's size, and the device's immediate-mode primitives. The GL
// calls go straight to the current device: no state, no order checks, no matrices of their own.
#include <cstddef>
#include <cstdint>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/GUI/DrawGUITexture.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/IMGUI/GUIDrawRecording.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"

namespace
{
// TarnuEngine.Graphics's texture-drawing arguments as the runtime lays them out.
struct ManagedDrawTextureArguments
{
    // The managed side fills this record and passes its address, so the order and size of the
    // fields are a contract with the managed declaration and may only change together with it.
    Rectf screenRect;
    MonoObject* texture;
    Rectf sourceRect;
    int32_t leftBorder, rightBorder, topBorder, bottomBorder;
    ColorRGBA32 color;
    MonoObject* material;
};
// Worked out: screenRect takes 16 bytes and the texture reference 8, so sourceRect starts at 24.
// It ends at 40, the four borders end at 56 and the colour at 60; four bytes of padding then align
// the material reference at 64.
static_assert(offsetof(ManagedDrawTextureArguments, sourceRect) == 24 && offsetof(ManagedDrawTextureArguments, material) == 64,
              "the record of pointer-sized references laid out as the runtime does on 64 bits");

void Graphics_DrawTexture(const ManagedDrawTextureArguments* arguments)
{
    // The unchecked conversion is used for both references, so a null texture or material raises
    // nothing here and is handed on as no object.
    Texture* texture = ScriptingObjectToObject<Texture>(arguments->texture);
    Tarnu::Material* material = ScriptingObjectToObject<Tarnu::Material>(arguments->material);
    // The recorder gets the draw before it is issued and is not given the four borders; only
    // DrawGUITexture receives them.
    RecordGUITextureDraw(arguments->screenRect, texture, arguments->sourceRect, arguments->color, material);
    DrawGUITexture(arguments->screenRect, texture, arguments->sourceRect, arguments->leftBorder, arguments->rightBorder,
                   arguments->topBorder, arguments->bottomBorder, arguments->color, material);
}

int Screen_get_width()
{
    // Without a screen manager the size reads as 0 by 0 instead of raising, so a script that
    // divides by it has to allow for 0.
    ScreenManager* screen = ScreenManagerPointer();
    return screen != nullptr ? screen->GetWidth() : 0;
}

int Screen_get_height()
{
    ScreenManager* screen = ScreenManagerPointer();
    return screen != nullptr ? screen->GetHeight() : 0;
}

void GL_Vertex3(float x, float y, float z) { CurrentGfxDevice().ImmVertex(x, y, z); }

// Scripts give two coordinates here; the third is fixed at 0.
void GL_TexCoord2(float x, float y) { CurrentGfxDevice().ImmTexCoordAllUnits(x, y, 0.0f); }

// The managed mode constants (1 lines, 4 triangles, 5 strip, 7 quads) to device primitives.
void GL_Begin(int mode)
{
    // Left unset on purpose: each accepted case assigns it, and the default case returns before it
    // could be read.
    GfxPrimitiveType primitive;
    switch (mode)
    {
        case 1: primitive = kPrimitiveLines; break;
        case 4: primitive = kPrimitiveTriangles; break;
        case 5: primitive = kPrimitiveTriangleStrip; break;
        case 7: primitive = kPrimitiveQuads; break;
        // Other values, such as 2 or 3, raise and return, so the device never sees an ImmBegin for
        // them.
        default: (void)RaiseTarnuException("Invalid mode for GL.Begin"); return;
    }
    CurrentGfxDevice().ImmBegin(primitive);
}

void GL_End() { CurrentGfxDevice().ImmEnd(); }
} // namespace

void RegisterTarnuEngineGraphicsBindings()
{
    // The casts erase the signatures, so the compiler can't compare these functions with their
    // managed declarations. Parameter types, their order and the return type have to be kept in
    // step by hand, and so does the name string.
    RegisterInternalCall("TarnuEngine.Graphics::DrawTexture", reinterpret_cast<const void*>(Graphics_DrawTexture));
    RegisterInternalCall("TarnuEngine.Screen::get_width", reinterpret_cast<const void*>(Screen_get_width));
    RegisterInternalCall("TarnuEngine.Screen::get_height", reinterpret_cast<const void*>(Screen_get_height));
    RegisterInternalCall("TarnuEngine.GL::Vertex3", reinterpret_cast<const void*>(GL_Vertex3));
    RegisterInternalCall("TarnuEngine.GL::TexCoord2", reinterpret_cast<const void*>(GL_TexCoord2));
    RegisterInternalCall("TarnuEngine.GL::Begin", reinterpret_cast<const void*>(GL_Begin));
    RegisterInternalCall("TarnuEngine.GL::End", reinterpret_cast<const void*>(GL_End));
}
