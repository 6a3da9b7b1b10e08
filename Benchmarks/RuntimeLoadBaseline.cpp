// The floor under the player's start-up: the embedded managed runtime started as the engine starts
// it, loading each assembly named on the command line and every assembly they reference, then
// enumerating (initialising) every type each loaded assembly defines.
// Usage: RuntimeLoadBaseline <assembly.dll>...  (prints the counts; run-table times it)

#include <cstdio>
#include <vector>

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/tokentype.h>

namespace
{
std::vector<MonoAssembly*> LoadedAssemblies()
{
    std::vector<MonoAssembly*> assemblies;
    mono_assembly_foreach([](void* assembly, void* list) { static_cast<std::vector<MonoAssembly*>*>(list)->push_back(static_cast<MonoAssembly*>(assembly)); },
                          &assemblies);
    return assemblies;
}

// Initialises every type the image defines; returns how many there are.
int EnumerateTypes(MonoImage* image)
{
    int types = 0;
    const int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
    for (int row = 1; row <= rows; ++row)
    {
        MonoClass* klass = mono_class_get(image, MONO_TOKEN_TYPE_DEF | row);
        if (klass != nullptr && mono_class_init(klass))
            ++types;
    }
    return types;
}
}

int main(int argc, char** argv)
{
    mono_config_parse(nullptr);
    MonoDomain* domain = mono_jit_init_version("tarnu", "v4.0.30319");
    if (domain == nullptr)
        return 1;
    for (int i = 1; i < argc; ++i)
    {
        if (mono_domain_assembly_open(domain, argv[i]) == nullptr)
        {
            std::fprintf(stderr, "cannot load %s\n", argv[i]);
            return 1;
        }
    }
    // References of references, until no new assembly comes in.
    size_t known = 0;
    std::vector<MonoAssembly*> assemblies = LoadedAssemblies();
    while (assemblies.size() != known)
    {
        known = assemblies.size();
        for (MonoAssembly* assembly : assemblies)
        {
            MonoImageOpenStatus status = MONO_IMAGE_OK;
            mono_assembly_load_references(mono_assembly_get_image(assembly), &status);
        }
        assemblies = LoadedAssemblies();
    }
    int types = 0;
    for (MonoAssembly* assembly : assemblies)
        types += EnumerateTypes(mono_assembly_get_image(assembly));
    std::printf("%zu assemblies, %d types\n", assemblies.size(), types);
    return 0;
}
