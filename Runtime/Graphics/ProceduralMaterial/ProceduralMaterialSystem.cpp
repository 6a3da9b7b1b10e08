/*
 * Moves procedural materials through linking and generation between the main thread and one
 * worker. Changed inputs wait in a pending list until a rebuild turns them into a request,
 * unlinked materials go to the link queue instead, and finished requests come back as results that
 * Update uploads. Each list has its own mutex, and the lists own their request records, which in
 * turn own the generated pixels. Unregistering a material removes it stage by stage and waits for
 * the worker, so it has to happen before the material's data is freed.
 */
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"

#include <algorithm>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Utilities/Log.h"

namespace
{
ProceduralMaterialSystem* gSystem = nullptr;

typedef RecursiveMutex::AutoLock Lock;

// The caller holds the mutex of the list.
SubstanceRequest* FindRequestOf(const std::list<SubstanceRequest*>& requests, const ProceduralMaterial* material)
{
    for (SubstanceRequest* request : requests)
    {
        if (request->material == material)
            return request;
    }
    return nullptr;
}

// Removing one entry is enough because the lists are filled only after a check for duplicates; an
// absent material changes nothing.
template<class Container>
void EraseFirst(Container& container, ProceduralMaterial* material)
{
    auto found = std::find(container.begin(), container.end(), material);
    if (found != container.end())
        container.erase(found);
}

bool IsOfGeneration(const ProceduralMaterial* material, int generation)
{
    return material != nullptr && material->m_LoadGeneration == generation;
}

bool AnyRequestOfGeneration(const std::list<SubstanceRequest*>& requests, int generation)
{
    for (const SubstanceRequest* request : requests)
    {
        if (IsOfGeneration(request->material, generation))
            return true;
    }
    return false;
}
}

