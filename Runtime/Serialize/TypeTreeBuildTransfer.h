#pragma once
// Records a walk as a TypeTree: one node per visited field, numbered in visiting order, with
// byte sizes summed up the tree (-1 once any part varies) and alignment marked on the fields.

#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Serialize/TypeTree.h"

class Object;

class TypeTreeBuildTransfer
{
public:
    // objectStart and objectSize let nodes record their byte offset inside the object.
    TypeTreeBuildTransfer(TypeTree& root, TransferInstructionFlags options, const void* objectStart, size_t objectSize)
        : m_Root(&root), m_Current(nullptr), m_Options(options), m_ObjectStart(static_cast<const uint8_t*>(objectStart)),
          m_ObjectSize(objectSize), m_Index(0) {}

    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool IsRemapping() { return false; }
    static constexpr bool IsBuildingTypeTree() { return true; }
    TransferInstructionFlags GetFlags() const { return m_Options; }

    // The object root: a "Base" node of the class name holding the object's fields.
    template<class T> void TransferRoot(T& object, const char* className)
    {
        BeginField("Base", className, &object, kNoTransferFlags);
        object.Transfer(*this);
        EndField();
    }

    template<class T> void Transfer(T& data, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        TransferWithTypeString(data, name, SerializeTraits<T>::GetTypeString(), metaFlags);
    }
    template<class T> void TransferWithTypeString(T& data, const char* name, const char* typeName, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        BeginField(name, typeName, &data, metaFlags & ~TransferMetaFlags(kAlignBytesFlag));
        SerializeTraits<T>::Transfer(data, *this);
        EndField();
        if (metaFlags & kAlignBytesFlag)
            Align();
    }

    TypeTree* BeginField(const char* name, const char* typeName, const void* data, TransferMetaFlags metaFlags);
    void EndField();
    void BeginArray(const char* name, const char* typeName, const void* sizeData, TransferMetaFlags metaFlags);
    void EndArray();
    void SetVersion(int version);
    void Align();
    void TransferTypelessSize(uint32_t& byteCount, const char* name, TransferMetaFlags metaFlags = kNoTransferFlags);
    void TransferTypelessBytes(uint32_t, const void*) {}

    template<class T> void TransferBasicData(T&) { m_Current->m_ByteSize = static_cast<int32_t>(sizeof(T)); }
    void TransferBasicData(bool&) { m_Current->m_ByteSize = 1; }

    // One "data" node describes every element.
    template<class Container> void TransferSTLStyleArray(Container& data)
    {
        typedef typename Container::value_type Element;
        size_t size = data.size();
        BeginArray("Array", "Array", &size, kNoTransferFlags);
        Element element{};
        Transfer(element, "data");
        EndArray();
    }

    template<class Map> void TransferSTLStyleMap(Map& data)
    {
        std::pair<typename Map::key_type, typename Map::mapped_type> element{};
        size_t size = data.size();
        BeginArray("Array", "Array", &size, kNoTransferFlags);
        Transfer(element, "data");
        EndArray();
    }

    template<class String> void TransferString(String& data)
    {
        size_t size = data.size();
        char element = 0;
        BeginArray("Array", "Array", &size, kReferenceWordFlag);
        Transfer(element, "data");
        EndArray();
        Align();
    }

    TypeTree* GetCurrentNode() const { return m_Current; }

private:
    TypeTree* m_Root;
    TypeTree* m_Current;
    TransferInstructionFlags m_Options;
    const uint8_t* m_ObjectStart;
    size_t m_ObjectSize;
    int32_t m_Index;
};

// Resets tree and fills it from the object's BuildTypeTree, with the class registry's size of the
// object's class for the byte offsets.
void BuildObjectTypeTree(Object& object, TypeTree& tree, TransferInstructionFlags options);
