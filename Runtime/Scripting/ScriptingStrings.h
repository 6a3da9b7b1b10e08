#pragma once
// Strings across the boundary: managed strings are UTF-16 with a length, engine strings UTF-8.

#include <cstddef>
#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/EngineString.h"

// Empty for a null reference. Short ASCII strings (at most 256 units) are narrowed without a heap
// copy; any other goes through the runtime's UTF-8 conversion.
EngineString ScriptingStringToEngineString(ScriptingString* string);

// A managed string in the current domain; text the runtime refuses (invalid UTF-8) gives the
// empty string, never null.
ScriptingString* NewManagedStringUTF8(const char* text);
ScriptingString* NewManagedStringUTF8WithLength(const char* text, size_t byteLength);
// Zero-terminated UTF-16.
ScriptingString* NewManagedStringUTF16(const uint16_t* text);
// The engine string's forwarder (EngineStringToManaged).
ScriptingString* NewManagedStringFromEngineString(const EngineString& text);

// Shader property names: the materials code installs the interning (FastPropertyName); without
// it every name gives -1.
typedef int (*PropertyNameInterner)(const char* name);
void SetPropertyNameInterner(PropertyNameInterner interner);
// -1 for a null reference; short ASCII names (at most 255 units) are narrowed without a heap copy.
int PropertyNameToID(ScriptingString* name);

// Strict UTF-8, as the runtime's strings accept it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool IsValidUTF8(const unsigned char* text, size_t length);
bool IsAsciiUTF16(const uint16_t* units, size_t count);
// Copies the units as bytes; false at the first unit of 128 or more.
bool NarrowAsciiUTF16(char* destination, const uint16_t* units, size_t count);
