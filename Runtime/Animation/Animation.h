#pragma once
// Animation (class 111): the legacy animation component. It owns a list of legacy clips, builds one
// AnimationState per clip on first use, lets scripts play, cross-fade, blend, queue and stop the
// states by name, and every frame (or fixed step) advances them and samples the blend onto its
// hierarchy. It is in one of the AnimationManager's lists exactly while it is enabled, active,
// visible (or never culled) and holds states. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationSampler.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/BehaviourListNode.h"

class AnimationClip;
class Renderer;

class Animation : public Tarnu::Behaviour, public VisibilityCulledAnimation
{
public:
    static constexpr int kClassID = ClassID_Animation;
    // Play modes: bit 4 acts on every layer; 1 (for Play) queues behind the others.
    enum PlayMode { kStopSameLayer = 0, kPlayQueued = 1, kStopAll = 4 };
    enum CullingType { kAlwaysAnimate = 0, kBasedOnRenderers = 1, kBasedOnClipBounds = 2, kBasedOnUserBounds = 3 };
    typedef std::vector<AnimationState*> States;

    Animation(MemoryLabel label, ObjectCreationMode mode);
    ~Animation() override;

    // Class callbacks: the clip-modified hook and the field renames.
    static void InitializeClass();

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Links into the manager list of m_AnimatePhysics when enabled, active, visible or never
    // culled, and holding states; else only unlinks.
    void AttachToManager() override;
    void DetachFromManager() override;

    // ---- Clips and states ----
    void BuildAnimationStates();
    AnimationState* GetState(const std::string& name);
    AnimationState* GetStateForClip(AnimationClip* clip);
    int GetStateCount();
    AnimationState* GetStateAtIndex(int index);
    const States& GetStates() { return m_Sampler.GetStates(); }
    AnimationClip* GetClip() const { return m_Animation.Resolve(); }
    void SetClip(int instanceID) { m_Animation = PPtr<AnimationClip>(instanceID); }
    // The whole clip: first frame INT32_MIN, last frame INT32_MAX, no loop frame.
    void AddClip(AnimationClip* clip, const std::string& newName, int firstFrame, int lastFrame, bool addLoopFrame);
    void RemoveClip(AnimationClip* clip);
    void RemoveClipByName(const std::string& name);
    int GetClipCount() const { return static_cast<int>(m_Animations.size()); }
    // Null for a null clip, and for a clip not marked legacy (after a warning).
    AnimationClip* CheckLegacyClip(AnimationClip* clip);
    void SetClips(const std::vector<PPtr<AnimationClip>>& clips) { m_Animations = clips; }

    // ---- Settings ----
    int GetWrapMode() const { return m_WrapMode; }
    // Overrides every state's wrap mode, also those whose clip has its own.
    void SetWrapMode(int wrapMode);
    bool GetPlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    bool GetAnimatePhysics() const { return m_AnimatePhysics; }
    void SetAnimatePhysics(bool animatePhysics);
    int GetCullingType() const { return m_CullingType; }
    bool IsVisible() const { return m_Visible; }
    const AABB& GetUserAABB() const { return m_UserAABB; }
    void SetUserAABB(const AABB& bounds) { m_UserAABB = bounds; }
    // The box of culling types 3 (user) and 2 (clips); the zero box otherwise.
    AABB GetLocalBounds() const;

    // ---- Culling (AnimationCulling.cpp) ----
    void SetCullingType(int type);
    // The union of the clips' local bounds; the zero box when no clip resolves.
    AABB ComputeClipBounds();
    // The local box in world space with the game object's layer; false for culling types 0 and 1.
    bool GetCullingWorldBounds(AABB& bounds, int& layer) override;
    void BecameInvisibleToCameras() override { SetVisible(false); }
    void BecameVisibleToCameras() override { SetVisible(true); }
    // Stores the flag and re-evaluates the manager list; a component that joins it is updated at
    // once, so that it is drawn in its current pose.
    void SetVisible(bool visible);
    void AttachToRenderers();
    void DetachFromRenderers();
    static void RendererEventCallback(void* userData, Object* sender, int event);
    void RecomputeRendererVisibility();
    void RemoveRenderer(Renderer* renderer);
    const std::vector<Renderer*>& GetWatchedRenderers() const { return m_WatchedRenderers; }

    // ---- Playback (AnimationPlayback.cpp) ----
    bool Play(const std::string& name, int mode);
    bool PlayDefaultAnimation(int mode);
    void PlayState(AnimationState& state, int mode);
    void CrossFade(const std::string& name, float fadeLength, int mode);
    void CrossFadeState(AnimationState& target, float fadeLength, int mode, bool clearQueue);
    void Blend(const std::string& name, float targetWeight, float fadeLength);
    void BlendState(AnimationState& target, float targetWeight, float fadeLength);
    AnimationState* QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode);
    AnimationState* QueueCrossFadeState(AnimationState& state, float fadeLength, int queueMode, int playMode);
    AnimationState* CloneStateForQueue(AnimationState& source);
    void Stop();
    void StopByName(const std::string& name);
    void Rewind();
    void RewindByName(const std::string& name);
    bool IsPlaying();
    bool IsPlayingByName(const std::string& name);
    // Samples the states as they stand, without advancing time.
    void Sample();
    void SyncLayer(int layer);
    // The frame update: advances the enabled states (firing their events), starts queued copies
    // whose turn came and samples.
    void UpdateAnimation(double globalTime);
    void SyncLayerTime(int layer);
    bool ProcessQueue();
    // The longest remaining play time over all layers and over the layer (+inf for looping states).
    std::pair<float, float> GetRemainingPlayTimes(int layer);
    size_t GetQueueLength() const { return m_PlayQueue.size(); }

    BehaviourListNode& GetManagerNode() { return m_ManagerNode; }
    AnimationSampler& GetSampler() { return m_Sampler; }

private:
    struct QueuedPlay
    {
        int playMode;
        float fadeLength;
        AnimationState* state;
    };

    // The time manager's current time (0 without one).
    static double CurrentGlobalTime();
    void UpdateAnimationInternal(double globalTime);
    // The sampling pass over the component's own transform.
    void SampleInternal();
    AnimationState* NewState(const std::string& name, AnimationClip* clip, bool isClone, int wrapMode);
    int WrapModeFor(AnimationClip& clip) const { return clip.GetWrapMode() != 0 ? clip.GetWrapMode() : m_WrapMode; }
    bool IsInStateList(const AnimationState& state);
    // Deletes the state, or, during an update (an event handler may remove the state being
    // updated), stops it and marks it for removal after the walk.
    void RemoveState(size_t index);
    void DeleteAllStates();
    void ReportStateNotFound(const std::string& name);
    void ReportStateNotAttached(const AnimationState& state);
    bool HasOwnerActive();

    int32_t m_WrapMode;
    bool m_PlayAutomatically;
    bool m_AnimatePhysics;
    bool m_Visible;
    int32_t m_CullingType;
    AnimationSampler m_Sampler;
    BehaviourListNode m_ManagerNode;
    std::vector<int> m_SyncedLayers;
    PPtr<AnimationClip> m_Animation;
    std::vector<PPtr<AnimationClip>> m_Animations;
    std::vector<QueuedPlay> m_PlayQueue;
    std::vector<Renderer*> m_WatchedRenderers;
    AABB m_ClipBounds;
    AABB m_UserAABB;
    int m_UpdateDepth;
};
