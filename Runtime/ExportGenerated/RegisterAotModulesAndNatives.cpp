/*
 * Looks up the module symbol of each listed assembly in the running process and registers those it
 * finds with mono, then optionally checks the native functions that scripts import. The number of
 * modules found decides the AOT mode, so the module loop has to finish before the mode is set.
 */
#include "Runtime/ExportGenerated/RegistrationLists.h"

#include <dlfcn.h>

#include <cctype>

#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/ScriptingLog.h"

namespace
{
// The symbol a static compilation of the assembly (mono --aot=static) exports.
std::string AotModuleSymbol(const std::string& assembly)
{
    std::string symbol = "mono_aot_module_";
    // Characters other than letters and digits become underscores: "Assembly-CSharp-firstpass"
    // gives mono_aot_module_Assembly_CSharp_firstpass_info. The cast matters because isalnum is
    // undefined for negative char values.
    for (char c : assembly)
        symbol += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return symbol + "_info";
}
}

const std::vector<std::string>& AotModuleNames()
{
    static const std::vector<std::string> names = {
        "Assembly-CSharp-firstpass", "Assembly-CSharp", "SpriteAnim.Runtime", "Mono.Security", "System.Core",
        "System.Xml", "System", "TarnuEngine", "mscorlib",
    };
    return names;
}

// No mono_dl_register_symbol for these: the runtime resolves __Internal imports against the
// executable itself, so the check below only reports the ones it would not find.
const std::vector<std::string>& ScriptNativeFunctionNames()
{
    static const std::vector<std::string> names = {
        "RenderGraph", "SetFontSize", "InitFontFace", "InitFreeType", "IosHitHard", "machineName", "ShowWebView",
        "HideWebView", "PushMsg", "CancelMsg", "PelloraSDKInit", "PelloraGameCenter", "PelloraLogOut",
    };
    return names;
}

std::vector<std::string> FindUnresolvedNativeFunctions(const std::vector<std::string>& names)
{
    std::vector<std::string> unresolved;
    for (const std::string& name : names)
    {
        // RTLD_DEFAULT searches the executable and the libraries loaded with global visibility.
        if (dlsym(RTLD_DEFAULT, name.c_str()) == nullptr)
            unresolved.push_back(name);
    }
    return unresolved;
}

void RegisterAotModulesAndNatives(bool checkScriptNatives)
{
    EnableScriptingDirectCalls();

    size_t registered = 0;
    for (const std::string& assembly : AotModuleNames())
    {
        if (void* info = dlsym(RTLD_DEFAULT, AotModuleSymbol(assembly).c_str()))
        {
            mono_aot_register_module(static_cast<void**>(info));
            ++registered;
        }
    }
    // Full mode forbids the JIT, so a single assembly without its image would have methods that
    // cannot run; hence the comparison with the whole list.
    if (registered == AotModuleNames().size())
        mono_jit_set_aot_mode(MONO_AOT_MODE_FULL);

    if (!checkScriptNatives)
        return;
    for (const std::string& name : FindUnresolvedNativeFunctions(ScriptNativeFunctionNames()))
        ScriptingLog(kLogModeError, 0, "The native function %s that scripts import from __Internal is not in the executable", name.c_str());
}
