#pragma once
// The script code's side of the object model and scripting manager interfaces: the MonoScript
// and MonoBehaviour queries behind ScriptingServices (Runtime/Misc/ScriptingServices.h), the
// script names behind MonoScriptIdentity, and the behaviours' execution orders behind the
// object bridge. Installed by MonoBehaviour's class initialise callback once the runtime runs,
// unless a stand-in host was installed first.

void InstallMonoScriptingServices();
void UninstallMonoScriptingServices();
