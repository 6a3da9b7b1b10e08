// The built-in resource table against a small built-in resources file, written here by the data
// writer and read by the real persistent manager; and the primitives made from its meshes.
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"
#include "Tools/DataWriter/DataFileBuilder.h"

using Tarnu::GameObject;

namespace
{
struct FixtureObject
{
    int localID;
    int classID;
    const char* name;
};

// Texture2D 10103 "Arial.ttf" is missing; 10206 "New-Cylinder.fbx" is a material, not a mesh.
const FixtureObject kFixture[] = {
    { 9002, ClassID_Shader, "Internal-GUITexture.shader" },
    { 10100, ClassID_Material, "Arial.ttf" },
    { 10102, ClassID_Font, "Arial.ttf" },
    { 10202, ClassID_Mesh, "Cube.fbx" },
    { 10206, ClassID_Material, "New-Cylinder.fbx" },
    { 10302, ClassID_Material, "Default-Diffuse.mat" },
};

class DefaultResourcesTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        char folder[] = "/tmp/tarnu-builtin-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_Folder = folder;
        m_File = m_Folder + "/tarnu default resources";
        WriteFixture();
        m_Manager.reset(new PathNamePersistentManager(2));
        m_Manager->SetPathRemap("library/tarnu default resources", m_File);
        DestroyDefaultResources();
        CreateDefaultResources();
    }

    void TearDown() override
    {
        DestroyAllGameObjects();
        dynamic_array<Object*> objects(kMemDynamicArray);
        Object::FindAllDerivedObjectPointers(ClassID_Object, &objects, 0);
        for (Object* object : objects)
            if (object->GetInstanceID() > 0)
                DeleteObject(object);
        m_Manager.reset();
        DestroyDefaultResources();
        CreateDefaultResources();
        std::remove(m_File.c_str());
        rmdir(m_Folder.c_str());
        SceneTest::TearDown();
    }

    void WriteFixture()
    {
        DataFileBuilder builder;
        std::vector<Object*> objects;
        for (const FixtureObject& entry : kFixture)
        {
            Object* object = ProduceObjectOfClass(entry.classID, 0, kMemBaseObject, CreationModeDefault);
            ASSERT_NE(nullptr, object);
            object->SetName(entry.name);
            ASSERT_TRUE(builder.AddObject(entry.localID, *object));
            objects.push_back(object);
        }
        ASSERT_TRUE(builder.WriteToFile(m_File));
        for (Object* object : objects)
            DeleteObject(object);
    }

    static Object* Find(int classID, const char* name) { return GetDefaultResources()->Find(classID, name); }

    std::string m_Folder;
    std::string m_File;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};
}

