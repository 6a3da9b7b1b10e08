#pragma once
// Names looked up by path in lower case: the query and the stored names are lowered alike
// (ASCII letters only), so a name stored with capitals is found as well.

#include <utility>

#include "Runtime/Utilities/StringUtilities.h"

// A copy with only 'A'-'Z' lowered, of any string type of char.
template<class Text> Text AsciiLowerCopy(Text text)
{
    for (char& c : text)
        c = AsciiToLower(c);
    return text;
}

// Re-keys a multimap of names under their lowered form; entries whose lowered names are equal keep
// their stored order.
template<class Multimap> void LowerCaseKeys(Multimap& map)
{
    Multimap lowered;
    for (auto& entry : map)
        lowered.emplace(AsciiLowerCopy(entry.first), std::move(entry.second));
    map.swap(lowered);
}
