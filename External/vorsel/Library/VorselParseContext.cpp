#include "External/vorsel/Library/VorselParseContext.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "External/vorsel/Library/ShaderErrorList.h"

namespace
{
// Thrown where the scanner cannot get memory; caught at the token request.
struct ScannerOutOfMemory
{
};

bool g_Scanning = false;
bool g_OutOfMemory = false;
ShaderErrorList* g_Errors = nullptr;
std::unordered_set<char*>* g_Texts = nullptr;
} // namespace

VorselScanScope::VorselScanScope(const char* text, size_t length, ShaderErrorList& errors) : m_Active(!g_Scanning)
{
    if (!m_Active)
    {
        errors.Add("A shader parse is already running", 0);
        return;
    }
    g_Scanning = true;
    g_OutOfMemory = false;
    g_Errors = &errors;
    g_Texts = new std::unordered_set<char*>();
    try
    {
        VorselScanBegin(text, length);
    }
    catch (const ScannerOutOfMemory&)
    {
        g_OutOfMemory = true;
    }
}

VorselScanScope::~VorselScanScope()
{
    if (!m_Active)
        return;
    VorselScanEnd();
    for (char* text : *g_Texts)
        free(text);
    delete g_Texts;
    g_Texts = nullptr;
    g_Errors = nullptr;
    g_Scanning = false;
}

bool VorselScanScope::OutOfMemory()
{
    return g_OutOfMemory;
}

int VorselScanNextChecked()
{
    if (g_OutOfMemory)
        return 0;
    try
    {
        return VorselScanNext();
    }
    catch (const ScannerOutOfMemory&)
    {
        g_OutOfMemory = true;
        return 0;
    }
}

char* VorselAllocText(const char* text, size_t length)
{
    char* copy = static_cast<char*>(malloc(length + 1));
    if (!copy)
        VorselScannerOutOfMemory("out of memory for a token text");
    memcpy(copy, text, length);
    copy[length] = 0;
    g_Texts->insert(copy);
    return copy;
}

void VorselFreeText(char* text)
{
    g_Texts->erase(text);
    free(text);
}

void VorselReportParseError(const char* message)
{
    g_Errors->Add(std::string("Parse error: ") + message, VorselLine());
}

void VorselReportMessage(const char* message, int line, bool warning)
{
    g_Errors->Add(message, line, warning);
}

void VorselScannerOutOfMemory(const char* message)
{
    VorselReportParseError(message);
    throw ScannerOutOfMemory();
}
