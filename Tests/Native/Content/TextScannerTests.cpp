/*
 * Runs short texts through TextScanner and compares the whole token stream, or the refusal, with
 * what is expected. Scan flattens each token to one string, so a mismatch shows kind, text and
 * position together. Two syntaxes that differ in punctuation, parameters and escape texts drive
 * both tests: one text that is read to its end, then a table of texts that are each refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tools/TextScanner/TextScanner.h"

namespace
{
// The null last text matters: a malformed hex escape is then reported as an unknown escape, while
// a well-formed one is still read.
const ScannerSyntax kWithParameters = {"=[]{}(),", true, "past the line", "not closed", nullptr};
const ScannerSyntax kPlain = {"=[]{},", false, "past the line", "not closed", "bad hex"};

// Every token of the text as "<kind>:<text>@<line>:<column>", then the error (empty without one).
std::vector<std::string> Scan(const std::string& text, const ScannerSyntax& syntax, std::string& error)
{
    // Indexed by the token's kind, so the order has to match the enumeration in ScannedToken.
    static const char* const kKinds[] = {"end", "word", "number", "string", "parameter", "punctuation"};
    TextScanner scanner(text, syntax);
    std::vector<std::string> tokens;
    ScannedToken token;
    // A refusal ends the loop before the kind is looked at; tokens read up to then are still
    // returned.
    while (scanner.Next(token, error) && token.kind != ScannedToken::kEnd)
        tokens.push_back(std::string(kKinds[token.kind]) + ":" + token.text + "@" + std::to_string(token.line) + ":" +
                         std::to_string(token.column));
    return tokens;
}
} // namespace

TEST(TextScanner, ReadsEveryKindWithItsLineAndColumn)
{
    std::string error;
    const std::vector<std::string> tokens =
        Scan("m_Name = \"a\\tb\\x41\" # note\n  use t ( $p, -1.5e3 )\n[.5]", kWithParameters, error);
    EXPECT_EQ(error, "");
    // Strings arrive decoded, so \x41 is A. A parameter loses its '$', yet its column 11 is that
    // of the '$'.
    const std::vector<std::string> expected = {
        "word:m_Name@1:1", "punctuation:=@1:8", "string:a\tbA@1:10", "word:use@2:3", "word:t@2:7", "punctuation:(@2:9",
        "parameter:p@2:11", "punctuation:,@2:13", "number:-1.5e3@2:15", "punctuation:)@2:22", "punctuation:[@3:1",
        "number:.5@3:2", "punctuation:]@3:4"};
    EXPECT_EQ(tokens, expected);
}

TEST(TextScanner, EachSyntaxRefusesWithItsOwnTexts)
{
    struct Case
    {
        std::string text;
        const ScannerSyntax* syntax;
        const char* error;
    };
    const Case cases[] = {
        {"\"open\nx\"", &kWithParameters, "past the line"},
        {"\"open", &kPlain, "not closed"},
        {"\"\\x4g\"", &kPlain, "bad hex"},
        {"\"\\x4g\"", &kWithParameters, "unknown escape '\\x'"},
        {"\"\\q\"", &kPlain, "unknown escape '\\q'"},
        {"$", &kWithParameters, "'$' names no parameter"},
        {"$p", &kPlain, "unexpected character '$'"},
        {"(", &kPlain, "unexpected character '('"},
        {std::string("a\0", 2), &kWithParameters, "unexpected character"},
    };
    for (const Case& test : cases)
    {
        std::string error;
        Scan(test.text, *test.syntax, error);
        // Only the start is compared, so a message may continue after the expected text.
        EXPECT_EQ(error.substr(0, std::string(test.error).size()), test.error) << test.text;
    }
}
