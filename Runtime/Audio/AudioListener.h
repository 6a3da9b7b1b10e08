#pragma once
// AudioListener (class 81): the ears of the scene. Each update tells the kit where the listener
// is, how fast it moves and which way it faces; the filter units of its game object run on the
// whole mix (the master group). The first attached listener is the one sources measure their
// distance curves against. Main thread only.

#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/BehaviourListNode.h"

struct MessageData;

class AudioListener : public AudioBehaviour
{
public:
    static constexpr int kClassID = ClassID_AudioListener;

    AudioListener(MemoryLabel label, ObjectCreationMode mode);
    ~AudioListener() override;

    // Registers ApplyFilters for "OnDidAddComponent".
    static void InitializeClass();

    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    void Update() override;
    void FixedUpdate() override;
    void AttachToManager() override;
    void DetachFromManager() override;

    // Position, velocity from the position change, up and forward to the kit.
    void UpdateAttributes();
    // Moves the filter units of the game object's components onto the master group.
    void ApplyFilters();

    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    BehaviourListNode& GetListenerNode() { return m_ListenerNode; }

private:
    static void ApplyFiltersMessage(Object* receiver, int messageIndex, MessageData& data);

    Vector3f m_LastPosition = Vector3f::zero;
    int m_VelocityUpdateMode = 0;
    BehaviourListNode m_ListenerNode;
};
