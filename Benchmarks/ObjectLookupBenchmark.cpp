// Instance-id lookup, the object model's hot path: the main thread's lock-free probe beside the
// locked probe other threads use and a plain std::unordered_map; and a message send to a game
// object whose components mostly do not handle the message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Times three ways to get from an instance id to its object, plus a message send. All four
// benchmarks go through TheWorld, whose first call starts the class and message registries and
// creates 50000 objects. The lookups then walk one shared list of ids in the same order, one id
// per iteration, so they differ in the lookup alone.
constexpr int kObjectCount = 50000;

struct World
{
    World()
    {
        RecordMainThread();
        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateMessageRegistry();
        RunClassInitializeCallbacks();
        BuildMessageHandlerTables();
        for (int i = 0; i < kObjectCount; ++i)
        {
            Object* object = ProduceObjectOfClass(ClassID_EditorExtension, 0, kMemBaseObject, CreationModeDefault);
            ids.push_back(object->GetInstanceID());
            plain[object->GetInstanceID()] = object;
        }
        // Shuffling breaks the link between lookup order and creation order, so neighbouring
        // lookups do not simply follow allocation. The fixed seed keeps the order the same from
        // run to run.
        std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    }
    std::vector<int> ids;
    std::unordered_map<int, Object*> plain;
};

World& TheWorld()
{
    static World world;
    return world;
}

void BM_FindObjectWithInstanceID(benchmark::State& state)
{
    World& world = TheWorld();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(FindObjectWithInstanceID(world.ids[i]));
        // Wraps from 49999 to 0, so the loop may run longer than the list. The three lookups share
        // this cost.
        i = (i + 1) % world.ids.size();
    }
}
BENCHMARK(BM_FindObjectWithInstanceID);

void BM_FindObjectWithInstanceIDLocked(benchmark::State& state)
{
    World& world = TheWorld();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(FindObjectWithInstanceIDLocked(world.ids[i]));
        i = (i + 1) % world.ids.size();
    }
}
BENCHMARK(BM_FindObjectWithInstanceIDLocked);

void BM_StdUnorderedMapLookup(benchmark::State& state)
{
    World& world = TheWorld();
    size_t i = 0;
    for (auto _ : state)
    {
        // The result of find is dereferenced unchecked, which holds because each id in ids was
        // also inserted into plain.
        benchmark::DoNotOptimize(world.plain.find(world.ids[i])->second);
        i = (i + 1) % world.ids.size();
    }
}
BENCHMARK(BM_StdUnorderedMapLookup);

void BM_SendMessageToComponents(benchmark::State& state)
{
    // Called for its side effect: the registries and handler tables have to be set up before
    // objects are produced and messages sent, even when this benchmark runs alone.
    TheWorld();
    Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault));
    for (int i = 0; i < 8; ++i)
        gameObject->AttachComponent(*static_cast<Tarnu::Component*>(ProduceObjectOfClass(ClassID_Component, 0, kMemBaseObject, CreationModeDefault)));
    MessageData data = MessageData::FromInt(1);
    for (auto _ : state)
        gameObject->SendMessageToComponents(kOnTransformChanged, data);
}
BENCHMARK(BM_SendMessageToComponents);
}

BENCHMARK_MAIN();
