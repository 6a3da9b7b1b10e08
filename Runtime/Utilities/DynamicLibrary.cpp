#include "Runtime/Utilities/DynamicLibrary.h"

#include <dlfcn.h>

bool DynamicLibrary::Open(const char* name, std::string& error)
{
    m_Handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (m_Handle != nullptr)
        return true;
    const char* reason = dlerror();
    error = reason != nullptr ? reason : "unknown error";
    return false;
}

bool DynamicLibrary::IsLoaded(const char* name)
{
    void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

void* DynamicLibrary::FindSymbol(const char* name)
{
    void* symbol = m_Handle != nullptr ? dlsym(m_Handle, name) : nullptr;
    if (symbol == nullptr && m_Missing.empty())
        m_Missing = name;
    return symbol;
}
