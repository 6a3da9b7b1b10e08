#include "Tests/Native/Dynamics/PhysicsTestSupport.h"

#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Mono/TestHost/EngineTestEnvironment.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"
#include "Tools/DataWriter/DataFileBuilder.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
class PhysicsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareManagedDataFolder(TARNU_PHYSICS_TEST_DATA, { TARNU_ENGINE_ASSEMBLY }));
        EngineTestOptions options;
        options.dataFolder = TARNU_PHYSICS_TEST_DATA;
        options.assemblies = { "TarnuEngine.dll" };
        ASSERT_TRUE(StartEngineForManagedTests(options));
        ASSERT_EQ(MonoManager::kAllAssembliesLoaded, GetTestReloadResult());
        FinishEngineClasses();
        ASSERT_NE(nullptr, PhysicsManagerInstance());
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new PhysicsEnvironment);

Object* ReadLocalIDOne(std::vector<uint8_t> bytes)
{
    std::vector<uint8_t*> blocks = MemoryFileBlocks(bytes);
    SerializedFile file;
    if (!file.OpenMemory("memory", blocks.data(), static_cast<uint32_t>(bytes.size()), 0, 0))
        return nullptr;
    Object* object = nullptr;
    file.LoadObjectData(1, 0, CreationModeDefault, true, object);
    return object;
}
}

BoxCollider* NewBoxCollider(const char* name, const Vector3f& position, const Vector3f& size)
{
    GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(position);
    BoxCollider* collider = static_cast<BoxCollider*>(AddComponentByName(*gameObject, "BoxCollider", nullptr));
    if (collider != nullptr)
        collider->SetSize(size);
    return collider;
}

Transform& TransformOf(Tarnu::Component& component) { return *Tarnu::GetTransformOf(*component.GetGameObject()); }

Object* WriteAndReadBack(Object& object)
{
    DataFileBuilder builder;
    if (!builder.AddObject(1, object))
        return nullptr;
    return ReadLocalIDOne(builder.Write());
}

Object* ReadFromDescription(const std::string& text)
{
    DataDescription description;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(ParseDataDescription(text, description, error) && BuildDataFile(description, bytes, error)) << error;
    return ReadLocalIDOne(bytes);
}

void PhysicsTest::TearDown()
{
    dynamic_array<int> gameObjects(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_GameObject, &gameObjects, 1);
    for (int id : gameObjects)
    {
        if (Object* object = FindObjectWithInstanceID(id))
            DestroyObjectWithChecks(object, true);
    }
}

bool RaycastFrom(const Vector3f& origin, const Vector3f& direction, RaycastHit& hit, int layerMask, float distance)
{
    return GetPhysicsManager().Raycast(Ray(origin, Normalize(direction)), distance, hit, layerMask);
}
