#include "Runtime/Misc/SoftwareCursor.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Misc/SubsystemHooks.h"

namespace
{
struct SoftwareCursorState
{
    int textureInstanceID = 0;
    float hotspotX = 0.0f;
    float hotspotY = 0.0f;
};

SoftwareCursorState* gCursor = nullptr;

SoftwareCursorState& GetCursorState()
{
    if (gCursor == nullptr)
        gCursor = new SoftwareCursorState();
    return *gCursor;
}
}

void SetSoftwareCursor(Object* texture, float hotspotX, float hotspotY)
{
    if (texture == nullptr)
        return;
    SoftwareCursorState& state = GetCursorState();
    state.textureInstanceID = texture->GetInstanceID();
    state.hotspotX = hotspotX;
    state.hotspotY = hotspotY;
}

void DrawSoftwareCursor()
{
    if (gCursor == nullptr)
        return;
    Object* texture = PPtr<Object>(gCursor->textureInstanceID).Resolve();
    if (texture == nullptr || !ClassRegistry::IsDerivedFrom(texture->GetClassID(), ClassID_Texture2D))
        return;
    SubsystemHooks& hooks = GetSubsystemHooks();
    if (!hooks.IsCursorShown())
        return;
    hooks.SaveDeviceMatrices();
    hooks.LoadFullWindowPixelMatrix();
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    hooks.GetMousePosition(mouseX, mouseY);
    int width = 0;
    int height = 0;
    hooks.GetTextureDataSize(*texture, width, height);
    Rectf rect(static_cast<float>(static_cast<int>(mouseX - gCursor->hotspotX)), static_cast<float>(static_cast<int>(mouseY + gCursor->hotspotY)),
               static_cast<float>(width), -static_cast<float>(height));
    hooks.DrawGUITextureWhole(rect, *texture, ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    hooks.RestoreDeviceMatrices();
}

void DestroySoftwareCursorState()
{
    delete gCursor;
    gCursor = nullptr;
}
