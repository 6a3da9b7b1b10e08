#pragma once
// Turns a data description into a serialized file: every object is produced by its class, its
// described fields are written over its default stream along its type tree, read into it by the
// read transfer, and the object is then written into the file by DataFileBuilder. The objects are
// deleted afterwards. With a "bundle" statement the file is wrapped into an uncompressed asset
// bundle. Needs the class registry (and the instance-id map) set up.

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/DataWriter/DataDescription.h"

// False with a message naming the line in error. With dump, the objects' dump (ObjectDump.h) is
// put there.
bool BuildDataFile(const DataDescription& description, std::vector<uint8_t>& file, std::string& error,
                   std::string* dump = nullptr);
// Parses the text and writes the file at outputPath.
bool WriteDataFileFromText(const std::string& text, const std::string& outputPath, std::string& error);
