#pragma once
// Shared fixtures of the player-core tests: the engine's class start-up runs once per process,
// a stepped real-time clock, managers installed in their ManagerTable slots, log capture and
// serialization helpers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/dynamic_array.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SteppedClock.h"

SteppedClock& TestClock();

// A registered object of class T with a new run-time id.
template<class T>
T* NewObject()
{
    T* object = static_cast<T*>(ProduceObjectHelper<T>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(object);
    return object;
}

// Produces a manager by class id and installs it in its slot; the fixture deletes it.
template<class T>
T* InstallManager(int slot)
{
    T* manager = static_cast<T*>(ProduceObjectOfClass(T::kClassID, 0, kMemManager, CreationModeDefault));
    ManagerTable::Instance().Set(slot, manager);
    return manager;
}

// Resets the clock and deletes the managers installed by the test.
class PlayerCoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Serialization round trips through the real transfers.
dynamic_array<uint8_t> WriteToBytes(Object& object);
void ReadFromBytes(Object& object, dynamic_array<uint8_t>& bytes);
// A readable dump of a type tree, one node a line: indentation, type, name, byte size, meta
// flags (hex) and version when it is not 1.
std::string DumpTypeTree(Object& object);

// Little-endian stream pieces for building serialized data by hand.
void AppendInt(dynamic_array<uint8_t>& bytes, int32_t value);
void AppendFloat(dynamic_array<uint8_t>& bytes, float value);
void AppendByte(dynamic_array<uint8_t>& bytes, uint8_t value);
void AppendAlign(dynamic_array<uint8_t>& bytes);
void AppendString(dynamic_array<uint8_t>& bytes, const std::string& text);
