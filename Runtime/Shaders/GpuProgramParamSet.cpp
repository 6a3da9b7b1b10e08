/*
 * Collects the parameters of a GPU program and finds value parameters by property id. Vectors and
 * matrices are offered to the built-in record first; those it refuses go into m_ValueParams, and
 * textures and named indexes into arrays of their own, while a running byte total grows. Adding a
 * value parameter marks the set unsorted, and the next lookup sorts it and builds m_Lookup for the
 * binary search.
 */
#include "Runtime/Shaders/GpuProgramParamSet.h"

#include <algorithm>

GpuProgramParamSet::GpuProgramParamSet()
    : m_ValueParams(kMemShader), m_Lookup(kMemShader), m_TextureParams(kMemShader), m_NamedIndexParams(kMemShader)
{
}

void GpuProgramParamSet::AddValueParam(int location, const char* name, int rows, int columns, int bufferBytes)
{
    GpuValueParam param;
    param.m_Name = FastPropertyName(name);
    param.m_Index = location;
    param.m_ArraySize = 1;
    param.m_RowCount = uint8_t(rows);
    param.m_ColCount = uint8_t(columns);
    m_ValueParams.push_back(param);
    m_ValueBufferSize += bufferBytes;
    // The new entry sits at the end, out of id order, and m_Lookup does not know it until the next
    // sort.
    m_LookupState = kUnsorted;
}

void GpuProgramParamSet::AddVectorParam(int location, int dimension, const char* name)
{
    // A vector the built-in record takes adds no buffer bytes and leaves the sort state alone.
    if (m_BuiltinParams.TrySetInstanceVector(name, location, dimension))
        return;
    AddValueParam(location, name, 1, dimension, 16);
}

void GpuProgramParamSet::AddMatrixParam(int location, const char* name, int rows, int columns)
{
    if (m_BuiltinParams.TrySetMatrix(name, location, rows, columns))
        return;
    AddValueParam(location, name, rows, columns, 68);
}

void GpuProgramParamSet::AddTextureParam(int index, int samplerUnit, const char* name, int dimension)
{
    m_TextureParams.push_back(GpuTextureParam{FastPropertyName(name), index, samplerUnit, dimension});
    m_ValueBufferSize += 80;
}

void GpuProgramParamSet::AddNamedIndexParam(int index, const char* name)
{
    m_NamedIndexParams.push_back(GpuNamedIndexParam{FastPropertyName(name), index});
    m_ValueBufferSize += 4;
}

void GpuProgramParamSet::EnsureSorted()
{
    if (m_LookupState == kUnsorted)
        SortForLookup();
}

void GpuProgramParamSet::SortForLookup()
{
    if (m_LookupState == kUnsorted)
    {
        // The values are sorted before the lookup is built because its entries store positions in
        // m_ValueParams. The stable sort keeps equal ids in the order added, so a search returns
        // the first one added.
        std::stable_sort(m_ValueParams.begin(), m_ValueParams.end(),
                         [](const GpuValueParam& a, const GpuValueParam& b) { return a.m_Name < b.m_Name; });
        m_Lookup.clear();
        for (size_t i = 0; i < m_ValueParams.size(); ++i)
            m_Lookup.push_back(LookupEntry{m_ValueParams[i].m_Name, 0xFFFF, uint16_t(i)});
        std::stable_sort(m_Lookup.begin(), m_Lookup.end(),
                         [](const LookupEntry& a, const LookupEntry& b) { return a.m_Name < b.m_Name; });
    }
    m_LookupState = kSorted;
}

const GpuValueParam* GpuProgramParamSet::FindValueParam(FastPropertyName name)
{
    EnsureSorted();
    // The lookup array is sorted by id, so the first entry with the id is found by bisection.
    const LookupEntry* found = std::lower_bound(
        m_Lookup.begin(), m_Lookup.end(), name, [](const LookupEntry& a, FastPropertyName id) { return a.m_Name < id; });
    if (found == m_Lookup.end() || found->m_Name != name)
        return nullptr;
    // Points into the array, so it goes stale when a value parameter is added or the array is
    // sorted again.
    return &m_ValueParams[found->m_ParamIndex];
}
