#pragma once
// Objects written into a serialized file by the data writer and read back as the engine reads
// them: from an object in memory or from a text description (Tools/DataWriter).

#include <cstdint>
#include <string>
#include <vector>

class Object;

// The object of local id 1 of the file, read into a new object; null when the file does not open.
Object* ReadLocalIDOne(std::vector<uint8_t> bytes);
// The file with the object as local id 1.
std::vector<uint8_t> WriteAsLocalIDOne(Object& object);
// The object written as local id 1 of a file and read back into a new object.
Object* WriteAndReadBack(Object& object);
// The file a text description gives (expects no error).
std::vector<uint8_t> BuildFromDescription(const std::string& description);
// The object of local id 1 of the file a text description gives, read into a new object.
Object* ReadFromDescription(const std::string& description);
