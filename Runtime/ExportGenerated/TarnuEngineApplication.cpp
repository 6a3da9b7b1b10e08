// Internal calls of TarnuEngine.Application: quitting, levels, folders, versions, platform facts,
// frame rate, the managed log forwarder and user authorization. None raises.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/Platform/OpenURL.h"
#include "Classes/Platform/SystemInfo.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/ExportGenerated/AsyncOperationToManaged.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Runtime/Misc/Player/PreloadLevelOperation.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
// Gives scripts access to process-wide player state through thin calls that convert managed
// strings and booleans and then forward to the engine's managers. The functions keep no state of
// their own: quit requests live in the input manager, level data in the build settings, and
// loading priority in the preload manager. Level loads and authorization requests come back as
// managed operation handles. Traffic in the other direction goes through ForwardLogToScripts,
// which sends engine log entries into managed code once a script has asked for them. A name table
// at the end ties each function to its managed declaration.
const char* const kEngineVersion = "2.6.4f1";

// Text goes through a C string, so it would end at the first embedded zero character. Nothing is
// cached here; each call converts again.
MonoString* NewString(const std::string& text) { return NewManagedStringUTF8(text.c_str()); }

// Only raises a flag in the input manager; nothing is shut down inside this call. CancelQuit
// lowers the same flag.
void Application_Quit() { GetInputManager().SetQuitRequested(true); }
void Application_CancelQuit() { GetInputManager().SetQuitRequested(false); }
int Application_get_loadedLevel() { return GetLoadedLevelIndex(); }
MonoString* Application_get_loadedLevelName() { return NewString(GetLoadedLevelName()); }

// The name is used when the index is -1; a level that is not in the build gives null (logged).
MonoObject* Application_LoadLevelAsync(MonoString* name, int index, MonoBoolean additive, MonoBoolean mustCompleteNextFrame)
{
    std::string levelPath, assetsPath;
    int resolvedIndex = -1;
    // Turns name or index into the two file paths and the final index. The load below must use
    // resolvedIndex, because the index argument may be -1 when the script gave a name.
    if (!ResolveLevelFiles(ScriptingStringToEngineString(name).c_str(), index, levelPath, assetsPath, resolvedIndex))
        return nullptr;
    // The operation's reference passes to the managed handle. AsyncOperationToManaged also takes
    // care of releasing it when no handle can be made.
    return AsyncOperationToManaged(StartLevelLoad(levelPath, assetsPath, resolvedIndex, additive != 0 ? 1 : 0, mustCompleteNextFrame != 0));
}

// MonoBoolean is an integer type, so results are spelled out as 1 and 0, and incoming values are
// tested against 0 instead of being compared with 1.
MonoBoolean Application_get_isLoadingLevel() { return IsLoadingLevel() ? 1 : 0; }
int Application_get_levelCount() { return GetLevelCount(); }
// The name is not looked at, so even an unknown level reports 1.0. The variant by index does check
// its argument.
float Application_GetStreamProgressForLevelByName(MonoString*) { return 1.0f; }

int BuildLevelCount()
{
    // Without build settings the count is 0, which makes both index queries below reject every
    // index.
    BuildSettings* settings = BuildSettingsInstance();
    return settings != nullptr ? settings->GetLevelCount() : 0;
}

// There is no partial progress: with three levels, 0 to 2 give 1.0, while -1 and 3 give 0.0.
float Application_GetStreamProgressForLevel(int index) { return index >= 0 && index < BuildLevelCount() ? 1.0f : 0.0f; }
int Application_get_streamedBytes() { return 0; }

MonoBoolean Application_CanStreamedLevelBeLoadedByName(MonoString* name)
{
    // The conversion result is a temporary, so its text is copied into a std::string that both
    // lookups can use.
    std::string level = ScriptingStringToEngineString(name).c_str();
    BuildSettings* settings = BuildSettingsInstance();
    // The build settings are asked first, with -1 meaning not found. A miss, or absent settings,
    // falls through to the second lookup, so a level known to either source counts as loadable.
    if (settings != nullptr && settings->FindLevelIndex(level) != -1)
        return 1;
    return IsBuildPlayerLevelKnown(level) ? 1 : 0;
}

