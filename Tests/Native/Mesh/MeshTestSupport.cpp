/*
 * Registers a global test environment that starts the engine classes, the job scheduler and a
 * recording graphics device before the first test, and destroys the device after the last.
 * MeshTestDevice may be called only between those two points.
 */
#include "Tests/Native/Mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
RecordingGfxDevice* gDevice = nullptr;

class MeshEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        StartEngineClasses();
        FinishEngineClasses();
        CreateJobScheduler();
        gDevice = new RecordingGfxDevice();
        SetCurrentGfxDevice(gDevice);
    }
    void TearDown() override { DestroyGfxDevice(); }
};
// Registered during static initialisation, before the tests run; the test framework takes
// ownership.
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new MeshEnvironment);
} // namespace

RecordingGfxDevice& MeshTestDevice() { return *gDevice; }




ScopedHalfFloatVertices::ScopedHalfFloatVertices() : saved(gGraphicsCaps.hasHalfFloatVertex)
{
    gGraphicsCaps.hasHalfFloatVertex = true;
}

ScopedHalfFloatVertices::~ScopedHalfFloatVertices() { gGraphicsCaps.hasHalfFloatVertex = saved; }
