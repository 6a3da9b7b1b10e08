// Loading a level of a few thousand objects (game objects, each with its transform) from a
// serialized file written by the data writer: read as the loading thread reads a level (objects
// made, fields read, references resolved), then registered and awoken as the main thread
// integrates it; beside reading the same file's bytes into memory.

#include <string>

#include <benchmark/benchmark.h>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Support/DataFolderTest.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
const int kGameObjects = 2500;

std::string LevelText()
{
    std::string text;
    for (int i = 0; i < kGameObjects; ++i)
    {
        const int gameObject = 2 * i + 1, transform = 2 * i + 2;
        text += "object " + std::to_string(gameObject) + " GameObject\n  m_Name = \"node " + std::to_string(i) +
                "\"\n  m_Component = [ { first = 4, second = ref " + std::to_string(transform) + " } ]\nend\n";
        text += "object " + std::to_string(transform) + " Transform\n  m_GameObject = ref " + std::to_string(gameObject) +
                "\n  m_LocalPosition = { x = " + std::to_string(i) + ", y = 1, z = -2 }\nend\n";
    }
    return text;
}

// The level file in a data folder that is the working folder, with its own persistent manager.
struct LevelFixture
{
    LevelFixture() : folder("tarnu-level-bench-")
    {
        StartEngineClasses();
        FinishEngineClasses();
        SetWorkingFolder(folder.Path());
        manager.reset(new PathNamePersistentManager(4));
        path = JoinPath(folder.Path(), "level.assets");
        std::string error;
        written = WriteDataFileFromText(LevelText(), path, error);
    }
    TempFolder folder;
    std::unique_ptr<PathNamePersistentManager> manager;
    std::string path;
    bool written;
};

LevelFixture& Fixture()
{
    static LevelFixture fixture;
    return fixture;
}

// Outside the measure: Benchmarks/run-table leaves functions named "*Untimed" out of its counts.
__attribute__((noinline)) void DeleteLoadedLevelUntimed()
{
    DeleteEveryObject();
}

void BM_LoadLevel(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    if (!fixture.written)
    {
        state.SkipWithError("the level could not be written");
        return;
    }
    for (auto _ : state)
    {
        LoadedObjectAwakeQueue queue;
        fixture.manager->LoadFileCompletelyThreaded(fixture.path, nullptr, nullptr, -1, true, nullptr);
        fixture.manager->ExtractAwakeQueue(queue);
        size_t loaded = 0;
        for (int bucket = 0; bucket < LoadedObjectAwakeQueue::kBucketCount; ++bucket)
            loaded += queue.GetBucket(bucket).size();
        if (loaded != 2 * kGameObjects)
        {
            state.SkipWithError("the level did not load whole");
            break;
        }
        queue.RegisterObjects();
        fixture.manager->UnloadStream(fixture.path);
        fixture.manager->PostLoadAwakeQueue(queue);
        state.PauseTiming();
        DeleteLoadedLevelUntimed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kGameObjects);
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond)->Apply(IterationsFromEnvironment);

void BM_ReadLevelBytes(benchmark::State& state)
{
    LevelFixture& fixture = Fixture();
    for (auto _ : state)
    {
        TempEngineString bytes;
        benchmark::DoNotOptimize(ReadFileToString(fixture.path, bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kGameObjects);
}
BENCHMARK(BM_ReadLevelBytes)->Unit(benchmark::kMillisecond)->Apply(IterationsFromEnvironment);
}

int main(int argc, char** argv)
{
    // The labelled allocators serve the engine as in the player (the test environment alone
    // leaves every label on the fallback heap).
    RecordMainThread();
    InitializeMemoryForThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
