/*
 * Keeps a tree of layout nodes in which each node owns its children by value and points back to
 * its father. Copying goes through the assignment operator, which recurses into the children and
 * repairs their father links, while comparison and path lookup only read the tree.
 */
#include "Runtime/Serialize/TypeTree.h"

#include <cstring>

TypeTree::TypeTree()
    : m_Father(nullptr), m_ByteSize(-1), m_Index(-1), m_IsArray(0), m_Version(1), m_MetaFlag(0), m_ByteOffset(-1),
      m_DirectPtr(nullptr)
{
}

// The default constructor runs first, so the offset and data pointer, which assignment does not
// copy, start as -1 and null.
TypeTree::TypeTree(const TypeTree& other) : TypeTree()
{
    *this = other;
}

TypeTree::~TypeTree()
{
    TypeTreeChildListClear(m_Children);
}

TypeTree& TypeTree::operator=(const TypeTree& other)
{
    if (this == &other)
        return *this;
    TypeTreeList::iterator target = m_Children.begin();
    TypeTreeList::const_iterator source = other.m_Children.begin();
    for (; source != other.m_Children.end(); ++source)
    {
        if (target != m_Children.end())
        {
            *target = *source;
            ++target;
        }
        else
            TypeTreeNewNode(m_Children, *source);
    }
    // Drops what the source did not match: with five children here and three in the source, target
    // stands at the fourth and two go. After appending, target is the end and nothing is erased.
    m_Children.erase(target, m_Children.end());
    // This node's own m_Father is left alone, since assignment changes its content and not its
    // place in a tree.
    for (TypeTree& child : m_Children)
        child.m_Father = this;
    m_Type = other.m_Type;
    m_Name = other.m_Name;
    m_ByteSize = other.m_ByteSize;
    m_Index = other.m_Index;
    m_IsArray = other.m_IsArray;
    m_Version = other.m_Version;
    m_MetaFlag = other.m_MetaFlag;
    return *this;
}

bool TypeTree::operator==(const TypeTree& other) const
{
    if (m_ByteSize != other.m_ByteSize)
        return false;
    if (m_Name != other.m_Name || m_Type != other.m_Type)
        return false;
    if (m_Version != other.m_Version)
        return false;
    if ((m_MetaFlag & 0x4000) != (other.m_MetaFlag & 0x4000))
        return false;
    // Equal counts keep b within the other list during the loop below.
    if (m_Children.size() != other.m_Children.size())
        return false;
    TypeTreeList::const_iterator b = other.m_Children.begin();
    for (const TypeTree& child : m_Children)
    {
        if (child != *b)
            return false;
        ++b;
    }
    return true;
}

// The returned node has a null m_Father, which the caller sets if the list belongs to a node.
// Later appends do not move it, as std::list keeps element addresses.
TypeTree* TypeTreeNewNode(TypeTreeList& list, const TypeTree& prototype)
{
    list.emplace_back();
    TypeTree& node = list.back();
    node = prototype;
    return &node;
}

void TypeTreeChildListClear(TypeTreeList& list)
{
    list.clear();
}

const TypeTree* FindTypeTreeChildByPath(const TypeTree& node, const char* path)
{
    const TypeTree* current = &node;
    const char* component = path;
    for (;;)
    {
        const char* dot = std::strchr(component, '.');
        // For "Array.size" the first pass compares 5 characters and the second, with no dot left,
        // 4. The length test keeps "Arr" from matching "Array".
        size_t length = dot ? static_cast<size_t>(dot - component) : std::strlen(component);
        const TypeTree* found = nullptr;
        for (const TypeTree& child : current->m_Children)
        {
            if (child.m_Name.size() == length && std::memcmp(child.m_Name.data(), component, length) == 0)
            {
                found = &child;
                break;
            }
        }
        if (found == nullptr)
            return nullptr;
        current = found;
        if (dot == nullptr)
            return current;
        component = dot + 1;
    }
}
