#include "Tests/Native/Loading/LoadingTestSupport.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
// Writes one entry such as "Texture2D:20004:3". Tests compare whole strings or search for
// "<id>:<mode>", so a change of format here changes their expectations too.
template<class T>
void RecordAwake(T& object, int mode)
{
    AwakeLog().push_back(std::string(object.ClassName()) + ":" + std::to_string(object.GetInstanceID()) + ":" + std::to_string(mode));
}

// The class id is a template argument because the factory signature has no room for it. Each id
// gets its own function, which lets one C++ class serve many engine classes.
template<class T, int ClassIDValue>
Object* ProduceStandIn(MemoryLabel label, ObjectCreationMode mode)
{
    void* memory = LabeledAlloc(sizeof(T), label, 0, __FILE__, __LINE__);
    // Placement new must not run on a null pointer, so a failed allocation is passed on as a null
    // object.
    if (memory == nullptr)
        return nullptr;
    T* object = new (memory) T(label, mode);
    // Until this assignment m_ClassID is 0, so nothing in the constructor may depend on the final
    // class id.
    object->m_ClassID = ClassIDValue;
    return object;
}

struct StandInClass
{
    int classID;
    ObjectFactory factory;
    size_t size;
};

// The id is both the table key and a template argument, so it must be a compile-time constant.
// Factory and size name the same type, which keeps the two in step.
#define GLOBAL_STAND_IN(id) { id, ProduceStandIn<StandInGlobalManager, id>, sizeof(StandInGlobalManager) }
#define LEVEL_STAND_IN(id) { id, ProduceStandIn<StandInLevelManager, id>, sizeof(StandInLevelManager) }
#define ASSET_STAND_IN(id) { id, ProduceStandIn<StandInAsset, id>, sizeof(StandInAsset) }
#define COMPONENT_STAND_IN(id) { id, ProduceStandIn<StandInComponent, id>, sizeof(StandInComponent) }

// Every manager class of the table, the assets and components the tests use; each is installed
// only where the engine has no code for the class yet (and always for the MonoManager).
const StandInClass kStandIns[] = {
    GLOBAL_STAND_IN(129), GLOBAL_STAND_IN(13), GLOBAL_STAND_IN(78), GLOBAL_STAND_IN(11), GLOBAL_STAND_IN(94),
    GLOBAL_STAND_IN(116), GLOBAL_STAND_IN(30), GLOBAL_STAND_IN(5), GLOBAL_STAND_IN(71), GLOBAL_STAND_IN(98),
    GLOBAL_STAND_IN(55), GLOBAL_STAND_IN(141), GLOBAL_STAND_IN(47), GLOBAL_STAND_IN(155), GLOBAL_STAND_IN(126),
    LEVEL_STAND_IN(29), LEVEL_STAND_IN(104), LEVEL_STAND_IN(127), LEVEL_STAND_IN(157), LEVEL_STAND_IN(196),
    ASSET_STAND_IN(28), ASSET_STAND_IN(21), ASSET_STAND_IN(43), ASSET_STAND_IN(115),
    COMPONENT_STAND_IN(23), COMPONENT_STAND_IN(114), COMPONENT_STAND_IN(33), COMPONENT_STAND_IN(65),
};

void InstallStandIns()
{
    for (const StandInClass& standIn : kStandIns)
    {
        ClassInfo* info = const_cast<ClassInfo*>(ClassRegistry::Find(standIn.classID));
        // The real MonoManager starts the managed runtime when it awakes; these tests run without one.
        // Texture2D, Material and Mesh are the tests' recording asset classes, MeshRenderer and
        // MeshFilter their recording components, and the scene, render and lightmap settings their
        // recording level managers (their own loading is tested in their areas).
        bool replaceCode = standIn.classID == ClassID_MonoManager || standIn.classID == ClassID_Texture2D ||
                           standIn.classID == ClassID_Material || standIn.classID == ClassID_Mesh ||
                           standIn.classID == ClassID_MeshRenderer || standIn.classID == ClassID_MeshFilter ||
                           standIn.classID == ClassID_SceneSettings || standIn.classID == ClassID_RenderSettings ||
                           standIn.classID == ClassID_LightmapSettings;
        // A class unknown to the registry is skipped without a message. A class that already has a
        // factory keeps it unless it is in the list above.
        if (info == nullptr || (info->factory != nullptr && !replaceCode))
            continue;
        // Factory and object size belong together: a new factory with the old size would describe
        // an object of another type.
        info->factory = standIn.factory;
        info->objectSize = standIn.size;
    }
}

// A namespace-scope initializer registers this environment before the tests run, and googletest
// then owns and deletes it.
class LoadingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        CreateTransferNameConversions();
        CreateDefaultResources();
        InitializeEngine();
        InstallStandIns();
        // The hooks object is a function-local static, so the pointer given here stays valid until
        // the process exits.
        SetSubsystemHooks(&TestHooks());
        InitializeEngineGraphics();
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new LoadingEnvironment);

StandInLevelManager& AsLightmapSettings(Object& object)
{
    return static_cast<StandInLevelManager&>(object);
}
}

