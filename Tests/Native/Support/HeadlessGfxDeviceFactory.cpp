#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

#include <cstdlib>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/Log.h"

GfxDevice* HeadlessGfxDeviceFactory::CreateGfxDevice(GfxDeviceRenderer api)
{
    ERROR_RETURN_IF(api != kGfxRendererOpenGLES20, "The headless context offers OpenGL ES 2.0 only", nullptr);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    m_Context.reset(new HeadlessGLES2Context());
    std::string error;
    if (!m_Context->Create(m_Width, m_Height, error))
    {
        LogErrorString("Headless OpenGL ES 2.0 context: " + error);
        m_Context.reset();
        return nullptr;
    }
    return CreateGfxDeviceGLES20();
}
