#pragma once
// A display on the context current in the test: the surface keeps its own framebuffer; presents
// are counted. Header only: the shell's driver interface, no shell library.

#include "Classes/Shell/DisplayDriver.h"

class CountingDisplayDriver : public DisplayDriver
{
public:
    CountingDisplayDriver(unsigned width, unsigned height, int api = 2) : m_Width(width), m_Height(height), m_API(api) {}
    void MakeCurrent() override {}
    void GetDrawableSize(unsigned& width, unsigned& height) override { width = m_Width, height = m_Height; }
    void Resize(unsigned width, unsigned height) override { m_Width = width, m_Height = height; }
    bool HasWindowFramebuffer() const override { return false; }
    void SwapBuffers() override { ++swaps; }
    int ContextAPI() const override { return m_API; }
    int swaps = 0;

private:
    unsigned m_Width, m_Height;
    int m_API;
};
