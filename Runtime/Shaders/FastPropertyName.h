#pragma once
// FastPropertyName: the 32-bit id of a shader property name, interned once so that draw-time
// lookups compare integers. The top two bits give the class: 00 an ordinary name (ids 0, 1, 2 ...
// in order of first interning), 01 a built-in vector, 10 a built-in matrix, 11 a built-in texture
// (the low bits are then the index in the device's built-in tables). -1 means "no property".

#include <cstdint>
#include <string>

#include "Runtime/GfxDevice/BuiltinShaderParamTags.h"
#include "Runtime/Serialize/TransferOptions.h"

struct FastPropertyName
{
    int32_t index = -1;

    FastPropertyName() = default;
    explicit FastPropertyName(int32_t id) : index(id) {}
    explicit FastPropertyName(const char* name) { AssignName(name); }

    // The id of a name, interning it when new (built-in names get their tagged index).
    void AssignName(const char* name);
    // "<noninit>" for -1 and for ordinary ids never handed out.
    const char* GetName() const;

    bool IsValid() const { return index != -1; }
    // Any class bit set (and not -1).
    bool IsBuiltin() const { return index != -1 && (uint32_t(index) & kBuiltinTagMask) != 0; }
    bool IsBuiltinVector() const { return index != -1 && (uint32_t(index) & kBuiltinTagMask) == kBuiltinVectorTag; }
    bool IsBuiltinMatrix() const { return index != -1 && (uint32_t(index) & kBuiltinTagMask) == kBuiltinMatrixTag; }
    bool IsBuiltinTexture() const { return index != -1 && (uint32_t(index) & kBuiltinTagMask) == kBuiltinTexEnvTag; }
    // The index within the built-in table of the id's class.
    int BuiltinIndex() const { return int(uint32_t(index) & ~kBuiltinTagMask); }

    bool operator==(FastPropertyName other) const { return index == other.index; }
    bool operator!=(FastPropertyName other) const { return index != other.index; }
    bool operator<(FastPropertyName other) const { return index < other.index; }

    // Serialized as its name text; reading interns it.
    static const char* GetTypeString() { return "FastPropertyName"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        std::string name = transfer.IsReading() ? std::string() : std::string(GetName());
        transfer.Transfer(name, "name", kAlignBytesFlag);
        if (transfer.IsReading())
            AssignName(name.c_str());
    }

    // Frees every interned name; the next AssignName starts the ordinary ids at 0 again.
    static void Cleanup();
};

// The id of "_Wind" (the wind vector that vegetation shaders read), interned by a static initialiser
// of the property names' own file, so that it is known before the first frame.
extern const FastPropertyName kWindPropertyName;
