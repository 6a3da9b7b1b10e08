#pragma once
// The lookups of the rule tables and the rooms: a value a map holds under its key, an element of a
// list by the value of one of its fields.

#include <vector>

namespace gameserver
{

// The value the map holds under the key; nullptr when it holds none.
template <class Map>
auto FindValue(Map& map, const typename Map::key_type& key) -> decltype(&map.begin()->second)
{
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The first element of the list whose field holds the value; nullptr when none does.
template <class Element, class Field, class Value>
const Element* FindBy(const std::vector<Element>& list, Field Element::*field, const Value& value)
{
    for (const Element& element : list)
        if (element.*field == value)
            return &element;
    return nullptr;
}

} // namespace gameserver
