/*
 * Turns the text of a content source into a ContentFile by recursive descent, with the current
 * token held in m_Token. ParseContent clears the result and runs a Parser over the text, and
 * ParseFile reads top-level items until the end token. The parse methods start on the first token
 * of their construct and leave m_Token on the one after it. A method returns false once Fail has
 * set m_Error, and its callers pass that straight up, so parsing stops at the first fault. Names
 * of classes, fields and templates are kept as written and not looked up here.
 */
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Runtime/Utilities/PathUtilities.h"
#include "Tools/Content/ContentSource.h"
#include "Tools/TextScanner/TextScanner.h"

namespace
{
using Token = ScannedToken;

const ScannerSyntax kContentSyntax = {"=[]{}(),", true, "a text runs past the end of its line", "the text has no closing '\"'",
                                      nullptr};

// Nesting deeper than this is refused rather than run down the stack.
constexpr int kMaximumNesting = 64;

// Good for one text only: the error, the recorded bracket and the scanner's place are not reset
// between calls, so another text needs another Parser.
class Parser
{
public:
    Parser(const std::string& text, const std::string& path) : m_Tokenizer(text, kContentSyntax), m_Path(path) {}

    bool ParseFile(ContentFile& file, std::string& error)
    {
        file.path = m_Path;
        file.outputName = ContentOutputName(m_Path);
        // Loads the first token, which ParseItem expects to find in m_Token. A text whose first
        // token is the end token parses successfully and yields no items.
        bool parsed = Advance();
        while (parsed && m_Token.kind != Token::kEnd)
            parsed = ParseItem(file);
        if (!parsed)
            error = m_Error;
        return parsed;
    }

private:
    bool Advance()
    {
        std::string error;
        if (!m_Tokenizer.Next(m_Token, error))
            return Fail(error);
        // Only the first token met on a line sets the line's indentation. A bracket further along
        // the line is therefore measured by where its line starts and not by its own column.
        if (m_Token.line != m_LineIndent.line)
        {
            m_LineIndent = { m_Token.line, m_Token.column };
            NoteDedent();
        }
        return true;
    }
    // A line that starts no further in than the line of the innermost open bracket, and does not
    // close it, is outside that bracket's block by its indentation: the first such bracket is the
    // likely unclosed one, which a fault found later (often many lines below) is blamed on.
    void NoteDedent()
    {
        // The first bracket recorded is kept, as later lines would only replace it with one
        // further from the mistake. Closing marks are exempt because they usually stand in the
        // same column as the line that opened their block.
        if (m_Dedented.line != 0 || m_OpenBrackets.empty() || m_Token.kind == Token::kEnd
            || (m_Token.kind == Token::kPunctuation && (m_Token.text == "}" || m_Token.text == "]" || m_Token.text == ")")))
            return;
        // A bracket on a line whose first token is in column 5 has indent 5: a later line starting
        // in column 5 or less records it, one starting in column 6 does not.
        if (m_Token.column <= m_OpenBrackets.back().indent)
            m_Dedented = m_OpenBrackets.back();
    }
    // The end of the file inside a block is the fault of the block's opening bracket: it is named,
    // as is a bracket that its indentation shows unclosed, for any fault met while a block is open.
    bool Fail(const std::string& message)
    {
        // The first message wins, so a second call while the methods return cannot replace it. The
        // result is false on both paths, which lets callers write "return Fail(...)".
        if (!m_Error.empty())
            return false;
        const bool insideBlock = !m_OpenBrackets.empty();
        const Bracket* unclosed = insideBlock && m_Dedented.line != 0 ? &m_Dedented
                                  : insideBlock && m_Token.kind == Token::kEnd ? &m_OpenBrackets.back() : nullptr;
        if (unclosed != nullptr)
            m_Error = m_Path + ":" + std::to_string(unclosed->line) + ":" + std::to_string(unclosed->column) + ": this '" + unclosed->text
                + "' is never closed";
        else
            m_Error = m_Path + ":" + std::to_string(m_Token.line) + ":" + std::to_string(m_Token.column) + ": " + message;
        return false;
    }
    struct Bracket
    {
        std::string text;
        int line = 0, column = 0;
        int indent = 0; // the column of its line's first token
    };
    struct LineStart
    {
        int line = 0, column = 0;
    };
    // Keeps the bracket at the current token on the open list while its block is parsed.
    struct OpenBracket
    {
        // Must be made while the bracket is still the current token, because its text and position
        // are copied from m_Token. Scopes nest strictly, so the pop in the destructor removes this
        // object's own entry, on the failing returns too.
        explicit OpenBracket(Parser& parser) : m_List(parser.m_OpenBrackets)
        {
            m_List.push_back({ parser.m_Token.text, parser.m_Token.line, parser.m_Token.column, parser.m_LineIndent.column });
        }
        ~OpenBracket() { m_List.pop_back(); }
        std::vector<Bracket>& m_List;
    };
    SourcePosition Here() const { return { m_Path, m_Token.line, m_Token.column }; }
    bool Is(Token::Kind kind, const char* text = nullptr) const { return m_Token.kind == kind && (text == nullptr || m_Token.text == text); }
    bool IsWord(const char* text) const { return Is(Token::kWord, text); }
    bool IsPunctuation(const char* text) const { return Is(Token::kPunctuation, text); }
    // On a mismatch the token is not consumed, so Fail reports the position of the token that
    // stands in the wrong place.
    bool Expect(const char* punctuation)
    {
        if (!IsPunctuation(punctuation))
            return Fail(std::string("expected '") + punctuation + "'" + Found());
        return Advance();
    }
    std::string Found() const
    {
        return m_Token.kind == Token::kEnd ? ", found the end of the file" : ", found '" + m_Token.text + "'";
    }
    bool TakeString(std::string& text, const char* what)
    {
        if (!Is(Token::kString))
            return Fail(std::string("expected ") + what + " in double quotes" + Found());
        // Copied before Advance, which overwrites m_Token with the next token.
        text = m_Token.text;
        return Advance();
    }
    bool TakeWord(std::string& text, const char* what)
    {
        if (!Is(Token::kWord))
            return Fail(std::string("expected ") + what + Found());
        text = m_Token.text;
        return Advance();
    }
    // Guards the recursion of nested values and objects.
    struct Depth
    {
        // Counts up before the caller compares with kMaximumNesting, so level 64 is accepted and
        // level 65 refused. The destructor counts down on each return, including the refusal
        // itself.
        explicit Depth(int& depth) : m_Depth(++depth) {}
        ~Depth() { --m_Depth; }
        int& m_Depth;
    };

