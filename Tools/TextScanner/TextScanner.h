#pragma once
// The scanner of the tools' text formats (the data writer's descriptions and the authoring
// format): words, numbers, double-quoted texts with escapes, single-character punctuation and,
// where the format has them, '$' parameters; '#' starts a comment that runs to the end of the
// line. Every token carries the line and column it starts at.

#include <cstddef>
#include <string>

struct ScannedToken
{
    enum Kind { kEnd, kWord, kNumber, kString, kParameter, kPunctuation };
    Kind kind = kEnd;
    std::string text;
    int line = 1;
    int column = 1;
};

// What differs between the formats: their punctuation, whether '$name' is a parameter, and the
// texts of their string errors.
struct ScannerSyntax
{
    const char* punctuation;
    bool parameters;
    const char* stringPastLineEnd;
    const char* stringNotClosed;
    // Null: a '\x' without two hex digits is an unknown escape.
    const char* badHexEscape;
};

class TextScanner
{
public:
    // The text and the syntax are not copied: both outlive the scanner.
    TextScanner(const std::string& text, const ScannerSyntax& syntax) : m_Text(text), m_Syntax(syntax) {}

    // The next token (kEnd at the end of the text); false with the message on a malformed one.
    bool Next(ScannedToken& token, std::string& error);

private:
    template<class Predicate>
    void ReadRun(ScannedToken& token, ScannedToken::Kind kind, Predicate belongs);
    bool IsNumberStart(size_t position) const;
    void SkipSpaceAndComments();
    bool ReadString(ScannedToken& token, std::string& error);
    bool ReadHexEscape(ScannedToken& token);

    const std::string& m_Text;
    const ScannerSyntax& m_Syntax;
    size_t m_Position = 0;
    size_t m_LineStart = 0;
    int m_Line = 1;
};
