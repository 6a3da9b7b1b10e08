#include "Runtime/Graphics/BuiltinTextures.h"

namespace
{
int gDefaultTextureIds[6] = {};
} // namespace

int DefaultTextureIdForDimension(int dimension)
{
    return dimension >= 0 && dimension < 6 ? gDefaultTextureIds[dimension] : 0;
}
