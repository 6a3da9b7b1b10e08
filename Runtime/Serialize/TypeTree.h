#pragma once
// The self-description of one object's serialized layout: one node per visited field, in
// visiting order, with field name, type name, byte size, meta flags and children.

#include <cstdint>
#include <list>
#include <string>

#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"

class TypeTree;

// Nodes and their names live under the memory label "TypeTree".
typedef LabeledString<kMemTypeTree> TypeTreeString;
typedef std::list<TypeTree, LabeledStlAllocator<TypeTree, kMemTypeTree>> TypeTreeList;

class TypeTree
{
public:
    TypeTree();
    TypeTree(const TypeTree& other);
    // Matches children in order: existing ones are assigned, missing ones created, surplus destroyed.
    TypeTree& operator=(const TypeTree& other);
    ~TypeTree();

    // Layout equality: byte size, names, version, meta bit 0x4000 and the children in order.
    // Indices, array flags, other meta bits, offsets and data pointers are not compared.
    bool operator==(const TypeTree& other) const;
    bool operator!=(const TypeTree& other) const { return !(*this == other); }

    TypeTreeList m_Children;
    TypeTree* m_Father;
    TypeTreeString m_Type;
    TypeTreeString m_Name;
    int32_t m_ByteSize;   // stream bytes the field always occupies, -1 when it varies
    int32_t m_Index;      // pre-order number, -1 when unnumbered
    int32_t m_IsArray;    // 1 for the "Array" node of an array
    int32_t m_Version;
    uint32_t m_MetaFlag;
    int32_t m_ByteOffset; // offset of the field inside the object, -1 when outside
    void* m_DirectPtr;    // the address the field was visited with
};

// Appends a copy of prototype (children included) to list and returns it.
TypeTree* TypeTreeNewNode(TypeTreeList& list, const TypeTree& prototype);
// Destroys every child depth first.
void TypeTreeChildListClear(TypeTreeList& list);
// Follows a '.'-separated path of field names from node's children; null when a component is missing.
const TypeTree* FindTypeTreeChildByPath(const TypeTree& node, const char* path);
