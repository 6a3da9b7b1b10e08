/*
 * Keeps a shader's messages in a set, so that clearing and error checks walk them in line order.
 */
#include "External/vorsel/Library/ShaderErrorList.h"

void ShaderErrorList::Add(const std::string& message, int line, bool warning, bool persistent)
{
    ShaderError entry;
    entry.message = message;
    entry.line = line;
    entry.warning = warning;
    entry.persistent = persistent;
    // A duplicate line and message leaves the first entry and its warning and persistent flags
    // unchanged.
    m_Entries.insert(std::move(entry));
}

void ShaderErrorList::ClearNonPersistent()
{
    for (std::set<ShaderError>::iterator it = m_Entries.begin(); it != m_Entries.end();)
        it = it->persistent ? std::next(it) : m_Entries.erase(it);
}

bool ShaderErrorList::HasErrors() const
{
    for (const ShaderError& entry : m_Entries)
        if (!entry.warning)
            return true;
    return false;
}
