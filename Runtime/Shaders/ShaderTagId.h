#pragma once
// ShaderTagId: the id of a tag name or tag value string of the shader language ("Queue",
// "LightMode", "Transparent" ...). Strings are compared ignoring ASCII letter case, so "Queue" and
// "QUEUE" are one id; names and values share one id space.

#include <cstdint>

struct ShaderTagId
{
    int32_t id = -1;

    ShaderTagId() = default;
    // The id of the string, interning it (as written) when new.
    explicit ShaderTagId(const char* text);

    bool operator==(ShaderTagId other) const { return id == other.id; }
    bool operator!=(ShaderTagId other) const { return id != other.id; }
    bool operator<(ShaderTagId other) const { return id < other.id; }

    // The text as first interned; "<unknown tag>" when no string has that id.
    static const char* GetName(int32_t id);
    // Forgets every tag; the next new string gets id 0.
    static void Cleanup();
};
