/*
 * Swaps the entries of gGLES2 for wrappers that count and then forward. Counts, original pointers
 * and the saved table are shared by the process, so only one counter may live at a time: a second
 * would record the wrappers as originals, and they would call themselves.
 */
#include "Tests/Native/Support/GLCallCounter.h"

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

namespace
{
// Ids, names and counters come from the same two lists in the same order, so one index fits all
// the arrays.
enum
{
#define GL_COUNTER_ID(name, NAME) kId##name,
    GLES2_CORE_FUNCTIONS(GL_COUNTER_ID) GLES2_EXTENSION_FUNCTIONS(GL_COUNTER_ID)
#undef GL_COUNTER_ID
    kFunctionCount
};

const char* const kNames[kFunctionCount] = {
#define GL_COUNTER_NAME(name, NAME) #name,
    GLES2_CORE_FUNCTIONS(GL_COUNTER_NAME) GLES2_EXTENSION_FUNCTIONS(GL_COUNTER_NAME)
#undef GL_COUNTER_NAME
};

int gCounts[kFunctionCount];
void* gOriginals[kFunctionCount];
GLES2Functions gSaved;

// A plain function pointer carries no state, so the id is a template argument, which gives
// functions of equal signature separate wrappers.
template<int Id, class Ret, class... Args>
Ret GL_APIENTRY Counted(Args... args)
{
    ++gCounts[Id];
    return reinterpret_cast<Ret(GL_APIENTRY*)(Args...)>(gOriginals[Id])(args...);
}

template<int Id, class Ret, class... Args>
void Install(Ret(GL_APIENTRY*& slot)(Args...))
{
    gOriginals[Id] = reinterpret_cast<void*>(slot);
    // A missing function stays null, so code that tests the entry still finds it missing.
    if (slot != nullptr)
        slot = &Counted<Id, Ret, Args...>;
}
} // namespace

GLCallCounter::GLCallCounter()
{
    gSaved = gGLES2;
    Reset();
#define GL_COUNTER_INSTALL(name, NAME) Install<kId##name>(gGLES2.name);
    GLES2_CORE_FUNCTIONS(GL_COUNTER_INSTALL)
    GLES2_EXTENSION_FUNCTIONS(GL_COUNTER_INSTALL)
#undef GL_COUNTER_INSTALL
}

GLCallCounter::~GLCallCounter() { gGLES2 = gSaved; }

int GLCallCounter::Count(const std::string& name) const
{
    for (int i = 0; i < kFunctionCount; ++i)
        if (name == kNames[i])
            return gCounts[i];
    // Tells an unknown name apart from a known function with 0 calls.
    return -1;
}

int GLCallCounter::Total() const
{
    int total = 0;
    for (int count : gCounts)
        total += count;
    return total;
}

void GLCallCounter::Reset()
{
    for (int& count : gCounts)
        count = 0;
}
