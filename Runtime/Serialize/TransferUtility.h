#pragma once
// The transfers run against memory: an object to and from a byte array, the serialized state of
// one live object copied into another, and the objects reachable through strong references.
// Failures are reported through the log; none of these returns a status.

#include <cstdint>
#include <set>

#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/dynamic_array.h"

class Object;

typedef std::set<int32_t> InstanceIDSet;

void WriteObjectToMemory(Object& object, dynamic_array<uint8_t>& data, TransferInstructionFlags options);
// Reads [0, data size); a short array reports the position error and zero-fills the rest.
void ReadObjectFromMemory(Object& object, dynamic_array<uint8_t>& data, TransferInstructionFlags options);
// Same class required (script objects: equal type trees); then write, read, PostLoadAwake(4).
void CopyObjectData(Object& source, Object& destination);
// The object's id and every id reachable from it through references flagged kStrongPPtrMask.
void CollectReferencedIDs(Object& object, InstanceIDSet& ids);

// Adds each resolvable strongly referenced id once and walks the references of its object.
// Objects found during a walk wait in a work list instead of being walked recursively, so a
// long chain of references cannot exhaust the stack.
class IDCollectorFunctor : public GenerateIDFunctor
{
public:
    explicit IDCollectorFunctor(InstanceIDSet& ids) : m_IDs(&ids), m_Walking(false) {}
    int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) override;

private:
    InstanceIDSet* m_IDs;
    dynamic_array<Object*> m_Pending;
    bool m_Walking;
};
