// The build's class list: every area's classes with their class id, name, base and abstract flag,
// each area's rows from its own file, registered in class id order. Class ids and names are part of
// the data format; the derivation matrix, the message tables and the awake buckets depend on the
// bases given there.
//
// Every class gives its object size, factory (abstract classes produce null) and class callbacks
// in its row. One factory template (ProduceObjectHelper) and each class's static InitializeClass,
// PostInitializeClass and CleanupClass stand for the per-class functions (InputManagerFactory,
// CreateAnimator, CreateRenderSettings, CreateLightmapSettings, InitializeAnimatorClass,
// InitAnimationClass, InitRenderSettingsClass, PostInitRenderSettingsClass, CleanupAnimatorClass,
// CleanupRenderSettingsClass), and a row's registration is its class's (RegisterAnimatorClass,
// RegisterAnimationClass, RegisterAnimationManagerClass, RegisterRenderTextureClass).

#include "Runtime/BaseClasses/ClassRegistry.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Misc/Player/EngineHooks.h"
#include "Runtime/Utilities/Log.h"

namespace
{
using AreaClasses = NativeClassRows (*)();

const AreaClasses kAreas[] = {
    BaseNativeClasses, TransformNativeClasses, MiscNativeClasses, InputNativeClasses, StreamingNativeClasses,
    NavMeshNativeClasses, MonoNativeClasses, NetworkNativeClasses, GraphicsNativeClasses, ShadersNativeClasses,
    CameraNativeClasses, FiltersNativeClasses, ParticleSystemNativeClasses, DynamicsNativeClasses,
    ProceduralMaterialNativeClasses, AnimationNativeClasses, AudioNativeClasses,
};

// Every class id of the build is below the maximum.
constexpr size_t kClassSlots = kMaximumNativeClassID;

// The rows by class id, gathered once from the areas.
std::array<const NativeClassRow*, kClassSlots> gRowsByID{};
bool gRowsGathered = false;

const NativeClassRow* RowWithID(int classID)
{
    return classID >= 0 && size_t(classID) < kClassSlots ? gRowsByID[classID] : nullptr;
}

// A row whose id is out of range or already taken is refused with an error; the first row stands.
void GatherRows()
{
    if (gRowsGathered)
        return;
    gRowsGathered = true;
    for (AreaClasses area : kAreas)
    {
        const NativeClassRows rows = area();
        for (size_t i = 0; i < rows.count; ++i)
        {
            const NativeClassRow& row = rows.rows[i];
            if (row.classID < 0 || size_t(row.classID) >= kClassSlots)
            {
                LogErrorString(std::string("Class ID out of range for class ") + row.name + ": " + std::to_string(row.classID));
                continue;
            }
            if (gRowsByID[row.classID] != nullptr)
            {
                LogErrorString(std::string("Class ID ") + std::to_string(row.classID) + " given twice: " +
                               gRowsByID[row.classID]->name + " and " + row.name);
                continue;
            }
            gRowsByID[row.classID] = &row;
        }
    }
}

// Registers the class, first registering its base on demand (each class once).
void RegisterNativeClass(const NativeClassRow& row)
{
    if (ClassRegistry::Find(row.classID) != nullptr)
        return;
    if (row.baseClassID >= 0 && ClassRegistry::Find(row.baseClassID) == nullptr)
    {
        if (const NativeClassRow* base = RowWithID(row.baseClassID))
            RegisterNativeClass(*base);
    }
    ClassRegistry::Add(row.classID, row.baseClassID, row.name, row.objectSize, row.factory, row.isAbstract);
}

template<size_t ClassID>
void RegisterNativeClassWithID()
{
    RegisterNativeClass(*gRowsByID[ClassID]);
}

template<size_t... ClassIDs>
constexpr std::array<ClassCallback, sizeof...(ClassIDs)> MakeRegisterCallbacks(std::index_sequence<ClassIDs...>)
{
    return { { &RegisterNativeClassWithID<ClassIDs>... } };
}

constexpr auto kRegisterCallbacks = MakeRegisterCallbacks(std::make_index_sequence<kClassSlots>());
}

void RegisterAllNativeClasses()
{
    InstallEngineHooks();
    SetMaximumClassID(kMaximumNativeClassID);
    GatherRows();
    for (size_t classID = 0; classID < kClassSlots; ++classID)
    {
        const NativeClassRow* row = gRowsByID[classID];
        if (row != nullptr && row->registersCallbacks)
            RegisterClassCallbacks(row->classID, kRegisterCallbacks[classID], row->initializeClass, row->postInitializeClass, row->cleanupClass);
    }
}
