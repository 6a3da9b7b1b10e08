// Internal calls of TarnuEngine.Camera: clip planes, projection, depth, masks, background colour,
// viewport rectangles and target texture, the point conversions, the main camera, the list of all
// cameras and rendering at once. The arithmetic is the Camera's; a null or destroyed `this` raises
// NullReferenceException in every call.
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
// Lets scripts drive a native Camera through free functions that share one pattern: resolve the
// wrapper with CameraOf, skip the work when it yields null, otherwise forward to the camera.
// Macros produce the regular getters, setters and point conversions and are undefined after use,
// while calls with logic of their own are written out by hand. get_main and get_allCameras take no
// `this` and start from the engine's own camera lookups. The table at the end ties each function
// to its managed name, so a signature and its entry have to change together with the managed
// declaration.
Camera* CameraOf(MonoObject* self) { return ScriptingObjectToObjectChecked<Camera>(self); }

// Plain reads: `this`, then the value the getter returns (zero after a raised exception).
#define CAMERA_GETTER(name, Type, expression)        \
    Type name(MonoObject* self)                      \
    {                                                \
        Camera* camera = CameraOf(self);                 \
        return camera != nullptr ? Type(camera->expression) : Type(); \
    }
// The operation is a whole call expression that mentions `value`, which binds to the parameter of
// the generated function. That leaves room for a conversion at the point of use:
// SetOrthographic(value != 0) becomes camera->SetOrthographic(value != 0), turning a MonoBoolean
// into a bool.
#define CAMERA_SETTER(name, Type, operation)    \
    void name(MonoObject* self, Type value)     \
    {                                           \
        if (Camera* camera = CameraOf(self))        \
            camera->operation;                  \
    }
// Value types by address.
#define CAMERA_VALUE_GETTER(name, Type, expression) \
    void name(MonoObject* self, Type* value)        \
    {                                               \
        if (Camera* camera = CameraOf(self))            \
            *value = camera->expression;            \
    }
// Unlike CAMERA_SETTER, this takes the bare method name and adds the argument itself, so
// SetBackgroundColor becomes camera->SetBackgroundColor(*value). Writing a full call here would
// not compile. The pointer is read only after the camera has been resolved.
#define CAMERA_VALUE_SETTER(name, Type, operation) \
    void name(MonoObject* self, const Type* value) \
    {                                              \
        if (Camera* camera = CameraOf(self))           \
            camera->operation(*value);             \
    }
// Point and result are both passed by address, and the returned vector is stored through the
// result pointer. When the camera does not resolve, nothing is written and the caller's result
// keeps its earlier contents.
#define CAMERA_CONVERSION(name, operation)                                     \
    void name(MonoObject* self, const Vector3f* point, Vector3f* result)       \
    {                                                                          \
        if (Camera* camera = CameraOf(self))                                       \
            *result = camera->operation(*point);                               \
    }

// The getter macro converts to the declared type, so each value leaves in the form the managed
// signature expects. Masks travel as signed int and are cast to uint32_t on the way in, which
// keeps the bits: -1 arrives as 0xFFFFFFFF, every bit set. pixelWidth and pixelHeight read the
// same screen rectangle as INTERNAL_get_pixelRect, so the three agree as long as the camera is
// unchanged between the calls.
CAMERA_GETTER(Camera_get_nearClipPlane, float, GetNear())
CAMERA_GETTER(Camera_get_farClipPlane, float, GetFar())
CAMERA_GETTER(Camera_get_orthographicSize, float, GetOrthographicSize())
CAMERA_SETTER(Camera_set_orthographicSize, float, SetOrthographicSize(value))
CAMERA_GETTER(Camera_get_orthographic, MonoBoolean, GetOrthographic() ? 1 : 0)
CAMERA_SETTER(Camera_set_orthographic, MonoBoolean, SetOrthographic(value != 0))
CAMERA_GETTER(Camera_get_depth, float, GetDepth())
CAMERA_SETTER(Camera_set_depth, float, SetDepth(value))
CAMERA_SETTER(Camera_set_aspect, float, SetAspect(value))
CAMERA_GETTER(Camera_get_cullingMask, int, GetCullingMask())
CAMERA_SETTER(Camera_set_cullingMask, int, SetCullingMask(uint32_t(value)))
CAMERA_GETTER(Camera_get_eventMask, int, GetEventMask())
CAMERA_GETTER(Camera_get_clearFlags, int, GetClearFlags())
CAMERA_SETTER(Camera_set_clearFlags, int, SetClearFlags(value))
CAMERA_GETTER(Camera_get_pixelWidth, float, GetScreenViewportRect().width)
CAMERA_GETTER(Camera_get_pixelHeight, float, GetScreenViewportRect().height)

