#pragma once
// One display: its driver (context, drawable, presenting) and its rendering surface, rebuilt
// where the settings change, and a rendering-resolution request that takes effect right after
// the next present.

#include "Classes/Shell/RenderingSurface.h"

class DisplayDriver;

class DisplayConnection
{
public:
    explicit DisplayConnection(DisplayDriver& driver);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // Builds or rebuilds the surface for the drawable's current size (render size -1: the
    // drawable's). False, logged, when it cannot be completed; the surface then stays empty.
    bool RecreateSurface(bool use32bitColor, bool use24bitDepth = false, int msaaSamples = 0, int renderW = -1,
                         int renderH = -1);
    // Nothing before a surface exists. Else resolves, takes a pending screenshot from an engine
    // surface, blits a lower-resolution target, discards, presents, and then applies a requested
    // rendering resolution.
    void Present();
    void RequestRenderingResolution(int width, int height);
    // Whether the driver reported a reset of this display's context.
    bool WasContextLost() const;
    // After the context was lost: a new one from the driver, and the surface built again in it
    // with the settings it had (its GL objects went with the old context). False, logged, when
    // either fails.
    bool RecoverLostContext();

    // The surface is the one the graphics device renders into (screenshots are taken from it).
    void SetEngineSurface(bool engine) { m_Surface.isEngineSurface = engine; }
    const RenderingSurface& Surface() const { return m_Surface; }
    void GetSystemExtent(unsigned& width, unsigned& height) const;
    DisplayDriver& Driver() { return m_Driver; }

private:
    DisplayDriver& m_Driver;
    RenderingSurface m_Surface;
    SurfaceExtensions m_Extensions;
    bool m_ExtensionsDetected;
    bool m_NeedRecreateSurface;   // needRecreateSurface
    int m_RequestedW;             // requestedRenderingSize, -1 x -1 without a request
    int m_RequestedH;
};
