/*
 * Backs the fixtures with one process-wide clock and a global test environment that is registered
 * during static initialisation, before any test runs. SetUp rewinds the clock, and TearDown
 * empties the manager table, so tests share the process but not their managers. The remaining
 * functions write, read and describe objects through the engine's serializer without transfer
 * flags, or append raw pieces to a byte array to build such data by hand.
 */
#include "Tests/Native/PlayerCore/PlayerCoreTestSupport.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment(&TestClock()));

void DumpNode(const TypeTree& node, int depth, std::ostringstream& out)
{
    // The stream keeps its number base, so it must return to decimal or later sizes and versions
    // would print in hex.
    out << std::string(depth * 2, ' ') << node.m_Type.c_str() << ' ' << node.m_Name.c_str() << ' ' << node.m_ByteSize << " 0x" << std::hex
        << node.m_MetaFlag << std::dec;
    if (node.m_Version != 1)
        out << " v" << node.m_Version;
    out << '\n';
    for (const TypeTree& child : node.m_Children)
        DumpNode(child, depth + 1, out);
}
}

SteppedClock& TestClock()
{
    // Created on first call, so gEnvironment can take its address during static initialisation.
    static SteppedClock clock;
    return clock;
}

void PlayerCoreTest::SetUp()
{
    TestClock().now = 1000.0;
}

void PlayerCoreTest::TearDown()
{
    ManagerTable& table = ManagerTable::Instance();
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        if (GameManager* manager = table.Get(slot))
            DeleteObject(manager);
    }
}

dynamic_array<uint8_t> WriteToBytes(Object& object)
{
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(object, bytes, kNoTransferInstructionFlags);
    return bytes;
}

void ReadFromBytes(Object& object, dynamic_array<uint8_t>& bytes)
{
    ReadObjectFromMemory(object, bytes, kNoTransferInstructionFlags);
}

std::string DumpTypeTree(Object& object)
{
    TypeTree tree;
    BuildObjectTypeTree(object, tree, kNoTransferInstructionFlags);
    std::ostringstream out;
    DumpNode(tree, 0, out);
    return out.str();
}

void AppendInt(dynamic_array<uint8_t>& bytes, int32_t value)
{
    uint8_t raw[4];
    std::memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
}

void AppendFloat(dynamic_array<uint8_t>& bytes, float value)
{
    // Copies the bit pattern; a cast would convert 0.5 to 0.
    int32_t raw;
    std::memcpy(&raw, &value, 4);
    AppendInt(bytes, raw);
}

void AppendByte(dynamic_array<uint8_t>& bytes, uint8_t value) { bytes.push_back(value); }

void AppendAlign(dynamic_array<uint8_t>& bytes)
{
    // Counts from the start of the array and adds nothing if already aligned.
    while (bytes.size() % 4 != 0)
        bytes.push_back(0);
}

void AppendString(dynamic_array<uint8_t>& bytes, const std::string& text)
{
    AppendInt(bytes, static_cast<int32_t>(text.size()));
    // No terminator is written: "Fire1" takes 4 + 5 bytes plus 3 of padding, and an empty string
    // just its length.
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(text.data()), reinterpret_cast<const uint8_t*>(text.data()) + text.size());
    AppendAlign(bytes);
}
