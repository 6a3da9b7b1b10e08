#pragma once
// "key = value" setting files beside the data: one setting a line, "#" starts a comment, blanks
// around keys and values are dropped.

#include <functional>
#include <string>

// Calls take(key, value) for each setting line; a line without "=" or one take refuses is
// logged as "<fileName> line <n>: ..." and skipped.
void ParseKeyValueText(const std::string& text, const char* fileName,
                       const std::function<bool(const std::string& key, const std::string& value)>& take);
// The file's text; false (nothing logged) when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);
