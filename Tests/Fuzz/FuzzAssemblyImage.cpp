// Managed assembly files through the assembly check that runs before the runtime opens them:
// arbitrary bytes as an image (headers, sections, metadata tables, method bodies, signatures).
// Seeds are the data folder's assemblies.
#include <cstddef>
#include <cstdint>

#include "Runtime/Mono/AssemblyImageCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FindAssemblyImageDamage(bytes, size);
    return 0;
}
