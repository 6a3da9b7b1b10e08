#pragma once
// Motion (class 207, abstract): the base of animation clips. It keeps the list of objects that use
// the motion and tells them when it changes.

#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/NamedObject.h"

class Motion : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_Motion;

    Motion(MemoryLabel label, ObjectCreationMode mode);
    ~Motion() override;

    int QueryClassID() const override { return kClassID; }

    // Sends the message to every user, from the last entry to the first.
    void NotifyDependents(const MessageDescriptor& message) { m_Dependents.NotifyUsers(message); }
    DependentList& GetDependents() { return m_Dependents; }

protected:
    DependentList m_Dependents;
};