// Uses the same bounds as GetStreamProgressForLevel, so the two agree for every index.
MonoBoolean Application_CanStreamedLevelBeLoaded(int index) { return index >= 0 && index < BuildLevelCount() ? 1 : 0; }
MonoBoolean Application_get_isPlaying() { return IsGamePlaying() ? 1 : 0; }
// One constant answer shared by three table entries: get_isEditor, get_isWebPlayer and
// get_webSecurityEnabled. Changing it changes all three.
MonoBoolean Application_get_false() { return 0; }
int Application_get_platform() { return GetReportedPlatform(); }
MonoBoolean Application_get_isDeliveringNativeMessage() { return IsDeliveringNativeMessage() ? 1 : 0; }

// Captured from the next presented frame.
void Application_CaptureScreenshot(MonoString* fileName, int superSize)
{
    QueueScreenshot(ScriptingStringToEngineString(fileName).c_str(), superSize);
}

MonoBoolean Application_get_runInBackground() { return GetRunInBackground() ? 1 : 0; }
void Application_set_runInBackground(MonoBoolean value) { SetRunInBackground(value != 0); }

void Application_DontDestroyOnLoad(MonoObject* object)
{
    // An argument that does not lead to a native object is ignored without an exception.
    if (Object* native = ScriptingObjectToObject(object, ClassID_Object))
        DontDestroyOnLoad(native);
}

MonoString* Application_get_dataPath() { return NewString(GetDataPath()); }
MonoString* Application_get_streamingAssetsPath() { return NewString(GetStreamingAssetsPath()); }
MonoString* Application_get_persistentDataPath() { return NewString(GetPersistentDataPath()); }
MonoString* Application_get_temporaryCachePath() { return NewString(GetTemporaryCachePath()); }
// The player settings of this build keep no web-page source value or absolute URL.
MonoString* Application_get_emptyText() { return NewString(""); }

void Application_Internal_ExternalCall(MonoString* script)
{
    // No outside script is run. The text is only logged behind a prefix, so "Foo()" appears as
    // "External Call: Foo()".
    std::string text = "External Call: ";
    text += ScriptingStringToEngineString(script).c_str();
    WriteLogEntry(text.c_str(), 0, "", 353, kLogModeLog, 0, 0);
}

// Reports the constant compiled into this player, whereas GetBuildTarnuVersion reads the number
// stored in the build settings.
MonoString* Application_get_tarnuVersion() { return NewString(kEngineVersion); }

int Application_GetBuildTarnuVersion()
{
    BuildSettings* settings = BuildSettingsInstance();
    // 0 stands for absent build settings.
    return settings != nullptr ? static_cast<int>(settings->GetIntVersion()) : 0;
}

int Application_GetNumericTarnuVersion(MonoString* version)
{
    return static_cast<int>(ParseNumericVersion(ScriptingStringToEngineString(version).c_str()));
}

void Application_OpenURL(MonoString* url) { OpenURLWithSystem(ScriptingStringToEngineString(url).c_str()); }

// 2 aborts, 1 logs a fatal error and returns, 0 prints and ends the process abnormally.
void Application_CommitSuicide(int mode)
{
    // std::abort does not return, so the tests below are reached only for other modes.
    if (mode == 2)
        std::abort();
    // After logging, control runs on to the test for 0, fails it and returns. A mode other than 0,
    // 1 or 2 does nothing at all.
    if (mode == 1)
        WriteLogEntry("Intentionally caused fatal error", 0, "", 440, 0x8011, 0, 0);
    if (mode == 0)
    {
        // Printed first, because nothing after the abort would run.
        PrintToConsole("Committing suicide -- Intentionally Dereferencing NULL pointer\n");
        std::abort();
    }
}

int Application_get_targetFrameRate() { return GetTargetFrameRate(); }
// The value is forwarded without a range check here, zero and negative numbers included.
void Application_set_targetFrameRate(int fps) { SetTargetFrameRate(fps); }

int Application_get_systemLanguage() { return GetSystemLanguage(); }

