// Internal calls of TarnuEngine.Behaviour.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

using Tarnu::Behaviour;

namespace
{
// Bridges the managed enabled property to the native Behaviour: each call resolves the wrapper and
// touches the object only when that gives a non-null pointer, and scripts reach both through the
// names bound at the end.
MonoBoolean Behaviour_get_enabled(MonoObject* self)
{
    Behaviour* behaviour = ScriptingObjectToObjectChecked<Behaviour>(self);
    return behaviour != nullptr && behaviour->GetEnabled() ? 1 : 0;
}

void Behaviour_set_enabled(MonoObject* self, MonoBoolean value)
{
    // Any nonzero value counts as true, so 2 enables just as 1 does.
    if (Behaviour* behaviour = ScriptingObjectToObjectChecked<Behaviour>(self))
        behaviour->SetEnabled(value != 0);
}
}

void RegisterTarnuEngineBehaviourBindings()
{
    RegisterInternalCall("TarnuEngine.Behaviour::get_enabled", reinterpret_cast<const void*>(Behaviour_get_enabled));
    RegisterInternalCall("TarnuEngine.Behaviour::set_enabled", reinterpret_cast<const void*>(Behaviour_set_enabled));
}
