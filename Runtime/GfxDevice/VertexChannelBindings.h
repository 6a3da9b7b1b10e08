#pragma once
// Which vertex component (source 0-5: position, normal, colour, texture coordinates 0 and 1,
// tangent) feeds which pipeline input (target 1 position, 2 colour, 3 normal, 5-12 texture
// coordinates 0-7).

#include <cstdint>

// The component of a shader channel name, case-insensitive: VERTEX 0, NORMAL 1, COLOR 2, TEXCOORD 3,
// TEXCOORD1 4, TANGENT 5; -1 for any other name.
int VertexComponentFromName(const char* name);

// The sources and targets that shaders' channel bindings name.
enum
{
    kSourceVertex = 0,
    kSourceNormal = 1,
    kSourceColor = 2,
    kSourceTexCoord = 3,
    kTargetVertex = 1,
    kTargetColor = 2,
    kTargetNormal = 3,
    kTargetAllTexCoords = 4,
    kTargetTexCoord0 = 5
};

class VertexChannelBindings
{
public:
    enum { kTargetCount = 29, kUnbound = 255 };

    VertexChannelBindings();

    void Bind(int source, int target);
    void Unbind(int target);

    uint32_t GetTargetMask() const { return m_TargetMask; }
    uint32_t GetSourceMask() const { return m_SourceMask; }
    int GetSourceForTarget(int target) const { return m_SourceForTarget[target]; }
    // Every bound target takes its default source.
    bool IsDefault() const { return m_AllDefault; }

private:
    uint32_t m_TargetMask;
    uint32_t m_SourceMask;
    uint8_t m_SourceForTarget[kTargetCount];
    bool m_AllDefault;
};
