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
ScriptingString* NewManagedStringFromEngineString(const EngineString& text);

bool IsAsciiUTF16(const uint16_t* units, size_t count);
// Copies the units as bytes; false at the first unit of 128 or more.
bool NarrowAsciiUTF16(char* destination, const uint16_t* units, size_t count);
