/*
 * Scans UTF-16 text for tags, turns them into FormatChange records and keeps the list only if
 * opening and closing records nest exactly. The reading methods of Parser take the position by
 * reference and move it over what they consumed, so ParseFormatChanges can go on behind the tag.
 * Tag numbers double as bit positions of the flags, which ValidateFormatChanges pairs up.
 * FormatStack replays the records in list order to give the format in force.
 */
#include "Runtime/Filters/Misc/RichText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The order is tied to the enum below and, for the first six, to the bits of FormatChangeFlags:
// kTagSize is 3 and 1 << 3 is kFormatSize. The names must be lowercase, since a comparison lowers
// just the text's side.
const char* const kNames[] = {"b", "i", "color", "size", "material", "quad", "x", "y", "width", "height"};
const int kNameCount = 10;
enum { kTagBold, kTagItalic, kTagColor, kTagSize, kTagMaterial, kTagQuad, kTagX, kTagY, kTagWidth, kTagHeight };

struct NamedColor
{
    const char* name;
    ColorRGBA32 color;
};
const NamedColor kColors[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},       {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},         {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}},   {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},     {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},        {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},       {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
};

// Names and values are read from the low byte of each unit.
char LowByte(uint16_t unit) { return char(unit & 0xFF); }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }

class Parser
{
public:
    Parser(const uint16_t* text, int length) : m_Text(text), m_Length(length) {}

    // The tag number at position (moved onto the '=', ' ' or '>' after the name), or -1.
    int ParseTag(int& position, bool& closing) const
    {
        // The caller must pass a position inside the text, since this unit is read before any
        // length test.
        if (m_Text[position] != '<' || position + 1 >= m_Length)
            return -1;
        int nameStart = position + 1;
        closing = m_Text[nameStart] == '/';
        if (closing)
            ++nameStart;
        // A name counts only when a delimiter follows it inside the text, so <bold> is not taken
        // for <b>, and "<b" at the very end is no tag.
        for (int tag = 0; tag < kNameCount; ++tag)
        {
            int j = MatchName(nameStart, kNames[tag]);
            if (j < 0 || j >= m_Length)
                continue;
            uint16_t next = m_Text[j];
            if ((!closing && next == '=') || (tag == kTagQuad && next == ' ') || next == '>')
            {
                position = j;
                return tag;
            }
        }
        return -1;
    }

    // The index after the name when all its letters match inside the text, else -1.
    int MatchName(int position, const char* name) const
    {
        for (; *name != '\0'; ++name, ++position)
            if (position >= m_Length || LowerAscii(LowByte(m_Text[position])) != *name)
                return -1;
        return position;
    }

    // Leaves the position on the '>' that ended the value, on the space when stopAtSpace is set,
    // or at m_Length. Quad attributes stop at spaces because several of them share one tag.
    std::string ReadTagValue(int& position, bool stopAtSpace) const
    {
        if (position < m_Length && m_Text[position] == '=')
            ++position;
        std::string value;
        while (position < m_Length && m_Text[position] != '>' && !(stopAtSpace && m_Text[position] == ' '))
            value += LowByte(m_Text[position++]);
        if (value.size() >= 3 && value.front() == value.back())
            value = value.substr(1, value.size() - 2);
        return value;
    }

    int ParseAttributeName(int& position) const
    {
        for (int tag = 0; tag < kNameCount; ++tag)
        {
            int j = MatchName(position, kNames[tag]);
            if (j >= 0 && j < m_Length && m_Text[j] == '=')
            {
                position = j;
                return tag;
            }
        }
        return -1;
    }

    void ParseQuadAttributes(int& position, FormatChange& change) const
    {
        // Each round moves on by at least one unit, or the loop would not end: a recognised name
        // stops on its '=', which ReadTagValue or the default case steps over, and -1 steps over
        // one unit.
        while (position < m_Length && m_Text[position] != '>')
        {
            int attribute = ParseAttributeName(position);
            switch (attribute)
            {
            case kTagColor:
                change.flags |= kFormatColor;
                change.color = ParseColorValue(ReadTagValue(position, true));
                break;
            case kTagSize:
                change.flags |= kFormatSize;
                change.size = std::atoi(ReadTagValue(position, true).c_str());
                break;
            case kTagMaterial:
                change.flags |= kFormatMaterial;
                change.material = std::atoi(ReadTagValue(position, true).c_str());
                break;
            case kTagX: ReadFloat(position, change.x); break;
            case kTagY: ReadFloat(position, change.y); break;
            case kTagWidth: ReadFloat(position, change.width); break;
            case kTagHeight: ReadFloat(position, change.height); break;
            case -1: ++position; break;
            default: ++position; break; // "b", "i" and "quad" attributes mean nothing
            }
        }
    }

