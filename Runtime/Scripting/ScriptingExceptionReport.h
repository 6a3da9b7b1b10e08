#pragma once
// Reporting a managed exception caught by a call from native code: one log entry of the
// exception kind with the exception's message, its stack trace as the engine interface formats
// it, and the source file and line a developer looks at first.

#include <string>

#include "Runtime/Scripting/ScriptingTypes.h"

// The instance id (0 for none) goes with the entry; a non-empty prefix is put before the message.
// From a thread not attached to the runtime only the refusal is logged.
void ReportManagedException(ScriptingObject* exception, int instanceID, const char* prefix);

// The first "(at file:line" location of the text, or, when that file is an absolute path outside
// the working folder, the next location with a relative file. False when the first location
// stands (or there is none; then file and line are untouched).
bool ExtractFileAndLineFromStackTrace(const char* stackTrace, int& line, std::string& file);
