/*
 * Builds the name table from the same TARNU_MEMORY_LABELS list as the enum, so names follow ids: 0
 * is "Default", 87 is "DefaultTemp".
 */
#include "Runtime/Utilities/MemoryLabels.h"

namespace
{
const char* const kMemoryLabelNames[kMemLabelCount] = {
#define TARNU_NAMED_LABEL_NAME(name) #name,
    TARNU_MEMORY_LABELS(TARNU_NAMED_LABEL_NAME)
#undef TARNU_NAMED_LABEL_NAME
    "MemLabelSeperator",
#define TARNU_TEMP_LABEL_NAME(name) #name "Temp",
    TARNU_MEMORY_LABELS(TARNU_TEMP_LABEL_NAME)
#undef TARNU_TEMP_LABEL_NAME
};
}

const char* GetMemoryLabelName(MemoryLabel label)
{
    if (label < 0 || label >= kMemLabelCount)
        return "Custom";
    return kMemoryLabelNames[label];
}
