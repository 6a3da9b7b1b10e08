// Internal calls of TarnuEngine.PlayerPrefs over the player preference values (PlayerPrefsValues),
// and of TarnuEngine.SystemInfo.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Classes/Preferences/PlayerPrefsValues.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// Script calls on the preferences all reach one store, the object GetPlayerPrefsValues() returns,
// and the graphics device version comes from gGraphicsCaps. A managed key first goes through Key,
// which copies it into a std::string and so ends it at its first zero byte. Setters return the
// store's own success flag, and getters pass the caller's default on to the store. None of these
// functions can be called from managed code until RegisterTarnuEnginePlayerPrefsBindings has tied
// them to their names.
std::string Key(MonoString* key) { return ScriptingStringToEngineString(key).c_str(); }

// A write the store refuses comes back as 0; no exception is raised here, so the managed caller
// has to look at the result.
MonoBoolean PlayerPrefs_TrySetInt(MonoString* key, int value) { return GetPlayerPrefsValues().SetInt(Key(key), value) ? 1 : 0; }
MonoBoolean PlayerPrefs_TrySetFloat(MonoString* key, float value) { return GetPlayerPrefsValues().SetFloat(Key(key), value) ? 1 : 0; }
MonoBoolean PlayerPrefs_TrySetSetString(MonoString* key, MonoString* value)
{
    // The value passes through c_str(), so it ends at its first zero byte: five characters "ab",
    // zero, "cd" go in as "ab".
    return GetPlayerPrefsValues().SetString(Key(key), ScriptingStringToEngineString(value).c_str()) ? 1 : 0;
}
int PlayerPrefs_GetInt(MonoString* key, int defaultValue) { return GetPlayerPrefsValues().GetInt(Key(key), defaultValue); }
float PlayerPrefs_GetFloat(MonoString* key, float defaultValue) { return GetPlayerPrefsValues().GetFloat(Key(key), defaultValue); }
MonoString* PlayerPrefs_GetString(MonoString* key, MonoString* defaultValue)
{
    // The temporary strings live until the end of the full expression, so both c_str() pointers
    // stay valid while the managed string is built. Splitting the line without naming the strings
    // would leave the pointers dangling.
    return NewManagedStringUTF8(GetPlayerPrefsValues().GetString(Key(key), ScriptingStringToEngineString(defaultValue).c_str()).c_str());
}
MonoBoolean PlayerPrefs_HasKey(MonoString* key) { return GetPlayerPrefsValues().HasKey(Key(key)) ? 1 : 0; }
void PlayerPrefs_DeleteKey(MonoString* key) { GetPlayerPrefsValues().DeleteKey(Key(key)); }
void PlayerPrefs_Save() { GetPlayerPrefsValues().Save(); }

MonoString* SystemInfo_get_graphicsDeviceVersion() { return NewManagedStringUTF8(gGraphicsCaps.versionString.c_str()); }
}

void RegisterTarnuEnginePlayerPrefsBindings()
{
    // The cast to const void* drops the signature, so the compiler can't compare it with the
    // managed declaration. Parameters and return type have to be kept equal on both sides by hand.
    RegisterInternalCall("TarnuEngine.PlayerPrefs::TrySetInt", reinterpret_cast<const void*>(PlayerPrefs_TrySetInt));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::TrySetFloat", reinterpret_cast<const void*>(PlayerPrefs_TrySetFloat));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::TrySetSetString", reinterpret_cast<const void*>(PlayerPrefs_TrySetSetString));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::GetInt", reinterpret_cast<const void*>(PlayerPrefs_GetInt));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::GetFloat", reinterpret_cast<const void*>(PlayerPrefs_GetFloat));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::GetString", reinterpret_cast<const void*>(PlayerPrefs_GetString));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::HasKey", reinterpret_cast<const void*>(PlayerPrefs_HasKey));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::DeleteKey", reinterpret_cast<const void*>(PlayerPrefs_DeleteKey));
    RegisterInternalCall("TarnuEngine.PlayerPrefs::Save", reinterpret_cast<const void*>(PlayerPrefs_Save));
    RegisterInternalCall("TarnuEngine.SystemInfo::get_graphicsDeviceVersion", reinterpret_cast<const void*>(SystemInfo_get_graphicsDeviceVersion));
}
