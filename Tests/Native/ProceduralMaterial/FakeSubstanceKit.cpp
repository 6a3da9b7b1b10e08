/*
 * Acts out a texture package's way from assembly text to rendered pixels, with plain vectors of
 * identifiers in place of real linking and rendering. A linker handle collects inputs, constants,
 * shuffled outputs and selections; Link packs what remains into a blob of 32-bit words, and
 * InitEngineHandle unpacks that blob into the inputs and outputs the engine calls work on. The
 * blob is thus the only link between the two halves. Operations return 0 on success and 1 on
 * refusal, and many can be made to fail by name. Counters and recorded arguments let tests check
 * which calls were made.
 */
#include "Tests/Native/ProceduralMaterial/FakeSubstanceKit.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Graphics/TextureFormat.h"

struct SubstanceLinkerContext
{
    SubstanceLinkerCallbackFunction callback = nullptr;
};

// One package being linked. The context is borrowed, not owned, and must live until the last Link,
// which calls back through it.
struct SubstanceLinkerHandle
{
    SubstanceLinkerContext* context;
    std::vector<uint32_t> inputs;
    std::set<uint32_t> constantInputs;
    // Shuffled outputs: identifier and the output its colour channels read.
    std::map<uint32_t, uint32_t> outputs;
    // Holds identifiers of source outputs, not of the shuffled outputs made from them.
    std::vector<uint32_t> selected;
    // Link hands out a pointer into this vector, so the linked data lasts only until the next Link
    // on the handle or its release.
    std::vector<uint32_t> blob;
    // CreateLinkerHandle's initialiser list stops before this member, so each handle starts from
    // this value.
    uint32_t nextOutput = 0x4000;
};

struct SubstanceEngineContext
{
};

// What an engine handle keeps of a blob. Inputs stay in blob order because callers address them by
// index, while outputs are only looked up by identifier.
struct SubstanceEngineHandle
{
    std::vector<uint32_t> inputs;
    std::set<uint32_t> outputs;
    float firstInput = 0.0f;
};

