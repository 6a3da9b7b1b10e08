#pragma once
// The named component messages. Each is one static MessageDescriptor; at engine start the
// messages receive dense ids in byte-wise name order (MessageRegistry::AssignMessageIDs).

#include <cstdint>

enum MessageOptions
{
    MessageOptionNone = 0,
    MessageOptionScripts = 1,              // script components may receive it through their fallback
    MessageOptionNoID = 2,                 // excluded from ids: never dispatched
    MessageOptionSkipDisabledScripts = 4,  // a disabled script component does not receive it
};

// What a message carries: 0 nothing, a class id (the message carries an object of that class),
// or one of these.
enum MessageParameterType
{
    kNoMessageParameter = 0,
    kIntMessageParameter = 100000,
    kBoolMessageParameter = 100001,
    kFloatMessageParameter = 100002,
    kControllerColliderHitMessageParameter = 100003,
    kCollisionMessageParameter = 100004,
    kVelocityMessageParameter = 100005,
    kAnimatorMoveBuiltinMessageParameter = 100006,
};

class MessageDescriptor
{
public:
    // Sets the id to -1 and appends the descriptor to the global descriptor list.
    MessageDescriptor(const char* name, int parameterType, int options, const char* scriptParameterName = nullptr);
    MessageDescriptor(const MessageDescriptor&) = delete;
    MessageDescriptor& operator=(const MessageDescriptor&) = delete;

    const char* name;
    const char* scriptParameterName;
    int32_t messageID;
    int32_t parameterType;
    int32_t options;
};

// Visits every descriptor in declaration order.
typedef void (*MessageDescriptorVisitor)(MessageDescriptor& descriptor, void* userData);
void VisitMessageDescriptors(MessageDescriptorVisitor visit, void* userData);
// Shutdown: frees the descriptor list (the descriptors themselves are static).
void FreeMessageDescriptorList();

// The argument of a send. The value holds the integer, the bool, the float's bits or a pointer to
// the object or record.
struct MessageData
{
    int32_t parameterType = 0;
    union
    {
        intptr_t intValue;
        float floatValue;
        void* pointerValue;
    } value = { 0 };
    int32_t extra = 0;

    static MessageData FromInt(int v) { MessageData d; d.parameterType = kIntMessageParameter; d.value.intValue = v; return d; }
    static MessageData FromBool(bool v) { MessageData d; d.parameterType = kBoolMessageParameter; d.value.intValue = v ? 1 : 0; return d; }
    static MessageData FromFloat(float v) { MessageData d; d.parameterType = kFloatMessageParameter; d.value.floatValue = v; return d; }
    static MessageData FromPointer(int type, void* p) { MessageData d; d.parameterType = type; d.value.pointerValue = p; return d; }

    int GetInt() const { return static_cast<int>(value.intValue); }
    bool GetBool() const { return value.intValue != 0; }
    float GetFloat() const { return value.floatValue; }
    void* GetPointer() const { return value.pointerValue; }
};

// The 48 messages, in declaration order.
extern MessageDescriptor kOnTriggerEnter;
extern MessageDescriptor kOnTriggerExit;
extern MessageDescriptor kOnTriggerStay;
extern MessageDescriptor kOnCollisionEnter;
extern MessageDescriptor kOnCollisionExit;
extern MessageDescriptor kOnCollisionStay;
extern MessageDescriptor kOnJointBreak;
extern MessageDescriptor kOnTransformChanged;
extern MessageDescriptor kOnParticleCollision;
extern MessageDescriptor kOnDidModifyMeshValidity;
extern MessageDescriptor kOnDidModifyMeshDelete;
extern MessageDescriptor kOnDidModifyMeshBounds;
extern MessageDescriptor kOnDidModifyMesh;
extern MessageDescriptor kOnDidModifyMeshBlendShapeCount;
extern MessageDescriptor kOnLayersChanged;
extern MessageDescriptor kOnDestroyedComponent;
extern MessageDescriptor kOnDidAddComponent;
extern MessageDescriptor kOnBecameVisible;
extern MessageDescriptor kOnBecameInvisible;
extern MessageDescriptor kOnWillRenderObject;
extern MessageDescriptor kOnPreCull;
extern MessageDescriptor kOnPostRender;
extern MessageDescriptor kOnPreRender;
extern MessageDescriptor kOnControllerColliderHit;
extern MessageDescriptor kOnAnimatorMove;
extern MessageDescriptor kOnAnimatorMoveBuiltin;
extern MessageDescriptor kOnAnimatorIK;
extern MessageDescriptor kForceRecreateCollider;
extern MessageDescriptor kShiftLightmapIndex;
extern MessageDescriptor kOnServerInitialized;
extern MessageDescriptor kOnPlayerConnected;
extern MessageDescriptor kOnConnectedToServer;
extern MessageDescriptor kOnPlayerDisconnected;
extern MessageDescriptor kOnDisconnectedFromServer;
extern MessageDescriptor kOnFailedToConnect;
extern MessageDescriptor kOnFailedToConnectToMasterServer;
extern MessageDescriptor kOnDisconnectedFromMasterServer;
extern MessageDescriptor kOnMasterServerEvent;
extern MessageDescriptor kOnLevelWasLoaded;
extern MessageDescriptor kOnApplicationPause;
extern MessageDescriptor kOnApplicationFocus;
extern MessageDescriptor kOnApplicationQuit;
extern MessageDescriptor kOnTerrainChanged;
extern MessageDescriptor kSetLightmapIndex;
extern MessageDescriptor kOnDidModifyAnimatorController;
extern MessageDescriptor kOnDidModifyMotion;
extern MessageDescriptor kOnDidVelocityChange;
extern MessageDescriptor kOnDidModifyAvatar;
