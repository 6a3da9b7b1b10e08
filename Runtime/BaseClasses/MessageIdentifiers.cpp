/*
 * Defines the engine's named messages as static objects and links each one into a global list as
 * it is constructed. The list is created by whichever descriptor is constructed first, so it needs
 * no set-up call before static initialization. Later code reaches the descriptors through
 * VisitMessageDescriptors, whose visitor gets a mutable reference and can therefore write fields
 * such as the id. FreeMessageDescriptorList ends the list's life, after which a visit finds
 * nothing. Nothing here takes a lock.
 */
#include "Runtime/BaseClasses/MessageIdentifiers.h"

#include <new>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// The global descriptor list: doubly linked, nodes under label "Permanent", created with the
// first descriptor during static initialization.
struct DescriptorNode
{
    // Null in the first node. The walks in this file follow next only.
    DescriptorNode* prev;
    DescriptorNode* next;
    // Not owned: freeing the list leaves the descriptor alone, so a descriptor must outlive its
    // node.
    MessageDescriptor* descriptor;
};

struct DescriptorList
{
    // Either both ends are null or both are set; AppendDescriptor relies on this when it tests
    // last alone to decide whether first needs setting.
    DescriptorNode* first;
    DescriptorNode* last;
};

// A null constant initializer is in place before any constructor runs, so a descriptor in another
// source file may be constructed first and still find a valid null here.
DescriptorList* gDescriptors = nullptr;

// Adds at the tail in constant time, which keeps the list in construction order. If an allocation
// fails, the descriptor still exists but no visit reaches it.
void AppendDescriptor(MessageDescriptor& descriptor)
{
    if (gDescriptors == nullptr)
    {
        void* memory = LabeledAlloc(sizeof(DescriptorList), kMemPermanent, false, __FILE__, __LINE__);
        if (memory == nullptr)
            return;
        gDescriptors = new (memory) DescriptorList{ nullptr, nullptr };
    }
    void* memory = LabeledAlloc(sizeof(DescriptorNode), kMemPermanent, false, __FILE__, __LINE__);
    if (memory == nullptr)
        return;
    // The new node takes the old tail as its prev, so this must happen before last is moved to the
    // node.
    DescriptorNode* node = new (memory) DescriptorNode{ gDescriptors->last, nullptr, &descriptor };
    // Example: appending A to an empty list sets first and last to A; appending B then sets A's
    // next to B and last to B, and first stays A.
    if (gDescriptors->last != nullptr)
        gDescriptors->last->next = node;
    else
        gDescriptors->first = node;
    gDescriptors->last = node;
}
}

// Keeps the two string pointers without copying, so the strings must live as long as the
// descriptor; the definitions below pass literals. The id stays -1, which HasMessageCallback
// rejects, until one is assigned.
MessageDescriptor::MessageDescriptor(const char* name, int parameterType, int options, const char* scriptParameterName)
    : name(name), scriptParameterName(scriptParameterName), messageID(-1), parameterType(parameterType), options(options)
{
    AppendDescriptor(*this);
}

// userData is handed to the visitor unchanged. The next pointer is read after the visitor returns,
// so a visitor must not free the list.
void VisitMessageDescriptors(MessageDescriptorVisitor visit, void* userData)
{
    if (gDescriptors == nullptr)
        return;
    for (DescriptorNode* node = gDescriptors->first; node != nullptr; node = node->next)
        visit(*node->descriptor, userData);
}

// A second call returns at once, because the pointer is reset at the end. The descriptors keep the
// ids they were given.
void FreeMessageDescriptorList()
{
    if (gDescriptors == nullptr)
        return;
    for (DescriptorNode* node = gDescriptors->first; node != nullptr;)
    {
        // Read before the free, since the node's memory may not be touched afterwards.
        DescriptorNode* next = node->next;
        LabeledFree(node, kMemPermanent);
        node = next;
    }
    LabeledFree(gDescriptors, kMemPermanent);
    gDescriptors = nullptr;
}

