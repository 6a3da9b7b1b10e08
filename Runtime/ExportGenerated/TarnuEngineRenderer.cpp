// Internal calls of TarnuEngine.Renderer.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
MonoBoolean Renderer_get_enabled(MonoObject* self)
{
    Renderer* renderer = ScriptingObjectToObjectChecked<Renderer>(self);
    return renderer != nullptr && renderer->GetEnabled() ? 1 : 0;
}

void Renderer_set_enabled(MonoObject* self, MonoBoolean value)
{
    if (Renderer* renderer = ScriptingObjectToObjectChecked<Renderer>(self))
        renderer->SetEnabled(value != 0);
}
}

void RegisterTarnuEngineRendererBindings()
{
    RegisterInternalCall("TarnuEngine.Renderer::get_enabled", reinterpret_cast<const void*>(Renderer_get_enabled));
    RegisterInternalCall("TarnuEngine.Renderer::set_enabled", reinterpret_cast<const void*>(Renderer_set_enabled));
}
