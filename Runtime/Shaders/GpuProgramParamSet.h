#pragma once
// The parameters one compiled GPU program reads: value parameters (vectors and matrices), texture
// parameters and named index parameters, each tied to a property id, plus where the program reads
// the built-in per-object values. Filled by the shader runtime (vectors, matrices, one sort, then
// textures and named indexes) and read by the back end's program and per-draw upload.

#include <cstdint>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Utilities/dynamic_array.h"

struct GpuValueParam
{
    FastPropertyName m_Name;
    int32_t m_Index;     // the program's location
    int32_t m_ArraySize; // always 1
    uint8_t m_RowCount;  // 1 for a vector
    uint8_t m_ColCount;  // a vector's dimension
};

struct GpuTextureParam
{
    FastPropertyName m_Name;
    int32_t m_Index;
    int32_t m_SamplerUnit;
    int32_t m_Dimension; // TextureDimension codes
};

struct GpuNamedIndexParam
{
    FastPropertyName m_Name;
    int32_t m_Index;
};

class GpuProgramParamSet
{
public:
    GpuProgramParamSet();

    // A name the built-in record takes (the instance vector) changes only that record.
    void AddVectorParam(int location, int dimension, const char* name);
    // A per-object built-in matrix changes only the built-in record.
    void AddMatrixParam(int location, const char* name, int rows, int columns);
    void AddTextureParam(int index, int samplerUnit, const char* name, int dimension);
    void AddNamedIndexParam(int index, const char* name);

    // Sorts the value parameters by property id when parameters were added since the last sort.
    void EnsureSorted();
    void SortForLookup();
    // The value parameter of a property id, or null; sorts first when needed. Value parameters
    // move when sorted, so callers look them up instead of keeping an index.
    const GpuValueParam* FindValueParam(FastPropertyName name);

    const dynamic_array<GpuValueParam>& GetValueParams() const { return m_ValueParams; }
    const dynamic_array<GpuTextureParam>& GetTextureParams() const { return m_TextureParams; }
    const dynamic_array<GpuNamedIndexParam>& GetNamedIndexParams() const { return m_NamedIndexParams; }
    const BuiltinShaderParamIndices& GetBuiltinParams() const { return m_BuiltinParams; }
    BuiltinShaderParamIndices& GetBuiltinParams() { return m_BuiltinParams; }
    // Bytes a per-draw value buffer needs: 16 per vector, 68 per matrix, 80 per texture, 4 per
    // named index.
    int GetValueBufferSize() const { return m_ValueBufferSize; }
    bool IsSorted() const { return m_LookupState == kSorted; }

private:
    enum LookupState { kUnsorted = 1, kSorted = 2 };
    struct LookupEntry
    {
        FastPropertyName m_Name;
        uint16_t m_Kind; // 0xFFFF: a value parameter
        uint16_t m_ParamIndex;
    };

    void AddValueParam(int location, const char* name, int rows, int columns, int bufferBytes);

    dynamic_array<GpuValueParam> m_ValueParams;
    dynamic_array<LookupEntry> m_Lookup;
    dynamic_array<GpuTextureParam> m_TextureParams;
    dynamic_array<GpuNamedIndexParam> m_NamedIndexParams;
    BuiltinShaderParamIndices m_BuiltinParams;
    int32_t m_ValueBufferSize = 0;
    int32_t m_LookupState = kSorted;
};
