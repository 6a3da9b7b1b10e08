#include "Classes/Shell/DisplayManager.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Classes/Shell/GLErrorCheck.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Utilities/Log.h"

namespace
{
std::unique_ptr<DisplayManager> g_Instance;

// Every live camera whose colour or depth target is one of the surface's buffers draws to the
// screen again; the GPU finishes with the buffers first.
void ReleaseCamerasRenderingInto(const RenderingSurface& surface)
{
    GLES_CHK(gGLES2.Finish());
    dynamic_array<Object*> cameras(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Camera, &cameras, 0);
    for (Object* object : cameras)
    {
        Camera* camera = static_cast<Camera*>(object);
        if ((surface.colorSurface != nullptr && camera->GetTargetColorSurface().object == surface.colorSurface) ||
            (surface.depthSurface != nullptr && camera->GetTargetDepthSurface().object == surface.depthSurface))
            camera->SetTargetTexture(nullptr);
    }
}
}

DisplayManager::DisplayManager(DisplayDriver& mainDriver)
{
    m_Displays.emplace_back(new DisplayConnection(mainDriver));
}

bool DisplayManager::Initialize(DisplayDriver& mainDriver)
{
    ERROR_RETURN_IF(g_Instance != nullptr, "[DisplayManager Initialize] called after creating handler", false);
    g_Instance.reset(new DisplayManager(mainDriver));
    return true;
}

DisplayManager* DisplayManager::Instance() { return g_Instance.get(); }
void DisplayManager::Shutdown() { g_Instance.reset(); }

DisplayConnection* DisplayManager::Display(const DisplayDriver& driver)
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
    {
        if (&display->Driver() == &driver)
            return display.get();
    }
    return nullptr;
}

DisplayConnection* DisplayManager::Connection(const void* address)
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
    {
        if (display.get() == address)
            return display.get();
    }
    return nullptr;
}

void DisplayManager::PresentAll()
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
        display->Present();
}

void DisplayManager::PresentAllButMain()
{
    for (size_t i = 1; i < m_Displays.size(); ++i)
        m_Displays[i]->Present();
}

DisplayConnection& DisplayManager::ScreenDidConnect(DisplayDriver& driver)
{
    m_Displays.emplace_back(new DisplayConnection(driver));
    UpdateDisplayListInTarnu();
    return *m_Displays.back();
}

void DisplayManager::ScreenDidDisconnect(const DisplayDriver& driver)
{
    for (size_t i = 1; i < m_Displays.size(); ++i)
    {
        if (&m_Displays[i]->Driver() == &driver)
        {
            if (m_Displays[i]->Surface().hasSystemBuffers)
                ReleaseCamerasRenderingInto(m_Displays[i]->Surface());
            m_Displays.erase(m_Displays.begin() + static_cast<long>(i));
            UpdateDisplayListInTarnu();
            return;
        }
    }
}

void DisplayManager::UpdateDisplayListInTarnu()
{
    ScriptingManager* scripting = GetScriptingManagerPtr();
    ScriptMethodHandle* method =
        scripting != nullptr
            ? scripting->GetScriptingMethodCache().FindMethod("TarnuEngine", "Display", "ReplaceDisplayList", kLookupStaticOnly)
            : nullptr;
    if (method == nullptr)
        return;
    MonoDomain* domain = mono_domain_get();
    if (domain == nullptr)
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    MonoArray* natives = mono_array_new(domain, mono_get_intptr_class(), m_Displays.size());
    for (size_t i = 0; i < m_Displays.size(); ++i)
        mono_array_set(natives, void*, i, m_Displays[i].get());
    void* arguments[] = { natives };
    ScriptingException* exception = nullptr;
    InvokeStaticMethodReported(method->method, arguments, &exception);
}