CAMERA_VALUE_GETTER(Camera_INTERNAL_get_backgroundColor, ColorRGBAf, GetBackgroundColor())
CAMERA_VALUE_SETTER(Camera_INTERNAL_set_backgroundColor, ColorRGBAf, SetBackgroundColor)
CAMERA_VALUE_GETTER(Camera_INTERNAL_get_rect, Rectf, GetNormalizedViewportRect())
CAMERA_VALUE_SETTER(Camera_INTERNAL_set_rect, Rectf, SetNormalizedViewportRect)
CAMERA_VALUE_GETTER(Camera_INTERNAL_get_pixelRect, Rectf, GetScreenViewportRect())
CAMERA_VALUE_SETTER(Camera_INTERNAL_set_pixelRect, Rectf, SetScreenViewportRect)
CAMERA_VALUE_SETTER(Camera_INTERNAL_set_projectionMatrix, Matrix4x4f, SetProjectionMatrix)

CAMERA_CONVERSION(Camera_INTERNAL_CALL_WorldToScreenPoint, WorldToScreenPoint)
CAMERA_CONVERSION(Camera_INTERNAL_CALL_WorldToViewportPoint, WorldToViewportPoint)
CAMERA_CONVERSION(Camera_INTERNAL_CALL_ViewportToWorldPoint, ViewportToWorldPoint)
CAMERA_CONVERSION(Camera_INTERNAL_CALL_ScreenToWorldPoint, ScreenToWorldPoint)
CAMERA_CONVERSION(Camera_INTERNAL_CALL_ScreenToViewportPoint, ScreenToViewportPoint)

#undef CAMERA_GETTER
#undef CAMERA_SETTER
#undef CAMERA_VALUE_GETTER
#undef CAMERA_VALUE_SETTER
#undef CAMERA_CONVERSION

// Only x and y of the point are used.
void Camera_INTERNAL_CALL_ScreenPointToRay(MonoObject* self, const Vector3f* point, Ray* result)
{
    // Written by hand because the conversion macro would pass a Vector3f and store a Vector3f,
    // while this needs a Vector2f in and a Ray out. Points (10, 20, 0) and (10, 20, 5) therefore
    // give the same ray.
    if (Camera* camera = CameraOf(self))
        *result = camera->ScreenPointToRay(Vector2f(point->x, point->y));
}

MonoObject* Camera_get_targetTexture(MonoObject* self)
{
    // A null return has two meanings: the camera did not resolve and an exception is pending, or
    // the camera is valid but its target reference resolves to no texture.
    Camera* camera = CameraOf(self);
    // The camera hands out a reference, which is resolved on each call, so a texture destroyed
    // since it was assigned is not wrapped from a stale pointer.
    return camera != nullptr ? GetOrCreateManagedObject(camera->GetTargetTexture().Resolve()) : nullptr;
}

MonoObject* Camera_get_main()
{
    // There is no `this` to check, so nothing in this function raises an exception; the lookup
    // result goes straight to the wrapper function, and a failed lookup is passed on as null.
    return GetOrCreateManagedObject(FindMainCamera());
}

// The screen cameras, then the target-texture cameras, each by depth; an entry that no longer
// resolves is a null element.
MonoArray* Camera_get_allCameras()
{
    // Without a render manager both counts become 0, so the script receives an empty array instead
    // of null, and the loop below never dereferences the null manager.
    RenderManager* manager = RenderManagerInstance();
    const size_t onscreen = manager != nullptr ? manager->GetOnscreenCameras().size() : 0;
    const size_t offscreen = manager != nullptr ? manager->GetOffscreenCameras().size() : 0;
    // The length is fixed here from both counts, before any camera is resolved. Entries that fail
    // to resolve keep their slot, so the array can be longer than the number of live cameras.
    MonoArray* cameras = mono_array_new(mono_domain_get(), GetScriptingManager().GetCommonClasses().camera, onscreen + offscreen);
    // The lists are fetched again on every pass while the counts are not, so the loop relies on
    // neither list changing size until it has finished.
    for (size_t i = 0; i < onscreen + offscreen; ++i)
    {
        // One index runs over both lists. With 2 onscreen and 3 offscreen cameras, i = 1 reads
        // onscreen entry 1, and i = 3 reads offscreen entry 3 - 2 = 1.
        const int id = i < onscreen ? manager->GetOnscreenCameras()[i] : manager->GetOffscreenCameras()[i - onscreen];
        // The lists hold instance ids, so each one is resolved through a PPtr before it is
        // wrapped. mono_array_setref stores the reference through the garbage collector's write
        // barrier, which a plain memory write into the array would bypass.
        mono_array_setref(cameras, i, GetOrCreateManagedObject(PPtr<Camera>(id).Resolve()));
    }
    return cameras;
}

// A scripted render now: culled as standalone (even while disabled or inactive), drawn into its
// target inside a device frame, the device state and current camera restored.
void Camera_Render(MonoObject* self)
{
    // The set-target flag is the only one passed. The call is made directly, not queued for a
    // later frame.
    if (Camera* camera = CameraOf(self))
        camera->StandaloneRender(Camera::kRenderFlagSetTarget, nullptr, std::string());
}
}

