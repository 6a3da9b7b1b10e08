#include "Classes/Shell/DisplayConnection.h"

#include "Classes/Shell/DisplayDriver.h"
#include "Classes/Shell/GLErrorCheck.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Utilities/Log.h"

DisplayConnection::DisplayConnection(DisplayDriver& driver)
    : m_Driver(driver), m_ExtensionsDetected(false), m_NeedRecreateSurface(false), m_RequestedW(-1), m_RequestedH(-1)
{
    m_Surface.windowFramebuffer = driver.HasWindowFramebuffer();
    m_Surface.contextAPI = driver.ContextAPI();
}

// Every GL step makes the driver's context current first; the caller makes the main one current
// again (no ContextGuard that restores the previous context).
DisplayConnection::~DisplayConnection()
{
    if (!m_Surface.hasSystemBuffers)
        return;
    m_Driver.MakeCurrent();
    DestroySurface(m_Surface);
}

bool DisplayConnection::RecreateSurface(bool use32bitColor, bool use24bitDepth, int msaaSamples, int renderW, int renderH)
{
    m_Driver.MakeCurrent();
    if (!m_ExtensionsDetected)
    {
        m_Extensions = DetectGLExtensions();
        m_ExtensionsDetected = true;
    }
    unsigned width = 0, height = 0;
    m_Driver.GetDrawableSize(width, height);
    return ::RecreateSurface(m_Surface, m_Extensions, width, height, use32bitColor, use24bitDepth, msaaSamples, renderW,
                             renderH);
}

void DisplayConnection::Present()
{
    if (!m_Surface.hasSystemBuffers)
        return;
    m_Driver.MakeCurrent();
    ResolveMultisample(m_Surface, m_Extensions);
    if (m_Surface.isEngineSurface && IsScreenshotPending())
    {
        // The capture reads the frame as rendered, before the blit scales it.
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, PresentedSourceFramebuffer(m_Surface)));
        CaptureScreenshotNow();
    }
    BlitAndDiscard(m_Surface, m_Extensions);
    m_Driver.SwapBuffers();
    if (!m_NeedRecreateSurface)
        return;
    RecreateSurface(m_Surface.use32bitColor, m_Surface.use24bitDepth, m_Surface.msaaSamples, m_RequestedW, m_RequestedH);
    m_NeedRecreateSurface = false;
    m_RequestedW = static_cast<int>(m_Surface.targetW);
    m_RequestedH = static_cast<int>(m_Surface.targetH);
}

bool DisplayConnection::WasContextLost() const
{
    return m_ExtensionsDetected && ContextWasReset(m_Extensions);
}

bool DisplayConnection::RecoverLostContext()
{
    std::string error;
    ERROR_RETURN_IF(!m_Driver.ReplaceContext(error), "The lost OpenGL ES context could not be replaced: " + error, false);
    // The device's wrappers are records of its own and are reused; the GL names are dead.
    const RenderingSurface lost = m_Surface;
    m_Surface = RenderingSurface();
    m_Surface.windowFramebuffer = lost.windowFramebuffer;
    m_Surface.contextAPI = lost.contextAPI;
    m_Surface.isEngineSurface = lost.isEngineSurface;
    m_Surface.colorSurface = lost.colorSurface;
    m_Surface.depthSurface = lost.depthSurface;
    m_ExtensionsDetected = false;
    return RecreateSurface(lost.use32bitColor, lost.use24bitDepth, lost.msaaSamples, static_cast<int>(lost.targetW),
                           static_cast<int>(lost.targetH));
}

void DisplayConnection::RequestRenderingResolution(int width, int height)
{
    m_RequestedW = width;
    m_RequestedH = height;
    m_NeedRecreateSurface = true;
}

void DisplayConnection::GetSystemExtent(unsigned& width, unsigned& height) const
{
    width = m_Surface.systemW;
    height = m_Surface.systemH;
}
