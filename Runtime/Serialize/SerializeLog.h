#pragma once
// Error reports of the serialization layer, through the engine log.

#include <cstdint>
#include <string>

enum : uint32_t
{
    kSerializeErrorMode = 0x1,
    kSerializeOnceErrorMode = 0x11,   // corruption reports
    kSerializeRangeErrorMode = 0x8011 // short reads of a file source
};

// printf-style message text (FormatString).
std::string FormatSerializeMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ReportSerializeError(const std::string& message, uint32_t mode = kSerializeErrorMode, int32_t instanceID = 0);