    bool ParseItem(ContentFile& file)
    {
        if (IsWord("scripts"))
        {
            if (!Advance())
                return false;
            // At least one name is required, and strings are then taken for as long as they
            // follow, on further lines too. The first token that is no string ends the statement.
            do
            {
                std::string assembly;
                if (!TakeString(assembly, "an assembly name"))
                    return false;
                file.scriptAssemblies.push_back(assembly);
            } while (Is(Token::kString));
            return true;
        }
        if (IsWord("template"))
            return ParseTemplate(file);
        ContentItem item;
        if (IsWord("object") || IsWord("use"))
        {
            if (!ParseNode(item.node))
                return false;
            file.items.push_back(std::move(item));
            return true;
        }
        // Whatever is no keyword above goes to ParseAsset, so a misspelt keyword such as objct is
        // read there as a class name and is not refused for its spelling at this point.
        item.isAsset = true;
        if (!ParseAsset(item.asset))
            return false;
        file.items.push_back(std::move(item));
        return true;
    }

    // texture "<name>" "<png>" { fields } | cube "<name>" <edge> { fields } | <Class> ["<name>"] { fields }
    bool ParseAsset(ContentAsset& asset)
    {
        asset.at = Here();
        if (!Is(Token::kWord))
            return Fail("expected 'object', 'use', 'template', 'scripts' or a class name" + Found());
        if (IsWord("texture") || IsWord("cube"))
        {
            const bool isTexture = IsWord("texture");
            asset.className = isTexture ? "Texture2D" : "Mesh";
            if (!Advance() || !TakeString(asset.name, "the name"))
                return false;
            if (isTexture && !TakeString(asset.imagePath, "the PNG file"))
                return false;
            if (!isTexture)
            {
                if (!Is(Token::kNumber))
                    return Fail("expected the cube's edge" + Found());
                // Kept as text like the other numbers; its value is neither converted nor checked
                // here.
                asset.cubeEdge = m_Token.text;
                if (!Advance())
                    return false;
            }
        }
        else
        {
            asset.className = m_Token.text;
            if (!Advance() || (Is(Token::kString) && !TakeString(asset.name, "the name")))
                return false;
        }
        // The block is optional: without a '{' the asset is complete and the current token belongs
        // to the next item.
        return !IsPunctuation("{") || ParseFieldBlock(asset.fields);
    }

