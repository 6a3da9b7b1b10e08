/*
 * Passes the pose of the game object to the audio kit and puts the object's filter units on the
 * master group. AttachToManager stores the start position, joins the manager's listener list and
 * applies the filters; from then on the manager calls Update and FixedUpdate, and just one of them
 * sends the attributes. m_LastPosition links one send to the next, because velocity is worked out
 * from the change in position.
 */
#include "Runtime/Audio/AudioListener.h"

#include "Runtime/Audio/AudioFilterUnits.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

namespace
{
Tarnu::Transform* TransformOf(Tarnu::Component& component)
{
    Tarnu::GameObject* gameObject = component.GetGameObject();
    return gameObject != nullptr ? static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)) : nullptr;
}

// Unit length when longer than 0.00001, else zero.
Vector3f UnitOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f::zero;
}
}

AudioListener::AudioListener(MemoryLabel label, ObjectCreationMode mode)
    : AudioBehaviour(label, mode), m_ListenerNode(this)
{
}

AudioListener::~AudioListener()
{
    // RemoveListener needs a manager, so the node is also unlinked directly below; no list keeps a
    // node of a destroyed listener.
    if (AudioManager* manager = AudioManagerInstance())
        manager->RemoveListener(*this);
    m_ListenerNode.Unlink();
}

void AudioListener::InitializeClass()
{
    AddMessageHandlerForClass(kClassID, kOnDidAddComponent, ApplyFiltersMessage);
}

void AudioListener::ApplyFiltersMessage(Object* receiver, int, MessageData&)
{
    static_cast<AudioListener*>(receiver)->ApplyFilters();
}

void AudioListener::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AudioListener"); }

void AudioListener::Update()
{
    // Mode 0 means undecided. The choice waits until there is a game object and is then kept, so
    // the walk up the hierarchy is not repeated each frame.
    if (m_VelocityUpdateMode == 0 && GetGameObject() != nullptr)
        m_VelocityUpdateMode = AudioManager::GetVelocityUpdateMode(*GetGameObject());
    if (m_VelocityUpdateMode == 2)
        UpdateAttributes();
}

void AudioListener::FixedUpdate()
{
    if (m_VelocityUpdateMode == 0 && GetGameObject() != nullptr)
        m_VelocityUpdateMode = AudioManager::GetVelocityUpdateMode(*GetGameObject());
    if (m_VelocityUpdateMode == 1)
        UpdateAttributes();
}

void AudioListener::UpdateAttributes()
{
    Tarnu::Transform* transform = TransformOf(*this);
    AudioManager* manager = AudioManagerInstance();
    if (transform == nullptr || manager == nullptr)
        return;
    const Vector3f position = transform->GetWorldPosition();
    TimeManager* time = TimeManagerInstance();
    // Distance moved times the inverse time step: 0.1 units at 50 steps per second gives a
    // velocity of 5. Without a time manager the plain difference is sent.
    const Vector3f velocity = (position - m_LastPosition) * (time != nullptr ? time->GetInvDeltaTime() : 1.0f);
    const Vector3f up = UnitOrZero(transform->TransformDirection(Vector3f(0.0f, 1.0f, 0.0f)));
    const Vector3f forward = UnitOrZero(transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)));
    manager->SetListenerAttributes(position, velocity, up, forward);
    m_LastPosition = position;
}

void AudioListener::ApplyFilters()
{
    AudioManager* manager = AudioManagerInstance();
    ChannelGroup* master = manager != nullptr ? manager->GetMasterGroup() : nullptr;
    Tarnu::GameObject* gameObject = GetGameObject();
    if (master == nullptr || gameObject == nullptr)
        return;
    for (DSP* unit : AudioFilterUnits::Collect(*gameObject, true))
    {
        // The unit is taken off its present place before it is added, so ApplyFilters can run
        // again after each new component. A failed removal is logged and the unit is added all the
        // same.
        if (const int result = DspRemove(unit); result != kOK)
            LogErrorString(ResultText(result));
        master->addDSP(unit);
    }
}

void AudioListener::AttachToManager()
{
    // Without this start value the first velocity would be measured from the old position, such as
    // the origin.
    if (Tarnu::Transform* transform = TransformOf(*this))
        m_LastPosition = transform->GetWorldPosition();
    if (AudioManager* manager = AudioManagerInstance())
        manager->AddListener(*this);
    ApplyFilters();
}

void AudioListener::DetachFromManager()
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->RemoveListener(*this);
}
