/*
 * Turns the description text into a DataDescription by recursive descent with one token of
 * lookahead. A parse method starts with m_Token on the first token of its construct and, on
 * success, leaves it on the first token after it. Statements fill the description as they are
 * read, and the files named by "texture" and "bytes" are loaded on the way. The first failure is
 * recorded with its line, and the false result then passes up through the callers to end the
 * parse.
 */
#include "Tools/DataWriter/DataDescription.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Tools/TextScanner/TextScanner.h"

// Compares whole names and does not split at dots: a value given as "a.b" is found by looking up
// "a" and then "b" in the result. A value that is not a struct has no parsed fields, so the result
// is null.
const FieldValue* FieldValue::FindField(const std::string& name) const
{
    for (const auto& field : fields)
        if (field.first == name)
            return &field.second;
    return nullptr;
}

namespace
{
using Token = ScannedToken;

// The '.' is not listed as punctuation, because a dotted field path is taken from the text of one
// token and split later by StoreField.
const ScannerSyntax kDescriptionSyntax = {"=[]{},", false, "a string does not end on its line", "a string does not end",
                                          "'\\x' needs two hex digits"};

class DescriptionParser
{
public:
    DescriptionParser(const std::string& text, DataDescription& description) : m_Tokenizer(text, kDescriptionSyntax), m_Description(description) {}

    // The first Advance loads the token that the statements start from. The error text is set only
    // on failure, when the description still holds the statements read before it.
    bool Parse(std::string& error)
    {
        bool parsed = Advance() && ParseStatements();
        if (!parsed)
            error = "line " + std::to_string(m_ErrorLine) + ": " + m_Error;
        return parsed;
    }

private:
    // Reports at the current token's line. Code that has already moved past the token it complains
    // about saves that line first and calls FailAt. Both return false, so a caller can return the
    // call itself.
    bool Fail(const std::string& message) { return FailAt(m_Token.line, message); }
    bool FailAt(int line, const std::string& message)
    {
        // An empty m_Error means nothing has failed yet. Only the first message is kept, so a
        // later and more general one cannot replace the cause.
        if (m_Error.empty())
        {
            m_Error = message;
            m_ErrorLine = line;
        }
        return false;
    }

    bool Advance()
    {
        std::string error;
        if (!m_Tokenizer.Next(m_Token, error))
            return Fail(error);
        return true;
    }

    bool IsWord(const char* word) const { return m_Token.kind == Token::kWord && m_Token.text == word; }
    bool IsPunctuation(const char* text) const { return m_Token.kind == Token::kPunctuation && m_Token.text == text; }

    // Base 0 lets strtoll read "0x10" as 16 and "010" as 8. The whole token must be used up, so
    // "1.5" is refused at the '.'. A number too large for long long comes back as its limit, which
    // lies outside the 32-bit or smaller ranges passed here and is refused too.
    bool ExpectInteger(int64_t minimum, int64_t maximum, int64_t& value, const char* what)
    {
        if (m_Token.kind != Token::kNumber)
            return Fail(std::string("expected ") + what);
        char* end = nullptr;
        long long parsed = std::strtoll(m_Token.text.c_str(), &end, 0);
        if (end == nullptr || *end != '\0' || parsed < minimum || parsed > maximum)
            return Fail(std::string("expected ") + what + ", found '" + m_Token.text + "'");
        value = parsed;
        return Advance();
    }

    bool ExpectString(std::string& value, const char* what)
    {
        if (m_Token.kind != Token::kString)
            return Fail(std::string("expected ") + what + " in double quotes");
        // The text is copied before Advance, which overwrites m_Token.
        value = m_Token.text;
        return Advance();
    }

