#pragma once
// Unloading unused assets: a mark-and-sweep pass over every object in the InstanceIdMap. Roots are
// scene components, objects hidden with hide-flag value 4, asset bundles, the managers and the
// engine objects that scripts still reach; everything they reach through object references is
// kept, every other candidate is deleted and the serialized files no longer needed are closed.
// Scene game objects and transforms are never deleted here. Main thread only.

#include <cstdint>

#include "Runtime/Serialize/GenerateIDFunctor.h"

typedef struct _MonoObject MonoObject;
namespace Tarnu { class Component; }

// What the collection needs of the managed runtime: a walk of the managed heap that reports the
// instance id of every engine object it reaches, and the behaviours' script-side state. The
// scripting host installs the real one; without one no script reference is followed.
class ScriptLivenessProvider
{
public:
    typedef void (*ReachedObjectCallback)(int instanceID, void* userData);

    virtual ~ScriptLivenessProvider() = default;
    // Starts a walk (the managed world stays stopped until End); capacity is the candidate count.
    virtual void BeginWalk(int capacity, ReachedObjectCallback callback, void* userData) = 0;
    virtual void WalkFromStatics() = 0;
    virtual void WalkFromRoot(MonoObject* root) = 0;
    // Walks from the managed object of every coroutine the behaviour runs.
    virtual void WalkFromCoroutines(Tarnu::Component& behaviour) = 0;
    virtual void EndWalk() = 0;
    // Runs the script's "OnDisable" and "OnDisableINTERNAL" before the behaviour is unloaded.
    virtual void SendDisableBeforeUnload(Tarnu::Component& behaviour) = 0;
};

void SetScriptLivenessProvider(ScriptLivenessProvider* provider);
ScriptLivenessProvider* GetScriptLivenessProvider();

// Both callers include the script references.
void CollectUnusedAssets(bool includeScriptReferences);

struct GarbageCollectorState;

// The reference walker's functor: marks every id visited and leaves it unchanged.
class GenericSlowGarbageCollector : public GenerateIDFunctor
{
public:
    explicit GenericSlowGarbageCollector(GarbageCollectorState& state) : m_State(&state) {}
    int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) override;

private:
    GarbageCollectorState* m_State;
};
