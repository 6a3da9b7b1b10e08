/*
 * Gives each test a temporary folder and a persistent manager, and takes both down in reverse
 * order after the test's objects are gone. DeleteEveryObject works in two passes: root game
 * objects first, then whatever objects remain.
 */
#include "Tests/Native/Support/DataFolderTest.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

void DataFolderTest::SetUp()
{
    m_Folder.reset(new TempFolder("tarnu_data_"));
    // A failed assertion returns from SetUp here, before a manager is made.
    ASSERT_FALSE(m_Folder->Path().empty());
    SetWorkingFolder(m_Folder->Path());
    m_Manager.reset(new PathNamePersistentManager(4));
}

void DataFolderTest::TearDown()
{
    DeleteEveryObject();
    m_Manager.reset();
    ClearWorkingFolder();
    m_Folder.reset();
}

void DataFolderTest::WriteDataFile(const std::string& name, const std::string& text)
{
    std::string error;
    ASSERT_TRUE(WriteDataFileFromText(text, DataPath(name), error)) << error;
}

std::string DataFolderTest::DataPath(const std::string& name) const
{
    return JoinPath(m_Folder->Path(), name);
}

void DeleteEveryObject()
{
    dynamic_array<int> ids(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_GameObject, &ids, 0);
    // Ids are kept instead of pointers, because destroying one object can take others in the list
    // with it; each is looked up again just before use.
    for (int id : ids)
    {
        Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(FindObjectWithInstanceID(id));
        if (gameObject == nullptr)
            continue;
        Tarnu::Transform* transform = Tarnu::GetTransformOf(*gameObject);
        // Children are skipped, since they go with their root's hierarchy.
        if (transform != nullptr && transform->GetParent() == nullptr)
            DestroyObjectWithChecks(gameObject, false);
    }
    ids.clear();
    Object::FindAllDerivedObjects(ClassID_Object, &ids, 0);
    for (int id : ids)
    {
        if (Object* object = FindObjectWithInstanceID(id))
            DeleteObject(object);
    }
    // Comes after the deletions, so that the next test starts with every slot null.
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
        ManagerTable::Instance().Set(slot, nullptr);
}
