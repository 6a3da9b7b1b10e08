// The player's start-up to the end of the first frame it draws: runs the player as `tarnu` does
// (the same arguments), prints the process's CPU time (every thread, from exec)
// at that moment, then what the managed runtime had loaded by then, for the baseline to load the
// same: the file of every assembly, one a line, and the methods compiled from them by image and
// token (the instances of generic code, and wrappers, which no token names, are left out), and
// ends the process there.
// Usage: StartupFirstFrame -data <folder> -batchmode   (run-table reads "first frame", "assembly"
// and "method")

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/profiler.h>
#include <mono/metadata/attrdefs.h>

#include "Classes/AppController.h"

namespace
{
double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<MonoMethod*>& CompiledMethods()
{
    static std::vector<MonoMethod*> methods;
    return methods;
}

void RecordCompiledMethod(MonoProfiler*, MonoMethod* method, MonoJitInfo*) { CompiledMethods().push_back(method); }

// The compiled methods of managed code that their image's token names (the token of an instance of
// generic code names its definition, another method); the wrappers of internal calls and of native
// imports are the engine's own.
std::set<std::pair<std::string, uint32_t>> CompiledMethodTokens()
{
    std::set<std::pair<std::string, uint32_t>> tokens;
    for (MonoMethod* method : CompiledMethods())
    {
        MonoImage* image = mono_class_get_image(mono_method_get_class(method));
        const uint32_t token = mono_method_get_token(method);
        uint32_t implementation = 0;
        const uint32_t flags = mono_method_get_flags(method, &implementation);
        if ((implementation & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) != 0 || (flags & MONO_METHOD_ATTR_PINVOKE_IMPL) != 0)
            continue;
        if (token != 0 && mono_get_method(image, token, nullptr) == method)
            tokens.emplace(mono_image_get_filename(image), token);
    }
    return tokens;
}

class FirstFrameObserver : public FrameObserver
{
public:
    bool BeforeFrame(int) override { return true; }
    bool AfterFrame(int) override
    {
        const double seconds = ProcessCpuSeconds();
        std::printf("first frame: %.6f CPU s\n", seconds);
        mono_assembly_foreach(
            [](void* assembly, void*) { std::printf("assembly: %s\n", mono_image_get_filename(mono_assembly_get_image(static_cast<MonoAssembly*>(assembly)))); },
            nullptr);
        for (const auto& method : CompiledMethodTokens())
            std::printf("method: %s %u\n", method.first.c_str(), method.second);
        std::fflush(stdout);
        // Ended here: what the player does after its first frame is not measured.
        std::_Exit(0);
    }
    // Only a player that never drew a frame ends on its own.
    int ExitStatus() const override { return 1; }
};
}

int main(int argc, char** argv)
{
    mono_profiler_set_jit_done_callback(mono_profiler_create(nullptr), RecordCompiledMethod);
    FirstFrameObserver observer;
    return RunApplication(argc, argv, &observer);
}
