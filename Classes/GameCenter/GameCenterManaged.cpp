/*
 * Carries calls and images from native Game Center code into the managed world. Every call first
 * makes sure that its thread may run scripts, and is dropped if it may not. Images become engine
 * textures wrapped in managed objects, with a placeholder of fixed size taking over when a picture
 * can't be used.
 */
#include "Classes/GameCenter/GameCenterManaged.h"

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kPlaceholderSize = 76;
constexpr int kARGB32 = 5;

// Makes a registered, initialised texture or returns null after logging. The instance ID comes
// before the image memory, so a texture whose InitImage fails is removed with DeleteObject.
Texture2D* NewTexture(int width, int height)
{
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    ERROR_RETURN_IF(texture == nullptr, "Game Center: a texture could not be made", nullptr);
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    if (!texture->InitImage(width, height, kARGB32, 0, 1))
    {
        DeleteObject(texture);
        LogErrorString("Game Center: a texture could not be made");
        return nullptr;
    }
    texture->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return texture;
}

}

ScopedScriptingAttach::ScopedScriptingAttach() : m_Attached(AttachScriptingThreadIfNeeded())
{
    // Logged here once, so callers only have to test CanCall and return.
    if (!CanCall())
        LogErrorString("Game Center: no scripting thread slot is free for a callback");
}

ScopedScriptingAttach::~ScopedScriptingAttach()
{
    // Detaches only when the constructor obtained a thread; the main thread, where it may hold
    // null, stays attached.
    if (m_Attached != nullptr)
        DetachCurrentThreadFromScripting();
}

bool ScopedScriptingAttach::CanCall() const
{
    // Null alone is no failure, since the main thread can call scripts without a new attach; on
    // any other thread null means that no call may be made.
    return m_Attached != nullptr || IsMainThread();
}

ScriptingClass* GameCenterPlatformClass()
{
    MonoManager* manager = GetMonoManagerPtr();
    // Each step tolerates a null from the one before, so a call made without a scripting manager
    // ends in the logged error below.
    MonoImage* image = manager != nullptr ? manager->GetEngineImage() : nullptr;
    ScriptingClass* klass = image != nullptr ? mono_class_from_name(image, "TarnuEngine.SocialPlatforms.GameCenter", "GameCenterPlatform")
                                             : nullptr;
    ERROR_RETURN_IF(klass == nullptr, "Game Center: the engine assembly has no GameCenterPlatform", nullptr);
    return klass;
}

void CallGameCenterPlatform(const char* methodName, void** arguments)
{
    ScopedScriptingAttach attach;
    if (!attach.CanCall())
        return;
    if (ScriptingClass* klass = GameCenterPlatformClass())
        CallStaticMethodByName(klass, methodName, arguments);
}

void CallManagedMethod(ScriptingObject* target, const char* methodName, void** arguments)
{
    ScopedScriptingAttach attach;
    if (!attach.CanCall())
        return;
    MonoMethod* method = nullptr;
    // Climbs from the object's own class through its parents, so inherited methods are found and
    // the nearest declaration wins. The -1 accepts any number of parameters, so the caller must
    // pass arguments that fit the method of that name.
    for (MonoClass* klass = mono_object_get_class(target); klass != nullptr && method == nullptr; klass = mono_class_get_parent(klass))
        method = mono_class_get_method_from_name(klass, methodName, -1);
    ERROR_RETURN_VOID_IF(method == nullptr, std::string("Game Center: no method ") + methodName + " to call");
    MonoObject* exception = nullptr;
    // A managed exception is returned through the last argument and reported below, so it doesn't
    // reach the native caller.
    mono_runtime_invoke(method, target, arguments, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, 0, "");
}

ScriptingObject* NewGameCenterPlaceholderImage()
{
    Texture2D* texture = NewTexture(kPlaceholderSize, kPlaceholderSize);
    return texture != nullptr ? GetOrCreateManagedObject(texture) : nullptr;
}

ScriptingObject* TextureFromGameCenterImage(const GameCenterImage& image)
{
    // The stated size is checked before a texture of that size is made, so zero, negative or
    // refused sizes go straight to the placeholder.
    if (image.width > 0 && image.height > 0 && CheckDecodedImageSize(image.width, image.height))
    {
        Texture2D* texture = NewTexture(image.width, image.height);
        if (texture != nullptr && LoadPNGIntoTexture(*texture, image.png.data(), image.png.size()))
            return GetOrCreateManagedObject(texture);
        // The texture exists but the PNG did not load into it; it has no managed object yet and is
        // deleted before the placeholder is made.
        if (texture != nullptr)
            DeleteObject(texture);
    }
    LogErrorString("Game Center: a photo did not decode; the placeholder stands in");
    // Can still be null, when the placeholder's own texture can't be made either.
    return NewGameCenterPlaceholderImage();
}
