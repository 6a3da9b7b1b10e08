// The floor under the player's start-up: the embedded managed runtime started as the engine starts
// it, loading what the player has loaded by its first frame (StartupFirstFrame's list): each
// assembly named on the command line, then compiling each method of the list read from standard
// input ("<assembly file> <token>" a line), and nothing more. Prints the process's CPU time (every
// thread, from exec) once done, as StartupFirstFrame prints the player's.
// Usage: RuntimeLoadBaseline <assembly.dll>... <methods   (run-table reads "loaded")

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/mono-config.h>

int main(int argc, char** argv)
{
    mono_config_parse(nullptr);
    MonoDomain* domain = mono_jit_init_version("tarnu", "v4.0.30319");
    if (domain == nullptr)
        return 1;
    std::map<std::string, MonoImage*> images;
    for (int i = 1; i < argc; ++i)
    {
        MonoAssembly* assembly = mono_domain_assembly_open(domain, argv[i]);
        if (assembly == nullptr)
        {
            std::fprintf(stderr, "cannot load %s\n", argv[i]);
            return 1;
        }
        images[argv[i]] = mono_assembly_get_image(assembly);
    }
    char file[4096];
    unsigned token = 0;
    int compiled = 0;
    while (std::scanf("%4095s %u", file, &token) == 2)
    {
        auto image = images.find(file);
        MonoMethod* method = image != images.end() ? mono_get_method(image->second, token, nullptr) : nullptr;
        if (method != nullptr && mono_compile_method(method) != nullptr)
            ++compiled;
    }
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    std::printf("loaded: %.6f CPU s (%d assemblies, %d methods compiled)\n", static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9,
                argc - 1, compiled);
    return 0;
}
