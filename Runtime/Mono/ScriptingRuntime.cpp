#include "Runtime/Mono/ScriptingRuntime.h"

#include <algorithm>
#include <cstdlib>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/threads.h>

#include "Runtime/Mono/CoreLibraryInternalCalls.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoAssetBundleScripting.h"
#include "Runtime/Mono/MonoLiveness.h"
#include "Runtime/Mono/MonoScriptingObjectBridge.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

// Exported by the runtime but absent from its public headers.
extern "C" void mono_set_defaults(int verbose_level, uint32_t opts);
extern "C" uint32_t mono_parse_default_optimizations(const char* p);

namespace
{
// ScriptingRuntimePaths: the runtime assembly folders, from start to clean-up.
std::vector<std::string>* gScriptingRuntimePaths = nullptr;
bool gDirectCallsEnabled = false;
// The engine's internal calls, registered after the core library's (the wiring sets it).
void (*gRegisterEngineInternalCalls)() = nullptr;

const char kRootDomainName[] = "Tarnu Root Domain";
// The runtime version stock mono 6.8 serves; older versions only warn and fall back to it.
const char kRuntimeVersion[] = "v4.0.30319";

mono_bool PlatformAssemblyCallback(const char* imageName) { return IsPlatformAssembly(imageName); }
}

bool InitializeScriptingRuntime(const std::vector<std::string>& paths, const std::string& configurationDirectory)
{
    // The runtime cannot be created twice in one process.
    ERROR_RETURN_IF(gScriptingRuntimePaths != nullptr, "The scripting runtime is already initialized", false);
    gScriptingRuntimePaths = new std::vector<std::string>();
    for (size_t i = 0; i < paths.size(); ++i)
        PrintToConsole("Mono path[%d] = '%s'\n", static_cast<int>(i), paths[i].c_str());
    PrintToConsole("Mono config path = '%s'\n", configurationDirectory.c_str());

    // The core library and the runtime configuration come from the system's mono folders; the
    // data folders only add assemblies.
    mono_set_dirs(nullptr, nullptr);
    std::string joined;
    for (const std::string& path : paths)
        joined += (joined.empty() ? "" : ":") + path;
    mono_set_assemblies_path(joined.c_str());
    *gScriptingRuntimePaths = paths;

    // The non-moving collector stops the world by signals: the runtime's default hybrid suspend
    // cannot stop a thread that runs native code and aborts the first collection.
    setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
    mono_config_parse(nullptr);
    // Single-precision arithmetic stays single precision (float32): scripts' float constants and
    // step-wise integrations give the same bits as on the devices.
    mono_set_defaults(0, mono_parse_default_optimizations("float32"));
    StartLivenessClassRecord();
    MonoDomain* domain = mono_jit_init_version(kRootDomainName, kRuntimeVersion);
    if (domain == nullptr)
        return false;
    // System.Configuration (which the network stack's certificate validation reads) needs the name
    // of an application configuration file; the file itself need not exist.
    mono_domain_set_config(domain, paths.empty() ? "." : paths[0].c_str(), "tarnu.exe.config");
    mono_thread_set_main(mono_thread_current());
    // The runtime's security set-up (SetupRuntimeSecurity) is the platform callback alone: this
    // runtime has no security or verifier modes to switch off (mono_security_set_mode,
    // mono_verifier_set_mode), nor mono_runtime_unhandled_exception_policy_set.
    mono_security_set_core_clr_platform_callback(PlatformAssemblyCallback);
    socket_security_enabled_set(false);
    SetScriptingObjectBridge(&GetMonoScriptingObjectBridge());
    SetAssetBundleScripting(&GetMonoAssetBundleScripting());

    // The script bindings, registered directly rather than through a RegisterScriptBindings
    // forwarder.
    RegisterCoreLibraryInternalCalls();
    if (gRegisterEngineInternalCalls != nullptr)
        gRegisterEngineInternalCalls();
    return true;
}

void SetEngineInternalCallRegistration(void (*registerAll)()) { gRegisterEngineInternalCalls = registerAll; }

void CleanupScriptingRuntime()
{
    SetLogEntryHook(nullptr);
    SetAssetBundleScripting(nullptr);
    if (gScriptingRuntimePaths == nullptr)
        return;
    // The only shutdown call this runtime exports (no mono_threads_set_shutting_down,
    // mono_thread_pool_cleanup or mono_thread_suspend_all_other_threads).
    mono_runtime_set_shutting_down();
    // No finalizer frees a coroutine's record any more.
    Coroutine::ReleaseRecordsAwaitingFinalizers();
    delete gScriptingRuntimePaths;
    gScriptingRuntimePaths = nullptr;
}

bool IsScriptingRuntimeInitialized() { return gScriptingRuntimePaths != nullptr; }

void CollectScriptingHeap()
{
    if (IsScriptingRuntimeInitialized())
        mono_gc_collect(mono_gc_max_generation());
}

const std::vector<std::string>& GetScriptingRuntimePaths()
{
    static const std::vector<std::string> kNone;
    return gScriptingRuntimePaths != nullptr ? *gScriptingRuntimePaths : kNone;
}

bool IsPlatformAssembly(const char* assemblyPath)
{
    std::string path = assemblyPath != nullptr ? assemblyPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::vector<std::string>& folders = GetScriptingRuntimePaths();
    bool platform = std::find(folders.begin(), folders.end(), ParentPath(path)) != folders.end();
    PrintToConsole(platform ? "Platform assembly: %s (this message is harmless)\n"
                            : "Non platform assembly: %s (this message is harmless)\n", path.c_str());
    return platform;
}

void EnableScriptingDirectCalls() { gDirectCallsEnabled = true; }

void* GetDirectCallThunk(ScriptingMethod* method)
{
    if (method == nullptr || !gDirectCallsEnabled)
        return nullptr;
    // The unmanaged thunk, this runtime's entry of the method (it exports no mono_aot_get_method).
    return mono_method_get_unmanaged_thunk(method);
}
