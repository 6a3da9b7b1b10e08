/*
 * Fills the ES 1.1 function table by symbol lookup and reports the absent names as one
 * comma-separated string; the shared ES 2.0 table is loaded first from the same context.
 */
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"

#include "Runtime/GfxDevice/GLExtensions.h"

GLES1Functions gGLES1;

bool LoadGLES1Functions(std::string& missing)
{
    // The OpenGL ES 2.0 names the fixed-function API lacks (shaders, core framebuffers) are
    // looked up too and never called.
    LoadGLES2Functions(gGLES2, missing);
    // Drops what the ES 2.0 load reported, so that absent shader names do not fail an ES 1.1
    // context.
    missing.clear();
    const char* shared[] = {"glActiveTexture", "glBindTexture", "glBlendFunc", "glClear", "glTexImage2D",
                            "glDrawElements", "glReadPixels", "glGetString", "glBindBuffer", "glBufferData"};
    for (const char* name : shared)
        if (LookupGLSymbol(name) == nullptr)
            missing += std::string(missing.empty() ? "" : ", ") + name;
#define LOAD_CORE(name)                                                                    \
    gGLES1.name = reinterpret_cast<decltype(gGLES1.name)>(LookupGLSymbol("gl" #name));     \
    if (gGLES1.name == nullptr)                                                            \
        missing += std::string(missing.empty() ? "" : ", ") + "gl" #name;
// A null extension pointer is not added to the list and does not fail the load.
#define LOAD_EXTENSION(name, NAME) gGLES1.name = reinterpret_cast<PFNGL##NAME##PROC>(LookupGLSymbol("gl" #name));
    GLES1_CORE_FUNCTIONS(LOAD_CORE)
    GLES1_FRAMEBUFFER_FUNCTIONS(LOAD_EXTENSION)
#undef LOAD_CORE
#undef LOAD_EXTENSION
    return missing.empty();
}
