#pragma once
// The data writer's object-by-object description, written as text: objects with fields, in the
// order given, so the same art always gives the same description.

#include <sstream>
#include <string>

class DescriptionText
{
public:
    void Comment(const std::string& text);
    void Script(int id, const std::string& className, const std::string& nameSpace, const std::string& assembly);
    // A Texture2D from a PNG beside the description.
    void Texture(int id, const std::string& file, const std::string& name);
    void AudioClip(int id, const std::string& file, const std::string& name);
    // Opens an object; fields follow through Field until End.
    void Begin(int id, const std::string& className);
    void Field(const std::string& name, const std::string& value);
    void End();

    std::string Text() const { return m_Text.str(); }

private:
    std::ostringstream m_Text;
};

// A quoted text of the format, escaped.
std::string Quoted(const std::string& text);
std::string Ref(int id);
// A number as the description writes it: integers plainly, others with up to 4 decimals.
std::string Number(float value);
