/*
 * Takes a dying texture environment out of its texture's user list, so later notifications cannot
 * reach it.
 */
#include "Runtime/Graphics/TexEnv.h"

#include "Runtime/Graphics/Texture.h"

TexEnv::~TexEnv()
{
    if (m_Texture != nullptr)
        m_Texture->RemoveTexEnvUser(this, m_TextureUserIndex);
}
