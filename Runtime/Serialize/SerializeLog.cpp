#include "Runtime/Serialize/SerializeLog.h"

#include <cstdarg>
#include <cstdio>

#include "Runtime/Utilities/Log.h"

std::string FormatSerializeMessage(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (length < 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length) < sizeof(buffer) ? static_cast<size_t>(length) : sizeof(buffer) - 1);
}

void ReportSerializeError(const std::string& message, uint32_t mode, int32_t instanceID)
{
    WriteLogEntry(message.c_str(), 0, "", 0, static_cast<int>(mode), instanceID, 0);
}