// Has to run before a script makes its first call to one of these methods, since the runtime finds
// the native function by the registered name.
void RegisterTarnuEngineCameraBindings()
{
    // The table lives only for the duration of this function. What it passes on, string literals
    // and function addresses, stays valid for the whole run of the program.
    const struct
    {
        const char* name;
        // The cast to const void* drops the signature, so the compiler cannot notice a parameter
        // list that differs from the managed declaration. A mismatch would show up only as
        // corrupted arguments or a crash at run time.
        const void* function;
    } calls[] = {
        { "TarnuEngine.Camera::get_nearClipPlane", reinterpret_cast<const void*>(Camera_get_nearClipPlane) },
        { "TarnuEngine.Camera::get_farClipPlane", reinterpret_cast<const void*>(Camera_get_farClipPlane) },
        { "TarnuEngine.Camera::get_orthographicSize", reinterpret_cast<const void*>(Camera_get_orthographicSize) },
        { "TarnuEngine.Camera::set_orthographicSize", reinterpret_cast<const void*>(Camera_set_orthographicSize) },
        { "TarnuEngine.Camera::get_orthographic", reinterpret_cast<const void*>(Camera_get_orthographic) },
        { "TarnuEngine.Camera::set_orthographic", reinterpret_cast<const void*>(Camera_set_orthographic) },
        { "TarnuEngine.Camera::get_depth", reinterpret_cast<const void*>(Camera_get_depth) },
        { "TarnuEngine.Camera::set_depth", reinterpret_cast<const void*>(Camera_set_depth) },
        { "TarnuEngine.Camera::set_aspect", reinterpret_cast<const void*>(Camera_set_aspect) },
        { "TarnuEngine.Camera::get_cullingMask", reinterpret_cast<const void*>(Camera_get_cullingMask) },
        { "TarnuEngine.Camera::set_cullingMask", reinterpret_cast<const void*>(Camera_set_cullingMask) },
        { "TarnuEngine.Camera::get_eventMask", reinterpret_cast<const void*>(Camera_get_eventMask) },
        { "TarnuEngine.Camera::INTERNAL_get_backgroundColor", reinterpret_cast<const void*>(Camera_INTERNAL_get_backgroundColor) },
        { "TarnuEngine.Camera::INTERNAL_set_backgroundColor", reinterpret_cast<const void*>(Camera_INTERNAL_set_backgroundColor) },
        { "TarnuEngine.Camera::INTERNAL_get_rect", reinterpret_cast<const void*>(Camera_INTERNAL_get_rect) },
        { "TarnuEngine.Camera::INTERNAL_set_rect", reinterpret_cast<const void*>(Camera_INTERNAL_set_rect) },
        { "TarnuEngine.Camera::INTERNAL_get_pixelRect", reinterpret_cast<const void*>(Camera_INTERNAL_get_pixelRect) },
        { "TarnuEngine.Camera::INTERNAL_set_pixelRect", reinterpret_cast<const void*>(Camera_INTERNAL_set_pixelRect) },
        { "TarnuEngine.Camera::get_pixelWidth", reinterpret_cast<const void*>(Camera_get_pixelWidth) },
        { "TarnuEngine.Camera::get_pixelHeight", reinterpret_cast<const void*>(Camera_get_pixelHeight) },
        { "TarnuEngine.Camera::get_targetTexture", reinterpret_cast<const void*>(Camera_get_targetTexture) },
        { "TarnuEngine.Camera::INTERNAL_set_projectionMatrix", reinterpret_cast<const void*>(Camera_INTERNAL_set_projectionMatrix) },
        { "TarnuEngine.Camera::get_clearFlags", reinterpret_cast<const void*>(Camera_get_clearFlags) },
        { "TarnuEngine.Camera::set_clearFlags", reinterpret_cast<const void*>(Camera_set_clearFlags) },
        { "TarnuEngine.Camera::INTERNAL_CALL_WorldToScreenPoint", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_WorldToScreenPoint) },
        { "TarnuEngine.Camera::INTERNAL_CALL_WorldToViewportPoint", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_WorldToViewportPoint) },
        { "TarnuEngine.Camera::INTERNAL_CALL_ViewportToWorldPoint", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_ViewportToWorldPoint) },
        { "TarnuEngine.Camera::INTERNAL_CALL_ScreenToWorldPoint", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_ScreenToWorldPoint) },
        { "TarnuEngine.Camera::INTERNAL_CALL_ScreenToViewportPoint", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_ScreenToViewportPoint) },
        { "TarnuEngine.Camera::INTERNAL_CALL_ScreenPointToRay", reinterpret_cast<const void*>(Camera_INTERNAL_CALL_ScreenPointToRay) },
        { "TarnuEngine.Camera::get_main", reinterpret_cast<const void*>(Camera_get_main) },
        { "TarnuEngine.Camera::get_allCameras", reinterpret_cast<const void*>(Camera_get_allCameras) },
        { "TarnuEngine.Camera::Render", reinterpret_cast<const void*>(Camera_Render) },
    };
    // A new function becomes callable from scripts only when it has a row above; defining it alone
    // changes nothing for them.
    for (const auto& call : calls)
        RegisterInternalCall(call.name, call.function);
}
