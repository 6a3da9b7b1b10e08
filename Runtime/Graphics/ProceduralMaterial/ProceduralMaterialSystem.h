#pragma once
// ProceduralMaterialSystem: the engine-wide service that keeps procedural texture work off the
// frame. Materials are queued for linking and for generation; a worker thread, woken through a
// semaphore, links them and generates their images with the installed SubstanceKit; finished
// images come back through a results queue and are uploaded by Update on the main thread.
// The player creates no instance: every caller handles ProceduralMaterialSystemInstance() null.

#include <atomic>
#include <list>
#include <string>
#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceInput.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Semaphore.h"
#include "Runtime/Utilities/Thread.h"

class ProceduralMaterial;
class ProceduralTexture;
struct LoadProgress;
struct SubstanceEngineContext;
struct SubstanceRequest;

class ProceduralMaterialSystem
{
public:
    // Finished requests uploaded per Update at most.
    static constexpr int kMaxIntegrationsPerUpdate = 40;

    // Needs the installed SubstanceKit's engine context; starts the worker.
    ProceduralMaterialSystem();
    // Stops the worker and destroys every queued request.
    ~ProceduralMaterialSystem();
    ProceduralMaterialSystem(const ProceduralMaterialSystem&) = delete;
    ProceduralMaterialSystem& operator=(const ProceduralMaterialSystem&) = delete;

    // Main thread: wakes the worker when there is work, drops input changes no generation was
    // asked for, advances animations (flag 0, outside WaitForGeneration), uploads up to 40
    // finished requests; flag 1 also discards every waiting generation request.
    void Update(int flag);

    void QueueInput(ProceduralMaterial* material, const std::string& name, const SubstanceValue& value);
    void QueueSubstance(ProceduralMaterial* material);
    void QueueLinking(ProceduralMaterial* material);
    void RegisterMaterial(ProceduralMaterial* material);
    // Removes the material from every list, waiting while the worker generates from its linked data.
    void UnregisterMaterial(ProceduralMaterial* material);
    void OnTextureDestroyed(ProceduralTexture* texture);

    bool AreQueuesEmpty();
    // No material of the current load generation is queued, generating or waiting for upload.
    bool IsGenerationDone();
    // Polls until IsGenerationDone, running Update on the main thread; returns 0.
    int WaitForGeneration(LoadProgress* progress);
    // 0 to 3: the worker runs at the default priority for 2 and 3, the lowest otherwise.
    void SetProcessorUsage(int usage);
    int GetProcessorUsage() const { return m_ProcessorUsage.load(); }

    // Loading thread: the materials constructed from now on belong to the next load.
    void BeginLoadGeneration() { m_LoadGeneration.fetch_add(1); }
    int GetLoadGeneration() const { return m_LoadGeneration.load(); }

    SubstanceEngineContext* GetContext() const { return m_Context; }

    // ---- Inspection (tests) ----
    size_t PendingInputCount();
    size_t RequestCount();
    size_t ResultCount();
    size_t LinkQueueCount();
    size_t RegisteredMaterialCount();
    // The waiting generation request of the material, null without one; valid under no lock,
    // only while the worker is held.
    SubstanceRequest* FindRequest(ProceduralMaterial* material);
    // Hands a finished request to the results queue, as the worker does.
    void AddResult(SubstanceRequest* request);
    // Stops the worker from taking requests or links while held (tests only).
    void HoldWorker(bool hold);

private:
    static int WorkerEntry(void* system);
    void WorkerLoop();
    bool WorkOnce();
    void LinkQueuedMaterials();
    void GenerateRequest(SubstanceRequest& request);
    void QueueGenerationAfterLink(ProceduralMaterial& material);
    void WakeWorker();
    static void DestroyRequests(std::list<SubstanceRequest*>& requests);

    SubstanceEngineContext* m_Context = nullptr;
    std::atomic<int> m_LoadGeneration{0};
    std::list<SubstanceRequest*> m_PendingInputs;
    std::list<SubstanceRequest*> m_Requests;
    std::list<SubstanceRequest*> m_Results;
    std::vector<ProceduralMaterial*> m_LinkQueue;
    Thread m_Thread;
    RecursiveMutex m_RequestsMutex;
    RecursiveMutex m_ResultsMutex;
    RecursiveMutex m_CurrentRequestMutex;
    RecursiveMutex m_LinkQueueMutex;
    RecursiveMutex m_PendingInputsMutex;
    SubstanceRequest* m_CurrentRequest = nullptr;
    ProceduralMaterial* m_CurrentLinking = nullptr;
    RecursiveMutex m_CurrentLinkingMutex;
    std::vector<ProceduralMaterial*> m_Materials;
    std::vector<ProceduralMaterial*> m_AnimatedMaterials;
    std::atomic<int> m_ProcessorUsage{1};
    RecursiveMutex m_LinkPassMutex;
    RecursiveMutex m_MaterialsMutex;
    std::atomic<bool> m_WaitingForGeneration{false};
    std::atomic<bool> m_WorkerHeld{false};
    std::atomic<bool> m_Quit{false};
    Semaphore m_WakeSemaphore;
};

ProceduralMaterialSystem* ProceduralMaterialSystemInstance();
// Creates the instance; false (logged) without an installed kit or when its context fails.
bool CreateProceduralMaterialSystem();
void DestroyProceduralMaterialSystem();

// Remembers the processor usage and sets another for the scope (nothing without a system).
class ScopedProcessorUsage
{
public:
    explicit ScopedProcessorUsage(int usage);
    ~ScopedProcessorUsage();
    ScopedProcessorUsage(const ScopedProcessorUsage&) = delete;
    ScopedProcessorUsage& operator=(const ScopedProcessorUsage&) = delete;

private:
    int m_Saved;
};
