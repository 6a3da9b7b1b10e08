/*
 * Defines the engine's function table and fills it by expanding the two lists into one lookup per
 * entry. A failed lookup does not stop the rest, so missing names every absent core function.
 */
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

#include "Runtime/GfxDevice/GLExtensions.h"

GLES2Functions gGLES2;

bool LoadGLES2Functions(GLES2Functions& table, std::string& missing)
{
    missing.clear();
// Two absent functions read as "glClear, glFlush", in list order.
#define LOAD_CORE(name, NAME)                                                              \
    table.name = reinterpret_cast<PFNGL##NAME##PROC>(LookupGLSymbol("gl" #name));          \
    if (table.name == nullptr)                                                             \
        missing += std::string(missing.empty() ? "" : ", ") + "gl" #name;
#define LOAD_EXTENSION(name, NAME) table.name = reinterpret_cast<PFNGL##NAME##PROC>(LookupGLSymbol("gl" #name));
    GLES2_CORE_FUNCTIONS(LOAD_CORE)
    GLES2_EXTENSION_FUNCTIONS(LOAD_EXTENSION)
#undef LOAD_CORE
#undef LOAD_EXTENSION
    return missing.empty();
}
