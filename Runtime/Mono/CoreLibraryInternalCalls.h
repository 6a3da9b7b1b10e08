#pragma once
// The internal calls that the engine adds to the managed runtime for the core library (beside the
// engine interface's groups, through the same registry):
// "System.Environment::get_SocketSecurityEnabled", "System.Environment::get_EmbeddingHostName"
// and "System.IO.TarnuLogWriter::WriteStringToTarnuLog".

// The process-wide socket-security flag that get_SocketSecurityEnabled answers; the runtime's
// security set-up switches it off.
void socket_security_enabled_set(bool enabled);

void RegisterCoreLibraryInternalCalls();
