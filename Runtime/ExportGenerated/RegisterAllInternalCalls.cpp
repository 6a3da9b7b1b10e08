/*
 * Walks a fixed table of group registration functions and calls them one after another, so that
 * each group can bind its managed method names to native functions. The table holds plain function
 * addresses and is ready without any start-up code of its own. RegisterAllInternalCalls is the one
 * entry point, and the loop in it knows nothing about the groups beyond their shared signature.
 */
#include "Runtime/ExportGenerated/RegistrationLists.h"

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"

namespace
{
// Takes no arguments and returns nothing, so a group has no way to report a failed registration to
// the loop.
typedef void (*InternalCallGroupRegistration)();

// One registration function per managed class group, in the engine interface's order (Animation,
// AnimationClip, ..., WWW), ended by null. Each binding source adds its group's function here.
const InternalCallGroupRegistration kInternalCallGroups[] = {
    RegisterTarnuEngineAnimationBindings,
    RegisterTarnuEngineAnimationCurveBindings,
    RegisterTarnuEngineApplicationBindings,
    RegisterTarnuEngineAssetBundleBindings,
    RegisterTarnuEngineAsyncOperationBindings,
    RegisterTarnuEngineAudioBindings,
    RegisterTarnuEngineBehaviourBindings,
    RegisterTarnuEngineCameraBindings,
    RegisterTarnuEngineComponentBindings,
    RegisterTarnuEngineCoroutineBindings,
    RegisterTarnuEngineDebugBindings,
    RegisterTarnuEngineDisplayBindings,
    RegisterTarnuEngineFontBindings,
    RegisterTarnuEngineGameCenterBindings,
    RegisterTarnuEngineGameObjectBindings,
    RegisterTarnuEngineGradientBindings,
    RegisterTarnuEngineGraphicsBindings,
    RegisterTarnuEngineGUIBindings,
    RegisterTarnuEngineGUILayerBindings,
    RegisterTarnuEngineGUILayoutUtilityBindings,
    RegisterTarnuEngineGUIStyleBindings,
    RegisterTarnuEngineInputBindings,
    RegisterTarnuEngineGUIUtilityBindings,
    RegisterTarnuEngineEventBindings,
    RegisterTarnuEngineLightBindings,
    RegisterTarnuEngineMaterialBindings,
    RegisterTarnuEngineMathBindings,
    RegisterTarnuEngineMeshBindings,
    RegisterTarnuEngineMonoBehaviourBindings,
    RegisterTarnuEngineObjectBindings,
    RegisterTarnuEnginePhysicsBindings,
    RegisterTarnuEnginePlayerPrefsBindings,
    RegisterTarnuEngineRandomBindings,
    RegisterTarnuEngineRectOffsetBindings,
    RegisterTarnuEngineRendererBindings,
    RegisterTarnuEngineScriptableObjectBindings,
    RegisterTarnuEngineTextAssetBindings,
    RegisterTarnuEngineTextureBindings,
    RegisterTarnuEngineTimeBindings,
    RegisterTarnuEngineTouchScreenKeyboardBindings,
    RegisterTarnuEngineTransformBindings,
    RegisterTarnuEngineWWWBindings,
    nullptr,
};
}

void RegisterAllInternalCalls()
{
    // The walk ends at the first null entry, not at the array's size. The null must therefore stay
    // last: an entry placed after it would never be called, and without it the loop would read
    // past the array.
    for (const InternalCallGroupRegistration* group = kInternalCallGroups; *group != nullptr; ++group)
        (*group)();
}