// Forwards every log entry to TarnuEngine.Application::CallLogCallback while the scripting
// manager exists, attaching a logging thread the runtime does not know yet for the call; an entry
// made while every attachment slot is taken is not forwarded.
void ForwardLogToScripts(const char* message, const char* stackTrace, int logType)
{
    // Log entries can be written while no scripting manager exists, so the pointer form is used
    // and tested. The callback method may be absent too, and the entry is then simply not
    // forwarded.
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == nullptr || manager->GetCommonClasses().callLogCallback == nullptr)
        return;
    // The thread must be attached before the strings below are made, because they are managed
    // allocations. The scope lives to the end of the function and so covers the callback as well.
    ScriptingThreadScope scope(mono_get_root_domain());
    if (!scope.Ready())
        return;
    // The argument array follows the Mono invoke convention: reference types are passed as the
    // object pointer itself, value types by address. Hence the strings go in directly and logType
    // as &logType. A null message or stack trace becomes an empty string, so the callback does not
    // receive null for it.
    void* arguments[] = { NewManagedStringUTF8(message != nullptr ? message : ""),
                          NewManagedStringUTF8(stackTrace != nullptr ? stackTrace : ""), &logType };
    // Receives what the callback throws. It is not passed on from here, so the code that was
    // logging carries on.
    ScriptingException* exception = nullptr;
    InvokeStaticMethodReported(manager->GetCommonClasses().callLogCallback->method, arguments, &exception);
}

void Application_SetLogCallbackDefined(MonoBoolean defined, MonoBoolean threaded)
{
    // Clearing the callback installs null, so no managed call is attempted for later entries. The
    // threaded flag is handed on in both cases.
    SetManagedLogCallback(defined != 0 ? ForwardLogToScripts : nullptr, threaded != 0);
}

int Application_get_backgroundLoadingPriority() { return GetPreloadManager().GetThreadPriority(); }
// Writes the preload manager's thread priority, the value the getter above reads back.
void Application_set_backgroundLoadingPriority(int priority) { GetPreloadManager().SetThreadPriority(priority); }

int Application_get_internetReachability() { return GetInternetReachability(); }

// As with level loading, the operation returned by the manager is handed over to a managed handle,
// which releases it when collected.
MonoObject* Application_RequestUserAuthorization(int mode) { return AsyncOperationToManaged(GetUserAuthorizationManager().Request(mode)); }
MonoBoolean Application_HasUserAuthorization(int mode) { return GetUserAuthorizationManager().HasUserAuthorization(mode) ? 1 : 0; }
// The second argument is accepted to match the managed declaration and is not used.
void Application_ReplyToUserAuthorizationRequest(MonoBoolean reply, MonoBoolean) { GetUserAuthorizationManager().Reply(reply != 0); }
int Application_GetUserAuthorizationRequestMode_Internal() { return GetUserAuthorizationManager().GetRequestedMode(); }
}

