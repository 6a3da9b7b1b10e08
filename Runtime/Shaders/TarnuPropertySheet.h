#pragma once
// The serialized property values of a material ("m_SavedProperties"): textures with their
// placement, floats and colours, each keyed by property name. The record survives shader changes;
// the material builds its runtime property sheet from it, converting colours to linear space when
// the project renders in linear colour space. Main thread only.

#include <map>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Shaders/FastPropertyName.h"

class Texture;
namespace Vorsel
{
class PropertySheet;
}

// One saved texture property.
struct TarnuTexEnv
{
    Vector2f m_Scale = Vector2f(1.0f, 1.0f);
    Vector2f m_Offset = Vector2f(0.0f, 0.0f);
    Vector2f pivot = Vector2f(0.0f, 0.0f); // not serialized
    float rotation = 0.0f;                 // degrees, not serialized
    PPtr<Texture> m_Texture;

    static const char* GetTypeString() { return "TarnuTexEnv"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Texture, "m_Texture");
        transfer.Transfer(m_Scale, "m_Scale");
        transfer.Transfer(m_Offset, "m_Offset");
    }
};

// The colour-space conversions of one channel (alpha is never converted).
float SRGBToLinear(float c);
float LinearToSRGB(float c);

class TarnuPropertySheet
{
public:
    typedef std::map<FastPropertyName, TarnuTexEnv> TexEnvMap;
    typedef std::map<FastPropertyName, float> FloatMap;
    typedef std::map<FastPropertyName, ColorRGBAf> ColorMap;

    // Entries for the shader's properties (its defaults sheet) that the record lacks; existing
    // entries are never changed.
    void AddNewShaderProperties(const Vorsel::PropertySheet& defaults);
    // The record's values into the properties the sheet has: saved values win over defaults,
    // colours go to linear in linear colour space.
    void AssignDefinedPropertiesTo(Vorsel::PropertySheet& sheet) const;
    // Every entry of other whose id this record lacks.
    void AddMissingFrom(const TarnuPropertySheet& other);
    void Clear();

    // The entry, created with the defaults (a texture entry) or 0 (a float) when missing.
    TarnuTexEnv& GetTexEnv(FastPropertyName name) { return m_TexEnvs[name]; }
    float& GetFloat(FastPropertyName name) { return m_Floats[name]; }

    static const char* GetTypeString() { return "TarnuPropertySheet"; }
    // Type tree version 2: "m_TexEnvs", "m_Floats", "m_Colors"; reading keeps the first value of
    // a name that occurs twice.
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_TexEnvs, "m_TexEnvs");
        transfer.Transfer(m_Floats, "m_Floats");
        transfer.Transfer(m_Colors, "m_Colors");
    }

    TexEnvMap m_TexEnvs;
    FloatMap m_Floats;
    ColorMap m_Colors; // as authored (sRGB for colour properties)
};