    // template <name> [( <parameter> [= <default>], ... )] { members }
    bool ParseTemplate(ContentFile& file)
    {
        ContentTemplate parsed;
        parsed.at = Here();
        if (!Advance() || !TakeWord(parsed.name, "the template's name"))
            return false;
        if (IsPunctuation("("))
        {
            if (!Advance())
                return false;
            // The end of the file cannot keep this loop running, since TakeWord fails on any token
            // that is no word. Commas are optional, and one before the ')' is accepted.
            while (!IsPunctuation(")"))
            {
                ContentField parameter;
                parameter.at = Here();
                if (!TakeWord(parameter.name, "a parameter name"))
                    return false;
                // Recorded apart from the value because "= null" and no default at all both leave
                // a kNull value. The two vectors are pushed together, so hasDefault[i] always
                // belongs to parameters[i].
                const bool hasDefault = IsPunctuation("=");
                if (hasDefault && (!Advance() || !ParseValue(parameter.value)))
                    return false;
                parsed.parameters.push_back(std::move(parameter));
                parsed.hasDefault.push_back(hasDefault);
                if (IsPunctuation(",") && !Advance())
                    return false;
            }
            if (!Advance())
                return false;
        }
        // The body is shaped like an object named after the template, so ParseMembers can fill it
        // as it does any other node. Unlike an object's, this block is required, as ParseMembers
        // fails without a '{'.
        parsed.body.kind = ContentNode::kObject;
        parsed.body.name.kind = ContentValue::kString;
        parsed.body.name.text = parsed.name;
        parsed.body.at = parsed.at;
        if (!ParseMembers(parsed.body))
            return false;
        file.templates.push_back(std::move(parsed));
        return true;
    }

    // object "<name>" [{ members }] | use <template> ["<name>"] [( arguments )] [{ members }]
    bool ParseNode(ContentNode& node)
    {
        Depth depth(m_Depth);
        if (m_Depth > kMaximumNesting)
            return Fail("objects are nested deeper than " + std::to_string(kMaximumNesting));
        node.at = Here();
        // Relies on the caller having seen "object" or "use": any other word would be taken for an
        // object.
        node.kind = IsWord("use") ? ContentNode::kUse : ContentNode::kObject;
        if (!Advance())
            return false;
        if (node.kind == ContentNode::kUse && !TakeWord(node.templateName, "the template's name"))
            return false;
        // The position is set even when no name follows. A use without a name keeps the name's
        // default kind, kNull, which is how it can be told from a named one.
        node.name.at = Here();
        if (Is(Token::kString) || Is(Token::kParameter))
        {
            node.name.kind = Is(Token::kString) ? ContentValue::kString : ContentValue::kParameter;
            node.name.text = m_Token.text;
            if (!Advance())
                return false;
        }
        else if (node.kind == ContentNode::kObject)
            return Fail("expected the object's name in double quotes" + Found());
        if (node.kind == ContentNode::kUse && IsPunctuation("("))
        {
            if (!Advance())
                return false;
            // Arguments are read as ordinary fields, so they are matched by name later and not by
            // place, and a quoted name or a comma after the value is allowed.
            while (!IsPunctuation(")"))
                if (!ParseField(node.arguments))
                    return false;
            if (!Advance())
                return false;
        }
        return !IsPunctuation("{") || ParseMembers(node);
    }

    // { field | component [{ fields }] | at x y [z] | object ... | use ... }
    bool ParseMembers(ContentNode& node)
    {
        OpenBracket bracket(*this);
        if (!Expect("{"))
            return false;
        while (!IsPunctuation("}"))
        {
            // The keywords are tested before the general word case, so a field called object, use
            // or at must be written in double quotes here to reach ParseField.
            if (IsWord("object") || IsWord("use"))
            {
                ContentNode child;
                if (!ParseNode(child))
                    return false;
                node.children.push_back(std::move(child));
            }
            else if (IsWord("at"))
            {
                if (!ParseAt(node))
                    return false;
            }
            else if (Is(Token::kString))
            {
                if (!ParseField(node.fields))
                    return false;
            }
            else if (Is(Token::kWord))
            {
                // A bare word may begin a field or name a component, and only the next token tells
                // which. The word and its position are saved first because Advance replaces
                // m_Token: "m_Layer = 5" becomes a field, "Camera { }" or a lone "Camera" a
                // component.
                Token word = m_Token;
                ContentComponent component;
                component.at = Here();
                component.className = word.text;
                if (!Advance())
                    return false;
                if (IsPunctuation("="))
                {
                    ContentField field;
                    field.name = word.text;
                    field.at = component.at;
                    if (!Advance() || !ParseValue(field.value))
                        return false;
                    node.fields.push_back(std::move(field));
                    continue;
                }
                if (IsPunctuation("{") && !ParseFieldBlock(component.fields))
                    return false;
                node.components.push_back(std::move(component));
            }
            else
                return Fail("expected a field, a component, 'at', 'object' or 'use'" + Found());
        }
        return Advance();
    }