    // Statements may come in any order. A setting given again replaces the earlier value, while
    // objects and external files add up.
    bool ParseStatements()
    {
        SerializedFileFormat& format = m_Description.format;
        while (m_Token.kind != Token::kEnd)
        {
            int64_t number = 0;
            if (IsWord("object") || IsWord("cube") || IsWord("texture"))
            {
                // The statement word is passed by value, since ParseObject advances and m_Token
                // then holds other text.
                if (!ParseObject(m_Token.text))
                    return false;
            }
            else if (IsWord("version"))
            {
                // Saved now because ExpectInteger moves on to the next token, which may stand on a
                // later line.
                int line = m_Token.line;
                if (!Advance() || !ExpectInteger(0, kCurrentSerializedFileVersion, number, "a format version from 0 to 9"))
                    return false;
                if (number == 1)
                    return FailAt(line, "format version 1 does not exist");
                format.version = static_cast<uint32_t>(number);
            }
            else if (IsWord("bigendian"))
            {
                // A bare word without a value: its presence switches the setting on.
                format.bigEndian = true;
                if (!Advance())
                    return false;
            }
            else if (IsWord("wideids"))
            {
                format.wideLocalIDs = true;
                if (!Advance())
                    return false;
            }
            else if (IsWord("platform"))
            {
                if (!Advance() || !ExpectInteger(INT32_MIN, INT32_MAX, number, "a target platform number"))
                    return false;
                format.targetPlatform = static_cast<int32_t>(number);
            }
            else if (IsWord("typetrees"))
            {
                if (!Advance() || !ExpectInteger(INT32_MIN, INT32_MAX, number, "a type-tree flag"))
                    return false;
                format.typeTreeFlag = static_cast<int32_t>(number);
            }
            else if (IsWord("dataoffset"))
            {
                // The limit is inclusive: 1 << 20 is 1048576 bytes.
                if (!Advance() || !ExpectInteger(0, 1 << 20, number, "a number of bytes"))
                    return false;
                format.extraDataOffset = static_cast<uint32_t>(number);
            }
            else if (IsWord("engine"))
            {
                if (!Advance() || !ExpectString(format.engineVersion, "an engine version"))
                    return false;
            }
            else if (IsWord("bundle"))
            {
                int line = m_Token.line;
                if (!Advance() || !ExpectString(m_Description.bundleFileName, "the bundle's file name"))
                    return false;
                // Names shorter than three characters, the empty one included, also compare
                // unequal and are refused. An accepted name is therefore never empty, which
                // matters because BuildDataFile makes a bundle only for a non-empty name.
                if (m_Description.bundleFileName.compare(0, 3, "CAB") != 0)
                    return FailAt(line, "a bundle's file name begins with \"CAB\"");
            }
            else if (IsWord("external"))
            {
                std::string path;
                if (!Advance() || !ExpectString(path, "a file path"))
                    return false;
                m_Description.externalFiles.push_back(path);
            }
            else
                return Fail("expected a statement (object, version, external, ...), found '" + m_Token.text + "'");
        }
        return true;
    }

    // "object <id> <class> [destroyed]", "cube <id> <edge>" or "texture <id> "<png path>"", then
    // fields up to "end".
    bool ParseObject(std::string statement)
    {
        ObjectDescription object;
        object.line = m_Token.line;
        // The default kind is kNull; the object's fields form a struct even when none is given.
        object.fields.kind = FieldValue::kStruct;
        int64_t localID = 0;
        if (!Advance() || !ExpectInteger(INT32_MIN, INT32_MAX, localID, "a local id"))
            return false;
        // A reference to local id 0 resolves to no object, so nothing could ever refer to an
        // object with this id.
        if (localID == 0)
            return Fail("local id 0 means no object");
        object.localID = static_cast<int32_t>(localID);
        // Each branch checks the token after the local id and leaves it current; the Advance after
        // the branches steps past it for all three.
        if (statement == "texture")
        {
            object.className = "Texture2D";
            if (m_Token.kind != Token::kString)
                return Fail("expected the texture's PNG file path in double quotes after the local id");
            object.imagePath = m_Token.text;
            // Only the bytes are loaded here. Whether they are a PNG image is found out when the
            // object is produced.
            if (!ReadWholeFile(object.imagePath, object.imageBytes))
                return Fail("cannot read the file " + object.imagePath);
        }
        else if (statement == "cube")
        {
            char* end = nullptr;
            object.className = "Mesh";
            object.cubeEdge = m_Token.kind == Token::kNumber ? std::strtof(m_Token.text.c_str(), &end) : 0.0f;
            // end stays null when the token is no number, so that case fails here too. "2.5"
            // passes, "2x" stops at the 'x', and the negated comparison also refuses NaN. The edge
            // must be above 0 because a positive cubeEdge is what later marks the object as a
            // cube.
            if (end == nullptr || *end != '\0' || !(object.cubeEdge > 0.0f))
                return Fail("expected the cube's edge length (above 0) after the local id");
        }
        else if (m_Token.kind != Token::kWord && m_Token.kind != Token::kNumber)
            return Fail("expected a class name or class id after the local id");
        else
            object.className = m_Token.text;
        if (!Advance())
            return false;
        if (IsWord("destroyed"))
        {
            object.isDestroyed = true;
            if (!Advance())
                return false;
        }
        // Only the bare word closes the object. A field that is itself called end can be written
        // in double quotes, since IsWord does not match string tokens.
        while (!IsWord("end"))
        {
            // Without this check ParseField would complain about a missing field name at the end
            // of the text instead of naming the line of the open object.
            if (m_Token.kind == Token::kEnd)
                return Fail("the object of line " + std::to_string(object.line) + " has no 'end'");
            if (!ParseField(object.fields))
                return false;
        }
        // An object is stored only when complete. Two objects with the same local id pass here and
        // are refused by BuildDataFile.
        m_Description.objects.push_back(std::move(object));
        return Advance();
    }

