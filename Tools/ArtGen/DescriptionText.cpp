/*
 * Builds the description by appending lines to one text stream. An object is an opening line,
 * indented fields and a closing "end"; Script, Texture and AudioClip write whole objects, while
 * other kinds are put together through Begin, Field and End in that order. Nothing checks the
 * nesting, so callers must close an object before opening the next.
 */
#include "DescriptionText.h"

#include <cmath>
#include <cstdio>

void DescriptionText::Comment(const std::string& text) { m_Text << "# " << text << "\n"; }

void DescriptionText::Script(int id, const std::string& className, const std::string& nameSpace, const std::string& assembly)
{
    Begin(id, "MonoScript");
    Field("m_Name", Quoted(className));
    Field("m_ClassName", Quoted(className));
    Field("m_Namespace", Quoted(nameSpace));
    Field("m_AssemblyName", Quoted(assembly));
    End();
}

void DescriptionText::Texture(int id, const std::string& file, const std::string& name)
{
    // Textures have an opening line of their own instead of Begin's, yet share Field and End.
    m_Text << "texture " << id << " " << Quoted(file) << "\n";
    Field("m_Name", Quoted(name));
    End();
}

void DescriptionText::AudioClip(int id, const std::string& file, const std::string& name)
{
    // 16-bit PCM in a WAV container (sound type 20), decoded from memory, not positional.
    Begin(id, "AudioClip");
    Field("m_Name", Quoted(name));
    Field("m_Format", "2");
    Field("m_Type", "20");
    Field("m_3D", "false");
    Field("m_AudioData", "bytes " + Quoted(file));
    End();
}

void DescriptionText::Begin(int id, const std::string& className) { m_Text << "object " << id << " " << className << "\n"; }

// The value goes in as it stands, so callers format it first with Quoted, Ref or Number.
void DescriptionText::Field(const std::string& name, const std::string& value) { m_Text << "  " << name << " = " << value << "\n"; }

void DescriptionText::End() { m_Text << "end\n"; }

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        // Quotes and backslashes get a backslash in front, so a"b becomes "a\"b"; other
        // characters, line breaks included, pass unchanged.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Ref(int id) { return "ref " + std::to_string(id); }

std::string Number(float value)
{
    // Whole values below ten million print without a decimal point: 3.0 gives 3.
    if (std::floor(value) == value && std::fabs(value) < 1e7f)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", value);
    std::string result = text;
    // Drops the padding of the fixed four decimals: 0.25 is printed as 0.2500 and shortened to
    // 0.25.
    while (!result.empty() && result.back() == '0')
        result.pop_back();
    return result;
}
