// Internal calls of TarnuEngine.GUITexture and TarnuEngine.GUILayer: an element's texture and the
// element under a screen point. A null or destroyed `this` raises NullReferenceException.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/GUI/GUILayer.h"
#include "Runtime/Filters/GUI/GUITexture.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
MonoObject* GUITexture_get_texture(MonoObject* self)
{
    GUITexture* element = ScriptingObjectToObjectChecked<GUITexture>(self);
    return element != nullptr ? GetOrCreateManagedObject(element->GetTexture()) : nullptr;
}

// Only x and y of the position count.
MonoObject* GUILayer_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* screenPosition)
{
    GUILayer* layer = ScriptingObjectToObjectChecked<GUILayer>(self);
    if (layer == nullptr)
        return nullptr;
    return GetOrCreateManagedObject(layer->HitTest(Vector2f(screenPosition->x, screenPosition->y)));
}
} // namespace

void RegisterTarnuEngineGUILayerBindings()
{
    RegisterInternalCall("TarnuEngine.GUITexture::get_texture", reinterpret_cast<const void*>(GUITexture_get_texture));
    RegisterInternalCall("TarnuEngine.GUILayer::INTERNAL_CALL_HitTest",
                         reinterpret_cast<const void*>(GUILayer_INTERNAL_CALL_HitTest));
}