// The base step runs first, so an entry in the log means that step has returned.
template<class Base>
void StandInManager<Base>::PostLoadAwake(int mode)
{
    Base::PostLoadAwake(mode);
    RecordAwake(*this, mode);
}

void StandInAsset::PostLoadAwake(int mode)
{
    EditorExtension::PostLoadAwake(mode);
    RecordAwake(*this, mode);
}

void StandInAsset::PostLoadAwakeThreaded()
{
    EditorExtension::PostLoadAwakeThreaded();
    // Calling an empty std::function throws, hence the test before the call.
    if (ThreadedAwakeHook())
        ThreadedAwakeHook()(*this);
}

// The hook has no lock. Set it before the loading thread starts and clear it after that thread has
// ended.
std::function<void(StandInAsset&)>& ThreadedAwakeHook()
{
    static std::function<void(StandInAsset&)> hook;
    return hook;
}

void StandInComponent::PostLoadAwake(int mode)
{
    Tarnu::Component::PostLoadAwake(mode);
    RecordAwake(*this, mode);
}

// The member body is defined in this source file, so a further Base needs its own instantiation
// here to link in the tests.
template class StandInManager<GlobalGameManager>;
template class StandInManager<LevelGameManager>;

std::vector<std::string>& AwakeLog()
{
    static std::vector<std::string> log;
    return log;
}

RecordingHooks& TestHooks()
{
    static RecordingHooks hooks;
    return hooks;
}

int RecordingHooks::GetLightmapsMode(Object& settings) { return AsLightmapSettings(settings).m_LightmapsMode; }
int RecordingHooks::GetLightmapCount(Object& settings) { return static_cast<int>(AsLightmapSettings(settings).m_Lightmaps.size()); }

// Appending keeps the current indices valid: with 2 current and 3 loaded lightmaps, loaded index 0
// becomes 2. The two objects must differ, because a vector cannot insert a range of itself.
void RecordingHooks::AppendLightmaps(Object& current, Object& loaded)
{
    auto& target = AsLightmapSettings(current).m_Lightmaps;
    const auto& source = AsLightmapSettings(loaded).m_Lightmaps;
    target.insert(target.end(), source.begin(), source.end());
}

int RecordingHooks::GetLightmapIndex(Object& renderer) { return static_cast<StandInComponent&>(renderer).m_LightmapIndex; }
void RecordingHooks::SetLightmapIndex(Object& renderer, int index) { static_cast<StandInComponent&>(renderer).m_LightmapIndex = index; }

void RecordingHooks::GetTextureDataSize(Object& texture, int& width, int& height)
{
    width = static_cast<StandInAsset&>(texture).m_Width;
    height = static_cast<StandInAsset&>(texture).m_Height;
}

// Builds rectangle, texture id and colour, for example "Draw:0,0,64,32:42:1,1,1,0.5". %g drops
// trailing zeros, and snprintf cuts off longer text instead of overrunning the buffer.
void RecordingHooks::DrawGUITextureWhole(const Rectf& rect, Object& texture, const ColorRGBAf& color)
{
    char text[160];
    std::snprintf(text, sizeof(text), "Draw:%g,%g,%g,%g:%d:%g,%g,%g,%g", rect.x, rect.y, rect.width, rect.height, texture.GetInstanceID(),
                  color.r, color.g, color.b, color.a);
    calls.push_back(text);
}

// The clearing follows the base set-up, so whatever that step records is dropped as well.
void LoadingTest::SetUp()
{
    DataFolderTest::SetUp();
    AwakeLog().clear();
    ThreadedAwakeHook() = nullptr;
    TestHooks().calls.clear();
}

// Maps file and local id to an instance id, then resolves it, which loads the object on the
// calling thread if it is not yet in memory.
Object* LoadingTest::Resolve(const std::string& path, int localID)
{
    return PPtr<Object>(Manager().ResolveInstanceIDInFile(path, localID)).Resolve();
}

Object* NewObjectOfClass(int classID)
{
    return ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
}

Tarnu::GameObject* NewSceneObject(const char* name, std::initializer_list<int> componentClassIDs)
{
    Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(NewObjectOfClass(ClassID_GameObject));
    gameObject->SetName(name);
    // The Transform goes in first, so it precedes the listed components. The results are
    // dereferenced unchecked, so each class id needs a working factory.
    gameObject->AttachComponent(*static_cast<Tarnu::Component*>(NewObjectOfClass(ClassID_Transform)));
    for (int classID : componentClassIDs)
        gameObject->AttachComponent(*static_cast<Tarnu::Component*>(NewObjectOfClass(classID)));
    return gameObject;
}

void SetParent(Tarnu::GameObject& child, Tarnu::GameObject& parent)
{
    Tarnu::GetTransformOf(child)->SetParentKeepingWorldPose(Tarnu::GetTransformOf(parent), Tarnu::kWorldPositionStays);
}

int LiveObjectCount()
{
    // No output array and a size of 0 ask for the count alone. The count includes the engine's own
    // objects, so compare differences, not absolute values.
    return Object::FindAllDerivedObjects(ClassID_Object, nullptr, 0);
}
