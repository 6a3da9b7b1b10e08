// The requirement tables on the real class list.
#include "Runtime/Misc/ComponentRequirement.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

namespace
{
class ComponentRequirementTest : public SceneTest {};
}

TEST_F(ComponentRequirementTest, RequirementsHoldForSubclassesOfTheNamedClass)
{
    struct Case
    {
        int classID;
        std::vector<int> required;
    };
    const Case cases[] = {
        { ClassID_MeshRenderer, { ClassID_Transform } },        // through Renderer
        { ClassID_SkinnedMeshRenderer, { ClassID_Transform } },
        { ClassID_BoxCollider, { ClassID_Transform } },         // through Collider
        { ClassID_GUITexture, { ClassID_Transform } },          // through GUIElement
        { ClassID_GUILayer, { ClassID_Camera } },
        { ClassID_AudioSource, { ClassID_Transform } },
        { ClassID_GameObject, {} },
        { ClassID_Transform, {} },
        { ClassID_MonoBehaviour, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.required, FindRequiredComponents(c.classID)) << c.classID;
}

TEST_F(ComponentRequirementTest, OnlyRegisteredMultipleClassesAllowMoreThanOne)
{
    EXPECT_TRUE(DoesComponentAllowMultiple(ClassID_AudioSource));
    EXPECT_TRUE(DoesComponentAllowMultiple(ClassID_MonoBehaviour));
    EXPECT_FALSE(DoesComponentAllowMultiple(ClassID_BoxCollider));
    EXPECT_FALSE(DoesComponentAllowMultiple(ClassID_Camera));
    EXPECT_FALSE(DoesComponentAllowMultiple(ClassID_Transform));
}

TEST_F(ComponentRequirementTest, RowsNamingUnregisteredClassesChangeNothing)
{
    const std::vector<int> before = FindRequiredComponents(ClassID_Camera);
    RegisterComponentRequirement("Camera", "NoSuchClass");
    RegisterComponentRequirement("NoSuchClass", "Transform");
    EXPECT_EQ(before, FindRequiredComponents(ClassID_Camera));
    RegisterComponentRequirement("Camera", "Transform"); // present already: no duplicate
    EXPECT_EQ(before, FindRequiredComponents(ClassID_Camera));
}

TEST_F(ComponentRequirementTest, AnAbstractRequirementNamesTheConcreteClassesAndRefuses)
{
    // ParticleAnimator is used by no other test: it is given a requirement of the abstract Renderer.
    FindRequiredComponents(ClassID_ParticleAnimator); // the tables are filled on the first query
    RegisterComponentRequirement("ParticleAnimator", "Renderer");
    Tarnu::GameObject* gameObject = CreateGameObject("obj", nullptr);
    EngineString error("untouched");
    LogCapture capture;
    EXPECT_EQ(nullptr, AddComponentInternal(*gameObject, ClassID_ParticleAnimator, nullptr, &error));
    EXPECT_EQ("untouched", std::string(error.c_str()));
    EXPECT_EQ(kLogModeError, capture.ModeOf("Adding component failed. Add required component of type 'MeshRenderer' or 'ParticleRenderer' or "
                                            "'SkinnedMeshRenderer' or 'ParticleSystemRenderer' to the game object 'obj' first."));
    // The requirement met before the refusal stays.
    ASSERT_EQ(1, gameObject->GetComponentCount());
    EXPECT_EQ(ClassID_Transform, gameObject->GetComponentClassIDAtIndex(0));
}
