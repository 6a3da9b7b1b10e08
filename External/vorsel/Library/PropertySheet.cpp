/*
 * Stores floats, vectors, matrix arrays and textures by property name, and finds the value a
 * shader should read. The setters write into the sheet, which owns its TexEnv objects; a texture
 * also has companion vectors for scale and offset and for texel size, which the texture setters
 * keep in step. The static Resolve functions look through built-in values, the given sheet, the
 * global sheet and a default. Built-in names go to the device and are not looked up in a sheet.
 * Pointers handed out point into these stores, so they last no longer than the entries behind
 * them.
 */
#include "External/vorsel/Library/PropertySheet.h"

#include <algorithm>
#include <cstring>

#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Utilities/Log.h"

namespace Vorsel
{
namespace
{
const float kDefaultFloat = 0.0f;
const Vector4f kDefaultVector(0.0f, 0.0f, 0.0f, 0.0f);

// The device's built-in values, or null without a device.
BuiltinShaderParamValues* BuiltinValues()
{
    return HasCurrentGfxDevice() ? &CurrentGfxDevice().GetBuiltinParamValues() : nullptr;
}

// The found value, with its source reported when asked for.
template<class T>
T* Found(PropertySource* source, PropertySource value, T* result)
{
    if (source != nullptr)
        *source = value;
    return result;
}

// A TexEnv without a valid texture id counts as missing, so the search in ResolveTexEnv moves on.
// kTexEnvDimAny matches textures of whatever dimension.
bool IsUsable(const TexEnv* texEnv, int dimension)
{
    return texEnv != nullptr && texEnv->GetTextureId().IsValid() &&
           (dimension == kTexEnvDimAny || texEnv->GetTextureDimension() == dimension);
}

// Null without a device or with an index past the built-in textures. Callers check the kind of the
// name themselves, as the index alone doesn't tell it.
TexEnv* BuiltinTexEnv(FastPropertyName name)
{
    BuiltinShaderParamValues* values = BuiltinValues();
    if (values == nullptr || name.BuiltinIndex() >= kBuiltinTexEnvCount)
        return nullptr;
    return &values->GetTexEnvParam(name.BuiltinIndex());
}
} // namespace

PropertySheet::PropertySheet() : m_MatrixStorage(kMemShader)
{
}

PropertySheet::~PropertySheet()
{
    DestroyTexEnvs();
}

// Deletes the TexEnv objects but not the companion vectors, which belong to m_Vectors or to the
// device.
void PropertySheet::DestroyTexEnvs()
{
    for (PropertyMap<TexEnvEntry>::value_type& entry : m_TexEnvs)
        delete entry.second.texEnv;
    m_TexEnvs.clear();
}

void PropertySheet::SetFloatValue(FastPropertyName name, float value)
{
    m_Floats[name] = value;
}

bool PropertySheet::SetVectorValue(FastPropertyName name, const Vector4f& value)
{
    // True when the name is new. emplace leaves an existing value alone, so that case is assigned
    // by hand; the element itself is kept, and companion pointers to it stay valid.
    std::pair<PropertyMap<Vector4f>::iterator, bool> inserted = m_Vectors.emplace(name, value);
    if (!inserted.second)
        inserted.first->second = value;
    return inserted.second;
}

void PropertySheet::SetVectorComponent(FastPropertyName name, int component, float value)
{
    if (component < 0 || component > 3)
        return;
    // A missing vector starts at zero: setting component 3 to 1 on a new name gives (0, 0, 0, 1).
    m_Vectors.emplace(name, kDefaultVector).first->second[component] = value;
}

// The storage size minus this sum is the number of dead floats, left behind by arrays that moved
// or shrank.
size_t PropertySheet::MatrixFloatsLive() const
{
    size_t live = 0;
    for (const PropertyMap<MatrixArray>::value_type& entry : m_MatrixArrays)
        live += size_t(entry.second.count);
    return live;
}

// Arrays share one buffer and are found by offset, because a resize may move it. An array that
// fits its current count is overwritten in place; a shorter write lowers the count, so growing
// back later moves it. A negative count is ignored.
void PropertySheet::SetMatrixArray(FastPropertyName name, int floatCount, const float* values)
{
    if (floatCount < 0)
        return;
    PropertyMap<MatrixArray>::iterator found = m_MatrixArrays.find(name);
    if (found == m_MatrixArrays.end())
    {
        found = m_MatrixArrays.emplace(name, MatrixArray{int(m_MatrixStorage.size()), floatCount}).first;
        m_MatrixStorage.resize_uninitialized(m_MatrixStorage.size() + size_t(floatCount));
    }
    else if (found->second.count < floatCount)
    {
        // Grown: the array moves to the end and its old floats are dead. When the dead floats
        // would outnumber the live ones, the others are packed first.
        found->second.count = 0;
        // The count was zeroed first, so this array's old floats count as dead and aren't packed.
        // Take a lone array growing from 16 to 32, 48 and 64 floats: the storage goes 16, 48, 96;
        // at 64 the 96 dead floats exceed 0 + 64, so it is packed to nothing and the array lands
        // at offset 0.
        size_t live = MatrixFloatsLive();
        if (m_MatrixStorage.size() - live > live + size_t(floatCount))
            CompactMatrixStorage();
        found->second.offset = int(m_MatrixStorage.size());
        m_MatrixStorage.resize_uninitialized(m_MatrixStorage.size() + size_t(floatCount));
    }
    found->second.count = floatCount;
    std::memcpy(m_MatrixStorage.data() + found->second.offset, values, sizeof(float) * size_t(floatCount));
}

void PropertySheet::CompactMatrixStorage()
{
    // Copies the live floats into a new buffer in map order and rewrites each offset, so pointers
    // from FindMatrixArray are stale afterwards.
    dynamic_array<float> packed(kMemShader);
    packed.reserve(MatrixFloatsLive());
    for (PropertyMap<MatrixArray>::value_type& entry : m_MatrixArrays)
    {
        MatrixArray& array = entry.second;
        size_t offset = packed.size();
        packed.resize_uninitialized(offset + size_t(array.count));
        std::memcpy(packed.data() + offset, m_MatrixStorage.data() + array.offset, sizeof(float) * size_t(array.count));
        array.offset = int(offset);
    }
    m_MatrixStorage = std::move(packed);
}

// For "_MainTex" and "_ST" the companion is "_MainTex_ST". An existing vector keeps its value, as
// emplace doesn't replace it. The returned address is stored in a TexEnvEntry, so m_Vectors must
// not move or erase the element while that entry lives. A built-in companion lies in the device's
// values and is null without a device.
Vector4f* PropertySheet::CompanionVector(FastPropertyName name, const char* suffix, const Vector4f& initial)
{
    std::string companionName = std::string(name.GetName()) + suffix;
    FastPropertyName companion(companionName.c_str());
    if (companion.IsBuiltinVector())
    {
        BuiltinShaderParamValues* values = BuiltinValues();
        return values != nullptr ? &values->GetWritableVectorParam(companion.BuiltinIndex()) : nullptr;
    }
    return &m_Vectors.emplace(companion, initial).first->second;
}

void PropertySheet::EnsureCompanions(FastPropertyName name, TexEnvEntry& entry)
{
    // Fills in what is still null, so a companion that had no device earlier gets another chance.
    // The scale starts at 1 and the offset at 0.
    if (entry.scaleOffset == nullptr)
        entry.scaleOffset = CompanionVector(name, "_ST", Vector4f(1.0f, 1.0f, 0.0f, 0.0f));
    if (entry.texelSize == nullptr)
        entry.texelSize = CompanionVector(name, "_TexelSize", Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
}

TexEnvEntry& PropertySheet::GetOrCreateTexEnv(FastPropertyName name)
{
    PropertyMap<TexEnvEntry>::iterator found = m_TexEnvs.find(name);
    if (found != m_TexEnvs.end())
        return found->second;
    TexEnvEntry entry;
    entry.texEnv = new TexEnv();
    entry.texEnv->SetSheet(this);
    EnsureCompanions(name, entry);
    return m_TexEnvs.emplace(name, entry).first->second;
}

// Takes ownership of texEnv, which must be non-null and not the object already stored, since that
// one is deleted first.
TexEnvEntry& PropertySheet::SetTexEnv(FastPropertyName name, TexEnv* texEnv)
{
    TexEnvEntry& entry = m_TexEnvs[name];
    delete entry.texEnv;
    entry.texEnv = texEnv;
    texEnv->SetSheet(this);
    EnsureCompanions(name, entry);
    return entry;
}

const TexEnvEntry* PropertySheet::FindTexEnv(FastPropertyName name) const
{
    PropertyMap<TexEnvEntry>::const_iterator found = m_TexEnvs.find(name);
    return found != m_TexEnvs.end() ? &found->second : nullptr;
}

TexEnv* PropertySheet::FindTexEnvOnly(FastPropertyName name) const
{
    const TexEnvEntry* entry = FindTexEnv(name);
    return entry != nullptr ? entry->texEnv : nullptr;
}

void PropertySheet::WriteTexelSize(FastPropertyName name, TexEnvEntry& entry, Texture* texture)
{
    TexEnv& texEnv = *entry.texEnv;
    if (texture == nullptr)
    {
        if (entry.texelSize != nullptr)
            *entry.texelSize = Vector4f(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    if (entry.texelSize != nullptr)
        *entry.texelSize = Vector4f(texture->GetTexelSize().x, texture->GetTexelSize().y,
                                    float(texture->GetGLWidth()), float(texture->GetGLHeight()));
    int dimension = texture->GetDimension();
    // A mismatch is reported but not undone: AssignTexture has already put the texture in place.
    if (texEnv.GetPropertyDimension() != kTexEnvDimAny && texEnv.GetPropertyDimension() != dimension)
        LogErrorString(std::string("Error assigning ") + TexEnvDimensionName(dimension) + " texture to " +
                       TexEnvDimensionName(texEnv.GetPropertyDimension()) + " texture property '" + name.GetName() +
                       "': Dimensions must match");
}

void PropertySheet::AssignTexture(FastPropertyName name, TexEnvEntry& entry, Texture* texture)
{
    EnsureCompanions(name, entry);
    if (texture != nullptr)
        entry.texEnv->SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, entry.scaleOffset);
    else
        entry.texEnv->SetTexture(TextureID(), kTexEnvDimNone, nullptr, entry.scaleOffset);
}

TexEnvEntry& PropertySheet::SetTextureValue(FastPropertyName name, Texture* texture)
{
    TexEnvEntry& entry = GetOrCreateTexEnv(name);
    AssignTexture(name, entry, texture);
    WriteTexelSize(name, entry, texture);
    if (entry.scaleOffset != nullptr)
        *entry.scaleOffset = entry.texEnv->ScaleOffsetVector();
    return entry;
}

void PropertySheet::SetTextureWithPlacement(FastPropertyName name, Texture* texture, float scaleX, float scaleY,
                                            float offsetX, float offsetY, float pivotX, float pivotY, float rotation)
{
    TexEnvEntry& entry = GetOrCreateTexEnv(name);
    AssignTexture(name, entry, texture);
    TexEnv& texEnv = *entry.texEnv;
    // Offset, scale, pivot and rotation are set before the vector is read back, so the companion
    // gets the final placement in one write.
    texEnv.SetOffset(offsetX, offsetY);
    texEnv.SetScale(scaleX, scaleY);
    texEnv.SetPivot(pivotX, pivotY);
    texEnv.SetRotation(rotation);
    if (entry.scaleOffset != nullptr)
        *entry.scaleOffset = texEnv.ScaleOffsetVector();
    WriteTexelSize(name, entry, texture);
}

void PropertySheet::SetTextureOffset(FastPropertyName name, float x, float y)
{
    TexEnvEntry& entry = GetOrCreateTexEnv(name);
    entry.texEnv->SetOffset(x, y);
    if (entry.scaleOffset != nullptr)
    {
        entry.scaleOffset->z = entry.texEnv->GetOffset().x;
        entry.scaleOffset->w = entry.texEnv->GetOffset().y;
    }
}

void PropertySheet::SetTextureScale(FastPropertyName name, float x, float y)
{
    TexEnvEntry& entry = GetOrCreateTexEnv(name);
    entry.texEnv->SetScale(x, y);
    if (entry.scaleOffset != nullptr)
        *entry.scaleOffset = entry.texEnv->ScaleOffsetVector();
}

void PropertySheet::SetTextureRotation(FastPropertyName name, float degrees)
{
    GetOrCreateTexEnv(name).texEnv->SetRotation(degrees);
}

void PropertySheet::SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value)
{
    if (component < 0 || component > 3)
        return;
    TexEnvEntry& entry = GetOrCreateTexEnv(name);
    entry.texEnv->SetScaleOffsetComponent(component, value);
    if (entry.scaleOffset == nullptr)
        return;
    // Components 0 and 1 are the scale and are multiplied by the UV scale, while 2 and 3 are the
    // offset and go in unchanged. With a UV scale of 0.5 in x, the value 2 is stored as 1 in
    // component 0 but as 2 in component 2.
    const Vector2f& uvScale = entry.texEnv->GetUVScale();
    (*entry.scaleOffset)[component] = component == 0 ? value * uvScale.x : component == 1 ? value * uvScale.y : value;
}

bool PropertySheet::HasProperty(FastPropertyName name) const
{
    return m_Floats.count(name) != 0 || m_Vectors.count(name) != 0 || m_MatrixArrays.count(name) != 0 ||
           m_TexEnvs.count(name) != 0;
}

const float* PropertySheet::FindFloat(FastPropertyName name) const
{
    PropertyMap<float>::const_iterator found = m_Floats.find(name);
    return found != m_Floats.end() ? &found->second : nullptr;
}

const Vector4f* PropertySheet::FindVector(FastPropertyName name) const
{
    PropertyMap<Vector4f>::const_iterator found = m_Vectors.find(name);
    return found != m_Vectors.end() ? &found->second : nullptr;
}

const float* PropertySheet::FindMatrixArray(FastPropertyName name, int& floatCount) const
{
    PropertyMap<MatrixArray>::const_iterator found = m_MatrixArrays.find(name);
    if (found == m_MatrixArrays.end())
        return nullptr;
    // The count is written on a hit alone. The pointer holds until the next SetMatrixArray or a
    // copy into this sheet, either of which can move the storage.
    floatCount = found->second.count;
    return m_MatrixStorage.data() + found->second.offset;
}

void PropertySheet::CopyFrom(const PropertySheet& source)
{
    // Copying a sheet onto itself would delete its textures before they are read.
    if (&source == this)
        return;
    DestroyTexEnvs();
    m_Floats = source.m_Floats;
    // Vectors are copied before the textures, so that EnsureCompanions below finds the copied
    // companions instead of making defaults.
    m_Vectors = source.m_Vectors;
    m_MatrixArrays = source.m_MatrixArrays;
    m_MatrixStorage = source.m_MatrixStorage;
    m_SRGBVectors = source.m_SRGBVectors;
    m_Owner = nullptr;
    for (const PropertyMap<TexEnvEntry>::value_type& sourceEntry : source.m_TexEnvs)
    {
        TexEnvEntry entry;
        // Each TexEnv is duplicated, since a sheet deletes its own. The companion pointers are
        // looked up anew, because the source's entries can point into the source's vectors.
        entry.texEnv = new TexEnv(*sourceEntry.second.texEnv);
        entry.texEnv->SetSheet(this);
        EnsureCompanions(sourceEntry.first, entry);
        if (entry.scaleOffset != nullptr && sourceEntry.second.scaleOffset != nullptr)
            *entry.scaleOffset = *sourceEntry.second.scaleOffset;
        if (entry.texelSize != nullptr && sourceEntry.second.texelSize != nullptr)
            *entry.texelSize = *sourceEntry.second.texelSize;
        m_TexEnvs.emplace(sourceEntry.first, entry);
    }
}

int PropertySheet::RuntimeMemorySize() const
{
    return 172 + int(m_MatrixStorage.size()) + 20 * int(m_Vectors.size()) + 12 * int(m_MatrixArrays.size()) +
           16 * int(m_TexEnvs.size()) + 8 * int(m_Floats.size() + m_SRGBVectors.size());
}

const float* PropertySheet::ResolveFloat(const PropertySheet* sheet, FastPropertyName name, PropertySource* source)
{
    if (!name.IsValid())
        return Found(source, kPropertyNoProperty, &kDefaultFloat);
    if (name.IsBuiltin())
    {
        // A built-in float is the x component of a built-in vector. Without a device, or with an
        // index out of range, the default follows; the sheets aren't asked.
        BuiltinShaderParamValues* values = BuiltinValues();
        if (values != nullptr && name.BuiltinIndex() < kBuiltinVectorCount)
            return Found(source, kPropertyBuiltin, &values->GetVectorParam(name.BuiltinIndex()).x);
        return Found(source, kPropertyDefault, &kDefaultFloat);
    }
    if (const float* own = sheet != nullptr ? sheet->FindFloat(name) : nullptr)
        return Found(source, kPropertyOwn, own);
    if (const float* global = GlobalPropertySheet() != nullptr ? GlobalPropertySheet()->FindFloat(name) : nullptr)
        return Found(source, kPropertyGlobal, global);
    return Found(source, kPropertyDefault, &kDefaultFloat);
}

const Vector4f* PropertySheet::ResolveVector(const PropertySheet* sheet, FastPropertyName name, PropertySource* source)
{
    if (!name.IsValid())
        return Found(source, kPropertyNoProperty, &kDefaultVector);
    if (name.IsBuiltin())
    {
        BuiltinShaderParamValues* values = BuiltinValues();
        if (values != nullptr && name.BuiltinIndex() < kBuiltinVectorCount)
            return Found(source, kPropertyBuiltin, &values->GetVectorParam(name.BuiltinIndex()));
        return Found(source, kPropertyDefault, &kDefaultVector);
    }
    if (const Vector4f* own = sheet != nullptr ? sheet->FindVector(name) : nullptr)
        return Found(source, kPropertyOwn, own);
    if (const Vector4f* global = GlobalPropertySheet() != nullptr ? GlobalPropertySheet()->FindVector(name) : nullptr)
        return Found(source, kPropertyGlobal, global);
    return Found(source, kPropertyDefault, &kDefaultVector);
}

const float* PropertySheet::ResolveMatrix(const PropertySheet* sheet, FastPropertyName name, int wantedFloats,
                                          int& deliveredFloats, PropertySource* source)
{
    // Sixteen is the size of the identity matrix that serves as default, so whichever source
    // answers holds at least deliveredFloats floats. A request for 64 becomes 16.
    wantedFloats = std::min(std::max(wantedFloats, 0), 16);
    deliveredFloats = wantedFloats;
    if (!name.IsValid())
        return Found(source, kPropertyNoProperty, Matrix4x4f::identity.GetPtr());
    if (name.IsBuiltin())
    {
        BuiltinShaderParamValues* values = BuiltinValues();
        if (values != nullptr && name.BuiltinIndex() < kBuiltinMatrixCount)
            return Found(source, kPropertyBuiltin, values->GetMatrixParam(name.BuiltinIndex()).GetPtr());
        return Found(source, kPropertyDefault, Matrix4x4f::identity.GetPtr());
    }
    int count = 0;
    const float* own = sheet != nullptr ? sheet->FindMatrixArray(name, count) : nullptr;
    // An array that is too short is passed over: with 16 floats wanted and 12 in the given sheet,
    // the global one is tried, then identity.
    if (own != nullptr && count >= wantedFloats)
        return Found(source, kPropertyOwn, own);
    const float* global = GlobalPropertySheet() != nullptr ? GlobalPropertySheet()->FindMatrixArray(name, count) : nullptr;
    if (global != nullptr && count >= wantedFloats)
        return Found(source, kPropertyGlobal, global);
    return Found(source, kPropertyDefault, Matrix4x4f::identity.GetPtr());
}

// An invalid name, or one for which nothing usable turns up, ends at the default for the
// dimension, so the result is not null.
TexEnv* PropertySheet::ResolveTexEnv(const PropertySheet* sheet, FastPropertyName name, int dimension,
                                     PropertySource* source)
{
    if (name.IsBuiltin())
    {
        TexEnv* builtin = BuiltinTexEnv(name);
        if (name.IsBuiltinTexture() && IsUsable(builtin, dimension))
            return Found(source, kPropertyBuiltin, builtin);
    }
    else if (name.IsValid())
    {
        if (TexEnv* own = sheet != nullptr ? sheet->FindTexEnvOnly(name) : nullptr)
        {
            if (IsUsable(own, dimension))
                return Found(source, kPropertyOwn, own);
            // The property exists but has no usable texture, so its own default texture name comes
            // before a global texture of the same name. That default is looked up as a built-in
            // texture or as a global property.
            FastPropertyName fallbackName = own->GetDefaultTextureName();
            if (fallbackName.IsBuiltinTexture())
            {
                TexEnv* builtin = BuiltinTexEnv(fallbackName);
                if (IsUsable(builtin, dimension))
                    return Found(source, kPropertyBuiltin, builtin);
            }
            else if (fallbackName.IsValid() && !fallbackName.IsBuiltin() && GlobalPropertySheet() != nullptr)
            {
                TexEnv* global = GlobalPropertySheet()->FindTexEnvOnly(fallbackName);
                if (IsUsable(global, dimension))
                    return Found(source, kPropertyGlobal, global);
            }
        }
        TexEnv* global = GlobalPropertySheet() != nullptr ? GlobalPropertySheet()->FindTexEnvOnly(name) : nullptr;
        if (IsUsable(global, dimension))
            return Found(source, kPropertyGlobal, global);
    }
    // A dimension outside the known range is mapped to kTexEnvDimAny before it selects a default.
    int defaultDimension = dimension >= 0 && dimension < kTexEnvDimCount ? dimension : kTexEnvDimAny;
    return Found(source, kPropertyDefault, &DefaultTexEnv(defaultDimension));
}

void PropertySheet::ResolveTexGen(const PropertySheet* sheet, FastPropertyName name, int& dimension, int& texGen)
{
    const TexEnv* texEnv = nullptr;
    if (name.IsBuiltinTexture())
        texEnv = BuiltinTexEnv(name);
    else if (name.IsValid() && !name.IsBuiltin())
    {
        texEnv = sheet != nullptr ? sheet->FindTexEnvOnly(name) : nullptr;
        if (texEnv == nullptr && GlobalPropertySheet() != nullptr)
            texEnv = GlobalPropertySheet()->FindTexEnvOnly(name);
    }
    // Texture validity isn't checked here, so a TexEnv without a texture still gives its texgen,
    // and one in the given sheet hides the global one. Both results are -1 when no TexEnv is
    // found.
    dimension = texEnv != nullptr ? texEnv->GetTextureDimension() : -1;
    texGen = texEnv != nullptr ? texEnv->GetTexGen() : -1;
}
} // namespace Vorsel
