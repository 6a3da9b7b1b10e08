// Internal calls of TarnuEngine.Light: its colour. A null or destroyed `this` raises
// NullReferenceException.
#include "Runtime/Camera/Light.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
void Light_INTERNAL_get_color(MonoObject* self, ColorRGBAf* color)
{
    if (Light* light = ScriptingObjectToObjectChecked<Light>(self))
        *color = light->GetColor();
}

// Stored through the light, which refreshes its derived values.
void Light_INTERNAL_set_color(MonoObject* self, const ColorRGBAf* color)
{
    if (Light* light = ScriptingObjectToObjectChecked<Light>(self))
        light->SetColor(*color);
}
}

void RegisterTarnuEngineLightBindings()
{
    RegisterInternalCall("TarnuEngine.Light::INTERNAL_get_color", reinterpret_cast<const void*>(Light_INTERNAL_get_color));
    RegisterInternalCall("TarnuEngine.Light::INTERNAL_set_color", reinterpret_cast<const void*>(Light_INTERNAL_set_color));
}