    // at <x> <y> [<z>]: the local position, a third number only on the same line.
    bool ParseAt(ContentNode& node)
    {
        // Written as a Transform component with one struct field, the same form a "Transform {
        // m_LocalPosition = { x = 1 y = 2 } }" member gives, so later steps need no case of their
        // own for "at".
        ContentComponent transform;
        transform.className = "Transform";
        transform.at = Here();
        const int line = m_Token.line;
        if (!Advance())
            return false;
        ContentField position;
        position.name = "m_LocalPosition";
        position.at = transform.at;
        position.value.kind = ContentValue::kStruct;
        position.value.at = transform.at;
        for (const char* axis : { "x", "y", "z" })
        {
            // Only z is optional. "at 1 2" followed by a word ends after y, and a number on the
            // next line is not pulled in. When z is left out the struct has no z field at all,
            // rather than a zero.
            if (axis[0] == 'z' && (m_Token.line != line || !(Is(Token::kNumber) || Is(Token::kParameter))))
                break;
            ContentField coordinate;
            coordinate.name = axis;
            coordinate.at = Here();
            if (!ParseValue(coordinate.value))
                return false;
            position.value.fields.push_back(std::move(coordinate));
        }
        transform.fields.push_back(std::move(position));
        node.components.push_back(std::move(transform));
        return true;
    }

    // Shared by assets, components and struct values. Any word can be a field name in here,
    // keywords included, and the end of the file stops the loop because ParseField fails on it.
    bool ParseFieldBlock(std::vector<ContentField>& fields)
    {
        OpenBracket bracket(*this);
        if (!Expect("{"))
            return false;
        while (!IsPunctuation("}"))
            if (!ParseField(fields))
                return false;
        return Advance();
    }

    // <name> = <value> [,]; a name with spaces in double quotes.
    bool ParseField(std::vector<ContentField>& fields)
    {
        ContentField field;
        field.at = Here();
        if (!Is(Token::kWord) && !Is(Token::kString))
            return Fail("expected a field name" + Found());
        field.name = m_Token.text;
        if (!Advance() || !Expect("=") || !ParseValue(field.value))
            return false;
        // Appended in source order without looking for an earlier field of the same name, so
        // repeated names all reach the later steps.
        fields.push_back(std::move(field));
        return !IsPunctuation(",") || Advance();
    }

    // Dispatches on the first token and recurses through ParseList and ParseFieldBlock. Its depth
    // counter is the one ParseNode uses, so the levels add up: in an object at level 3, the list
    // in "a = [[1]]" is level 4, the inner list 5 and the number 6.
    bool ParseValue(ContentValue& value)
    {
        Depth depth(m_Depth);
        if (m_Depth > kMaximumNesting)
            return Fail("values are nested deeper than " + std::to_string(kMaximumNesting));
        // Starts from a default value, so elements or fields already in the caller's object cannot
        // mix with the new ones.
        value = ContentValue();
        value.at = Here();
        value.text = m_Token.text;
        switch (m_Token.kind)
        {
        case Token::kNumber: value.kind = ContentValue::kNumber; return Advance();
        case Token::kString: value.kind = ContentValue::kString; return Advance();
        case Token::kParameter: value.kind = ContentValue::kParameter; return Advance();
        case Token::kPunctuation:
            if (IsPunctuation("["))
                return ParseList(value);
            if (IsPunctuation("{"))
            {
                value.kind = ContentValue::kStruct;
                return ParseFieldBlock(value.fields);
            }
            break;
        case Token::kWord:
            if (IsWord("true") || IsWord("false"))
            {
                value.kind = ContentValue::kBool;
                return Advance();
            }
            if (IsWord("null"))
            {
                value.kind = ContentValue::kNull;
                value.text.clear();
                return Advance();
            }
            if (IsWord("ref"))
                return ParseReference(value);
            if (IsWord("asset"))
            {
                value.kind = ContentValue::kAsset;
                // The selector must stand on the line where the value began, so the line of the
                // word "asset" is passed and not that of the name.
                return Advance() && TakeString(value.text, "the asset's name") && ParseSelector(value, value.at.line);
            }
            if (IsWord("script"))
            {
                value.kind = ContentValue::kScript;
                return Advance() && TakeWord(value.text, "the script's class");
            }
            if (IsWord("bytes"))
            {
                value.kind = ContentValue::kBytes;
                return Advance() && TakeString(value.text, "the file");
            }
            break;
        default: break;
        }
        return Fail("expected a value" + Found());
    }

