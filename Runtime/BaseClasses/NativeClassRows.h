#pragma once
// The rows of the build's class list as each area gives its own classes (from its
// <Area>NativeClasses.cpp): class id, name, base, abstract flag, object size, factory and class
// callbacks. The player's class table gathers every area's rows and registers them by class id.

#include <cstddef>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassRegistry.h"

struct NativeClassRow
{
    int classID;
    const char* name;
    int baseClassID;         // -1 for Object
    bool isAbstract;
    bool registersCallbacks; // false: registered only as the base of another class
    size_t objectSize;
    ObjectFactory factory;
    ClassCallback initializeClass;
    ClassCallback postInitializeClass;
    ClassCallback cleanupClass;
};

struct NativeClassRows
{
    const NativeClassRow* rows;
    size_t count;
};

template<size_t Count>
NativeClassRows MakeNativeClassRows(const NativeClassRow (&rows)[Count])
{
    return { rows, Count };
}

// Abstract classes have a factory that produces nothing.
inline Object* ProduceAbstractObject(MemoryLabel, ObjectCreationMode) { return nullptr; }

// Each area's rows, defined in the area's own file.
NativeClassRows BaseNativeClasses();
NativeClassRows TransformNativeClasses();
NativeClassRows MiscNativeClasses();
NativeClassRows InputNativeClasses();
NativeClassRows StreamingNativeClasses();
NativeClassRows NavMeshNativeClasses();
NativeClassRows MonoNativeClasses();
NativeClassRows NetworkNativeClasses();
NativeClassRows GraphicsNativeClasses();
NativeClassRows ShadersNativeClasses();
NativeClassRows CameraNativeClasses();
NativeClassRows FiltersNativeClasses();
NativeClassRows ParticleSystemNativeClasses();
NativeClassRows DynamicsNativeClasses();
NativeClassRows ProceduralMaterialNativeClasses();
NativeClassRows AnimationNativeClasses();
NativeClassRows AudioNativeClasses();