void RegisterTarnuEngineApplicationBindings()
{
    // Pairs a method name, without its class prefix, with the function's address.
    struct Entry
    {
        const char* name;
        const void* function;
    };
    // Several names may share one function, as the constant answers do. The casts discard the
    // signatures, so each function has to match its managed declaration by hand.
    static const Entry kEntries[] = {
        { "Quit", reinterpret_cast<const void*>(Application_Quit) },
        { "CancelQuit", reinterpret_cast<const void*>(Application_CancelQuit) },
        { "get_loadedLevel", reinterpret_cast<const void*>(Application_get_loadedLevel) },
        { "get_loadedLevelName", reinterpret_cast<const void*>(Application_get_loadedLevelName) },
        { "LoadLevelAsync", reinterpret_cast<const void*>(Application_LoadLevelAsync) },
        { "get_isLoadingLevel", reinterpret_cast<const void*>(Application_get_isLoadingLevel) },
        { "get_levelCount", reinterpret_cast<const void*>(Application_get_levelCount) },
        { "GetStreamProgressForLevelByName", reinterpret_cast<const void*>(Application_GetStreamProgressForLevelByName) },
        { "GetStreamProgressForLevel", reinterpret_cast<const void*>(Application_GetStreamProgressForLevel) },
        { "get_streamedBytes", reinterpret_cast<const void*>(Application_get_streamedBytes) },
        { "CanStreamedLevelBeLoadedByName", reinterpret_cast<const void*>(Application_CanStreamedLevelBeLoadedByName) },
        { "CanStreamedLevelBeLoaded", reinterpret_cast<const void*>(Application_CanStreamedLevelBeLoaded) },
        { "get_isPlaying", reinterpret_cast<const void*>(Application_get_isPlaying) },
        { "get_isEditor", reinterpret_cast<const void*>(Application_get_false) },
        { "get_isWebPlayer", reinterpret_cast<const void*>(Application_get_false) },
        { "get_platform", reinterpret_cast<const void*>(Application_get_platform) },
        { "get_isDeliveringNativeMessage", reinterpret_cast<const void*>(Application_get_isDeliveringNativeMessage) },
        { "CaptureScreenshot", reinterpret_cast<const void*>(Application_CaptureScreenshot) },
        { "get_runInBackground", reinterpret_cast<const void*>(Application_get_runInBackground) },
        { "set_runInBackground", reinterpret_cast<const void*>(Application_set_runInBackground) },
        { "DontDestroyOnLoad", reinterpret_cast<const void*>(Application_DontDestroyOnLoad) },
        { "get_dataPath", reinterpret_cast<const void*>(Application_get_dataPath) },
        { "get_streamingAssetsPath", reinterpret_cast<const void*>(Application_get_streamingAssetsPath) },
        { "get_persistentDataPath", reinterpret_cast<const void*>(Application_get_persistentDataPath) },
        { "get_temporaryCachePath", reinterpret_cast<const void*>(Application_get_temporaryCachePath) },
        { "get_srcValue", reinterpret_cast<const void*>(Application_get_emptyText) },
        { "get_absoluteURL", reinterpret_cast<const void*>(Application_get_emptyText) },
        { "Internal_ExternalCall", reinterpret_cast<const void*>(Application_Internal_ExternalCall) },
        { "get_tarnuVersion", reinterpret_cast<const void*>(Application_get_tarnuVersion) },
        { "GetBuildTarnuVersion", reinterpret_cast<const void*>(Application_GetBuildTarnuVersion) },
        { "GetNumericTarnuVersion", reinterpret_cast<const void*>(Application_GetNumericTarnuVersion) },
        { "get_webSecurityEnabled", reinterpret_cast<const void*>(Application_get_false) },
        { "get_webSecurityHostUrl", reinterpret_cast<const void*>(Application_get_emptyText) },
        { "OpenURL", reinterpret_cast<const void*>(Application_OpenURL) },
        { "CommitSuicide", reinterpret_cast<const void*>(Application_CommitSuicide) },
        { "get_targetFrameRate", reinterpret_cast<const void*>(Application_get_targetFrameRate) },
        { "set_targetFrameRate", reinterpret_cast<const void*>(Application_set_targetFrameRate) },
        { "get_systemLanguage", reinterpret_cast<const void*>(Application_get_systemLanguage) },
        { "SetLogCallbackDefined", reinterpret_cast<const void*>(Application_SetLogCallbackDefined) },
        { "get_backgroundLoadingPriority", reinterpret_cast<const void*>(Application_get_backgroundLoadingPriority) },
        { "set_backgroundLoadingPriority", reinterpret_cast<const void*>(Application_set_backgroundLoadingPriority) },
        { "get_internetReachability", reinterpret_cast<const void*>(Application_get_internetReachability) },
        { "RequestUserAuthorization", reinterpret_cast<const void*>(Application_RequestUserAuthorization) },
        { "HasUserAuthorization", reinterpret_cast<const void*>(Application_HasUserAuthorization) },
        { "ReplyToUserAuthorizationRequest", reinterpret_cast<const void*>(Application_ReplyToUserAuthorizationRequest) },
        { "GetUserAuthorizationRequestMode_Internal", reinterpret_cast<const void*>(Application_GetUserAuthorizationRequestMode_Internal) },
    };
    // The class prefix is added here: "Quit" is registered as "TarnuEngine.Application::Quit". The
    // joined string is a temporary that lives until the registration call returns.
    for (const Entry& entry : kEntries)
        RegisterInternalCall((std::string("TarnuEngine.Application::") + entry.name).c_str(), entry.function);
}
