#pragma once
// The fixed slots through which the engine reaches its managers. Slots 0-16 hold the global
// managers (filled once when they are loaded), slots 17-21 the level managers of the current
// scene. A slot whose class is not registered (-1) stays empty. Main thread only.

class GameManager;

enum ManagerSlot
{
    ManagerContext_PlayerSettings = 0,
    ManagerContext_InputManager,
    ManagerContext_TagManager,
    ManagerContext_AudioManager,
    ManagerContext_ScriptMapper,
    ManagerContext_MonoManager,
    ManagerContext_RenderManager,
    ManagerContext_TimeManager,
    ManagerContext_AnimationManager,
    ManagerContext_DelayedCallManager,
    ManagerContext_PhysicsManager,
    ManagerContext_BuildSettings,
    ManagerContext_QualitySettings,
    ManagerContext_ResourceManager,
    ManagerContext_NetworkManager,
    ManagerContext_MasterServerInterface,
    ManagerContext_NavMeshLayers,
    ManagerContext_SceneSettings,
    ManagerContext_RenderSettings,
    ManagerContext_HaloManager,
    ManagerContext_LightmapSettings,
    ManagerContext_NavMeshSettings,
    kManagerSlotCount,
    kGlobalManagerSlotCount = ManagerContext_SceneSettings,
};

class ManagerTable
{
public:
    // Constant-initialised (no guard to test on each look-up), so valid before any dynamic
    // initialisation runs.
    static ManagerTable& Instance() { return s_Table; }

    // Engine start, after the message registry is created: each slot's class id from its name.
    void ResolveClassIDs();
    GameManager* Get(int slot) const { return m_Managers[slot]; }
    GameManager* Find(int slot) const { return m_Managers[slot]; }
    void Set(int slot, GameManager* manager) { m_Managers[slot] = manager; }
    int GetClassID(int slot) const { return m_ClassIDs[slot]; }
    static const char* SlotClassName(int slot);

    GameManager* m_Managers[kManagerSlotCount] = {};
    int m_ClassIDs[kManagerSlotCount] = {};

private:
    static ManagerTable s_Table;
};

inline GameManager* FindGameManager(int slot) { return ManagerTable::Instance().Find(slot); }
inline GameManager* GetGameManager(int slot) { return ManagerTable::Instance().Get(slot); }
