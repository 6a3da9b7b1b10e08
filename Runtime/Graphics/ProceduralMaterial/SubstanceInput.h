#pragma once
// The input records of a procedural material as they are stored with it: a value (four floats and
// a texture reference), the enumeration items, and one input with its limits, identifiers, flags
// and the outputs it changes. Also the 16-byte package hash the material keeps.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeSetsAndWideIntegers.h"

struct SubstanceValue
{
    float scalar[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    PPtr<Texture2D> texture;

    static const char* GetTypeString() { return "SubstanceValue"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(scalar[0], "scalar[0]");
        transfer.Transfer(scalar[1], "scalar[1]");
        transfer.Transfer(scalar[2], "scalar[2]");
        transfer.Transfer(scalar[3], "scalar[3]");
        transfer.Transfer(texture, "texture");
    }
};

struct SubstanceEnumItem
{
    int32_t value = 0;
    std::string text;

    static const char* GetTypeString() { return "SubstanceEnumItem"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(value, "value");
        transfer.Transfer(text, "text", kAlignBytesFlag);
    }
};

// Input flag bits.
enum SubstanceInputFlags : uint32_t
{
    kSubstanceInputChanged = 0x2,     // changed since last sent to the engine handle
    kSubstanceInputClearedOnRead = 0x4,
    kSubstanceInputSendToNewHandle = 0x8,
    kSubstanceInputClamp = 0x10,      // clamp to [minimum, maximum]
};

// Input types the engine tests.
enum { kSubstanceInputTypeEnum = 7, kSubstanceInputTypeTexture = 8 };
// The image component kind (internalType).
enum { kSubstanceInternalTypeImage = 5 };

struct SubstanceInput
{
    std::string name;
    std::string label;
    std::string group;
    int32_t type = 0;
    SubstanceValue value;
    int32_t internalType = 0;
    uint32_t internalIndex = 0;
    uint32_t internalIdentifier = 0;
    uint32_t linkedIdentifier = 0; // not serialized
    float minimum = 0.0f;
    float maximum = 0.0f;
    float step = 0.0f;
    std::vector<SubstanceEnumItem> enumValues;
    uint32_t flags = 0;
    std::set<uint32_t> alteredTexturesUID;

    // Numeric components of the internal type (0 for the image and valueless kinds) and whether
    // they are integers.
    int ComponentCount() const;
    bool IsIntegerKind() const;
    // An enumeration value not among the items becomes the first item's; clamped inputs are
    // limited to [minimum, maximum]; integer components are rounded half up.
    static void ClampValue(const SubstanceInput& input, SubstanceValue& value);

    static const char* GetTypeString() { return "SubstanceInput"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct Hash128
{
    uint8_t bytes[16] = {};

    static const char* GetTypeString() { return "Hash128"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"bytes[0]", "bytes[1]", "bytes[2]", "bytes[3]", "bytes[4]", "bytes[5]",
                                               "bytes[6]", "bytes[7]", "bytes[8]", "bytes[9]", "bytes[10]", "bytes[11]",
                                               "bytes[12]", "bytes[13]", "bytes[14]", "bytes[15]"};
        for (int i = 0; i < 16; ++i)
            transfer.Transfer(bytes[i], kNames[i]);
    }
};

template<class TransferFunction>
void SubstanceInput::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(name, "name", kAlignBytesFlag);
    transfer.Transfer(label, "label", kAlignBytesFlag);
    transfer.Transfer(group, "group", kAlignBytesFlag);
    transfer.Transfer(type, "type");
    transfer.Transfer(value, "value");
    transfer.Transfer(internalType, "internalType");
    transfer.Transfer(internalIndex, "internalIndex");
    transfer.Transfer(internalIdentifier, "internalIdentifier");
    transfer.Transfer(minimum, "minimum");
    transfer.Transfer(maximum, "maximum");
    transfer.Transfer(step, "step");
    transfer.Transfer(flags, "flags");
    if constexpr (TransferFunction::IsReading())
        alteredTexturesUID.clear();
    transfer.Transfer(alteredTexturesUID, "alteredTexturesUID");
    transfer.Transfer(enumValues, "enumValues");
    // A value read from data must reach the next engine handle.
    if constexpr (TransferFunction::IsReading())
        flags = (flags & ~uint32_t(kSubstanceInputClearedOnRead | kSubstanceInputSendToNewHandle)) | kSubstanceInputSendToNewHandle;
}
