#pragma once
// Objects made and registered like a script's, deleted when the owner goes.

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"

class TestObjects
{
public:
    TestObjects() = default;
    ~TestObjects()
    {
        for (int id : m_Objects)
            if (Object* object = FindObjectWithInstanceID(id))
                DeleteObject(object);
    }
    TestObjects(const TestObjects&) = delete;
    TestObjects& operator=(const TestObjects&) = delete;

    // A new object with an instance id, reset to its defaults.
    template<class T> T& Make(MemoryLabel label = kMemBaseObject)
    {
        T* object = static_cast<T*>(ProduceObjectHelper<T>(label, CreationModeDefault));
        RegisterObjectWithNewInstanceID(object);
        object->ResetToDefaults();
        m_Objects.push_back(object->GetInstanceID());
        return *object;
    }

private:
    std::vector<int> m_Objects;
};
