/*
 * Reads a name's characters from the stream into a stack buffer or, when too long, a string, and
 * hands them to InternedName::Set.
 */
#include "Runtime/BaseClasses/InternedNameTransfer.h"

namespace
{
// Object names are short; longer ones take a string.
constexpr size_t kStackNameCapacity = 256;
}

bool ReadInternedName(ReadStreamTransfer& transfer, InternedName& name, MemoryLabel label)
{
    if (transfer.HasActiveResourceImage())
        return false;
    size_t count = transfer.ReadCount(1);
    // Strictly less leaves room for the NUL: 255 characters fit, 256 take the string.
    if (count < kStackNameCapacity)
    {
        char text[kStackNameCapacity];
        transfer.ReadRaw(text, count);
        text[count] = '\0';
        transfer.Align();
        name.Set(text, label);
        return true;
    }
    EngineString text(count, '\0');
    if (text.size() == count)
        transfer.ReadRaw(&text[0], count);
    transfer.Align();
    name.Set(text.c_str(), label);
    return true;
}
