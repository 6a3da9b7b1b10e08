#include "External/vorsel/Library/VorselParseContext.h"

#include <cstring>
#include <string>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "Runtime/Utilities/StackAllocator.h"

namespace
{
// Thrown where the scanner cannot get memory; caught at the token request.
struct ScannerOutOfMemory
{
};

bool g_Scanning = false;
bool g_OutOfMemory = false;
ShaderErrorList* g_Errors = nullptr;
// The token texts of the parse: one 32 KB block, longer texts (program sources) overflow to the
// heap. Whatever is still allocated goes with the allocator at the end of the scan.
const size_t kTextBlockSize = 32768;
StackAllocator* g_Texts = nullptr;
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
    g_Texts = new StackAllocator(kTextBlockSize, "ALLOC_TEMP_STRINGS");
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
    // Aligned like the allocator's block headers, which sit right before each text.
    char* copy = static_cast<char*>(g_Texts->Allocate(length + 1, alignof(void*)));
    if (!copy)
        VorselScannerOutOfMemory("out of memory for a token text");
    memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void VorselFreeText(char* text)
{
    g_Texts->Deallocate(text);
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
