#pragma once
// The device factory of tests and headless runs: an OpenGL ES 2.0 or 1.1 device on a
// surfaceless-EGL pbuffer context of the given size, which the factory owns (it must outlive the
// device). For OpenGL ES 2.0 Mesa is asked for that version text (MESA_GLES_VERSION_OVERRIDE), as
// the device parses it.

#include <memory>

#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Tests/Native/Support/HeadlessGLES2Context.h"

class HeadlessGfxDeviceFactory : public GfxDeviceFactory
{
public:
    HeadlessGfxDeviceFactory(int width, int height) : m_Width(width), m_Height(height) {}

    GfxDevice* CreateGfxDevice(GfxDeviceRenderer api) override;

    HeadlessGLES2Context* Context() const { return m_Context.get(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
    std::unique_ptr<HeadlessGLES2Context> m_Context;
};
