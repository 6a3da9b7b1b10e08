#pragma once
// The text description of one data file (see Tools/README.md): format settings, external files,
// and objects with their class and field values. Parsing checks only the syntax; classes and
// field names are checked against the engine when the file is written.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tools/DataWriter/SerializedFileLayout.h"

struct FieldValue
{
    enum Kind
    {
        kNumber,    // text holds the number as written
        kString,    // text holds the characters
        kBool,      // text is "true" or "false"
        kReference, // text holds the other file's path (empty: this file), localID the object
        kNull,      // the null reference
        kList,      // elements
        kStruct     // fields by name
    };

    Kind kind = kNull;
    std::string text;
    int32_t localID = 0;
    // A reference's object's class where the writer of the value knows it (engine class or script
    // name), checked against the slot's class; empty: not checked.
    std::string referencedClass;
    std::vector<FieldValue> elements;
    std::vector<std::pair<std::string, FieldValue>> fields;
    int line = 0;

    // The field of that name in a struct value; null when absent.
    const FieldValue* FindField(const std::string& name) const;
};

struct ObjectDescription
{
    int32_t localID = 0;
    std::string className; // a class name, or a class id in decimal
    bool isDestroyed = false;
    float cubeEdge = 0.0f; // above 0: a Mesh built as a cube of that edge ("cube" statement)
    std::string imagePath;  // a Texture2D decoded from this PNG file ("texture" statement)
    std::string imageBytes; // the file's bytes, read when the description is parsed
    FieldValue fields;     // a struct; "a.b = v" is stored as a = { b = v }
    int line = 0;
};

struct DataDescription
{
    SerializedFileFormat format;
    std::vector<std::string> externalFiles; // in file-id order, before those met in references
    std::vector<ObjectDescription> objects;
    std::string bundleFileName; // not empty: the file is written as an asset bundle holding it under this name
};

// False with "line N: message" in error on a syntax error.
bool ParseDataDescription(const std::string& text, DataDescription& description, std::string& error);
