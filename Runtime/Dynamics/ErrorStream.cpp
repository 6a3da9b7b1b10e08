/*
 * Forwards the physics kit's callbacks to WriteLogEntry, where the log mode tells errors,
 * assertions and prints apart; errors and assertions keep their source file and line, while prints
 * carry no source position.
 */
#include "Runtime/Dynamics/ErrorStream.h"

#include "Runtime/Utilities/Log.h"

namespace
{
ErrorStream gErrorStream;
}

void ErrorStream::reportError(int code, const char* message, const char* file, int line)
{
    if (code == NXE_DB_WARNING)
        return;
    WriteLogEntry(message, 0, file, line, kLogModeError, 0, 0);
}

int ErrorStream::reportAssertViolation(const char* message, const char* file, int line)
{
    WriteLogEntry(message, 0, file, line, kLogModeAssert, 0, 0);
    return NX_AR_CONTINUE;
}

void ErrorStream::print(const char* message)
{
    WriteLogEntry(message, 0, "", 0, kLogModeLog, 0, 0);
}

ErrorStream& GetPhysicsErrorStream() { return gErrorStream; }
