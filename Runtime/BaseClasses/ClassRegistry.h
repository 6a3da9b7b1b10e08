#pragma once
// The class registry: class id -> ClassInfo, class name -> class id, and a derivation bit matrix
// that answers in constant time whether one class derives from another. Each class also registers
// up to four start-up callbacks (register, initialize, post-initialize, cleanup), run in class-id
// order at fixed points of engine start and shutdown.
//
// Registration and the start-up steps run on the main thread before any other engine thread
// exists; afterwards the registry is read-only and may be read from any thread without a lock.

#include <cstddef>
#include <vector>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/MemoryManager.h"

class Object;

enum ObjectCreationMode
{
    CreationModeDefault = 0,
    CreationModeFromLoadingThread = 1,
    CreationModeUnlocked = 2,
};

typedef Object* (*ObjectFactory)(MemoryLabel label, ObjectCreationMode mode);
typedef void (*ClassCallback)();

struct ClassInfo
{
    const ClassInfo* base;   // null for Object and for a class whose base was not registered first
    ObjectFactory factory;   // null for Object; an abstract class's factory returns null
    int classID;
    EngineString name;
    size_t objectSize;
    bool isAbstract;
};

class ClassRegistry
{
public:
    // Keeps the first record when the id is registered already; baseClassID -1 for Object.
    static void Add(int classID, int baseClassID, const char* name, size_t objectSize, ObjectFactory factory, bool isAbstract);
    static const ClassInfo* Find(int classID);

    // A static empty string for an unregistered id.
    static const char* ClassIDToName(int classID);
    // -1 when no class has exactly that name (case-sensitive).
    static int NameToClassID(const EngineString& name);
    static int CStringToClassID(const char* name);
    // 0 when the class has no base or is not registered.
    static int BaseClassID(int classID);

    // Whether derivedID is baseID or inherits from it. Both ids must be below the maximum class id.
    static bool IsDerivedFrom(int derivedID, int baseID);
    // Appends, in ascending class id, every registered class derived from baseID; abstract
    // classes are skipped when onlyConcrete is exactly 1.
    static void CollectDerivedClassIDs(int baseID, std::vector<int>& output, int onlyConcrete);

    static unsigned GetMaximumClassID();
    // The largest registered class id, or -1 when none is registered.
    static int HighestRegisteredClassID();
    static bool IsRegistered(int classID);
};

void SetMaximumClassID(unsigned count);

// Stores a class's callbacks (any may be null); a second registration of an id is reported and
// the later callbacks win.
void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initializeClass,
                            ClassCallback postInitializeClass, ClassCallback cleanupClass);

// Engine start and shutdown steps.
void InitializeClassRegistry();
void RunClassInitializeCallbacks();
void RunClassPostInitializeCallbacks();
// Runs the cleanup callbacks, then frees the callback array and the instance-id map.
void RunClassCleanupCallbacks();

// The build's class list (NativeClassTable.cpp): SetMaximumClassID, then every class's callbacks.
void RegisterAllNativeClasses();
