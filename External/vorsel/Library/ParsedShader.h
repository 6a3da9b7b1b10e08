#pragma once
// The parsed form of a shader: what the grammar builds from Vorsel source before it is turned into
// a runtime shader. Properties and texture stages are values; subshaders, passes, programs and
// sub-programs are owned pointers.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/vorsel/Library/ParserState.h"

class ShaderErrorList;

namespace Vorsel
{
// Binds source to target in bindings. With validate set an invalid pair is reported
// ("Invalid channel binding (s to t)", line 0) and left out. A source of -1 sets no source bit.
void BindChannel(ParserChannelBindings& bindings, int source, int target, bool validate, ShaderErrorList* errors);
// Copies every bound entry of from into into, ORing the mask bits.
void MergeChannelBindings(ParserChannelBindings& into, const ParserChannelBindings& from);

struct ParserProperty
{
    enum Type { kColor = 0, kVector = 1, kFloat = 2, kRange = 3, kTexture = 4 };
    enum { kHideInInspector = 1 };

    std::string name;
    std::string description;
    int type = kColor;
    int flags = 0;
    float defaultValue[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::string textureMatrixProperty;
    std::string defaultTextureName;
    int textureDimension = 5;
    int texGenMode = 0;
};

// The option block of a texture property while it is parsed.
struct ParserTextureOptions
{
    std::string matrixProperty;
    std::string defaultTextureName;
    int dimension = 5;
    int texGenMode = 0;
};

// Combiner word: scale in bits 24-31, first source 16-23, operation 8-15, last source 0-7.
// A source: bits 0-1 Previous 0, Texture 1, Constant 2, Primary 3; bit 2 its alpha; bit 3 one minus.
struct ParserTextureStage
{
    FastPropertyName textureProperty;
    FastPropertyName matrixProperty;
    uint32_t colorCombiner = 0x01010000;
    uint32_t alphaCombiner = 0x01050004;
    ShaderVectorRef constantColor = ShaderVectorRef(0.0f, 0.0f, 0.0f, 0.0f);
    bool hasConstantColor = false;
};

struct ParserSubProgram
{
    struct Parameter
    {
        std::string name;
        int index = 0;
        int count = 0; // components of a vector, rows of a matrix
    };
    struct TextureParameter
    {
        std::string name;
        int index = 0;
        int dimension = 0;
        int samplerUnit = 0;
    };
    struct NamedIndex
    {
        std::string name;
        int index = 0;
    };
    struct ConstantBuffer
    {
        std::string name;
        int size = 0;
        std::vector<Parameter> vectorParams;
        std::vector<Parameter> matrixParams;
    };

    std::string text;
    ParserChannelBindings channels;
    uint64_t keywordMask = 0;
    std::vector<Parameter> vectorParams;
    std::vector<Parameter> matrixParams;
    std::vector<TextureParameter> textureParams;
    std::vector<NamedIndex> bufferParams;
    std::vector<ConstantBuffer> constantBuffers;
    std::vector<NamedIndex> constantBufferBindings;
};

struct ParserProgram
{
    std::vector<std::unique_ptr<ParserSubProgram>> subPrograms;
};

struct ParserBasePass
{
    enum Type { kNormal = 0, kUsePass = 1, kGrabPass = 2 };
    explicit ParserBasePass(Type passType) : type(passType) {}
    virtual ~ParserBasePass() = default;
    Type type;
};

struct ParserPass : ParserBasePass
{
    enum { kProgramSlots = 6 }; // 1 vertex, 2 fragment, 3 geometry, 4 hull, 5 domain
    explicit ParserPass(const ParserState& passState) : ParserBasePass(kNormal), state(passState) {}

    ParserState state;
    std::vector<ParserTextureStage> stages;
    std::unique_ptr<ParserProgram> programs[kProgramSlots];
};

struct ParserUsePass : ParserBasePass
{
    explicit ParserUsePass(const std::string& reference) : ParserBasePass(kUsePass), name(reference) {}
    std::string name; // "shader name/PASS NAME" as written
};

struct ParserGrabPass : ParserBasePass
{
    ParserGrabPass() : ParserBasePass(kGrabPass) {}
    std::string name;
    std::string textureName; // empty: the default grab texture
    ParserTagMap tags;
};

struct ParserSubShader
{
    std::vector<std::unique_ptr<ParserBasePass>> passes;
    ParserTagMap tags;
    int lod = 0;
};

struct ParserShader
{
    std::vector<ParserProperty> properties;
    std::vector<std::unique_ptr<ParserSubShader>> subShaders;
    std::string name;
    std::string customEditor;
    std::string fallback;
    std::vector<std::pair<std::string, std::string>> dependencies;
    bool fallbackOff = false;
};
} // namespace Vorsel
