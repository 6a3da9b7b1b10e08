// The native classes of this area: cameras, lights and the scene's settings.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Camera/Skybox.h"

namespace
{
// Each row ties a class number and name to the object's size, the helper that produces it and
// three class callbacks in fixed order: initialize, post-initialize, clean-up. The slot decides
// the stage, so a callback must not slide into its neighbour's place; null means that the class
// has nothing to do then. RenderSettings fills all three, while Skybox fills none. The type in
// sizeof and the one in ProduceObjectHelper have to be the same class.
const NativeClassRow kCameraClasses[] = {
    { 20, "Camera", 8, false, true, sizeof(Camera), ProduceObjectHelper<Camera>, Camera::InitializeClass, nullptr, nullptr },
    // The scene registry lives from the class initialization to its clean-up.
    { 29, "SceneSettings", 3, false, true, sizeof(SceneSettings), ProduceObjectHelper<SceneSettings>, SceneSettings::InitializeClass, nullptr, SceneSettings::CleanupClass },
    { 30, "RenderManager", 6, false, true, sizeof(RenderManager), ProduceObjectHelper<RenderManager>, nullptr, nullptr, nullptr },
    { 45, "Skybox", 8, false, true, sizeof(Skybox), ProduceObjectHelper<Skybox>, nullptr, nullptr, nullptr },
    { 104, "RenderSettings", 3, false, true, sizeof(RenderSettings), ProduceObjectHelper<RenderSettings>, RenderSettings::InitializeClass, RenderSettings::PostInitializeClass, RenderSettings::CleanupClass },
    { 108, "Light", 8, false, true, sizeof(Light), ProduceObjectHelper<Light>, Light::InitializeClass, nullptr, nullptr },
    { 127, "HaloManager", 3, false, true, sizeof(HaloManager), ProduceObjectHelper<HaloManager>, nullptr, nullptr, nullptr },
    { 157, "LightmapSettings", 3, false, true, sizeof(LightmapSettings), ProduceObjectHelper<LightmapSettings>, nullptr, nullptr, nullptr },
    { 205, "LODGroup", 2, false, true, sizeof(LODGroup), ProduceObjectHelper<LODGroup>, LODGroup::InitializeClass, nullptr, LODGroup::CleanupClass },
};
}

// The table is a constant with static storage, so its rows outlive this call and stay valid for
// whoever receives them.
NativeClassRows CameraNativeClasses() { return MakeNativeClassRows(kCameraClasses); }
