#pragma once
// A small sorted array of (key, value) pairs of file indexes: the per-file translation between
// local file ids and global file indexes.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Runtime/Utilities/LabeledStlAllocator.h"

class FileIndexTable
{
public:
    // False when the key is absent.
    bool Find(int32_t key, int32_t& value) const
    {
        auto found = LowerBound(key);
        if (found == m_Pairs.end() || found->first != key)
            return false;
        value = found->second;
        return true;
    }
    void Set(int32_t key, int32_t value)
    {
        auto found = LowerBound(key);
        if (found != m_Pairs.end() && found->first == key)
            found->second = value;
        else
            m_Pairs.insert(found, std::make_pair(key, value));
    }
    void clear() { m_Pairs.clear(); }
    bool empty() const { return m_Pairs.empty(); }

private:
    typedef std::vector<std::pair<int32_t, int32_t>, LabeledStlAllocator<std::pair<int32_t, int32_t>, kMemSerialization>> Pairs;

    Pairs::iterator LowerBound(int32_t key)
    {
        return std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key, [](const Pairs::value_type& pair, int32_t k) { return pair.first < k; });
    }
    Pairs::const_iterator LowerBound(int32_t key) const
    {
        return std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key, [](const Pairs::value_type& pair, int32_t k) { return pair.first < k; });
    }

    Pairs m_Pairs;
};
