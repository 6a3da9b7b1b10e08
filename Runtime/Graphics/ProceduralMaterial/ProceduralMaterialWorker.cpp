// The procedural material system's worker thread: it sleeps on the wake semaphore, links the
// queued materials in one batch, then generates the waiting requests oldest first and hands them
// to the results queue.

#include <algorithm>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"

namespace
{
typedef RecursiveMutex::AutoLock Lock;
}

int ProceduralMaterialSystem::WorkerEntry(void* system)
{
    static_cast<ProceduralMaterialSystem*>(system)->WorkerLoop();
    return 0;
}

void ProceduralMaterialSystem::WorkerLoop()
{
    while (!m_Quit.load())
    {
        m_WakeSemaphore.Wait();
        while (!m_Quit.load() && !m_WorkerHeld.load() && WorkOnce())
        {
        }
    }
}

bool ProceduralMaterialSystem::WorkOnce()
{
    LinkQueuedMaterials();
    SubstanceRequest* request = nullptr;
    {
        // The request is published before it leaves the queue's lock, so that UnregisterMaterial
        // always finds it in one place or the other.
        Lock lock(m_RequestsMutex);
        if (m_Requests.empty())
            return false;
        request = m_Requests.front();
        m_Requests.pop_front();
        Lock currentLock(m_CurrentRequestMutex);
        m_CurrentRequest = request;
    }
    GenerateRequest(*request);
    {
        Lock lock(m_ResultsMutex);
        m_Results.push_back(request);
    }
    Lock lock(m_CurrentRequestMutex);
    m_CurrentRequest = nullptr;
    return true;
}

void ProceduralMaterialSystem::LinkQueuedMaterials()
{
    Lock passLock(m_LinkPassMutex);
    std::vector<ProceduralMaterial*> batch;
    {
        Lock lock(m_LinkQueueMutex);
        batch = m_LinkQueue;
    }
    if (batch.empty())
        return;
    {
        Lock inputsLock(ProceduralInputsMutex());
        PackSubstances(batch);
    }
    // Still within the pass: UnregisterMaterial waits for it, so every material of the batch lives.
    // Each material's generation is queued before it leaves the link queue, so that it is always in
    // one queue or the other and a wait for the generation never ends between the two.
    for (ProceduralMaterial* material : batch)
    {
        {
            Lock lock(m_CurrentLinkingMutex);
            m_CurrentLinking = material;
        }
        QueueGenerationAfterLink(*material);
    }
    {
        Lock lock(m_CurrentLinkingMutex);
        m_CurrentLinking = nullptr;
    }
    Lock lock(m_LinkQueueMutex);
    for (ProceduralMaterial* material : batch)
        m_LinkQueue.erase(std::remove(m_LinkQueue.begin(), m_LinkQueue.end(), material), m_LinkQueue.end());
}

// Materials loaded with behaviour 0 are generated only when generation was asked for before they
// were linked; every other behaviour links because generation is wanted.
void ProceduralMaterialSystem::QueueGenerationAfterLink(ProceduralMaterial& material)
{
    if (!material.IsLinked())
        return;
    const bool asked = (material.m_Flags & kProceduralGenerateAfterLink) != 0;
    material.m_Flags &= ~uint32_t(kProceduralGenerateAfterLink);
    if (material.m_LoadingBehavior == kProceduralLoadNothingGenerateAfterLink && !asked)
        return;
    QueueSubstance(&material);
}

void ProceduralMaterialSystem::GenerateRequest(SubstanceRequest& request)
{
    ProceduralMaterial& material = *request.material;
    SubstanceKit* kit = GetSubstanceKit();
    Lock inputsLock(ProceduralInputsMutex());
    for (const auto& input : request.inputValues)
        material.SetInputValueImmediately(input.first, input.second);
    SubstanceEngineHandle* handle = material.GetEngineHandle();
    if (kit == nullptr || handle == nullptr)
        return;

    size_t imageIndex = 0;
    for (SubstanceInput& input : material.m_Inputs)
    {
        const bool image = input.internalType == kSubstanceInternalTypeImage;
        ProceduralImageInput* entry = image && imageIndex < material.m_ImageInputs.size() ? &material.m_ImageInputs[imageIndex] : nullptr;
        imageIndex += image ? 1 : 0;
        if ((input.flags & (kSubstanceInputChanged | kSubstanceInputSendToNewHandle)) == 0 || input.internalIndex == 0xFFFFFFFFu)
            continue;
        input.flags &= ~uint32_t(kSubstanceInputChanged | kSubstanceInputSendToNewHandle);
        if (entry != nullptr)
        {
            if (entry->pixels != nullptr)
                kit->SetInputImage(handle, input.internalIndex, entry->pixels, entry->width, entry->height);
        }
        else if (input.ComponentCount() > 0)
            kit->SetInputValues(handle, input.internalIndex, input.value.scalar, input.ComponentCount());
    }
    for (ProceduralTexture* texture : material.m_TexturePointers)
    {
        if (texture == nullptr)
            continue;
        SubstanceOutputImage image;
        if (kit->RenderOutput(handle, texture->GetLinkedUID(), texture->m_PixelFormat, &image) != 0 || image.pixels == nullptr)
        {
            FreeSubstancePixels(image.pixels);
            continue;
        }
        SubstanceOutputImage& slot = request.outputs[texture];
        FreeSubstancePixels(slot.pixels);
        slot = image;
    }
}
