#include "Runtime/GfxDevice/GLExtensions.h"

#include <EGL/egl.h>

#include <cstring>
#include <string>

namespace
{
std::string gExtensions;
bool gHasExtensions = false;
} // namespace

void CacheGLExtensionString(const char* extensions)
{
    gHasExtensions = extensions != nullptr;
    gExtensions = extensions != nullptr ? extensions : "";
}

bool QueryGLExtension(const char* name)
{
    if (name == nullptr || name[0] == '\0' || std::strchr(name, ' ') != nullptr || !gHasExtensions)
        return false;
    const char* text = gExtensions.c_str();
    size_t length = std::strlen(name);
    for (const char* start = text;;)
    {
        const char* found = std::strstr(start, name);
        if (found == nullptr)
            return false;
        const char* end = found + length;
        if ((found == text || found[-1] == ' ') && (*end == ' ' || *end == '\0'))
            return true;
        start = end;
    }
}

// EGL's lookup rather than dlopen of the program's own namespace: the GL entry points live in the
// driver, not in the program.
void* LookupGLSymbol(const char* name)
{
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}