// Declaration order matters: it is the order of the descriptor list.
MessageDescriptor kOnTriggerEnter("OnTriggerEnter", ClassID_Collider, MessageOptionScripts);
MessageDescriptor kOnTriggerExit("OnTriggerExit", ClassID_Collider, MessageOptionScripts);
MessageDescriptor kOnTriggerStay("OnTriggerStay", ClassID_Collider, MessageOptionScripts);
MessageDescriptor kOnCollisionEnter("OnCollisionEnter", kCollisionMessageParameter, MessageOptionScripts);
MessageDescriptor kOnCollisionExit("OnCollisionExit", kCollisionMessageParameter, MessageOptionScripts);
MessageDescriptor kOnCollisionStay("OnCollisionStay", kCollisionMessageParameter, MessageOptionScripts);
MessageDescriptor kOnJointBreak("OnJointBreak", kFloatMessageParameter, MessageOptionScripts);
// Without MessageOptionScripts, this message is meant for native handlers and not for a script
// component's fallback.
MessageDescriptor kOnTransformChanged("OnTransformChanged", kIntMessageParameter, MessageOptionNone);
MessageDescriptor kOnParticleCollision("OnParticleCollision", ClassID_GameObject, MessageOptionScripts);
MessageDescriptor kOnDidModifyMeshValidity("OnDidModifyMeshValidity", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnDidModifyMeshDelete("OnDidModifyMeshDelete", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnDidModifyMeshBounds("OnDidModifyMeshBounds", kNoMessageParameter, MessageOptionNone);
// Ids follow name order, not this order: "OnDidModifyMesh" sorts before "OnDidModifyMeshBounds"
// although it is declared after it.
MessageDescriptor kOnDidModifyMesh("OnDidModifyMesh", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnDidModifyMeshBlendShapeCount("OnDidModifyMeshBlendShapeCount", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnLayersChanged("OnLayersChanged", kNoMessageParameter, MessageOptionNone);
// MessageOptionNoID leaves the id at -1, so this descriptor cannot be dispatched by id.
MessageDescriptor kOnDestroyedComponent("OnDestroyedComponent", kNoMessageParameter, MessageOptionNoID);
MessageDescriptor kOnDidAddComponent("OnDidAddComponent", ClassID_Component, MessageOptionNone);
MessageDescriptor kOnBecameVisible("OnBecameVisible", kNoMessageParameter, MessageOptionScripts);
MessageDescriptor kOnBecameInvisible("OnBecameInvisible", kNoMessageParameter, MessageOptionScripts);
// The options are bits: 1 | 4 gives 5, so scripts may receive the message, but disabled ones are
// skipped.
MessageDescriptor kOnWillRenderObject("OnWillRenderObject", kNoMessageParameter, MessageOptionScripts | MessageOptionSkipDisabledScripts);
MessageDescriptor kOnPreCull("OnPreCull", kNoMessageParameter, MessageOptionScripts | MessageOptionSkipDisabledScripts);
MessageDescriptor kOnPostRender("OnPostRender", kNoMessageParameter, MessageOptionScripts | MessageOptionSkipDisabledScripts);
MessageDescriptor kOnPreRender("OnPreRender", kNoMessageParameter, MessageOptionScripts | MessageOptionSkipDisabledScripts);
MessageDescriptor kOnControllerColliderHit("OnControllerColliderHit", kControllerColliderHitMessageParameter, MessageOptionScripts);
MessageDescriptor kOnAnimatorMove("OnAnimatorMove", kNoMessageParameter, MessageOptionScripts);
MessageDescriptor kOnAnimatorMoveBuiltin("OnAnimatorMoveBuiltin", kAnimatorMoveBuiltinMessageParameter, MessageOptionNone);
MessageDescriptor kOnAnimatorIK("OnAnimatorIK", kIntMessageParameter, MessageOptionScripts);
MessageDescriptor kForceRecreateCollider("ForceRecreateCollider", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kShiftLightmapIndex("ShiftLightmapIndex", kIntMessageParameter, MessageOptionScripts);
// The last argument names the parameter's type on the script side, while the native payload
// remains a plain int.
MessageDescriptor kOnServerInitialized("OnServerInitialized", kIntMessageParameter, MessageOptionScripts, "NetworkPlayer");
MessageDescriptor kOnPlayerConnected("OnPlayerConnected", kIntMessageParameter, MessageOptionScripts, "NetworkPlayer");
MessageDescriptor kOnConnectedToServer("OnConnectedToServer", kNoMessageParameter, MessageOptionScripts);
MessageDescriptor kOnPlayerDisconnected("OnPlayerDisconnected", kIntMessageParameter, MessageOptionScripts, "NetworkPlayer");
MessageDescriptor kOnDisconnectedFromServer("OnDisconnectedFromServer", kIntMessageParameter, MessageOptionScripts, "NetworkDisconnection");
MessageDescriptor kOnFailedToConnect("OnFailedToConnect", kIntMessageParameter, MessageOptionScripts, "NetworkConnectionError");
MessageDescriptor kOnFailedToConnectToMasterServer("OnFailedToConnectToMasterServer", kIntMessageParameter, MessageOptionScripts, "NetworkConnectionError");
MessageDescriptor kOnDisconnectedFromMasterServer("OnDisconnectedFromMasterServer", kIntMessageParameter, MessageOptionScripts, "NetworkDisconnection");
MessageDescriptor kOnMasterServerEvent("OnMasterServerEvent", kIntMessageParameter, MessageOptionScripts, "MasterServerEvent");
MessageDescriptor kOnLevelWasLoaded("OnLevelWasLoaded", kIntMessageParameter, MessageOptionScripts);
MessageDescriptor kOnApplicationPause("OnApplicationPause", kBoolMessageParameter, MessageOptionScripts);
MessageDescriptor kOnApplicationFocus("OnApplicationFocus", kBoolMessageParameter, MessageOptionScripts);
MessageDescriptor kOnApplicationQuit("OnApplicationQuit", kNoMessageParameter, MessageOptionScripts);
MessageDescriptor kOnTerrainChanged("OnTerrainChanged", kIntMessageParameter, MessageOptionScripts, "TerrainChangedFlags");
MessageDescriptor kSetLightmapIndex("SetLightmapIndex", kIntMessageParameter, MessageOptionScripts);
MessageDescriptor kOnDidModifyAnimatorController("OnDidModifyAnimatorController", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnDidModifyMotion("OnDidModifyMotion", kNoMessageParameter, MessageOptionNone);
MessageDescriptor kOnDidVelocityChange("OnDidVelocityChange", kVelocityMessageParameter, MessageOptionSkipDisabledScripts);
MessageDescriptor kOnDidModifyAvatar("OnDidModifyAvatar", kNoMessageParameter, MessageOptionNone);