namespace
{
// Takes the text between "key:" and the next semicolon, or the end, and splits it at commas. For
// the key "inputs", "inputs:3,7;outputs:9" is read from position 7 up to 10 and gives 3 and 7. A
// missing key gives an empty list.
std::vector<uint32_t> ParseList(const std::string& text, const std::string& key)
{
    std::vector<uint32_t> values;
    size_t start = text.find(key + ":");
    if (start == std::string::npos)
        return values;
    start += key.size() + 1;
    const size_t end = text.find(';', start);
    std::stringstream list(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::string item;
    while (std::getline(list, item, ','))
    {
        // std::stoul throws on an empty item, so these are skipped; other text that is not a
        // number still throws.
        if (!item.empty())
            values.push_back(uint32_t(std::stoul(item)));
    }
    return values;
}
}

std::string FakeSubstanceKit::Assembly(const std::vector<uint32_t>& inputs, const std::vector<uint32_t>& outputs)
{
    std::string text = "inputs:";
    for (size_t i = 0; i < inputs.size(); ++i)
        text += (i ? "," : "") + std::to_string(inputs[i]);
    text += ";outputs:";
    for (size_t i = 0; i < outputs.size(); ++i)
        text += (i ? "," : "") + std::to_string(outputs[i]);
    return text;
}

int FakeSubstanceKit::CreateLinkerContext(SubstanceLinkerContext** context, uint32_t version, int engineCode)
{
    if (Fails("CreateLinkerContext") || version != kSubstanceLinkerVersion || engineCode != kSubstanceEngineCode)
        return 1;
    *context = new SubstanceLinkerContext();
    ++linkerContextsCreated;
    return 0;
}

int FakeSubstanceKit::SetLinkerCallback(SubstanceLinkerContext* context, int slot, SubstanceLinkerCallbackFunction callback)
{
    if (slot != kSubstanceLinkerCallbackSlot)
        return 1;
    context->callback = callback;
    return 0;
}

int FakeSubstanceKit::CreateLinkerHandle(SubstanceLinkerHandle** handle, SubstanceLinkerContext* context)
{
    *handle = new SubstanceLinkerHandle{context, {}, {}, {}, {}, {}};
    ++linkerHandlesCreated;
    return 0;
}

int FakeSubstanceKit::PushAssemblyMemory(SubstanceLinkerHandle* handle, const void* data, size_t size)
{
    if (Fails("PushAssemblyMemory"))
        return 1;
    ++pushes;
    // The data is taken by its size and needs no terminating zero.
    const std::string text(static_cast<const char*>(data), size);
    // Appends, so several pushes to one handle add up. Only the input list is used; outputs become
    // known through CreateShuffledOutput.
    for (uint32_t input : ParseList(text, "inputs"))
        handle->inputs.push_back(input);
    return 0;
}

int FakeSubstanceKit::SetConstant(SubstanceLinkerHandle* handle, uint32_t input, const int32_t*)
{
    constants.push_back(input);
    // Kept twice: the public list records every call over all handles, repeats included, while
    // this set decides what Link leaves out of this package. The values themselves are ignored.
    handle->constantInputs.insert(input);
    return 0;
}

int FakeSubstanceKit::CreateShuffledOutput(SubstanceLinkerHandle* handle, uint32_t* output, int, int first, int second,
                                           const SubstanceShuffleDesc& shuffle)
{
    if (Fails("CreateShuffledOutput") || first != 0 || second != 2)
        return 1;
    shuffles.push_back(shuffle);
    // The colour channels' source: channel 1 of the shuffle is red in A, R, G, B order, green otherwise.
    *output = handle->nextOutput++;
    // Maps the new identifier to its source, which Link compares with the selection.
    handle->outputs[*output] = shuffle.channels[1].sourceOutput;
    return 0;
}

int FakeSubstanceKit::SelectOutputs(SubstanceLinkerHandle* handle, int mode, uint32_t output)
{
    if (Fails("SelectOutputs"))
        return 1;
    // Clearing ignores the output argument; any other mode adds it to the selection.
    if (mode == kSubstanceSelectClear)
        handle->selected.clear();
    else
        handle->selected.push_back(output);
    return 0;
}

int FakeSubstanceKit::Link(SubstanceLinkerHandle* handle, const void** data, size_t* size)
{
    if (Fails("Link"))
        return 1;
    ++links;
    // Blob: input count, inputs, then the outputs shuffled from a selected output.
    handle->blob.clear();
    std::vector<uint32_t> inputs;
    for (uint32_t input : handle->inputs)
    {
        // Compared by the original identifier, before any renumbering. With inputs 3 and 7, 7
        // constant and one selected output, a renumbering link yields the words 1, 103, 0x8000.
        if (handle->constantInputs.count(input) != 0)
            continue;
        uint32_t linked = input;
        if (renumberOnLink)
        {
            linked = input + 100;
            if (handle->context->callback != nullptr)
                handle->context->callback(0, 1, input, linked);
        }
        inputs.push_back(linked);
    }
    // The count comes first because nothing else in the blob separates inputs from outputs.
    handle->blob.push_back(uint32_t(inputs.size()));
    handle->blob.insert(handle->blob.end(), inputs.begin(), inputs.end());
    // Restarts with each Link and advances only for outputs that are kept, so the new numbers have
    // no gaps.
    uint32_t next = 0x8000;
    for (const auto& output : handle->outputs)
    {
        // The selection names the source, so all shuffled outputs reading a selected source are
        // kept.
        const bool selected = std::find(handle->selected.begin(), handle->selected.end(), output.second) != handle->selected.end();
        if (!selected)
            continue;
        uint32_t linked = output.first;
        if (renumberOnLink)
        {
            linked = next++;
            // Reports the source output's identifier as the old one, not the shuffled identifier.
            // The second argument is 0 for outputs and 1 for inputs.
            if (handle->context->callback != nullptr)
                handle->context->callback(0, 0, output.second, linked);
        }
        handle->blob.push_back(linked);
    }
    *data = handle->blob.data();
    *size = handle->blob.size() * sizeof(uint32_t);
    return 0;
}

int FakeSubstanceKit::ReleaseLinkerHandle(SubstanceLinkerHandle* handle)
{
    ++linkerHandlesReleased;
    delete handle;
    return 0;
}

int FakeSubstanceKit::ReleaseLinkerContext(SubstanceLinkerContext* context)
{
    ++linkerContextsReleased;
    delete context;
    return 0;
}

int FakeSubstanceKit::CreateEngineContext(SubstanceEngineContext** context)
{
    if (Fails("CreateEngineContext"))
        return 1;
    *context = new SubstanceEngineContext();
    return 0;
}

int FakeSubstanceKit::ReleaseEngineContext(SubstanceEngineContext* context)
{
    delete context;
    return 0;
}

int FakeSubstanceKit::InitEngineHandle(SubstanceEngineHandle** handle, SubstanceEngineContext*, const void* data, size_t size)
{
    // Besides the forced failure, this refuses data too short for the count word or not aligned to
    // four bytes, as it is read as 32-bit words below.
    if (Fails("InitEngineHandle") || size < sizeof(uint32_t) || (reinterpret_cast<uintptr_t>(data) & 3) != 0)
        return 1;
    const uint32_t* words = static_cast<const uint32_t*>(data);
    const size_t count = size / sizeof(uint32_t);
    if (words[0] + 1 > count)
        return 1;
    SubstanceEngineHandle* engine = new SubstanceEngineHandle();
    // Splits the words 1, 103, 0x8000 into the input 103 and the output 0x8000. Everything after
    // the inputs counts as an output.
    engine->inputs.assign(words + 1, words + 1 + words[0]);
    engine->outputs.insert(words + 1 + words[0], words + count);
    *handle = engine;
    ++engineHandlesCreated;
    return 0;
}

int FakeSubstanceKit::GetInputDesc(SubstanceEngineHandle* handle, uint32_t index, SubstanceInputDesc* desc)
{
    if (index >= handle->inputs.size())
        return 1;
    desc->identifier = handle->inputs[index];
    return 0;
}

int FakeSubstanceKit::ReleaseEngineHandle(SubstanceEngineHandle* handle)
{
    ++engineHandlesReleased;
    delete handle;
    return 0;
}

int FakeSubstanceKit::SetInputValues(SubstanceEngineHandle* handle, uint32_t index, const float* values, int count)
{
    if (index >= handle->inputs.size() || count < 1)
        return 1;
    // Only the first component of input 0 shows in rendered images; values for other inputs are
    // accepted without effect.
    if (index == 0)
        handle->firstInput = values[0];
    return 0;
}

int FakeSubstanceKit::SetInputImage(SubstanceEngineHandle* handle, uint32_t index, const uint8_t* pixels, int width, int height)
{
    if (index >= handle->inputs.size())
        return 1;
    // Copies the pixels, four bytes each, so tests can inspect them after the caller's buffer is
    // gone.
    lastImage.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    lastImageWidth = width;
    return 0;
}

int FakeSubstanceKit::RenderOutput(SubstanceEngineHandle* handle, uint32_t output, int textureFormat, SubstanceOutputImage* image)
{
    // Expects the identifier found in the blob, so after a renumbering link the old ones are
    // refused.
    if (Fails("RenderOutput") || handle->outputs.count(output) == 0)
        return 1;
    ++renders;
    const int size = 4;
    const int mips = renderMipCount == 0 ? MipCountForSize(size, size, 1) : renderMipCount;
    // The offset of the level after the last one is the size of all levels together.
    const size_t bytes = size_t(MipLevelOffset(size, size, textureFormat, mips));
    image->pixels = AllocateSubstancePixels(bytes);
    image->width = size;
    image->height = size;
    // Passes on the setting itself, so a full chain is marked by 0 and not by its number of
    // levels.
    image->mipCount = uint8_t(renderMipCount);
    // Output 0x8001 with a first input of 5 gives the bytes 01 05 40 FF, repeated over all mip
    // levels whatever the texture format.
    const uint8_t colour[4] = {uint8_t(output & 0xFF), uint8_t(int(handle->firstInput) & 0xFF), 0x40, 0xFF};
    for (size_t i = 0; i < bytes; ++i)
        image->pixels[i] = colour[i % 4];
    return 0;
}
