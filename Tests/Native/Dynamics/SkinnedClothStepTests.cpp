// The pre-render step: the cloth skinning pass and the upload run every rendered frame, cloth
// scenes step with the fixed-to-frame ratio without compounding it, and empty scenes go.
#include <string>
#include <vector>

#include "Runtime/Dynamics/Kit/NxCloth.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/SkinnedClothBridge.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"

namespace
{
// Appends each hook's name in call order, so a test can compare the whole sequence and catch a
// missing, repeated or swapped pass.
class RecordingHooks : public PlayerLoopHooks
{
public:
    void SkinClothMeshes() override { calls.push_back("skin cloth"); }
    void UploadSkinnedCopies() override { calls.push_back("upload"); }
    std::vector<std::string> calls;
};

class ClothStepTest : public PhysicsTest
{
protected:
    void SetUp() override { SetPlayerLoopHooks(&hooks); }
    void TearDown() override
    {
        // The hooks live inside the fixture, so the global pointer is cleared while they still
        // exist; left set, it would dangle once the test object is destroyed.
        SetPlayerLoopHooks(nullptr);
        PhysicsTest::TearDown();
    }
    RecordingHooks hooks;
};
}

TEST_F(ClothStepTest, AnEmptyClothListStillSkinsAndUploads)
{
    std::vector<NxScene*>& scenes = GetClothScenes();
    ASSERT_FALSE(scenes.empty());
    // Null slots mean that no cloth scene exists, so the hook calls checked below cannot depend on
    // one.
    for (NxScene* scene : scenes)
        ASSERT_EQ(nullptr, scene);
    GetPhysicsManager().PreRenderUpdate();
    EXPECT_EQ((std::vector<std::string>{ "skin cloth", "upload" }), hooks.calls);
    EXPECT_GT(GetPhysicsManager().GetSmoothedDeltaTime(), 0.0f);
}

TEST_F(ClothStepTest, ClothScenesScaleTheBaseAccelerationAndEmptyScenesAreReleased)
{
    std::vector<NxScene*>& scenes = GetClothScenes();
    NxSceneDesc desc;
    scenes[0] = PhysicsSdkInstance()->createScene(desc);
    // With a single slot, 1 % 1 is 0 and the slot is assigned to itself; with more, slot 1 gets a
    // scene without any cloth.
    scenes[1 % scenes.size()] = scenes.size() > 1 ? PhysicsSdkInstance()->createScene(desc) : scenes[0];
    NxCloth* cloth = scenes[0]->createCloth(3);
    Tarnu::GameObject* gameObject = CreateGameObject("cloth", "Transform", nullptr);
    SkinnedMeshRenderer* renderer = static_cast<SkinnedMeshRenderer*>(AddComponentByName(*gameObject, "SkinnedMeshRenderer", nullptr));
    ASSERT_NE(nullptr, renderer);
    SkinnedClothBridge bridge(*renderer, *cloth, { 0, 1, 2 });
    bridge.SetExternalAcceleration(Vector3f(0, -2, 0));
    const float fixedDelta = GetTimeManager().GetFixedDeltaTime();
    for (int frame = 0; frame < 3; ++frame)
    {
        GetPhysicsManager().PreRenderUpdate();
        // Read after the update, from the smoothed delta that this frame used. If the ratio were
        // 0.5 in each frame, the cloth would read -1 each time; scaling the previous result would
        // give -1, -0.5, -0.25.
        const float ratio = fixedDelta / GetPhysicsManager().GetSmoothedDeltaTime();
        EXPECT_FLOAT_EQ(-2.0f * ratio, cloth->getExternalAcceleration().y) << frame;
        EXPECT_FLOAT_EQ(GetPhysicsManager().GetGravity().y * ratio, scenes[0]->getGravity().y);
    }
    if (scenes.size() > 1)
        EXPECT_EQ(nullptr, scenes[1]);
    // This scene still holds the cloth, so the step has kept it and the test releases it; the slot
    // is then cleared so later steps find no released scene.
    PhysicsSdkInstance()->releaseScene(*scenes[0]);
    scenes[0] = nullptr;
}