    // name '=' value, where the name may be a '.'-separated path into nested fields; a name with
    // spaces is written in double quotes.
    bool ParseField(FieldValue& owner)
    {
        if (m_Token.kind != Token::kWord && m_Token.kind != Token::kString)
            return Fail("expected a field name, found '" + m_Token.text + "'");
        std::string path = m_Token.text;
        if (!Advance())
            return false;
        if (!IsPunctuation("="))
            return Fail("expected '=' after '" + path + "'");
        FieldValue value;
        if (!Advance() || !ParseValue(value))
            return false;
        return StoreField(owner, path, std::move(value));
    }

    // Walks the path one part at a time and creates missing structs on the way. "a.b = 1" followed
    // by "a.c = 2" gives a = { b = 1, c = 2 }, and "a = { b = 1 }" can be extended by "a.c = 2" in
    // the same way. Quoted names are split at dots as well.
    bool StoreField(FieldValue& owner, const std::string& path, FieldValue value)
    {
        FieldValue* current = &owner;
        size_t begin = 0;
        while (true)
        {
            size_t dot = path.find('.', begin);
            std::string name = path.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
            // Catches ".a", "a..b" and "a.". In the last case begin equals the path's length,
            // where substr still gives an empty string.
            if (name.empty())
                return Fail("the field name '" + path + "' has an empty part");
            FieldValue* existing = nullptr;
            for (auto& field : current->fields)
                if (field.first == name)
                    existing = &field.second;
            if (dot == std::string::npos)
            {
                if (existing != nullptr)
                    return Fail("the field '" + path + "' is given twice");
                current->fields.emplace_back(name, std::move(value));
                return true;
            }
            if (existing == nullptr)
            {
                FieldValue nested;
                nested.kind = FieldValue::kStruct;
                // A struct made from a path has no text of its own, so it takes the line of the
                // value that caused it.
                nested.line = value.line;
                current->fields.emplace_back(name, std::move(nested));
                // Taken after the insertion, because growing the vector may move its elements and
                // leave earlier pointers to them dangling.
                existing = &current->fields.back().second;
            }
            else if (existing->kind != FieldValue::kStruct)
                return Fail("the field '" + path.substr(0, dot) + "' is given a value and fields");
            current = existing;
            begin = dot + 1;
        }
    }

    bool ParseValue(FieldValue& value)
    {
        value.line = m_Token.line;
        switch (m_Token.kind)
        {
        case Token::kNumber:
            value.kind = FieldValue::kNumber;
            // The number is neither converted nor range-checked here; that waits until the value
            // is written to a field.
            value.text = m_Token.text;
            return Advance();
        case Token::kString:
            value.kind = FieldValue::kString;
            value.text = m_Token.text;
            return Advance();
        case Token::kWord:
            // In double quotes the same words arrive as string tokens and stay texts.
            if (IsWord("true") || IsWord("false"))
            {
                value.kind = FieldValue::kBool;
                value.text = m_Token.text;
                return Advance();
            }
            if (IsWord("null"))
            {
                value.kind = FieldValue::kNull;
                return Advance();
            }
            if (IsWord("ref"))
                return ParseReference(value);
            if (IsWord("bytes"))
                return ParseFileBytes(value);
            return Fail("expected a value, found '" + m_Token.text + "'");
        case Token::kPunctuation:
            if (IsPunctuation("["))
                return ParseList(value);
            if (IsPunctuation("{"))
                return ParseStruct(value);
            return Fail("expected a value, found '" + m_Token.text + "'");
        case Token::kParameter: // not in this syntax
        case Token::kEnd:
            break;
        }
        return Fail("expected a value at the end of the text");
    }

