#pragma once
// A kit SDK on the engine's physics allocator with one scene, made for each test and released
// after it; kit errors are recorded.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"

class RecordingOutputStream : public NxUserOutputStream
{
public:
    void reportError(int code, const char* message, const char*, int) override { errors.push_back(std::to_string(code) + ": " + message); }
    int reportAssertViolation(const char* message, const char*, int) override { errors.push_back(message); return NX_AR_CONTINUE; }
    void print(const char*) override {}

    std::vector<std::string> errors;
};

class KitTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A static actor of one box (half extents) at a world pose, in the given group.
    NxActor* AddStaticBox(const Vector3f& position, const Vector3f& halfExtents, uint16_t group = 0,
                          const Quaternionf& rotation = Quaternionf::identity());
    NxActor* AddDynamicBox(const Vector3f& position, const Vector3f& halfExtents, uint16_t group = 0);

    RecordingOutputStream output;
    NxPhysicsSDK* sdk = nullptr;
    NxScene* scene = nullptr;
};

NxRay MakeRay(const Vector3f& origin, const Vector3f& direction);
