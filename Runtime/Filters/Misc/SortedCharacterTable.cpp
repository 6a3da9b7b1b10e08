/*
 * Keeps a CharacterTable sorted and searches it by bisection. InsertUnique and Find both take the
 * place from LowerBound, and one more comparison tells whether the key is stored there.
 */
#include "Runtime/Filters/Misc/SortedCharacterTable.h"

namespace SortedCharacterTable
{
CharacterInfo* LowerBound(CharacterInfo* first, CharacterInfo* last, const CharacterInfo& key)
{
    ptrdiff_t count = last - first;
    while (count > 0)
    {
        ptrdiff_t half = count / 2;
        CharacterInfo* probe = first + half;
        if (CharacterKeyLess(*probe, key))
        {
            // The probe orders before the key, so it is ruled out too: of 5 records, 2 remain.
            first = probe + 1;
            count -= half + 1;
        }
        else
            count = half;
    }
    return first;
}

std::pair<CharacterInfo*, bool> InsertUnique(CharacterTable& table, const CharacterInfo& record)
{
    CharacterInfo* position = LowerBound(table.begin(), table.end(), record);
    // The record found is not below the new one; if the new one is not below it either, the keys
    // are equal.
    if (position == table.end() || CharacterKeyLess(record, *position))
        return {table.insert(position, record), true};
    return {position, false};
}

CharacterInfo* Find(CharacterTable& table, const CharacterInfo& key)
{
    CharacterInfo* position = LowerBound(table.begin(), table.end(), key);
    if (position == table.end() || CharacterKeyLess(key, *position))
        return table.end();
    return position;
}
}