    // Called with '[' as the current token. Commas are optional separators: "[1 2]" and "[1, 2]"
    // give the same two elements, "[1,]" gives one, and "[,]" fails because a comma is no value.
    bool ParseList(ContentValue& value)
    {
        value.kind = ContentValue::kList;
        value.text.clear();
        OpenBracket bracket(*this);
        if (!Advance())
            return false;
        while (!IsPunctuation("]"))
        {
            ContentValue element;
            if (!ParseValue(element))
                return false;
            value.elements.push_back(std::move(element));
            if (IsPunctuation(",") && !Advance())
                return false;
        }
        return Advance();
    }

    // ref "<path>" [in "<file>"] [<component>] | ref "<file>" <local id>
    bool ParseReference(ContentValue& value)
    {
        const int line = m_Token.line;
        value.kind = ContentValue::kPath;
        if (!Advance() || !TakeString(value.text, "the path of the object"))
            return false;
        // A number after the string shows that the string was a file and not a path, so it moves
        // from text to file and text is emptied.
        if (Is(Token::kNumber))
        {
            value.kind = ContentValue::kFileObject;
            value.file = value.text;
            value.text.clear();
            char* end = nullptr;
            const long long id = std::strtoll(m_Token.text.c_str(), &end, 10);
            // Leftover characters refuse a number such as 1.5, and zero is refused too. strtoll
            // clamps values too large for it, which still fall outside the int32_t range, so
            // 2147483647 passes and 2147483648 does not. The check precedes Advance, so the fault
            // points at the number.
            if (*end != '\0' || id == 0 || id < INT32_MIN || id > INT32_MAX)
                return Fail("'" + m_Token.text + "' is no local id");
            value.localID = static_cast<int32_t>(id);
            return Advance();
        }
        if (IsWord("in") && (!Advance() || !TakeString(value.file, "the file")))
            return false;
        return ParseSelector(value, line);
    }

    // A component's class after a reference, on its line and not a field's name.
    bool ParseSelector(ContentValue& value, int line)
    {
        if (!Is(Token::kWord) || m_Token.line != line || IsWord("in"))
            return true;
        // A copy of the scanner looks one token further without moving the real one. In "target =
        // ref "Door" speed = 2" the word speed is followed by '=', so it stays current as the next
        // field's name; in "ref "Door" Camera" the word Camera becomes the selector.
        TextScanner ahead = m_Tokenizer;
        Token next;
        std::string error;
        // If the look ahead fails to scan, the word is taken as a selector and the Advance below
        // meets the same fault and reports it.
        if (ahead.Next(next, error) && next.kind == Token::kPunctuation && next.text == "=")
            return true;
        value.selector = m_Token.text;
        return Advance();
    }

    TextScanner m_Tokenizer;
    std::string m_Path;
    Token m_Token;
    std::string m_Error;
    std::vector<Bracket> m_OpenBrackets;
    LineStart m_LineIndent;
    Bracket m_Dedented; // line 0 until a line outdents an open block
    int m_Depth = 0;
};
}

bool IsContentSourcePath(const std::string& path)
{
    for (const char* extension : { ".content", ".templates" })
    {
        // The path must be longer than the extension, so a bare ".content" is no source. The
        // comparison is case-sensitive.
        const size_t length = std::strlen(extension);
        if (path.size() > length && path.compare(path.size() - length, length, extension) == 0)
            return true;
    }
    return false;
}

std::string ContentOutputName(const std::string& path)
{
    std::string name = LastPathComponent(path);
    const std::string extension = ".content";
    // Removes only the last extension: "scenes/signin.assets.content" becomes "signin.assets". A
    // ".templates" path falls through to the empty name.
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name.erase(name.size() - extension.size());
    return std::string();
}

// After a failure the file still holds what was read before the fault, so callers must go by the
// return value. The error text is written only on failure.
bool ParseContent(const std::string& text, const std::string& path, ContentFile& file, std::string& error)
{
    file = ContentFile();
    return Parser(text, path).ParseFile(file, error);
}
