#pragma once
// The characters a font's direct table cannot hold (index 256 or above, or a size or style other
// than 0): one contiguous array in ascending key order, at most one record per key.

#include <utility>

#include "Runtime/Filters/Misc/CharacterInfo.h"
#include "Runtime/Utilities/dynamic_array.h"

typedef dynamic_array<CharacterInfo> CharacterTable;

namespace SortedCharacterTable
{
// The first position in [first, last) whose record does not order before the key.
CharacterInfo* LowerBound(CharacterInfo* first, CharacterInfo* last, const CharacterInfo& key);
// Inserts a copy unless the key is stored; (position, true) or (stored record, false).
std::pair<CharacterInfo*, bool> InsertUnique(CharacterTable& table, const CharacterInfo& record);
// The record with the key, or the table's end.
CharacterInfo* Find(CharacterTable& table, const CharacterInfo& key);
}
