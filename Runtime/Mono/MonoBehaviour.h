#pragma once
// MonoBehaviour (class 114): the component that runs a managed script. It refers to a MonoScript,
// owns the script instance (its managed object), and turns the engine's life-cycle and per-frame
// calls into calls of the script's message methods, read by slot from the script's
// MonoScriptCache. It owns the script's coroutines (Coroutine.h). Every step that calls a script
// method checks afterwards that the behaviour is still alive (the managed object's cached pointer
// is cleared when the engine object goes), because a script may destroy its own behaviour.
// Main thread only, except the script resolution of SetupScriptInstance and the release of the
// script instance on destruction, which take the instance-map lock.

#include <cstdint>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Utilities/EngineString.h"

struct Coroutine;

// The list links every coroutine record starts with; a behaviour's list is a ring around its head.
struct CoroutineListNode
{
    CoroutineListNode* prev = nullptr;
    CoroutineListNode* next = nullptr;

    bool IsInList() const { return next != nullptr; }
    void Unlink();
    void InsertBefore(CoroutineListNode& position);
};

class MonoBehaviour : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_MonoBehaviour;

    MonoBehaviour(MemoryLabel label, ObjectCreationMode mode);
    ~MonoBehaviour() override;

    // Object operations.
    void PostLoadAwake(int mode) override;
    void ContextualReset() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    int QueryClassID() const override { return kClassID; }
    bool IsScriptBacked() const override { return true; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The Behaviour part, then "m_Script" and "m_Name"; reading ends with AssignScript.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Component and Behaviour operations.
    uint32_t SupportedMessages() override;
    void WillDestroyComponent() override;
    void HandleDeactivation(int mode) override;
    void Update() override { CallPassMessage(kUpdateSlot); }
    void FixedUpdate() override { CallPassMessage(kFixedUpdateSlot); }
    void LateUpdate() override { CallPassMessage(kLateUpdateSlot); }
    void AttachToManager() override;
    void DetachFromManager() override;
    // Runs OnGUI for the GUI manager; true when the event was used.
    virtual bool DoGUI(int first, int second);

    // The script and its instance.
    void AssignScript(PPtr<MonoScript> script, ScriptingObject* existing = nullptr);
    void SetupScriptInstance(ScriptingObject* existing);
    void ReleaseScriptInstance();
    MonoScript* GetScript() const { return m_Script.Resolve(); }
    int GetScriptInstanceID() const { return m_Script.GetInstanceID(); }
    ScriptingObject* GetInstance() const { return GetScriptingObject(); }
    // The managed object still points at this engine object: no script call destroyed it.
    bool IsInstanceValid() const;
    int GetScriptType() const;
    ScriptingClass* GetClass() const;
    EngineString GetScriptClassName() const;
    EngineString GetScriptFullClassName() const;
    bool GetUseGUILayout() const { return m_UseGUILayout != 0; }
    // The GUI's per-behaviour state (its control-id list), made by the GUI on first use.
    void*& GUIStateSlot() { return m_GUIState; }
    bool IsDestroying() const { return m_Destroying != 0; }

    // Script calls.
    void CallMessageByIndex(int slot);
    // A pass's message (Update, LateUpdate or FixedUpdate slot), unless the script's pass mode
    // leaves it out of that pass; Start runs first either way.
    void CallPassMessage(int slot);
    void CallOnRenderObject();
    void RenderImageFilter(Object* source, Object* destination);
    void* GetAudioFilterDSP();
    void* GetExistingAudioFilterDSP();
    // The audio filter made for OnAudioFilterRead (null before) and that method.
    void* GetAudioFilter() const { return m_AudioFilter; }
    ScriptMethodHandle* GetAudioFilterReadMethod() const;
    // Exact-name lookup in the script's method map; null without a script instance.
    ScriptMethodHandle* FindMethod(const char* name) const;
    ScriptingObject* InvokeMethodWithArgument(ScriptMethodHandle* method, ScriptingObject* argument, ScriptingException** exception);
    // Reports an exception; a returned enumerator becomes a coroutine (the result).
    Coroutine* InvokeMethodOrCoroutine(ScriptMethodHandle* method, ScriptingObject* argument);
    bool CallMethodNamedNoArgs(const char* name);
    bool CallMessageMethod(ScriptMethodHandle* method);
    // The script class's required component types (AttributeHelperEngine), a managed Type array.
    ScriptingObject* GetRequiredComponentTypes();
    bool WillUnloadScriptableObject();

    // Component messages to scripts (the fallback handler of class 114).
    bool CanHandleScriptMessage(int messageIndex) const;
    void ScriptMessageHandler(int messageIndex, MessageData& data);

    // Coroutines (Coroutine.cpp).
    CoroutineListNode& GetCoroutineList() { return m_Coroutines; }
    void StopCoroutineByName(const char* name);
    void StopAllCoroutines();

    // Start and Main, once: from the delayed call, or before the first other script call.
    void DelayedStart();

    // Class callbacks: the fallback message handler and the scripting host's services.
    static void InitializeClass();
    static void CleanupClass();

private:
    ScriptMethodHandle* Method(int slot) const { return m_Methods != nullptr ? m_Methods[slot] : nullptr; }
    void CallSlotIfPresent(int slot);
    void RegisterWithUpdateManagers();
    void ReportMissingScript(MonoScript* script, int scriptType);
    bool HasCoroutineStart() const { return Method(kCoroutineStartSlot) != nullptr || Method(kCoroutineMainSlot) != nullptr; }

    PPtr<MonoScript> m_Script;
    EngineString m_Name;
    MonoScriptCache* m_ScriptCache;
    ScriptMethodHandle* const* m_Methods;
    CoroutineListNode m_Coroutines;
    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedUpdateNode;
    BehaviourListNode m_LateUpdateNode;
    BehaviourListNode m_GUINode;
    BehaviourListNode m_RenderObjectNode;
    void* m_GUIState;
    uint8_t m_AwakeCalled;
    uint8_t m_StartCalled;
    uint8_t m_UseGUILayout;
    uint8_t m_Destroying;
    void* m_AudioFilter;
};

// Managed strings for internal calls.
ScriptingString* StringToManaged(const char* text);
EngineString ManagedStringToString(ScriptingString* string);