TEST_F(DefaultResourcesTest, NothingIsFoundBeforeTheTableIsFilled)
{
    LogCapture capture;
    EXPECT_EQ(nullptr, Find(ClassID_Shader, "Internal-GUITexture.shader"));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(DefaultResourcesTest, TheTableIsSortedAndReservesIdsWithoutLoading)
{
    InitializeDefaultResources();
    const DefaultResources& resources = *GetDefaultResources();
    EXPECT_EQ("Library/tarnu default resources", resources.GetPath());
    const std::vector<DefaultResources::Entry>& entries = resources.GetEntries();
    ASSERT_EQ(115u, entries.size());
    for (size_t i = 1; i < entries.size(); ++i)
    {
        const int order = std::strcmp(entries[i - 1].name, entries[i].name);
        EXPECT_TRUE(order < 0 || (order == 0 && entries[i - 1].classID < entries[i].classID)) << entries[i].name;
    }
    for (const DefaultResources::Entry& entry : entries)
    {
        EXPECT_NE(-1, entry.classID) << entry.name;
        EXPECT_EQ(m_Manager->ResolveInstanceIDInFile("Library/tarnu default resources", entry.localID), entry.instanceID);
    }
    EXPECT_FALSE(m_Manager->IsStreamLoaded("library/tarnu default resources"));
}

TEST_F(DefaultResourcesTest, FindsByExactClassAndName)
{
    InitializeDefaultResources();
    LogCapture capture;
    Object* font = Find(ClassID_Font, "Arial.ttf");
    Object* material = Find(ClassID_Material, "Arial.ttf");
    ASSERT_NE(nullptr, font);
    ASSERT_NE(nullptr, material);
    EXPECT_NE(font, material);
    EXPECT_EQ(ClassID_Font, font->GetClassID());
    EXPECT_STREQ("Arial.ttf", material->GetName());
    EXPECT_TRUE(font->IsPersistent());
    EXPECT_EQ(font, Find(ClassID_Font, "Arial.ttf"));
    Object* shader = Find(ClassID_Shader, "Internal-GUITexture.shader");
    ASSERT_NE(nullptr, shader);
    EXPECT_STREQ("Internal-GUITexture.shader", shader->GetName());

    // The key holds the exact class: a base class finds nothing; so does a name not in the table.
    EXPECT_EQ(nullptr, Find(ClassID_Texture, "Arial.ttf"));
    EXPECT_EQ(nullptr, Find(ClassID_Shader, "NoSuch.shader"));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(DefaultResourcesTest, AListedObjectThatCannotBeLoadedIsReported)
{
    InitializeDefaultResources();
    LogCapture capture;
    EXPECT_EQ(nullptr, Find(ClassID_Texture2D, "Arial.ttf"));
    EXPECT_EQ(kLogModeError, capture.ModeOf("The resource Arial.ttf could not be loaded from the resource file!"));
    EXPECT_EQ(nullptr, Find(ClassID_Mesh, "New-Cylinder.fbx"));
    EXPECT_EQ(kLogModeError, capture.ModeOf("The resource New-Cylinder.fbx could not be loaded from the resource file!"));
}

TEST_F(DefaultResourcesTest, PrimitivesGetTheBuiltinMeshAndMaterial)
{
    InitializeDefaultResources();
    GameObject* cube = CreatePrimitive(3);
    ASSERT_NE(nullptr, cube);
    EXPECT_STREQ("Cube", cube->GetName());
    std::vector<int> classes;
    for (int i = 0; i < cube->GetComponentCount(); ++i)
        classes.push_back(cube->GetComponentClassIDAtIndex(i));
    EXPECT_EQ((std::vector<int>{ ClassID_Transform, ClassID_MeshFilter, ClassID_BoxCollider, ClassID_MeshRenderer }), classes);
    const int cubeMesh = Find(ClassID_Mesh, "Cube.fbx")->GetInstanceID();
    const int diffuse = Find(ClassID_Material, "Default-Diffuse.mat")->GetInstanceID();
    EXPECT_EQ(cubeMesh, static_cast<FakeComponentBase*>(cube->FindComponentExact(ClassID_MeshFilter))->meshID);
    EXPECT_EQ((std::map<int, int>{ { 0, diffuse } }), static_cast<FakeComponentBase*>(cube->FindComponentExact(ClassID_MeshRenderer))->materials);
    // Reset twice when added, once more after the mesh is set.
    EXPECT_EQ(3, static_cast<FakeComponentBase*>(cube->FindComponentExact(ClassID_BoxCollider))->refreshCount);

    // A collider class this build does not register is left out, and a mesh missing from the file gives id 0.
    LogCapture capture;
    GameObject* sphere = CreatePrimitive(0);
    ASSERT_NE(nullptr, sphere);
    EXPECT_EQ(3, sphere->GetComponentCount());
    EXPECT_EQ(kLogModeError, capture.ModeOf("Can't add component because class 'SphereCollider' doesn't exist!"));
    EXPECT_EQ(0, static_cast<FakeComponentBase*>(sphere->FindComponentExact(ClassID_MeshFilter))->meshID);
    EXPECT_EQ(nullptr, CreatePrimitive(7));
    EXPECT_EQ(nullptr, CreatePrimitive(-1));
}
