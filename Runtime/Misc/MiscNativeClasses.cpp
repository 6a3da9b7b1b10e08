// The native classes of this area: the behaviour base and the player's settings managers.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/PreloadData.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
using Tarnu::Behaviour;

// Each row names its class several times: in the text, in sizeof and in the producing function.
// These must agree, because a size taken from another class would still compile. Behaviour is the
// one row with ProduceAbstractObject, as it serves as a base and is not created itself. Rows
// without class-level set-up or clean-up leave those function pointers null. The rows stand in
// ascending order of their first number.
const NativeClassRow kMiscClasses[] = {
    { 5, "TimeManager", 6, false, true, sizeof(TimeManager), ProduceObjectHelper<TimeManager>, nullptr, nullptr, nullptr },
    { 8, "Behaviour", 2, true, true, sizeof(Behaviour), ProduceAbstractObject, Behaviour::InitializeClass, nullptr, Behaviour::CleanupClass },
    { 47, "QualitySettings", 6, false, true, sizeof(QualitySettings), ProduceObjectHelper<QualitySettings>, nullptr, nullptr, nullptr },
    { 98, "DelayedCallManager", 6, false, true, sizeof(DelayedCallManager), ProduceObjectHelper<DelayedCallManager>, nullptr, nullptr, nullptr },
    { 129, "PlayerSettings", 6, false, true, sizeof(PlayerSettings), ProduceObjectHelper<PlayerSettings>, PlayerSettings::InitializeClass, PlayerSettings::PostInitializeClass, nullptr },
    { 141, "BuildSettings", 6, false, true, sizeof(BuildSettings), ProduceObjectHelper<BuildSettings>, nullptr, nullptr, nullptr },
    { 147, "ResourceManager", 6, false, true, sizeof(ResourceManager), ProduceObjectHelper<ResourceManager>, nullptr, nullptr, nullptr },
    { 150, "PreloadData", 130, false, true, sizeof(PreloadData), ProduceObjectHelper<PreloadData>, nullptr, nullptr, nullptr },
};
}

// The array has static storage, so its rows stay valid after this returns.
NativeClassRows MiscNativeClasses() { return MakeNativeClassRows(kMiscClasses); }