    // bytes "<path>": the whole file, as a text value (for arrays of bytes).
    bool ParseFileBytes(FieldValue& value)
    {
        value.kind = FieldValue::kString;
        std::string path;
        if (!Advance() || !ExpectString(path, "a file path"))
            return false;
        // ExpectString has already moved past the path, so the failure is reported at the line
        // ParseValue stored in the value.
        if (!ReadWholeFile(path, value.text))
            return FailAt(value.line, "cannot read the file " + path);
        return true;
    }

    // Binary mode and stream buffer iterators keep each byte as it is, including zeros, spaces and
    // line ends. An empty file succeeds with no bytes. A relative path starts from the process's
    // current directory.
    static bool ReadWholeFile(const std::string& path, std::string& bytes)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return true;
    }

    // ref <local id>  or  ref "<path>" <local id>
    bool ParseReference(FieldValue& value)
    {
        value.kind = FieldValue::kReference;
        if (!Advance())
            return false;
        if (m_Token.kind == Token::kString)
        {
            // An empty path in the value stands for this file, so accepting "" would quietly turn
            // the reference into a local one.
            if (m_Token.text.empty())
                return Fail("a reference names an empty file path");
            if (!ExpectString(value.text, "a file path"))
                return false;
        }
        // Unlike an object's own id, 0 is accepted here: "ref 0" resolves to the null reference.
        int64_t localID = 0;
        if (!ExpectInteger(INT32_MIN, INT32_MAX, localID, "the local id of the referenced object"))
            return false;
        value.localID = static_cast<int32_t>(localID);
        return true;
    }

    // The entries after the opening punctuation up to the closing one, each read by parse and
    // separated by commas; the end of the text before the close names what the value's line opened.
    template <class Parse>
    bool ParseEntries(const FieldValue& value, const char* opened, const char* close, Parse parse)
    {
        if (!Advance())
            return false;
        while (!IsPunctuation(close))
        {
            if (m_Token.kind == Token::kEnd)
                return Fail(std::string(opened) + " opened on line " + std::to_string(value.line) + " has no '" + close + "'");
            if (!parse())
                return false;
            // A comma is skipped when there is one, so [1, 2], [1 2] and [1, 2,] all give two
            // elements. In [1,,2] the second comma reaches parse, which refuses it.
            if (IsPunctuation(",") && !Advance())
                return false;
        }
        // Stepping past the close is what lets values nest: in [[1], [2]] the inner list ends with
        // the outer list's comma as the current token.
        return Advance();
    }

    bool ParseList(FieldValue& value)
    {
        value.kind = FieldValue::kList;
        return ParseEntries(value, "a list", "]", [&] {
            FieldValue element;
            if (!ParseValue(element))
                return false;
            value.elements.push_back(std::move(element));
            return true;
        });
    }

    // Entries go through ParseField with this value as the owner, so dotted paths and the refusal
    // of repeated names hold inside braces too.
    bool ParseStruct(FieldValue& value)
    {
        value.kind = FieldValue::kStruct;
        return ParseEntries(value, "a '{'", "}", [&] { return ParseField(value); });
    }

    TextScanner m_Tokenizer;
    DataDescription& m_Description;
    Token m_Token;
    std::string m_Error;
    int m_ErrorLine = 0;
};
}

bool ParseDataDescription(const std::string& text, DataDescription& description, std::string& error)
{
    // Starts from the defaults, so nothing from an earlier parse into the same description
    // remains.
    description = DataDescription();
    return DescriptionParser(text, description).Parse(error);
}
