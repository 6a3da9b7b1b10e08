#pragma once
// A deterministic procedural texture kit for the tests. A package's assembly is the text
// "inputs:<id>,...;outputs:<id>,..." (identifiers in decimal). Shuffled outputs are numbered from
// 0x4000 per linker handle. Linking produces a blob naming the package's inputs (constants left
// out) and the shuffled outputs whose colour source was selected; when told to renumber, it gives
// inputs identifier + 100 and outputs 0x8000 upward, reporting each through the linker callback.
// Each rendered output is 4 x 4 pixels of one colour: its linked identifier's low byte, the first
// input's first component, 0x40, 0xFF.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"

class FakeSubstanceKit : public SubstanceKit
{
public:
    // What the kit was asked, for the tests to check.
    int linkerContextsCreated = 0, linkerContextsReleased = 0;
    int linkerHandlesCreated = 0, linkerHandlesReleased = 0;
    int pushes = 0, links = 0;
    int engineHandlesCreated = 0, engineHandlesReleased = 0;
    int renders = 0;
    std::vector<SubstanceShuffleDesc> shuffles;
    std::vector<uint32_t> constants; // input identifiers made constant
    std::vector<uint8_t> lastImage;  // the pixels of the last image input sent
    int lastImageWidth = 0;
    // The operation (by name: "Link", "SelectOutputs", "InitEngineHandle", ...) that fails.
    std::string failing;
    bool renumberOnLink = false;
    // Mip count of rendered images (0: the full chain).
    int renderMipCount = 1;

    int CreateLinkerContext(SubstanceLinkerContext** context, uint32_t version, int engineCode) override;
    int SetLinkerCallback(SubstanceLinkerContext* context, int slot, SubstanceLinkerCallbackFunction callback) override;
    int CreateLinkerHandle(SubstanceLinkerHandle** handle, SubstanceLinkerContext* context) override;
    int PushAssemblyMemory(SubstanceLinkerHandle* handle, const void* data, size_t size) override;
    int SetConstant(SubstanceLinkerHandle* handle, uint32_t input, const int32_t values[4]) override;
    int CreateShuffledOutput(SubstanceLinkerHandle* handle, uint32_t* output, int formatCode, int first, int second,
                             const SubstanceShuffleDesc& shuffle) override;
    int SelectOutputs(SubstanceLinkerHandle* handle, int mode, uint32_t output) override;
    int Link(SubstanceLinkerHandle* handle, const void** data, size_t* size) override;
    int ReleaseLinkerHandle(SubstanceLinkerHandle* handle) override;
    int ReleaseLinkerContext(SubstanceLinkerContext* context) override;

    int CreateEngineContext(SubstanceEngineContext** context) override;
    int ReleaseEngineContext(SubstanceEngineContext* context) override;
    int InitEngineHandle(SubstanceEngineHandle** handle, SubstanceEngineContext* context, const void* data,
                         size_t size) override;
    int GetInputDesc(SubstanceEngineHandle* handle, uint32_t index, SubstanceInputDesc* desc) override;
    int ReleaseEngineHandle(SubstanceEngineHandle* handle) override;
    int SetInputValues(SubstanceEngineHandle* handle, uint32_t index, const float* values, int count) override;
    int SetInputImage(SubstanceEngineHandle* handle, uint32_t index, const uint8_t* pixels, int width, int height) override;
    int RenderOutput(SubstanceEngineHandle* handle, uint32_t output, int textureFormat, SubstanceOutputImage* image) override;

    // The assembly text of a package.
    static std::string Assembly(const std::vector<uint32_t>& inputs, const std::vector<uint32_t>& outputs);

private:
    bool Fails(const char* operation) const { return failing == operation; }
};

// Installs a fresh fake kit for the scope.
struct ScopedFakeSubstanceKit
{
    ScopedFakeSubstanceKit() { SetSubstanceKit(&kit); }
    ~ScopedFakeSubstanceKit() { SetSubstanceKit(nullptr); }
    FakeSubstanceKit kit;
};
