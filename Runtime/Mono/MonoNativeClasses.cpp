// The native classes of this area: the scripts, their behaviours and the managed runtime's manager.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"

namespace
{
// The third column holds the base class's id: MonoScript's 49 is the id TextAsset has in the first
// row. A row's sizeof and factory must name the same class.
const NativeClassRow kMonoClasses[] = {
    { 49, "TextAsset", 130, false, true, sizeof(TextAsset), ProduceObjectHelper<TextAsset>, nullptr, nullptr, nullptr },
    { 114, "MonoBehaviour", 8, false, true, sizeof(MonoBehaviour), ProduceObjectHelper<MonoBehaviour>, MonoBehaviour::InitializeClass, nullptr, MonoBehaviour::CleanupClass },
    { 115, "MonoScript", 49, false, true, sizeof(MonoScript), ProduceObjectHelper<MonoScript>, nullptr, nullptr, nullptr },
    { 116, "MonoManager", 6, false, true, sizeof(MonoManager), ProduceObjectHelper<MonoManager>, nullptr, nullptr, nullptr },
};
}

// Hands the table over in the common row form; a class added to this area needs only a row above.
NativeClassRows MonoNativeClasses() { return MakeNativeClassRows(kMonoClasses); }
