#include "Runtime/Serialize/CacheWriterBase.h"

#include "Runtime/Serialize/SerializeLog.h"

void* CacheWriterBase::GetAddressOfMemory()
{
    ReportSerializeError("GetAddressOfMemory called on CacheWriterBase which does not support it");
    return nullptr;
}
