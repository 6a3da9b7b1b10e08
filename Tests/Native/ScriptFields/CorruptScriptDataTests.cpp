// Reading script fields from truncated and corrupted data ends cleanly: every read stays within
// the data, counts beyond it read nothing, and the instance stays usable.
#include <random>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

namespace
{
dynamic_array<uint8_t> FilledMixedData()
{
    ScriptingClass* mixed = FixtureClass("Mixed");
    MonoObject* transform = GetOrCreateManagedObject(Tarnu::GetTransformOf(*CreateGameObject("corrupt", "Transform", nullptr)));
    MonoObject* source = NewInstance("Mixed");
    Call(source, mixed, "Fill", { transform });
    return WriteFields(source);
}

void ReadIntoFreshInstance(dynamic_array<uint8_t>& data)
{
    MonoObject* copy = NewInstance("Mixed");
    EXPECT_LE(ReadFields(copy, data), data.size());
    // Still a consistent object: the managed side can walk every field.
    Call(copy, FixtureClass("Mixed"), "Describe");
}
}

TEST(CorruptScriptData, TruncatedDataReadsWithinItsEnd)
{
    LogCapture log;
    dynamic_array<uint8_t> full = FilledMixedData();
    for (size_t length = 0; length < full.size(); length += 7)
    {
        dynamic_array<uint8_t> truncated;
        truncated.assign(full.begin(), full.begin() + length);
        ReadIntoFreshInstance(truncated);
    }
}

TEST(CorruptScriptData, RandomlyCorruptedDataReadsCleanly)
{
    SKIP_WHERE_THE_COLLECTOR_STALLS();
    LogCapture log;
    dynamic_array<uint8_t> full = FilledMixedData();
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round)
    {
        dynamic_array<uint8_t> corrupted;
        corrupted.assign(full.begin(), full.end());
        for (int flips = 0; flips < 4; ++flips)
            corrupted[random() % corrupted.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
        // Counts turned huge or negative are the hostile case.
        if (round % 10 == 0)
            corrupted[(random() % (corrupted.size() / 4)) * 4 + 3] = 0x80;
        ReadIntoFreshInstance(corrupted);
    }
}
