#pragma once
// The records of curve binding: the key that names an animated property, the bound target the
// sampling pass writes, and the material slot shared by material curves of one renderer.

#include <cstdint>
#include <cstring>

class Object;


// System V ELF symbol hash.
uint32_t ElfHash(const char* text);
// ELF(path) xor class id xor ELF(attribute); below 2 becomes 2 (0 means not computed).
uint32_t BindingHash(const char* path, int classID, const char* attribute);

// Names one animated property; the strings are borrowed from the clip's curve records.
struct BindingKey
{
    const char* path = "";
    int32_t classID = -1;
    const char* attribute = "";
    Object* script = nullptr;
    uint32_t hash = 0;

    bool operator==(const BindingKey& other) const
    {
        return hash == other.hash && classID == other.classID && script == other.script && std::strcmp(path, other.path) == 0 &&
               std::strcmp(attribute, other.attribute) == 0;
    }
};
struct BindingKeyHasher
{
    size_t operator()(const BindingKey& key) const { return key.hash; }
};

enum BindType
{
    kUnbound = 0,
    kBindFloat = 1,
    kBindTransformRotation = 2,
    kBindTransformPosition = 3,
    kBindTransformScale = 4,
    kBindFloatToBool = 5,
    kBindBlendShape = 6,
    kBindMaterialFloat = 7,
    kBindMaterialVectorComponent = 8,
    kBindMaterialTextureRotation = 9,
    kBindMaterialTextureScaleOffset = 10,
};

// Type word: bits 0-3 the bind type; bits 4-27 the property-name id (material types) or the
// blend-shape index; bits 28-31 the component (material types 8 and 10).
inline int BindTypeOf(uint32_t word) { return static_cast<int>(word & 0xF); }
inline uint32_t BindPayloadOf(uint32_t word) { return (word >> 4) & 0xFFFFFF; }
inline int BindComponentOf(uint32_t word) { return static_cast<int>(word >> 28); }
inline uint32_t MakeBindTypeWord(int type, uint32_t payload, int component)
{
    return static_cast<uint32_t>(type) + ((payload & 0xFFFFFF) << 4) + (static_cast<uint32_t>(component) << 28);
}

// One animated property of a hierarchy.
struct BoundCurve
{
    int32_t targetInstanceID = 0;
    // The value's address (types 1-5 on engine objects), or the material binding index (7-10).
    void* targetPtr = nullptr;
    int32_t materialBindingIndex = 0;
    uint32_t bindType = 0;
    uint32_t stateMask = 0;
    Object* targetObject = nullptr;
    // Material types: the full property-name id (built-in ids carry tag bits beyond the type word).
    int32_t propertyName = -1;
    // Fields of a script instance: the instance bound against and the field's offset in it. The
    // field is written only while the behaviour still holds that instance.
    void* scriptInstance = nullptr;
    int32_t scriptFieldOffset = -1;
};

// A material slot of a renderer animated by curves of types 7-10.
struct MaterialBinding
{
    int32_t materialIndex = 0;
    Object* renderer = nullptr; // the Renderer
};
