#include "Tools/TextScanner/TextScanner.h"

#include <cctype>
#include <cstring>

namespace
{
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool IsNumberCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'; }
} // namespace

bool TextScanner::Next(ScannedToken& token, std::string& error)
{
    SkipSpaceAndComments();
    token = ScannedToken();
    token.line = m_Line;
    token.column = static_cast<int>(m_Position - m_LineStart) + 1;
    if (m_Position >= m_Text.size())
        return true;
    const char c = m_Text[m_Position];
    if (c == '"')
        return ReadString(token, error);
    if (std::isdigit(static_cast<unsigned char>(c)) || ((c == '-' || c == '+' || c == '.') && IsNumberStart(m_Position + 1)))
    {
        ReadRun(token, ScannedToken::kNumber, IsNumberCharacter);
        return true;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
    {
        ReadRun(token, ScannedToken::kWord, IsWordCharacter);
        return true;
    }
    if (c == '$' && m_Syntax.parameters)
    {
        ++m_Position;
        ReadRun(token, ScannedToken::kParameter, IsWordCharacter);
        if (token.text.empty())
            error = "'$' names no parameter";
        return error.empty();
    }
    if (c != '\0' && std::strchr(m_Syntax.punctuation, c) != nullptr)
    {
        token.kind = ScannedToken::kPunctuation;
        token.text = std::string(1, c);
        ++m_Position;
        return true;
    }
    error = "unexpected character '" + std::string(1, c) + "'";
    return false;
}

template<class Predicate>
void TextScanner::ReadRun(ScannedToken& token, ScannedToken::Kind kind, Predicate belongs)
{
    token.kind = kind;
    while (m_Position < m_Text.size() && belongs(m_Text[m_Position]))
        token.text += m_Text[m_Position++];
}

bool TextScanner::IsNumberStart(size_t position) const
{
    return position < m_Text.size() && (std::isdigit(static_cast<unsigned char>(m_Text[position])) || m_Text[position] == '.');
}

void TextScanner::SkipSpaceAndComments()
{
    while (m_Position < m_Text.size())
    {
        const char c = m_Text[m_Position];
        if (c == '\n')
        {
            ++m_Line;
            m_LineStart = ++m_Position;
        }
        else if (c == '#')
            while (m_Position < m_Text.size() && m_Text[m_Position] != '\n')
                ++m_Position;
        else if (std::isspace(static_cast<unsigned char>(c)))
            ++m_Position;
        else
            return;
    }
}

bool TextScanner::ReadString(ScannedToken& token, std::string& error)
{
    token.kind = ScannedToken::kString;
    ++m_Position;
    while (m_Position < m_Text.size() && m_Text[m_Position] != '"')
    {
        const char c = m_Text[m_Position++];
        if (c == '\n')
        {
            error = m_Syntax.stringPastLineEnd;
            return false;
        }
        if (c != '\\')
        {
            token.text += c;
            continue;
        }
        if (m_Position >= m_Text.size())
            break;
        const char escaped = m_Text[m_Position++];
        static const std::string kEscapes = "nrt0\"\\";
        static const std::string kMeanings = std::string("\n\r\t") + '\0' + "\"\\";
        const size_t found = kEscapes.find(escaped);
        if (found != std::string::npos)
            token.text += kMeanings[found];
        else if (escaped == 'x' && ReadHexEscape(token))
            continue;
        else if (escaped == 'x' && m_Syntax.badHexEscape != nullptr)
        {
            error = m_Syntax.badHexEscape;
            return false;
        }
        else
        {
            error = "unknown escape '\\" + std::string(1, escaped) + "'";
            return false;
        }
    }
    if (m_Position >= m_Text.size())
    {
        error = m_Syntax.stringNotClosed;
        return false;
    }
    ++m_Position;
    return true;
}

// Two hex digits after '\x' as one byte of the text; false (nothing read) without them.
bool TextScanner::ReadHexEscape(ScannedToken& token)
{
    if (m_Position + 2 > m_Text.size() || !std::isxdigit(static_cast<unsigned char>(m_Text[m_Position]))
        || !std::isxdigit(static_cast<unsigned char>(m_Text[m_Position + 1])))
        return false;
    token.text += static_cast<char>(std::stoi(m_Text.substr(m_Position, 2), nullptr, 16));
    m_Position += 2;
    return true;
}
