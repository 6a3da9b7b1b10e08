#pragma once
// Vorsel::PropertySheet: the values of named shader properties (floats, vectors and colours,
// matrix arrays, texture environments). Every material owns one, every shader keeps one of its
// defaults, and GlobalPropertySheet holds what the renderer sets for all materials. At draw time a
// property resolves in the order: the device's built-in value (for built-in ids), the sheet's own
// value, the global sheet, a default.

#include <map>
#include <set>

#include "External/vorsel/Library/ThreadSharedObject.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"
#include "Runtime/Utilities/dynamic_array.h"

class Texture;
class TexEnv;

namespace Vorsel
{
// Where a draw-time lookup found its value.
enum PropertySource
{
    kPropertyOwn = 0,
    kPropertyGlobal = 1,
    kPropertyBuiltin = 2,
    kPropertyNoProperty = 3,
    kPropertyDefault = 4
};

// The material a sheet caches values for: told when a texture environment of the sheet changes.
class PropertySheetOwner
{
public:
    virtual void MarkPropertiesChanged() = 0;

protected:
    ~PropertySheetOwner() = default;
};

// A texture property: its environment (owned by the sheet) and its "_ST" and "_TexelSize"
// companion vectors (in this sheet, or the device's built-in vectors for built-in names).
struct TexEnvEntry
{
    TexEnv* texEnv = nullptr;
    Vector4f* scaleOffset = nullptr;
    Vector4f* texelSize = nullptr;
};

class PropertySheet : public ThreadSharedObject
{
public:
    template<class Value>
    using PropertyMap = std::map<FastPropertyName, Value, std::less<FastPropertyName>,
                                 LabeledStlAllocator<std::pair<const FastPropertyName, Value>, kMemShader>>;

    PropertySheet();
    // Destroys every texture environment (leaving its texture's users).
    ~PropertySheet() override;

    // ---- Values (copied in; no texture is owned) ----
    void SetFloatValue(FastPropertyName name, float value);
    // True when the entry is new.
    bool SetVectorValue(FastPropertyName name, const Vector4f& value);
    bool SetVectorXYZW(FastPropertyName name, float x, float y, float z, float w)
    {
        return SetVectorValue(name, Vector4f(x, y, z, w));
    }
    // A missing vector is inserted with its other components 0.
    void SetVectorComponent(FastPropertyName name, int component, float value);
    // floatCount floats (16 per matrix). A grown array moves to the end of the storage; the
    // storage is compacted when its dead floats outnumber the live ones.
    void SetMatrixArray(FastPropertyName name, int floatCount, const float* values);

    // ---- Textures ----
    TexEnvEntry& SetTextureValue(FastPropertyName name, Texture* texture);
    void SetTextureWithPlacement(FastPropertyName name, Texture* texture, float scaleX, float scaleY,
                                 float offsetX, float offsetY, float pivotX, float pivotY, float rotation);
    // Each creates the entry when missing and keeps the "_ST" vector in step with the placement
    // (the rotation has no part in it).
    void SetTextureOffset(FastPropertyName name, float x, float y);
    void SetTextureScale(FastPropertyName name, float x, float y);
    void SetTextureRotation(FastPropertyName name, float degrees);
    // Component 0-3: scale x, scale y, offset x, offset y.
    void SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value);
    TexEnvEntry& GetOrCreateTexEnv(FastPropertyName name);
    // Enters a declared texture property's environment (taken over; an earlier one is destroyed)
    // with its companions.
    TexEnvEntry& SetTexEnv(FastPropertyName name, TexEnv* texEnv);
    const TexEnvEntry* FindTexEnv(FastPropertyName name) const;
    TexEnv* FindTexEnvOnly(FastPropertyName name) const;

    // ---- Colours, presence, matrices ----
    void MarkSRGB(FastPropertyName name) { m_SRGBVectors.insert(name); }
    bool IsSRGB(FastPropertyName name) const { return m_SRGBVectors.count(name) != 0; }
    bool HasProperty(FastPropertyName name) const;
    const float* FindFloat(FastPropertyName name) const;
    const Vector4f* FindVector(FastPropertyName name) const;
    // The floats of a matrix array and their count, or null.
    const float* FindMatrixArray(FastPropertyName name, int& floatCount) const;

    // Replaces this sheet's contents by a copy of source: own texture environments (users of the
    // same textures) whose "_ST" links point at this sheet's vectors. The owner stays null.
    void CopyFrom(const PropertySheet& source);
    int RuntimeMemorySize() const;

    // The sheet's own values in id order (the materials' saved properties walk them).
    const PropertyMap<float>& GetFloats() const { return m_Floats; }
    const PropertyMap<Vector4f>& GetVectors() const { return m_Vectors; }
    const PropertyMap<TexEnvEntry>& GetTexEnvs() const { return m_TexEnvs; }

    PropertySheetOwner* GetOwner() const { return m_Owner; }
    void SetOwner(PropertySheetOwner* owner) { m_Owner = owner; }

    // ---- Draw-time lookups; source (when given) tells where the value came from ----
    static const float* ResolveFloat(const PropertySheet* sheet, FastPropertyName name,
                                     PropertySource* source = nullptr);
    static const Vector4f* ResolveVector(const PropertySheet* sheet, FastPropertyName name,
                                         PropertySource* source = nullptr);
    // wantedFloats at most 16; deliveredFloats receives the count handed back.
    static const float* ResolveMatrix(const PropertySheet* sheet, FastPropertyName name, int wantedFloats,
                                      int& deliveredFloats, PropertySource* source = nullptr);
    // The environment to bind for a wanted dimension (5: any).
    static TexEnv* ResolveTexEnv(const PropertySheet* sheet, FastPropertyName name, int dimension,
                                 PropertySource* source = nullptr);
    // Texture dimension and texgen mode of the property's environment, or (-1, -1).
    static void ResolveTexGen(const PropertySheet* sheet, FastPropertyName name, int& dimension, int& texGen);

    // Live and total floats of the matrix storage.
    size_t MatrixFloatsLive() const;
    size_t MatrixFloatsStored() const { return m_MatrixStorage.size(); }

private:
    struct MatrixArray
    {
        int offset;
        int count;
    };

    void EnsureCompanions(FastPropertyName name, TexEnvEntry& entry);
    Vector4f* CompanionVector(FastPropertyName name, const char* suffix, const Vector4f& initial);
    void AssignTexture(FastPropertyName name, TexEnvEntry& entry, Texture* texture);
    void WriteTexelSize(FastPropertyName name, TexEnvEntry& entry, Texture* texture);
    void CompactMatrixStorage();
    void DestroyTexEnvs();

    PropertyMap<float> m_Floats;
    PropertyMap<Vector4f> m_Vectors;
    PropertyMap<MatrixArray> m_MatrixArrays;
    dynamic_array<float> m_MatrixStorage;
    PropertyMap<TexEnvEntry> m_TexEnvs;
    std::set<FastPropertyName, std::less<FastPropertyName>, LabeledStlAllocator<FastPropertyName, kMemShader>>
        m_SRGBVectors;
    PropertySheetOwner* m_Owner = nullptr;
};
} // namespace Vorsel
