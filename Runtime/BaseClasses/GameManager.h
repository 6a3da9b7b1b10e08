#pragma once
// The engine's serialized singleton services. GlobalGameManager: project-wide, lives as long as
// the engine; LevelGameManager: per scene, replaced with each loaded scene. Each manager sits in
// a fixed slot of the ManagerTable; destroying a manager clears every slot that holds it.

#include "Runtime/BaseClasses/BaseObject.h"

class Ray;

class GameManager : public Object
{
public:
    static constexpr int kClassID = ClassID_GameManager;

    GameManager(MemoryLabel label, ObjectCreationMode mode);
    ~GameManager() override;

    int QueryClassID() const override { return kClassID; }

    // Frame-loop hooks; the base versions do nothing (the physics manager overrides the first
    // seven, the master-server interface the last two).
    virtual void BeforeFixedSteps();
    virtual void PreRenderUpdate();
    virtual void FixedStepUpdate();
    virtual void AfterFixedSteps();
    virtual void AfterLevelUnload();
    // Base: no hit.
    virtual bool RaycastDistance(const Ray& ray, float maxDistance, int layerMask, float* hitDistance);
    virtual void ZeroTimeScaleUpdate();
    virtual void OnPlayerQuit();
    virtual void PostUpdateStep();
};

class GlobalGameManager : public GameManager
{
public:
    static constexpr int kClassID = ClassID_GlobalGameManager;

    GlobalGameManager(MemoryLabel label, ObjectCreationMode mode);

    // Every manager is named after its class.
    const char* GetName() const override { return ClassName(); }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer&) override {}
    void ReadSerialized(ReadStreamTransfer&) override {}
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    // The walk every concrete manager runs first: no fields of its own.
    template<class TransferFunction> void Transfer(TransferFunction&) {}
};

class LevelGameManager : public GameManager
{
public:
    static constexpr int kClassID = ClassID_LevelGameManager;

    LevelGameManager(MemoryLabel label, ObjectCreationMode mode);

    const char* GetName() const override { return ClassName(); }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer&) override {}
    void ReadSerialized(ReadStreamTransfer&) override {}
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    template<class TransferFunction> void Transfer(TransferFunction&) {}
};

// The engine always runs as a player.
inline bool IsGamePlaying() { return true; }
