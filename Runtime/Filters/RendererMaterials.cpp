#include "Runtime/Filters/Renderer.h"

// Interim until the Material class lands: no slot resolves to a material yet.
Material* Renderer::GetMaterial(int) const
{
    return nullptr;
}
