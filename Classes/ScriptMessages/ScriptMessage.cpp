#include "Classes/ScriptMessages/ScriptMessage.h"

#include <cstring>

ScriptMessageText::ScriptMessageText(const char* text, int32_t length)
{
    if (text == nullptr)
        return;
    m_Length = length < 0 ? static_cast<int32_t>(std::strlen(text)) : length;
    m_Buffer.reset(new char[m_Length + 1]);
    std::memcpy(m_Buffer.get(), text, m_Length);
    m_Buffer[m_Length] = '\0';
}

ScriptMessageText::ScriptMessageText(const ScriptMessageText& other) : ScriptMessageText(other.GetBytes(), other.m_Length) {}

ScriptMessageText& ScriptMessageText::operator=(const ScriptMessageText& other)
{
    if (this != &other)
        *this = ScriptMessageText(other);
    return *this;
}

ScriptMessageArgument ScriptMessageArgument::Int(int32_t value)
{
    ScriptMessageArgument argument;
    argument.kind = kScriptMessageInt;
    argument.intValue = value;
    return argument;
}

ScriptMessageArgument ScriptMessageArgument::Float(float value)
{
    ScriptMessageArgument argument;
    argument.kind = kScriptMessageFloat;
    argument.floatValue = value;
    return argument;
}

ScriptMessageArgument ScriptMessageArgument::String(const char* text, int32_t length)
{
    ScriptMessageArgument argument;
    argument.kind = kScriptMessageString;
    argument.text = ScriptMessageText(text, length);
    return argument;
}

ScriptMessageArgument ScriptMessageArgument::Array(std::vector<ScriptMessageArgument> elements)
{
    ScriptMessageArgument argument;
    argument.kind = kScriptMessageArray;
    argument.elements = std::move(elements);
    return argument;
}