uint8_t* AllocateSubstancePixels(size_t byteCount)
{
    // At least one byte is requested, so a null result means that memory ran out and not that the
    // image was empty.
    return static_cast<uint8_t*>(LabeledAllocAligned(byteCount > 0 ? byteCount : 1, 16, kMemSubstance,
                                                     kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
}

void FreeSubstancePixels(uint8_t* pixels)
{
    if (pixels != nullptr)
        LabeledFree(pixels, kMemSubstance);
}

SubstanceRequest::~SubstanceRequest()
{
    // The request owns its output pixels, so deleting a record at any stage frees them as well.
    for (auto& output : outputs)
        FreeSubstancePixels(output.second.pixels);
}

ProceduralMaterialSystem* ProceduralMaterialSystemInstance()
{
    return gSystem;
}

bool CreateProceduralMaterialSystem()
{
    // A repeated call keeps the running system and reports success.
    if (gSystem != nullptr)
        return true;
    ERROR_RETURN_IF(GetSubstanceKit() == nullptr, "No procedural texture kit is installed", false);
    ProceduralMaterialSystem* system = new ProceduralMaterialSystem();
    // A constructor has no return value, so a null context is how it reports that the engine or
    // the thread did not start.
    if (system->GetContext() == nullptr)
    {
        delete system;
        return false;
    }
    // Published only when complete; until then ProceduralMaterialSystemInstance returns null and
    // callers skip their queued work.
    gSystem = system;
    return true;
}

void DestroyProceduralMaterialSystem()
{
    // The pointer is cleared after the delete, so the instance can still be found while the
    // destructor waits for the worker.
    delete gSystem;
    gSystem = nullptr;
}

ProceduralMaterialSystem::ProceduralMaterialSystem()
{
    SubstanceKit* kit = GetSubstanceKit();
    if (kit == nullptr || kit->CreateEngineContext(&m_Context) != 0)
    {
        m_Context = nullptr;
        LogErrorString("Failed to initialize the procedural texture engine");
        return;
    }
    m_Thread.SetName("ProceduralMaterials");
    // Without its worker no texture would ever be generated: the system is not made.
    if (!m_Thread.Run(WorkerEntry, this))
    {
        // Undoes the engine context, as the destructor skips a null one.
        kit->ReleaseEngineContext(m_Context);
        m_Context = nullptr;
        LogErrorString("The procedural texture thread could not start");
        return;
    }
    SetProcessorUsage(m_ProcessorUsage.load());
}

ProceduralMaterialSystem::~ProceduralMaterialSystem()
{
    if (m_Thread.IsRunning())
    {
        // The quit flag is set before the post, so the worker sees it when it wakes. Only after
        // the thread has ended can the lists be emptied without their locks.
        m_Quit.store(true);
        m_WakeSemaphore.Post();
        m_Thread.WaitForExit();
    }
    DestroyRequests(m_PendingInputs);
    DestroyRequests(m_Requests);
    DestroyRequests(m_Results);
    // A request the worker had taken is in none of the lists, so it needs its own delete.
    delete m_CurrentRequest;
    if (m_Context != nullptr && GetSubstanceKit() != nullptr)
        GetSubstanceKit()->ReleaseEngineContext(m_Context);
}

void ProceduralMaterialSystem::DestroyRequests(std::list<SubstanceRequest*>& requests)
{
    while (!requests.empty())
    {
        delete requests.back();
        requests.pop_back();
    }
}

// ---- Main thread ----

void ProceduralMaterialSystem::Update(int flag)
{
    // Pending results count as work here too, so the worker may be woken when only uploads remain.
    if (!AreQueuesEmpty())
        WakeWorker();
    {
        Lock lock(m_PendingInputsMutex);
        // Input changes not yet followed by a rebuild end here. This runs before the animation
        // step, whose "$time" changes become requests within the same call.
        DestroyRequests(m_PendingInputs);
    }
    // While someone waits for generation, animation would keep adding requests and the wait might
    // not end.
    if (!m_WaitingForGeneration.load() && flag == 0)
    {
        TimeManager* time = TimeManagerInstance();
        const float now = time != nullptr ? float(time->GetCurTime()) : 0.0f;
        Lock lock(m_MaterialsMutex);
        for (size_t i = 0; i < m_AnimatedMaterials.size(); ++i)
            m_AnimatedMaterials[i]->UpdateAnimation(now);
    }
    // The limit spreads many finished images over several calls instead of stalling one.
    for (int integrated = 0; integrated < kMaxIntegrationsPerUpdate; ++integrated)
    {
        SubstanceRequest* request = nullptr;
        {
            // The lock covers only the removal from the list; uploading happens outside it, so
            // that AddResult is not held up.
            Lock lock(m_ResultsMutex);
            if (m_Results.empty())
                break;
            request = m_Results.front();
            m_Results.pop_front();
        }
        for (auto& output : request->outputs)
            output.first->UploadGeneratedImage(output.second);
        delete request; // frees the pixels
    }
    // Flag 1 also throws away the requests that have not been started.
    if (flag == 1)
    {
        Lock lock(m_RequestsMutex);
        DestroyRequests(m_Requests);
    }
}

void ProceduralMaterialSystem::WakeWorker()
{
    m_WakeSemaphore.Post();
}

// Finds the earliest place where the change can still take effect: an unlinked material stores it
// at once, a waiting request or pending record absorbs it, and otherwise a new pending record is
// made.
void ProceduralMaterialSystem::QueueInput(ProceduralMaterial* material, const std::string& name, const SubstanceValue& value)
{
    if (material->IsBroken())
        return;
    if (!material->IsLinked())
    {
        material->SetInputValueImmediately(name, value);
        return;
    }
    {
        Lock lock(m_RequestsMutex);
        if (SubstanceRequest* request = FindRequestOf(m_Requests, material))
        {
            // Keyed by name, so the latest value wins: 0.2 and then 0.7 for one input leave a
            // single entry of 0.7.
            request->inputValues[name] = value;
            return;
        }
    }
    {
        Lock lock(m_PendingInputsMutex);
        if (SubstanceRequest* request = FindRequestOf(m_PendingInputs, material))
        {
            request->inputValues[name] = value;
            return;
        }
    }
    {
        Lock lock(m_LinkQueueMutex);
        if (std::find(m_LinkQueue.begin(), m_LinkQueue.end(), material) != m_LinkQueue.end())
        {
            // A material listed for linking takes the value directly, since QueueLinking has
            // already emptied its pending record.
            material->SetInputValueImmediately(name, value);
            return;
        }
    }
    // Makes no generation request yet; QueueSubstance has to move the record on before the next
    // Update drops it.
    SubstanceRequest* request = new SubstanceRequest(material);
    request->inputValues[name] = value;
    Lock lock(m_PendingInputsMutex);
    m_PendingInputs.push_back(request);
}

void ProceduralMaterialSystem::QueueSubstance(ProceduralMaterial* material)
{
    if (material->IsBroken())
        return;
    if (!material->IsLinked())
    {
        // With this loading behaviour the wish to generate is kept as a flag while the material
        // goes through linking.
        if (IsGamePlaying() && material->m_LoadingBehavior == kProceduralLoadNothingGenerateAfterLink)
            material->m_Flags |= kProceduralGenerateAfterLink;
        QueueLinking(material);
        return;
    }
    {
        // One waiting request per material is enough, because QueueInput merges later values into
        // it.
        Lock lock(m_RequestsMutex);
        if (FindRequestOf(m_Requests, material) != nullptr)
            return;
    }
    {
        Lock lock(m_PendingInputsMutex);
        for (auto it = m_PendingInputs.begin(); it != m_PendingInputs.end(); ++it)
        {
            if ((*it)->material != material)
                continue;
            // Both locks are held while the record changes lists, so other threads see it in one
            // list or the other, with its collected values intact.
            Lock requestsLock(m_RequestsMutex);
            m_Requests.push_back(*it);
            m_PendingInputs.erase(it);
            return;
        }
    }
    SubstanceRequest* request = new SubstanceRequest(material);
    Lock lock(m_RequestsMutex);
    m_Requests.push_back(request);
}

void ProceduralMaterialSystem::QueueLinking(ProceduralMaterial* material)
{
    // A broken material cannot be linked and a linked one does not need it; to relink, the linked
    // data has to be released first.
    if (material->IsBroken() || material->IsLinked())
        return;
    {
        Lock lock(m_PendingInputsMutex);
        for (auto it = m_PendingInputs.begin(); it != m_PendingInputs.end(); ++it)
        {
            if ((*it)->material != material)
                continue;
            SubstanceRequest* request = *it;
            m_PendingInputs.erase(it);
            // Values parked for a request are written into the inputs now, so they are in place
            // before the material is listed for linking.
            for (const auto& input : request->inputValues)
                material->SetInputValueImmediately(input.first, input.second);
            delete request;
            // The erase has invalidated the iterator, and a material has one pending record at
            // most, so the loop must end here.
            break;
        }
    }
    Lock lock(m_LinkQueueMutex);
    if (std::find(m_LinkQueue.begin(), m_LinkQueue.end(), material) == m_LinkQueue.end())
        m_LinkQueue.push_back(material);
}

void ProceduralMaterialSystem::RegisterMaterial(ProceduralMaterial* material)
{
    Lock lock(m_MaterialsMutex);
    // Loading and later awakenings may register the same material again; a second entry would
    // animate it twice.
    if (std::find(m_Materials.begin(), m_Materials.end(), material) != m_Materials.end())
        return;
    m_Materials.push_back(material);
    // The animated flag is looked at here, on first registration, so it has to be set beforehand.
    if (material->m_Flags & kProceduralAnimated)
        m_AnimatedMaterials.push_back(material);
}

// Removes the material in the order work flows: animation first so it adds nothing new, then the
// link queue, the requests, the one in progress and the results. Clearing results before the
// worker is done could let a late one slip in.
void ProceduralMaterialSystem::UnregisterMaterial(ProceduralMaterial* material)
{
    {
        Lock lock(m_MaterialsMutex);
        EraseFirst(m_AnimatedMaterials, material);
    }
    {
        // Three locks are nested in the order materials, link pass, link queue; code that takes
        // several of them must keep this order or it can deadlock.
        Lock materialsLock(m_MaterialsMutex);
        Lock linkPassLock(m_LinkPassMutex);
        Lock linkQueueLock(m_LinkQueueMutex);
        EraseFirst(m_LinkQueue, material);
    }
    {
        Lock lock(m_RequestsMutex);
        for (auto it = m_Requests.begin(); it != m_Requests.end();)
        {
            if ((*it)->material != material)
            {
                ++it;
                continue;
            }
            delete *it;
            it = m_Requests.erase(it);
        }
    }
    for (;;)
    {
        {
            Lock lock(m_CurrentRequestMutex);
            // Linked data is compared, not the material, because materials of one link share an
            // engine handle. A request of any of them in progress still uses what the caller may
            // be about to release.
            if (m_CurrentRequest == nullptr || m_CurrentRequest->material->GetLinkedData() != material->GetLinkedData())
                break;
        }
        // Sleeps with the lock released, so the current request can be replaced meanwhile.
        SleepSeconds(0.001);
    }
    {
        // Every result record of the material goes: one left behind would upload into textures
        // that may no longer exist.
        Lock lock(m_ResultsMutex);
        for (auto it = m_Results.begin(); it != m_Results.end();)
        {
            if ((*it)->material != material)
            {
                ++it;
                continue;
            }
            delete *it;
            it = m_Results.erase(it);
        }
    }
    {
        Lock lock(m_MaterialsMutex);
        EraseFirst(m_Materials, material);
    }
    Lock lock(m_CurrentLinkingMutex);
    // Clears the mark for the material being linked, which would otherwise point at a destroyed
    // object.
    if (m_CurrentLinking == material)
        m_CurrentLinking = nullptr;
}

void ProceduralMaterialSystem::OnTextureDestroyed(ProceduralTexture* texture)
{
    // Results hold plain pointers to their output textures, so the whole material is withdrawn
    // when one of its textures goes.
    if (ProceduralMaterial* material = texture->GetMaterial())
        UnregisterMaterial(material);
}

// Takes the locks one after another, so the answer is a snapshot that other threads can outdate at
// once; it serves as a hint for waking the worker.
bool ProceduralMaterialSystem::AreQueuesEmpty()
{
    {
        Lock lock(m_LinkQueueMutex);
        if (!m_LinkQueue.empty())
            return false;
    }
    {
        Lock lock(m_PendingInputsMutex);
        if (!m_PendingInputs.empty())
            return false;
    }
    {
        Lock lock(m_RequestsMutex);
        if (!m_Requests.empty())
            return false;
    }
    {
        Lock lock(m_CurrentRequestMutex);
        if (m_CurrentRequest != nullptr)
            return false;
    }
    Lock lock(m_ResultsMutex);
    return m_Results.empty();
}

// Like AreQueuesEmpty, but work of other load generations does not count. The lists are checked
// along the path of the work: a record that moves from pending to requests after the first check
// is still found by the second.
bool ProceduralMaterialSystem::IsGenerationDone()
{
    const int generation = m_LoadGeneration.load();
    {
        Lock lock(m_LinkQueueMutex);
        for (ProceduralMaterial* material : m_LinkQueue)
        {
            if (IsOfGeneration(material, generation))
                return false;
        }
    }
    {
        Lock lock(m_PendingInputsMutex);
        if (AnyRequestOfGeneration(m_PendingInputs, generation))
            return false;
    }
    {
        Lock lock(m_RequestsMutex);
        if (AnyRequestOfGeneration(m_Requests, generation))
            return false;
    }
    {
        Lock lock(m_CurrentRequestMutex);
        if (m_CurrentRequest != nullptr && IsOfGeneration(m_CurrentRequest->material, generation))
            return false;
    }
    Lock lock(m_ResultsMutex);
    return !AnyRequestOfGeneration(m_Results, generation);
}

// Polls until no work of the current generation is left. Uploading belongs to the main thread, so
// there the loop runs Update itself; on another thread it relies on the main thread to keep
// calling Update, or the results would never drain.
int ProceduralMaterialSystem::WaitForGeneration(LoadProgress* progress)
{
    m_WaitingForGeneration.store(true);
    size_t remaining = LinkQueueCount();
    if (progress != nullptr)
        progress->total += float(remaining);
    while (!IsGenerationDone())
    {
        if (IsMainThread())
            Update(0);
        if (progress != nullptr)
        {
            const size_t now = LinkQueueCount();
            // Progress follows the link queue only: going from 5 entries to 3 advances by 2. If
            // the queue grows, nothing is taken back and counting goes on from the new length.
            if (now < remaining)
                progress->Advance(float(remaining - now));
            remaining = now;
        }
        SleepSeconds(0.001);
    }
    m_WaitingForGeneration.store(false);
    return 0;
}

void ProceduralMaterialSystem::SetProcessorUsage(int usage)
{
    m_ProcessorUsage.store(usage);
    // Usage 2 and 3 run the worker at normal priority, any other value at the lowest.
    m_Thread.SetPriority(usage == 2 || usage == 3 ? kNormalPriority : kLowestPriority);
}

ScopedProcessorUsage::ScopedProcessorUsage(int usage) : m_Saved(0)
{
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
    {
        // The previous usage is remembered, so nested scopes restore each other's value in reverse
        // order.
        m_Saved = system->GetProcessorUsage();
        system->SetProcessorUsage(usage);
    }
}

ScopedProcessorUsage::~ScopedProcessorUsage()
{
    // Looked up again instead of being kept, since the system may have been destroyed within the
    // scope.
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->SetProcessorUsage(m_Saved);
}

// ---- Inspection ----

size_t ProceduralMaterialSystem::PendingInputCount()
{
    Lock lock(m_PendingInputsMutex);
    return m_PendingInputs.size();
}

size_t ProceduralMaterialSystem::RequestCount()
{
    Lock lock(m_RequestsMutex);
    return m_Requests.size();
}

size_t ProceduralMaterialSystem::ResultCount()
{
    Lock lock(m_ResultsMutex);
    return m_Results.size();
}

size_t ProceduralMaterialSystem::LinkQueueCount()
{
    Lock lock(m_LinkQueueMutex);
    return m_LinkQueue.size();
}

size_t ProceduralMaterialSystem::RegisteredMaterialCount()
{
    Lock lock(m_MaterialsMutex);
    return m_Materials.size();
}

SubstanceRequest* ProceduralMaterialSystem::FindRequest(ProceduralMaterial* material)
{
    Lock lock(m_RequestsMutex);
    // The lock ends with this call, so the returned request stays valid only as long as nothing
    // takes or deletes it.
    return FindRequestOf(m_Requests, material);
}

void ProceduralMaterialSystem::AddResult(SubstanceRequest* request)
{
    Lock lock(m_ResultsMutex);
    // Ownership passes to the list; Update deletes the record after its upload.
    m_Results.push_back(request);
}

void ProceduralMaterialSystem::HoldWorker(bool hold)
{
    // A released worker is woken at once, because work queued while it was held would otherwise
    // wait for the next post.
    m_WorkerHeld.store(hold);
    if (!hold)
        WakeWorker();
}
