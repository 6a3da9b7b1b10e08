// The native classes of this area: the input manager.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Input/InputManager.h"

namespace
{
const NativeClassRow kInputClasses[] = {
    { 13, "InputManager", 6, false, true, sizeof(InputManager), ProduceObjectHelper<InputManager>, InputManager::InitializeClass, nullptr, InputManager::CleanupClass },
};
}

NativeClassRows InputNativeClasses() { return MakeNativeClassRows(kInputClasses); }
