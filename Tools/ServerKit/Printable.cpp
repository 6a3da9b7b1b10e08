/*
 * Rewrites text byte by byte for logging, leaving bytes from 0x80 up unchanged so that UTF-8
 * survives.
 */
#include "Tools/ServerKit/Printable.h"

namespace serverkit
{

std::string Printable(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        // A signed char would make those bytes negative and send them to the escapes.
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f)
            out += c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
        {
            // Byte 0x1b gives digits 1 and 11, written \x1b.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

} // namespace serverkit
