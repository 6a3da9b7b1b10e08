// Reads arbitrary bytes as a game object, runs the repairs made after loading and sends a message
// to what is left. The process holds a game object with two components (ids -12, -14, -16) that
// inputs may reference.
#include <cstddef>
#include <cstdint>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
bool DropLogEntry(const char*, const char*, int, int) { return false; }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogEntryHook(DropLogEntry);
    RecordMainThread();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    CreateMessageRegistry();
    RunClassInitializeCallbacks();
    BuildMessageHandlerTables();
    GameObject* owner = static_cast<GameObject*>(ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault));
    for (int i = 0; i < 2; ++i)
        owner->AttachComponent(*static_cast<Component*>(ProduceObjectOfClass(ClassID_Component, 0, kMemBaseObject, CreationModeDefault)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);
    GameObject* gameObject = static_cast<GameObject*>(ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*gameObject, data, 0);
    gameObject->CheckConsistency();
    MessageData none;
    gameObject->SendMessageToComponents(kOnLayersChanged, none);
    gameObject->ActivateSelf();
    gameObject->DeactivateSelf(0);
    // The components listed belong to the process's owner object: only the list goes.
    while (gameObject->GetComponentCount() > 0)
        gameObject->RemoveComponentAtIndex(0);
    DeleteObject(gameObject);
    return 0;
}
