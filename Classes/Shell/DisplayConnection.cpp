#include "Classes/Shell/DisplayConnection.h"

#include "Classes/Shell/DisplayDriver.h"
#include "Classes/Shell/GLErrorCheck.h"
#include "Runtime/Misc/Screenshot.h"

namespace
{
const char* const kGLSourceUnit = "Classes/Shell/DisplayConnection";
}

DisplayConnection::DisplayConnection(DisplayDriver& driver)
    : m_Driver(driver), m_ExtensionsDetected(false), m_NeedRecreateSurface(false), m_RequestedW(-1), m_RequestedH(-1)
{
    m_Surface.windowFramebuffer = driver.HasWindowFramebuffer();
    m_Surface.contextAPI = driver.ContextAPI();
}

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
