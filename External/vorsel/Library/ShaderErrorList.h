#pragma once
// The errors and warnings of one shader: an ordered set by line, then by message (byte order);
// an entry equal in line and message to an existing one is not added again.

#include <set>
#include <string>

struct ShaderError
{
    std::string message;
    std::string file;
    int line = 0; // 0 or -1 for messages not tied to a line
    bool warning = false;
    bool persistent = false; // kept when a new parse starts

    bool operator<(const ShaderError& other) const
    {
        return line != other.line ? line < other.line : message < other.message;
    }
};

class ShaderErrorList
{
public:
    void Add(const std::string& message, int line, bool warning = false, bool persistent = false);
    void ClearNonPersistent();
    // Any entry that is not a warning.
    bool HasErrors() const;

    const std::set<ShaderError>& Entries() const { return m_Entries; }

private:
    std::set<ShaderError> m_Entries;
};
