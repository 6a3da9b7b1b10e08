/*
 * Gives the core library three native functions, two that answer questions about the environment
 * and one that writes managed text to standard output; RegisterCoreLibraryInternalCalls hands
 * their addresses to the registry under the managed methods' full names.
 */
#include "Runtime/Mono/CoreLibraryInternalCalls.h"

#include <cstdio>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
bool gSocketSecurityEnabled = true;

MonoBoolean Environment_get_SocketSecurityEnabled() { return gSocketSecurityEnabled ? 1 : 0; }

MonoString* Environment_get_EmbeddingHostName()
{
    static const char* const kHostName = "mono";
    return mono_string_new(mono_domain_get(), kHostName);
}

// The text as it stands (not a format), then standard output flushed.
void TarnuLogWriter_WriteStringToTarnuLog(MonoString* text)
{
    if (text == nullptr)
        return;
    EngineString utf8 = ScriptingStringToEngineString(text);
    std::fwrite(utf8.c_str(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}
}

void socket_security_enabled_set(bool enabled) { gSocketSecurityEnabled = enabled; }

void RegisterCoreLibraryInternalCalls()
{
    // The cast drops the function's type, so nothing here checks that parameters and return value
    // agree with the managed declaration: a change on either side needs the same change on the
    // other.
    RegisterInternalCall("System.Environment::get_SocketSecurityEnabled", reinterpret_cast<const void*>(Environment_get_SocketSecurityEnabled));
    RegisterInternalCall("System.Environment::get_EmbeddingHostName", reinterpret_cast<const void*>(Environment_get_EmbeddingHostName));
    RegisterInternalCall("System.IO.TarnuLogWriter::WriteStringToTarnuLog", reinterpret_cast<const void*>(TarnuLogWriter_WriteStringToTarnuLog));
}
