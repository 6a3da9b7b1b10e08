/*
 * Hashes names to 32-bit ids and keeps a table that pairs each fixed name with its id. Both Crc32
 * overloads run the begin, update and end steps of the shared CRC32 utility. The first
 * FixedNameTable call hashes every entry of kFixedNames, and later calls, including those through
 * FixedNameId, only read the result.
 */
#include "Runtime/Animation/Lathrik/FixedNames.h"

#include <cstring>

#include "Runtime/Utilities/CRC32.h"

namespace lathrik
{
namespace
{
// Position is meaning here: the header's constants expect GravityWeight at 43 and PositionX at 92,
// with the other nine components after it. A name inserted earlier shifts them silently, and a
// list shorter than kFixedNameCount leaves null entries for strlen to read.
const char* const kFixedNames[kFixedNameCount] = {
    "T", "Q", "S", "A", "B", "C", "D", "E", "X", "Y", "Z", "W",
    "Result", "Min", "Max", "Value", "MinMin", "MinMax", "MaxMin", "MaxMax", "In", "Out",
    "RangeA", "RangeB", "RangeC", "RangeD", "RangeE", "WeightA", "WeightB", "WeightC", "WeightD", "WeightE",
    "OutA", "OutB", "OutC", "OutD", "OutE",
    "Num", "Den", "Rem", "DampTime", "DeltaTime", "PreviousValue", "GravityWeight",
    "SrcRefX", "DstRefX", "SrcPivotX", "DstPivotX", "RefWeight", "PivotWeight", "XI", "XO", "Condition",
    "StateTime", "StateSpeed", "StateExitTime", "DoTransition", "NextStateStartTime", "TransitionDuration",
    "TransitionOffset", "TransitionStartTime", "StateMachineWeight", "TransitionTime", "BlendWeight", "StateWeight",
    "StabilizeFeet", "RootX", "LeftFoot.WeightT", "LeftFoot.WeightR", "RightFoot.WeightT", "RightFoot.WeightR",
    "ComputeSource", "LookAt", "LeftFootX", "RightFootX",
    "LeftFootSpeedT", "LeftFootSpeedQ", "RightFootSpeedT", "RightFootSpeedQ", "LeftFootStableT", "LeftFootStableQ",
    "RightFootStableT", "RightFootStableQ", "RootSpeedT", "RootSpeedQ", "RootStableT", "RootStableQ",
    "LeftFootProjX", "RightFootProjX", "PlantFeet", "LeftFootSafeX", "RightFootSafeX",
    "PositionX", "PositionY", "PositionZ", "QuaternionX", "QuaternionY", "QuaternionZ", "QuaternionW",
    "ScaleX", "ScaleY", "ScaleZ",
};
}

// The shared table is filled on first use under a one-time guard, so a hash made before start-up
// has run BuildCrc32Table is still right.
void BuildCrc32Table() { CRC32Update(CRC32Begin(), nullptr, 0); }

uint32_t Crc32(const void* bytes, size_t length)
{
    return CRC32End(CRC32Update(CRC32Begin(), static_cast<const uint8_t*>(bytes), length));
}

// The terminating zero is not hashed; text must not be null.
uint32_t Crc32(const char* text) { return Crc32(text, std::strlen(text)); }

const FixedName* FixedNameTable()
{
    struct Table
    {
        FixedName entries[kFixedNameCount];
        Table()
        {
            for (int i = 0; i < kFixedNameCount; ++i)
                entries[i] = FixedName{Crc32(kFixedNames[i]), kFixedNames[i]};
        }
    };
    // A function-local static is constructed once, even when threads race to the first call.
    static const Table table;
    return table.entries;
}

// The index is not range-checked.
uint32_t FixedNameId(int index) { return FixedNameTable()[index].id; }
}
