/*
 * Sets up the class registry once per process and provides the fixture writer and big-endian
 * helpers that the tests share. The global environment runs before the first test, and
 * NewTestObject relies on it, so fixtures can be written only from running tests.
 */
#include "Tests/Native/SerializedFile/SerializedFileTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Stands in as the factory of the abstract test class, so loading such an object finds a
// registered class but gets no object.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// Base classes are added before the classes that name them as parent.
void RegisterTestClasses()
{
    ClassRegistry::Add(ClassID_Object, -1, "Object", sizeof(Object), nullptr, true);
    ClassRegistry::Add(ClassID_EditorExtension, ClassID_Object, "EditorExtension", sizeof(EditorExtension),
                       &ProduceObjectHelper<EditorExtension>, false);
    ClassRegistry::Add(TestHolder::kClassID, ClassID_EditorExtension, "TestHolder", sizeof(TestHolder), &ProduceObjectHelper<TestHolder>, false);
    ClassRegistry::Add(TestScript::kClassID, ClassID_EditorExtension, "MonoBehaviour", sizeof(TestScript), &ProduceObjectHelper<TestScript>, false);
    ClassRegistry::Add(TestRenumbered::kClassID, ClassID_EditorExtension, "TestRenumbered", sizeof(TestRenumbered),
                       &ProduceObjectHelper<TestRenumbered>, false);
    ClassRegistry::Add(kTestAbstractClassID, ClassID_EditorExtension, "TestAbstract", sizeof(EditorExtension), &ProduceNothing, true);
}

class SerializedFileTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RecordMainThread();
        CreateTransferNameConversions();
        // One above the largest id registered here: 1011 + 1 = 1012.
        SetMaximumClassID(TestRenumbered::kClassID + 1);
        // Only hands over the callback, so it must come before the registry is initialized.
        RegisterClassCallbacks(TestHolder::kClassID, &RegisterTestClasses, nullptr, nullptr, nullptr);
        InitializeClassRegistry();
    }
};

// The variable exists so that the call runs during static initialization, before the tests start.
// GoogleTest takes ownership of the environment.
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new SerializedFileTestEnvironment);
}

std::vector<uint8_t> WriteOneHolderFile(const SerializedFileFormat& format)
{
    TestHolder* holder = NewTestObject<TestHolder>();
    holder->m_Value = 42;
    holder->m_Name = "first";
    DataFileBuilder builder(format);
    builder.AddObject(1, *holder);
    std::vector<uint8_t> bytes = builder.Write();
    // Deleted only after Write, since the builder was given a reference to it.
    DeleteObject(holder);
    return bytes;
}

uint32_t GetBigEndianU32(const std::vector<uint8_t>& bytes, size_t position)
{
    // The bytes are widened before shifting, as a byte of 0x80 or more shifted by 24 would
    // overflow a signed int. The caller must leave four bytes at the position.
    return (uint32_t(bytes[position]) << 24) | (uint32_t(bytes[position + 1]) << 16) | (uint32_t(bytes[position + 2]) << 8)
           | uint32_t(bytes[position + 3]);
}

void SetBigEndianU32(std::vector<uint8_t>& bytes, size_t position, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[position + i] = uint8_t(value >> (24 - 8 * i));
}
