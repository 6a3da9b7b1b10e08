/*
 * Builds the tree with a cursor, m_Current, that BeginField moves down to a new node and EndField
 * moves back to the father, so the calls must pair up. Sizes and the child alignment mark travel
 * upwards in EndField, while the other meta flags are inherited downwards in BeginField.
 */
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

#include "Runtime/BaseClasses/BaseObject.h"

TypeTree* TypeTreeBuildTransfer::BeginField(const char* name, const char* typeName, const void* data, TransferMetaFlags metaFlags)
{
    TypeTree* node;
    if (m_Current == nullptr)
    {
        node = m_Root;
        node->m_Father = nullptr;
        node->m_MetaFlag = metaFlags;
    }
    else
    {
        m_Current->m_Children.emplace_back();
        node = &m_Current->m_Children.back();
        node->m_Father = m_Current;
        // Inherited flags make a debug property's whole subtree unnumbered. The child alignment
        // mark is removed because it describes the father's children, not this node's.
        node->m_MetaFlag = (metaFlags | m_Current->m_MetaFlag) & ~TransferMetaFlags(kAnyChildUsesAlignBytesFlag);
    }
    node->m_Type = typeName;
    node->m_Name = name;
    node->m_ByteSize = 0;
    if ((node->m_MetaFlag & kDebugPropertyFlag) && (m_Options & kSerializeDebugProperties))
        node->m_Index = -1;
    else
        node->m_Index = m_Index++;
    m_Current = node;
    if (data != nullptr && m_ObjectStart != nullptr)
    {
        const uint8_t* address = static_cast<const uint8_t*>(data);
        // Locals such as an array's size lie outside the object and keep -1. A field 16 bytes past
        // m_ObjectStart records 16.
        if (address >= m_ObjectStart && address < m_ObjectStart + m_ObjectSize)
            node->m_ByteOffset = static_cast<int32_t>(address - m_ObjectStart);
    }
    node->m_DirectPtr = const_cast<void*>(data);
    return node;
}

void TypeTreeBuildTransfer::EndField()
{
    TypeTree* child = m_Current;
    TypeTree* parent = child->m_Father;
    // The root stays current after it ends, so a further BeginField would add a child to it.
    if (parent == nullptr)
        return;
    m_Current = parent;
    // Once -1, a father stays -1; otherwise children of 4, 4 and 1 bytes give 9.
    if (child->m_ByteSize == -1 || parent->m_ByteSize == -1)
        parent->m_ByteSize = -1;
    else
        parent->m_ByteSize += child->m_ByteSize;
    if (child->m_MetaFlag & kAnyChildUsesAlignBytesFlag)
        parent->m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

// Leaves the array node open after its count, so that the caller adds the "data" node before
// EndArray.
void TypeTreeBuildTransfer::BeginArray(const char* name, const char* typeName, const void* sizeData, TransferMetaFlags metaFlags)
{
    BeginField(name, typeName, nullptr, metaFlags);
    m_Current->m_IsArray = 1;
    BeginField("size", "SInt32", sizeData, kNoTransferFlags);
    m_Current->m_ByteSize = 4;
    EndField();
}

void TypeTreeBuildTransfer::EndArray()
{
    // Overrides the sum of count and one element, such as 4 + 1, because the number of elements
    // varies.
    m_Current->m_ByteSize = -1;
    EndField();
}

void TypeTreeBuildTransfer::SetVersion(int version)
{
    m_Current->m_Version = version;
}

void TypeTreeBuildTransfer::Align()
{
    if (m_Current == nullptr || m_Current->m_Children.empty())
        return;
    // The field must already have ended, so that it is the last child of the current node.
    m_Current->m_Children.back().m_MetaFlag |= kAlignBytesFlag;
    m_Current->m_MetaFlag |= kAnyChildUsesAlignBytesFlag;
}

void TypeTreeBuildTransfer::TransferTypelessSize(uint32_t& byteCount, const char* name, TransferMetaFlags metaFlags)
{
    BeginArray(name, "TypelessData", &byteCount, metaFlags);
    BeginField("data", "UInt8", nullptr, metaFlags);
    m_Current->m_ByteSize = 1;
    EndField();
    EndArray();
    Align();
}

void BuildObjectTypeTree(Object& object, TypeTree& tree, TransferInstructionFlags options)
{
    // BeginField reuses the root without clearing it, so old children would otherwise remain ahead
    // of the new ones.
    tree = TypeTree();
    const ClassInfo* info = ClassRegistry::Find(object.GetClassID());
    TypeTreeBuildTransfer transfer(tree, options, &object, info ? info->objectSize : 0);
    object.BuildTypeTree(transfer);
}
