/*
 * Connects script assembly reloads to the player's preloading and behaviours, and answers from the
 * MonoManager's state whether a reload left an assembly out.
 */
#include "Runtime/Misc/Player/PlayerAssemblyReload.h"

#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"

namespace
{
class PlayerAssemblyReloadParticipants : public AssemblyReloadParticipants
{
public:
    void StopPreloading() override
    {
        if (!HasPreloadManager())
            return;
        GetPreloadManager().FinishAllOperations();
        GetPreloadManager().Stop();
    }
    void ReleaseScriptInstance(Object* behaviour) override
    {
        static_cast<MonoBehaviour*>(behaviour)->ReleaseScriptInstance();
    }
};
}

void InstallPlayerAssemblyReloadParticipants()
{
    // A function-local static, so the pointer handed over outlives this call and a repeated
    // install passes the same object.
    static PlayerAssemblyReloadParticipants participants;
    SetAssemblyReloadParticipants(&participants);
}

bool IsEngineAssemblyMissing()
{
    MonoManager* manager = GetMonoManagerPtr();
    // An empty name list means no engine assembly was expected, so a null image counts only when
    // names exist.
    return manager != nullptr && !manager->GetAssemblyNames().empty() && manager->GetEngineImage() == nullptr;
}

bool IsScriptAssemblyMissing()
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != nullptr && manager->GetLastReloadResult() == MonoManager::kFailedLoadingScriptAssemblies;
}
