#pragma once
// The procedural texture kit: the linker that turns a package's assembly and the wanted outputs
// into linked data, and the engine that runs linked data with input values and renders the
// outputs. The engine holds one installed kit and never asks which one it is. Every operation
// returns 0 on success; any other value is a failure.

#include <cstddef>
#include <cstdint>

struct SubstanceLinkerContext;
struct SubstanceLinkerHandle;
struct SubstanceEngineContext;
struct SubstanceEngineHandle;
struct SubstanceOutputImage;

// Called by the linker while it links, when it gives an output (kind 0) or an input (kind 1) a
// new identifier.
typedef void (*SubstanceLinkerCallbackFunction)(uint32_t userWord, int kind, uint32_t oldIdentifier,
                                                uint32_t newIdentifier);

// One destination channel of a shuffled output.
struct SubstanceShuffleChannel
{
    uint32_t sourceOutput;
    int32_t sourceChannel; // 0 to 3
    float levelLow;
    float levelHigh;
};

// Four channels in the destination texture's channel order, then whether the levels apply.
struct SubstanceShuffleDesc
{
    SubstanceShuffleChannel channels[4];
    int32_t useLevels;
};

struct SubstanceInputDesc
{
    uint32_t identifier;
};

enum
{
    kSubstanceLinkerVersion = 0x10001,
    kSubstanceEngineCode = 19,
    kSubstanceLinkerCallbackSlot = 4,
    kSubstanceSelectClear = 2,
    kSubstanceSelectOne = 1,
};

class SubstanceKit
{
public:
    virtual ~SubstanceKit() = default;

    // ---- Linker ----
    virtual int CreateLinkerContext(SubstanceLinkerContext** context, uint32_t version, int engineCode) = 0;
    virtual int SetLinkerCallback(SubstanceLinkerContext* context, int slot, SubstanceLinkerCallbackFunction callback) = 0;
    virtual int CreateLinkerHandle(SubstanceLinkerHandle** handle, SubstanceLinkerContext* context) = 0;
    virtual int PushAssemblyMemory(SubstanceLinkerHandle* handle, const void* data, size_t size) = 0;
    // Fixes an input to the value in the linked data.
    virtual int SetConstant(SubstanceLinkerHandle* handle, uint32_t input, const int32_t values[4]) = 0;
    virtual int CreateShuffledOutput(SubstanceLinkerHandle* handle, uint32_t* output, int formatCode, int first,
                                     int second, const SubstanceShuffleDesc& shuffle) = 0;
    // Mode kSubstanceSelectClear (output 0) or kSubstanceSelectOne.
    virtual int SelectOutputs(SubstanceLinkerHandle* handle, int mode, uint32_t output) = 0;
    // The linked data stays valid until the handle is released.
    virtual int Link(SubstanceLinkerHandle* handle, const void** data, size_t* size) = 0;
    virtual int ReleaseLinkerHandle(SubstanceLinkerHandle* handle) = 0;
    virtual int ReleaseLinkerContext(SubstanceLinkerContext* context) = 0;

    // ---- Engine ----
    virtual int CreateEngineContext(SubstanceEngineContext** context) = 0;
    virtual int ReleaseEngineContext(SubstanceEngineContext* context) = 0;
    // data is 4-byte aligned.
    virtual int InitEngineHandle(SubstanceEngineHandle** handle, SubstanceEngineContext* context, const void* data,
                                 size_t size) = 0;
    // Fails when index is past the last input.
    virtual int GetInputDesc(SubstanceEngineHandle* handle, uint32_t index, SubstanceInputDesc* desc) = 0;
    virtual int ReleaseEngineHandle(SubstanceEngineHandle* handle) = 0;
    // A numeric input's components.
    virtual int SetInputValues(SubstanceEngineHandle* handle, uint32_t index, const float* values, int count) = 0;
    // An image input as 8-bit RGBA rows.
    virtual int SetInputImage(SubstanceEngineHandle* handle, uint32_t index, const uint8_t* pixels, int width,
                              int height) = 0;
    // Renders one output of the linked data in the texture format: the image's size, mip count
    // and pixels, allocated with AllocateSubstancePixels.
    virtual int RenderOutput(SubstanceEngineHandle* handle, uint32_t output, int textureFormat,
                             SubstanceOutputImage* image) = 0;
};

// Installs the kit (not owned); null removes it.
void SetSubstanceKit(SubstanceKit* kit);
SubstanceKit* GetSubstanceKit();
