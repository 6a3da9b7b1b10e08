// Arbitrary text through the Vorsel scanner and grammar under the OpenGL ES 2.0 renderer kind,
// then the conversion into a runtime shader (no device: passes keep no device objects; every
// lookup of another shader misses): no crash, no hang, and everything freed when the parse ends.

#include <cstddef>
#include <cstdint>
#include <string>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/ShaderParseDriver.h"
#include "External/vorsel/Library/VorselGlobals.h"

namespace
{
class NoShaders : public Vorsel::ShaderLookup
{
public:
    Vorsel::IntShader* FindShader(const std::string&) override { return nullptr; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VorselInitialize();
    {
        NoShaders lookup;
        ShaderErrorList errors;
        Vorsel::ParserShader* parsed = nullptr;
        Vorsel::IntShader* shader =
            Vorsel::ParseShaderSource(reinterpret_cast<const char*>(data), size, lookup, parsed, errors, 8);
        if (shader != nullptr)
            shader->SelectActiveSubShader();
        delete shader;
        delete parsed;
    }
    VorselCleanup();
    return 0;
}
