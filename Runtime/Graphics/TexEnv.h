#pragma once
// The texture side of a texture environment: which texture it points at (and its place in that
// texture's user list) and the mip bias and UV scale the texture hands it.

#include "Runtime/Math/Vector2.h"

class Texture;

class TexEnv
{
public:
    TexEnv() = default;
    // Leaves its texture's user list.
    ~TexEnv();
    TexEnv(const TexEnv&) = delete;
    TexEnv& operator=(const TexEnv&) = delete;

    Texture* GetTexture() const { return m_Texture; }
    int GetTextureUserIndex() const { return m_TextureUserIndex; }
    float GetMipBias() const { return m_MipBias; }
    const Vector2f& GetUVScale() const { return m_UVScale; }

    void SetMipBias(float bias) { m_MipBias = bias; }
    void SetUVScale(float x, float y) { m_UVScale = Vector2f(x, y); }

private:
    friend class Texture;
    Texture* m_Texture = nullptr;
    int m_TextureUserIndex = 0;
    Vector2f m_UVScale = Vector2f(1.0f, 1.0f);
    float m_MipBias = 0.0f;
};
