#pragma once
// What the texture class tests share: objects made and registered like a script's (deleted with
// the test), the recording device the area's environment installs, and the capabilities restored
// after each test.

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

class TextureObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_SavedCaps = gGraphicsCaps;
        Device().ClearCalls();
        Device().ClearUploads();
    }
    void TearDown() override
    {
        for (int id : m_Objects)
        {
            if (Object* object = FindObjectWithInstanceID(id))
                DeleteObject(object);
        }
        gGraphicsCaps = m_SavedCaps;
    }

    static RecordingGfxDevice& Device() { return static_cast<RecordingGfxDevice&>(CurrentGfxDevice()); }

    // A new object with an instance id, reset to its defaults.
    template<class T> T& Make()
    {
        T* object = static_cast<T*>(ProduceObjectHelper<T>(kMemTexture, CreationModeDefault));
        RegisterObjectWithNewInstanceID(object);
        object->ResetToDefaults();
        m_Objects.push_back(object->GetInstanceID());
        return *object;
    }

private:
    GraphicsCaps m_SavedCaps;
    std::vector<int> m_Objects;
};
