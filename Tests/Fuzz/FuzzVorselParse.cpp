// Arbitrary text through the Vorsel scanner and grammar under the OpenGL ES 2.0 renderer kind:
// no crash, no hang, and every record and token text freed when the parse ends.

#include <cstddef>
#include <cstdint>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "External/vorsel/Library/VorselParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VorselInitialize();
    {
        Vorsel::ParserShader shader;
        ShaderErrorList errors;
        Vorsel::ParseVorselText(reinterpret_cast<const char*>(data), size, 8, shader, errors);
    }
    VorselCleanup();
    return 0;
}
