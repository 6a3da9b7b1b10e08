#pragma once
// Renderable: an object that draws itself when a render loop reaches the render queue it was
// registered at with the render manager (RenderManager::AddRenderable).

class Renderable
{
public:
    virtual ~Renderable() = default;
    // Draws the object for the current camera; replacementActive: a replacement shader is in effect.
    virtual void RenderRenderable(bool replacementActive) = 0;
};
