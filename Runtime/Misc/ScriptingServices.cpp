#include "Runtime/Misc/ScriptingServices.h"

namespace
{
ScriptingServices* gScriptingServices = nullptr;
}

void SetScriptingServices(ScriptingServices* services) { gScriptingServices = services; }
ScriptingServices* GetScriptingServices() { return gScriptingServices; }
