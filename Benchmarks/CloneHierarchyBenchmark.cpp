// Cloning a large game-object hierarchy (CloneObject: one block writer for every object, clones
// read straight from its blocks, references redirected through a sorted remap table) beside the
// obvious alternative, copying each object through a buffer of its own with CopyObjectData.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
Object* Produce(int classID)
{
    return ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
}

// Each node is three objects: the game object, its Transform and a plain Component. The Transform
// must be attached before the node can be given a parent.
GameObject* NewNode(Transform* parent)
{
    GameObject* gameObject = static_cast<GameObject*>(Produce(ClassID_GameObject));
    gameObject->SetName("node");
    gameObject->AttachComponent(*static_cast<Tarnu::Component*>(Produce(ClassID_Transform)));
    gameObject->AttachComponent(*static_cast<Tarnu::Component*>(Produce(ClassID_Component)));
    if (parent != nullptr)
        Tarnu::GetTransformOf(*gameObject)->SetParentKeepingWorldPose(parent, 0);
    return gameObject;
}

// A tree of the given depth below the root, fanOut children per node.
GameObject* BuildTree(Transform* parent, int depth, int fanOut)
{
    GameObject* node = NewNode(parent);
    // Depth 0 is a leaf. With depth 3 and fan-out 4 the levels hold 1, 4, 16 and 64 nodes, 85 in
    // all.
    if (depth > 0)
    {
        for (int i = 0; i < fanOut; ++i)
            BuildTree(Tarnu::GetTransformOf(*node), depth - 1, fanOut);
    }
    return node;
}

// Lists each game object, then its components, then its children's subtrees. The Transform is
// itself a component, so it is collected with the others: 85 game objects yield 255 entries.
void CollectHierarchy(GameObject& gameObject, std::vector<Object*>& objects)
{
    objects.push_back(&gameObject);
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        objects.push_back(gameObject.GetComponentAtIndex(i));
    Transform* transform = Tarnu::GetTransformOf(gameObject);
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
        CollectHierarchy(*transform->GetChild(i)->GetGameObject(), objects);
}

// Brings the engine up once for the whole program; name conversions and default resources are
// created before the engine and its graphics are initialised.
struct Engine
{
    Engine()
    {
        CreateTransferNameConversions();
        CreateDefaultResources();
        InitializeEngine();
        InitializeEngineGraphics();
    }
};

// Trees are built on demand and cached by fan-out, so both benchmarks copy the very same objects.
// The fan-out is used directly as an index and must stay below 64. The static engine is
// constructed before the first tree needs it.
GameObject* SharedTree(int fanOut)
{
    static Engine engine;
    static std::vector<GameObject*> trees(64, nullptr);
    if (trees[fanOut] == nullptr)
        trees[fanOut] = BuildTree(nullptr, 3, fanOut);
    return trees[fanOut];
}

void BM_CloneHierarchy(benchmark::State& state)
{
    GameObject* root = SharedTree(static_cast<int>(state.range(0)));
    std::vector<Object*> objects;
    // The list is used only for its size here, so that the rate is given per object, as in the
    // other benchmark.
    CollectHierarchy(*root, objects);
    for (auto _ : state)
    {
        Object* clone = CloneObject(*root);
        benchmark::DoNotOptimize(clone);
        // The clone is destroyed inside the loop to keep memory from growing with the iterations,
        // but with the clock stopped so that only cloning counts.
        state.PauseTiming();
        DestroyObjectWithChecks(clone, false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}

void BM_CopyEachObjectThroughItsOwnBuffer(benchmark::State& state)
{
    GameObject* root = SharedTree(static_cast<int>(state.range(0)));
    std::vector<Object*> objects;
    CollectHierarchy(*root, objects);
    std::vector<Object*> copies;
    for (auto _ : state)
    {
        for (Object* object : objects)
        {
            // A blank object of the same class is produced first and then filled, so the time
            // covers both production and copying, as cloning does.
            Object* copy = Produce(object->GetClassID());
            CopyObjectData(*object, *copy);
            copies.push_back(copy);
        }
        state.PauseTiming();
        // The copies were produced one by one, so they are deleted one by one from this list.
        for (Object* copy : copies)
            DeleteObject(copy);
        // Without this the next iteration would delete the same pointers again. The vector keeps
        // its capacity, so later iterations add to it without reallocating.
        copies.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
}

// Fan-out 4 and 10 at depth 3: 85 and 1111 game objects, three objects each.
BENCHMARK(BM_CloneHierarchy)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyEachObjectThroughItsOwnBuffer)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
