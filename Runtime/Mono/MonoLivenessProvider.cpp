/*
 * Feeds the unused-asset collection with the instance ids of engine objects that managed code
 * still reaches. BeginWalk opens one liveness calculation, the walks add to it, and ReportBatch
 * turns the wrappers found into ids for the caller's callback. Collections stay disabled while a
 * calculation is open, so each BeginWalk needs its EndWalk.
 */
#include "Runtime/Mono/MonoLivenessProvider.h"

#include "Runtime/Misc/GarbageCollectSharedAssets.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoLiveness.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
class MonoLivenessProvider : public ScriptLivenessProvider
{
public:
    void BeginWalk(int capacity, ReachedObjectCallback callback, void* userData) override
    {
        m_Callback = callback;
        m_UserData = userData;
        ScriptingManager* manager = GetScriptingManagerPtr();
        ScriptingClass* engineObject = manager != nullptr ? manager->GetCommonClasses().engineObject : nullptr;
        // Without the engine's Object class nothing a script holds can be an engine object.
        m_State = engineObject != nullptr ? liveness_calculation_begin(engineObject, capacity > 0 ? capacity : 0, ReportBatch, this) : nullptr;
    }

    void WalkFromStatics() override
    {
        // A null state means BeginWalk found no engine class, and the walk then reports nothing.
        if (m_State != nullptr)
            liveness_calculation_from_statics(m_State);
    }

    void WalkFromRoot(MonoObject* root) override
    {
        if (m_State != nullptr)
            liveness_calculation_from_root(root, m_State);
    }

    void WalkFromCoroutines(Tarnu::Component& behaviour) override
    {
        if (m_State == nullptr || behaviour.GetClassID() != ClassID_MonoBehaviour)
            return;
        // The list is circular through its head, which is no coroutine itself, so the loop stops
        // on coming back to it. All coroutines share one state, so an object reached from two
        // enumerators is reported once.
        CoroutineListNode& head = static_cast<MonoBehaviour&>(behaviour).GetCoroutineList();
        for (CoroutineListNode* node = head.next; node != nullptr && node != &head; node = node->next)
        {
            if (ScriptingObject* enumerator = static_cast<Coroutine*>(node)->enumerator)
                liveness_calculation_from_root(enumerator, m_State);
        }
    }

    void EndWalk() override
    {
        if (m_State != nullptr)
            liveness_calculation_end(m_State);
        // Cleared so that a walk or a second EndWalk after this one does nothing.
        m_State = nullptr;
    }

    void SendDisableBeforeUnload(Tarnu::Component& behaviour) override
    {
        if (behaviour.GetClassID() == ClassID_MonoBehaviour)
            static_cast<MonoBehaviour&>(behaviour).WillUnloadScriptableObject();
    }

private:
    // Reads only the wrappers' instance ids: no managed code runs inside the walk.
    static void ReportBatch(ScriptingObject** objects, int count, void* userData)
    {
        MonoLivenessProvider* self = static_cast<MonoLivenessProvider*>(userData);
        for (int i = 0; i < count; ++i)
        {
            // An id of 0 stands for no engine object and is not passed on.
            const int instanceID = ScriptingObjectInstanceID(objects[i]);
            if (instanceID != 0)
                self->m_Callback(instanceID, self->m_UserData);
        }
    }

    LivenessState* m_State = nullptr;
    ReachedObjectCallback m_Callback = nullptr;
    void* m_UserData = nullptr;
};

MonoLivenessProvider gProvider;
}

void InstallMonoLivenessProvider() { SetScriptLivenessProvider(&gProvider); }

void UninstallMonoLivenessProvider()
{
    // Removes only this provider; one installed since stays in place.
    if (GetScriptLivenessProvider() == &gProvider)
        SetScriptLivenessProvider(nullptr);
}