    // White stands in for an unknown name or a wrong number of digits. "#f80" is doubled to
    // "ff8800" and gives (255, 136, 0, 255); six digits leave alpha at 255, eight set it.
    static ColorRGBA32 ParseColorValue(const std::string& value)
    {
        ColorRGBA32 white(255, 255, 255, 255);
        if (!value.empty() && value[0] == '#')
        {
            std::string digits = value.substr(1);
            if (digits.size() == 3 || digits.size() == 4)
            {
                std::string doubled;
                for (char c : digits)
                    doubled.append(2, c);
                digits = doubled;
            }
            if (digits.size() != 6 && digits.size() != 8)
                return white;
            uint8_t channels[4] = {255, 255, 255, 255};
            for (size_t i = 0; i < digits.size() / 2; ++i)
                channels[i] = uint8_t(std::strtoul(digits.substr(i * 2, 2).c_str(), nullptr, 16));
            return ColorRGBA32(channels[0], channels[1], channels[2], channels[3]);
        }
        for (const NamedColor& named : kColors)
            if (EqualsIgnoringCase(value, named.name))
                return named.color;
        return white;
    }

private:
    void ReadFloat(int& position, float& component) const
    {
        // A value that is no number leaves the component as it was, while the position still moves
        // past the value.
        float parsed;
        if (std::sscanf(ReadTagValue(position, true).c_str(), "%f", &parsed) == 1)
            component = parsed;
    }

    static bool EqualsIgnoringCase(const std::string& value, const char* name)
    {
        size_t i = 0;
        for (; i < value.size() && name[i] != '\0'; ++i)
            if (LowerAscii(value[i]) != name[i])
                return false;
        return i == value.size() && name[i] == '\0';
    }

    const uint16_t* m_Text;
    int m_Length;
};

// Checks the nesting with a stack of open flags: b, i, /b, /i fails at the third record, where 2
// is on top and 1 is needed. A tag left open fails too; an empty list passes.
bool ValidateFormatChanges(const std::vector<FormatChange>& changes)
{
    std::vector<int> open;
    for (const FormatChange& change : changes)
    {
        // A record without a tag bit (<x>, <width>, ...) counts as closing and matches nothing.
        bool closing = (change.flags & kFormatClosing) != 0 || (change.flags & 0x3F) == 0;
        if (!closing)
            open.push_back(change.flags);
        else if (!open.empty() && open.back() == (change.flags & ~kFormatClosing))
            open.pop_back();
        else
            return false;
    }
    return open.empty();
}

// The names from x on have no flag and get 0, so such a tag outside a quad makes the whole list
// fail.
int TagFlag(int tag) { return tag <= kTagQuad ? 1 << tag : 0; }
}

FormatStack::FormatStack(int style, int size)
{
    TextFormat base;
    base.style = style;
    base.size = size;
    m_Formats.push_back(base);
}

// Opening records push one format and closing ones pop one, so a closing tag restores everything
// its partner changed. The base format is not popped, which keeps Top valid even for surplus
// closing records.
void FormatStack::Apply(const FormatChange& change)
{
    if (change.flags & kFormatClosing)
    {
        if (m_Formats.size() > 1)
            m_Formats.pop_back();
        return;
    }
    TextFormat format = m_Formats.back();
    // The bold and italic flags have the same values as the style bits, so they can be or-ed in
    // directly.
    if (change.flags & kFormatBold)
        format.style |= kFormatBold;
    if (change.flags & kFormatItalic)
        format.style |= kFormatItalic;
    if (change.flags & kFormatColor)
        format.color = change.color;
    if (change.flags & kFormatSize)
        format.size = change.size;
    if (change.flags & kFormatMaterial)
        format.material = change.material;
    m_Formats.push_back(format);
}

void ParseFormatChanges(const uint16_t* text, int length, std::vector<FormatChange>& changes)
{
    changes.clear();
    Parser parser(text, length);
    for (int a = 0; a < length; ++a)
    {
        int position = a;
        bool closing = false;
        int tag = parser.ParseTag(position, closing);
        if (tag < 0)
            continue;
        FormatChange change;
        change.flags = TagFlag(tag) | (closing ? kFormatClosing : 0);
        if (!closing)
        {
            if (tag == kTagColor)
                change.color = Parser::ParseColorValue(parser.ReadTagValue(position, false));
            else if (tag == kTagSize)
                change.size = std::atoi(parser.ReadTagValue(position, false).c_str());
            else if (tag == kTagMaterial)
                change.material = std::atoi(parser.ReadTagValue(position, false).c_str());
            else if (tag == kTagQuad)
                parser.ParseQuadAttributes(position, change);
        }
        // For <color=red> at index 0 the position ends on the '>' at 10, which gives length 11.
        change.start = a;
        change.length = position - a + 1;
        changes.push_back(change);
        // The twin stands for the closing tag a quad lacks: it balances the quad in the validation
        // and pops the format it pushed.
        if (tag == kTagQuad)
        {
            FormatChange twin = change;
            twin.flags |= kFormatClosing;
            twin.length = 0;
            changes.push_back(twin);
        }
        // The loop's increment then steps behind the tag, so a '<' inside a value does not start
        // another one.
        a = position;
    }
    if (!ValidateFormatChanges(changes))
        changes.clear();
}
