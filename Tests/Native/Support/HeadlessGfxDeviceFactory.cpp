/*
 * Creates the headless context first and the matching device second, because the device needs a
 * current context. Any renderer other than kGfxRendererOpenGLES gets the OpenGL ES 2.0 path.
 */
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

#include <cstdlib>

#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/Log.h"

GfxDevice* HeadlessGfxDeviceFactory::CreateGfxDevice(GfxDeviceRenderer api)
{
    const bool es11 = api == kGfxRendererOpenGLES;
    // The override names an OpenGL ES 2.0 version; an OpenGL ES 1.1 context keeps Mesa's own text.
    if (es11)
        unsetenv("MESA_GLES_VERSION_OVERRIDE");
    else
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    // The environment is settled above because Mesa reads the override while creating the context.
    m_Context.reset(new HeadlessGLES2Context());
    std::string error;
    if (!m_Context->Create(m_Width, m_Height, error, es11 ? 1 : 2))
    {
        LogErrorString(std::string(es11 ? "Headless OpenGL ES 1.1 context: " : "Headless OpenGL ES 2.0 context: ") +
                       error);
        // After a failure Context() returns null.
        m_Context.reset();
        return nullptr;
    }
    return es11 ? CreateGfxDeviceGLES() : CreateGfxDeviceGLES20();
}
