/*
 * Checks the table of engine classes: ids, names, base classes, abstract flags and factories. Most
 * tests read the registered table through lookups by id or name and compare derivation answers
 * with the chain of base pointers. The others register a spare id twice to see which record wins,
 * and produce objects to see which ids have a usable factory. Collecting from a base class
 * includes that class itself, so collecting from Object yields the whole table.
 */
#include "ObjectModelTestSupport.h"

namespace
{
class ClassRegistryTest : public ObjectModelTest {};

TEST_F(ClassRegistryTest, RegistersTheBuildsClassTable)
{
    std::vector<int> all;
    ClassRegistry::CollectDerivedClassIDs(ClassID_Object, all, 0);
    EXPECT_EQ(77u, all.size());
    EXPECT_EQ(221u, ClassRegistry::GetMaximumClassID());

    // Object has no base and reports 0, its own id, as its base class id.
    struct Expected { int id; const char* name; int base; bool isAbstract; };
    for (const Expected& e : { Expected{ 0, "Object", 0, true }, Expected{ 1, "GameObject", 18, false },
                               Expected{ 6, "GlobalGameManager", 9, true }, Expected{ 15, "EllipsoidParticleEmitter", 88, false },
                               Expected{ 48, "Shader", 49, false }, Expected{ 133, "GUIElement", 8, true },
                               Expected{ 185, "ProceduralMaterial", 21, false }, Expected{ 207, "Motion", 130, true } })
    {
        const ClassInfo* info = ClassRegistry::Find(e.id);
        ASSERT_NE(nullptr, info) << e.name;
        EXPECT_STREQ(e.name, info->name.c_str());
        EXPECT_EQ(e.base, ClassRegistry::BaseClassID(e.id)) << e.name;
        EXPECT_EQ(e.isAbstract, info->isAbstract) << e.name;
        EXPECT_EQ(e.id, ClassRegistry::CStringToClassID(e.name));
    }
}

TEST_F(ClassRegistryTest, DerivationMatrix)
{
    std::vector<int> all;
    ClassRegistry::CollectDerivedClassIDs(ClassID_Object, all, 0);
    for (int id : all)
        EXPECT_TRUE(ClassRegistry::IsDerivedFrom(id, id)) << id;

    struct Case { int derived; int base; bool expected; };
    // The order of the pair matters: 114 derives from 8 and from 2, but 2 does not derive from 8.
    // Id 7 is unregistered and derives from nothing, not even from Object.
    for (const Case& c : { Case{ 114, 8, true }, Case{ 114, 2, true }, Case{ 2, 8, false }, Case{ 65, 56, true },
                           Case{ 89, 27, true }, Case{ 89, 130, true }, Case{ 5, 9, true }, Case{ 5, 2, false },
                           Case{ 131, 8, true }, Case{ 1, 2, false }, Case{ 7, 0, false }, Case{ 48, 0, true } })
        EXPECT_EQ(c.expected, ClassRegistry::IsDerivedFrom(c.derived, c.base)) << c.derived << " from " << c.base;

    // Every pair against a walk of the base chain.
    for (int derived : all)
        for (int base : all)
        {
            // The walk starts at the class itself, so a class counts as derived from itself, as
            // IsDerivedFrom has it.
            bool inChain = false;
            for (const ClassInfo* info = ClassRegistry::Find(derived); info != nullptr && !inChain; info = info->base)
                inChain = info->classID == base;
            EXPECT_EQ(inChain, ClassRegistry::IsDerivedFrom(derived, base)) << derived << " from " << base;
        }
}

TEST_F(ClassRegistryTest, CollectsComponentClassesInIdOrder)
{
    std::vector<int> concrete, every;
    // The last argument 1 leaves out abstract classes and 0 keeps them. The two lists differ by 8,
    // 25, 56, 88, 133 and 180; both must come out in ascending id order.
    ClassRegistry::CollectDerivedClassIDs(ClassID_Component, concrete, 1);
    ClassRegistry::CollectDerivedClassIDs(ClassID_Component, every, 0);
    EXPECT_EQ((std::vector<int>{ 2, 4, 12, 15, 20, 23, 26, 33, 45, 54, 65, 76, 81, 82, 92, 95, 108, 111, 114, 131, 137, 198, 199, 205 }), concrete);
    EXPECT_EQ((std::vector<int>{ 2, 4, 8, 12, 15, 20, 23, 25, 26, 33, 45, 54, 56, 65, 76, 81, 82, 88, 92, 95, 108, 111, 114, 131, 133, 137, 180, 198, 199, 205 }), every);
}

TEST_F(ClassRegistryTest, LookupsOfUnknownNamesAndIds)
{
    EXPECT_EQ(1, ClassRegistry::NameToClassID(EngineString("GameObject")));
    // Names are matched by exact case. An unknown name gives -1, since 0 is the valid id of
    // Object.
    EXPECT_EQ(-1, ClassRegistry::NameToClassID(EngineString("gameobject")));
    EXPECT_EQ(-1, ClassRegistry::CStringToClassID("NetworkManager"));
    EXPECT_STREQ("", ClassRegistry::ClassIDToName(7));
    EXPECT_EQ(0, ClassRegistry::BaseClassID(0));
    // 0 is the answer for an unknown id as well as for Object, so BaseClassID cannot tell whether
    // a class exists; Find can, by returning null.
    EXPECT_EQ(0, ClassRegistry::BaseClassID(7));
    EXPECT_EQ(nullptr, ClassRegistry::Find(7));
}

// The two factories differ so that the test can tell by address which registration was kept.
Object* FirstFactory(MemoryLabel label, ObjectCreationMode mode) { return ProduceObjectHelper<EditorExtension>(label, mode); }
Object* SecondFactory(MemoryLabel, ObjectCreationMode) { return nullptr; }
void NoOp() {}

TEST_F(ClassRegistryTest, DuplicateRegistrationKeepsTheFirstRecordAndReportsCallbacks)
{
    ClassRegistry::Add(219, 18, "FirstName", 8, FirstFactory, false);
    // Id, base, name, size, factory and abstract flag all differ from the first call or could, but
    // the first record must stay. The second name must not become a way to look up the id either.
    ClassRegistry::Add(219, 2, "SecondName", 16, SecondFactory, true);
    const ClassInfo* info = ClassRegistry::Find(219);
    ASSERT_NE(nullptr, info);
    EXPECT_STREQ("FirstName", info->name.c_str());
    EXPECT_EQ(FirstFactory, info->factory);
    EXPECT_EQ(-1, ClassRegistry::CStringToClassID("SecondName"));

    LogCapture capture;
    // The first set of callbacks for an id is accepted silently. The second is reported even
    // though it fills a different slot, so one class has to pass its callbacks in a single call.
    RegisterClassCallbacks(219, NoOp, nullptr, nullptr, nullptr);
    EXPECT_TRUE(capture.Messages().empty());
    RegisterClassCallbacks(219, nullptr, NoOp, nullptr, nullptr);
    EXPECT_TRUE(capture.Contains("ClassID: 219 is already registered. ClassID's have to be unique"));
}

TEST_F(ClassRegistryTest, ProducesOnlyClassesWithCode)
{
    // Abstract classes and unregistered ids produce nothing.
    for (int id : { int(ClassID_Object), int(ClassID_NamedObject), int(ClassID_GameManager), 7 })
        EXPECT_EQ(nullptr, ProduceObjectOfClass(id, 0, kMemBaseObject, CreationModeDefault)) << id;
    // The object belongs to the test, which deletes it at the end.
    Object* gameObject = ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault);
    ASSERT_NE(nullptr, gameObject);
    EXPECT_EQ(ClassID_GameObject, gameObject->GetClassID());
    EXPECT_STREQ("GameObject", gameObject->ClassName());
    DeleteObject(gameObject);
}
}
