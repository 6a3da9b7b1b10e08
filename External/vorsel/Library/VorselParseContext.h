#pragma once
// What the Vorsel scanner and grammar share during the one parse in progress: the scanner's
// entry points, the token texts of the parse and the error reports.

#include <cstddef>

class ShaderErrorList;

// Scans a copy of text (with two terminating zero bytes) from line 1 in the Normal start condition.
void VorselScanBegin(const char* text, size_t length);
// Frees the scanner's copy of the text and its buffers.
void VorselScanEnd();
// The next token kind (0 at the end of the text or after a lexical error); sets the token value.
int VorselScanNext();
// A lexical error ended the scan.
bool VorselScanEnded();
// The current line number, from 1.
int VorselLine();

// The scan of one text: starts the scanner on it, and sends its messages to errors; token texts
// still allocated when it ends are freed then. One at a time; a second scope is refused (Active).
class VorselScanScope
{
public:
    VorselScanScope(const char* text, size_t length, ShaderErrorList& errors);
    ~VorselScanScope();
    VorselScanScope(const VorselScanScope&) = delete;
    VorselScanScope& operator=(const VorselScanScope&) = delete;

    // False when another scan was in progress: this one did not start.
    bool Active() const { return m_Active; }
    // The scanner ran out of memory; the scan has ended.
    static bool OutOfMemory();

private:
    bool m_Active;
};

// The next token kind; 0 also once the scanner ran out of memory.
int VorselScanNextChecked();

// A copy of a token text, owned by the scan until VorselFreeText.
char* VorselAllocText(const char* text, size_t length);
void VorselFreeText(char* text);
// "Parse error: <message>" as an error at the current line.
void VorselReportParseError(const char* message);
// A message as an error or a warning at the given line.
void VorselReportMessage(const char* message, int line, bool warning);
// The scanner could not get memory for its buffers: ends the parse with an error.
[[noreturn]] void VorselScannerOutOfMemory(const char* message);
