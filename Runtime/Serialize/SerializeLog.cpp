#include "Runtime/Serialize/SerializeLog.h"

#include <cstdarg>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

std::string FormatSerializeMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    return text;
}

void ReportSerializeError(const std::string& message, uint32_t mode, int32_t instanceID)
{
    WriteLogEntry(message.c_str(), 0, "", 0, static_cast<int>(mode), instanceID, 0);
}
