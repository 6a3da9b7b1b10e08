/*
 * Copies the bytes before the first NUL and steps past it: 'a', 'b', NUL moves readPointer by
 * three.
 */
#include "Runtime/Serialize/ReadNullTerminatedString.h"

bool ReadNullTerminatedString(std::string& out, const uint8_t*& readPointer, const uint8_t* end)
{
    const uint8_t* stop = readPointer;
    while (stop < end && *stop != 0)
        ++stop;
    out.assign(reinterpret_cast<const char*>(readPointer), static_cast<size_t>(stop - readPointer));
    readPointer = stop + 1;
    return true;
}
