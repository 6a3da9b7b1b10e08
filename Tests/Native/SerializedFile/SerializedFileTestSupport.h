#pragma once
// Shared pieces of the serialized-file tests: test classes registered once per process (with
// Object and EditorExtension), a temporary folder, and helpers that write fixtures through the
// data writer and open them.

#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/EngineString.h"
#include "Tools/DataWriter/DataFileBuilder.h"
#include "Tools/DataWriter/SerializedFileLayout.h"
#include "Tests/Native/Support/TempFolder.h"

struct TestPoint
{
    float x = 0;
    float y = 0;
    static const char* GetTypeString() { return "TestPoint"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

// A value, a name, references and nested data; records its last post-load awake mode. The
// classes below share it under different class ids.
class TestHolderBase : public EditorExtension
{
public:
    TestHolderBase(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}

    void PostLoadAwake(int mode) override { lastAwakeMode = mode; }
    void WriteSerialized(WriteStreamTransfer& transfer) override { transfer.TransferRoot(*this, "TestHolder"); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { transfer.TransferRoot(*this, "TestHolder"); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { transfer.TransferRoot(*this, "TestHolder"); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, "TestHolder"); }

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_Name, "m_Name");
        transfer.Transfer(m_Other, "m_Other");
        transfer.Transfer(m_Refs, "m_Refs");
        transfer.Transfer(m_Point, "m_Point");
        transfer.Transfer(m_Points, "m_Points");
        transfer.Transfer(m_Flag, "m_Flag", kAlignBytesFlag);
        transfer.Transfer(m_Small, "m_Small");
    }

    int32_t m_Value = 7;
    EngineString m_Name;
    PPtr<Object> m_Other;
    std::vector<PPtr<Object>> m_Refs;
    TestPoint m_Point;
    std::vector<TestPoint> m_Points;
    bool m_Flag = false;
    uint16_t m_Small = 3;
    int lastAwakeMode = -1;
};

template<int ClassIDValue>
class TestHolderOfClass : public TestHolderBase
{
public:
    static constexpr int kClassID = ClassIDValue;
    TestHolderOfClass(MemoryLabel label, ObjectCreationMode mode) : TestHolderBase(label, mode) {}
    int QueryClassID() const override { return kClassID; }
};

typedef TestHolderOfClass<200> TestHolder;
// Registered as class 114, the script behaviour class.
typedef TestHolderOfClass<ClassID_MonoBehaviour> TestScript;
// Registered as class 1011, the class that 1012 is read as.
typedef TestHolderOfClass<1011> TestRenumbered;
// An abstract class (its factory produces nothing).
constexpr int kTestAbstractClassID = 201;
// A class id no class is registered under.
constexpr int kUnregisteredClassID = 77;

// Produces a registered object of class T with a new run-time id.
template<class T>
T* NewTestObject()
{
    return static_cast<T*>(ProduceObjectOfClass(T::kClassID, 0, kMemBaseObject, CreationModeDefault));
}

// File bytes presented as the memory blocks the memory reader takes (one per 102400 bytes).
class MemorySource
{
public:
    explicit MemorySource(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)), m_Blocks(MemoryFileBlocks(m_Bytes)) {}
    MemorySource(const MemorySource&) = delete;
    MemorySource& operator=(const MemorySource&) = delete;

    uint8_t** Blocks() { return m_Blocks.data(); }
    uint32_t Length() const { return static_cast<uint32_t>(m_Bytes.size()); }
    bool Open(SerializedFile& file, uint32_t options = 0) { return file.OpenMemory("memory", Blocks(), Length(), 0, options); }

private:
    std::vector<uint8_t> m_Bytes;
    std::vector<uint8_t*> m_Blocks;
};

// A file of one TestHolder at local id 1 (value 42, name "first") in the given format.
std::vector<uint8_t> WriteOneHolderFile(const SerializedFileFormat& format);

// Reads big-endian u32 at a position / writes it.
uint32_t GetBigEndianU32(const std::vector<uint8_t>& bytes, size_t position);
void SetBigEndianU32(std::vector<uint8_t>& bytes, size_t position, uint32_t value);
