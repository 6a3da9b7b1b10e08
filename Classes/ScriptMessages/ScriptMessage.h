#pragma once
// A message from native code to the scripts of a game object: the object's name or path, the
// method's name and one argument. Texts and arguments own their storage and copy deeply.

#include <cstdint>
#include <memory>
#include <vector>

// An owned byte string; the empty text holds no buffer and reads as "".
class ScriptMessageText
{
public:
    ScriptMessageText() = default;
    // A length of -1 measures the text with strlen; a null text gives the empty text.
    ScriptMessageText(const char* text, int32_t length = -1);
    ScriptMessageText(const ScriptMessageText& other);
    ScriptMessageText& operator=(const ScriptMessageText& other);
    ScriptMessageText(ScriptMessageText&&) = default;
    ScriptMessageText& operator=(ScriptMessageText&&) = default;

    int32_t GetLength() const { return m_Length; }
    // Null for the empty text.
    const char* GetBytes() const { return m_Buffer.get(); }
    // Never null.
    const char* CString() const { return m_Buffer ? m_Buffer.get() : ""; }

private:
    int32_t m_Length = 0;
    std::unique_ptr<char[]> m_Buffer;
};

enum ScriptMessageArgumentKind
{
    kScriptMessageNull = 1,
    kScriptMessageInt = 2,
    kScriptMessageFloat = 3,
    kScriptMessageString = 4,
    kScriptMessageArray = 5,
};

// A variant: null, an integer, a float, a text or an array of arguments (arrays nest). Any kind
// code other than the five converts to null.
struct ScriptMessageArgument
{
    int32_t kind = kScriptMessageNull;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    ScriptMessageText text;
    std::vector<ScriptMessageArgument> elements;

    static ScriptMessageArgument Int(int32_t value);
    static ScriptMessageArgument Float(float value);
    static ScriptMessageArgument String(const char* text, int32_t length = -1);
    static ScriptMessageArgument Array(std::vector<ScriptMessageArgument> elements);
};

struct ScriptMessage
{
    ScriptMessageText objectName;
    ScriptMessageText methodName;
    ScriptMessageArgument argument;
};
