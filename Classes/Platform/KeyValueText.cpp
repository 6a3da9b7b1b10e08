/*
 * Splits setting text into trimmed key and value pairs for a callback that decides which are
 * known, and reads whole files to feed it.
 */
#include "Classes/Platform/KeyValueText.h"

#include <fstream>
#include <sstream>

#include "Runtime/Utilities/Log.h"

namespace
{
std::string Trim(const std::string& text)
{
    // The carriage return is included so that files with Windows line ends parse alike.
    const char* blanks = " \t\r";
    size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}
}

void ParseKeyValueText(const std::string& text, const char* fileName,
                       const std::function<bool(const std::string& key, const std::string& value)>& take)
{
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // The cut applies anywhere in the line, so a value cannot contain "#". Skipped lines still
        // count towards the logged number.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        // Only the first "=" splits: "a = b=c" gives the value "b=c".
        size_t equals = line.find('=');
        if (equals == std::string::npos || !take(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))))
            LogWarningString(std::string(fileName) + " line " + std::to_string(number) + ": not a known \"key = value\" setting");
    }
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::stringstream contents;
    // An empty file inserts nothing and still returns true with empty text.
    contents << file.rdbuf();
    text = contents.str();
    return true;
}
