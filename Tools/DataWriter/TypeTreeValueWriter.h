#pragma once
// Writes an object's stream from the values of its description: the object's type tree says which
// fields the stream holds, in which order, with which sizes and where it aligns; fields the
// description gives are written from it, the rest are copied from the object's default stream
// (its write transfer on a new object). Array elements the description gives start from zeros.
// References are written as the instance id the resolver returns and 0, as the write transfer
// does without the file-id option.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/dynamic_array.h"
#include "Tools/DataWriter/DataDescription.h"

class ReferenceResolver
{
public:
    virtual ~ReferenceResolver() = default;
    // The id to write for a reference value of a field of that type ("PPtr<Material>", or
    // "PPtr<$Material>" for a script field); false with a message when it names nothing.
    virtual bool ResolveReference(const FieldValue& reference, const char* typeName, int32_t& instanceID, std::string& error) = 0;
};

// False with "line N: field: message" in error when a value does not fit its field or names none.
bool WriteStreamFromValues(const TypeTree& root, const FieldValue& values, const dynamic_array<uint8_t>& defaults,
                           ReferenceResolver& resolver, std::vector<uint8_t>& stream, std::string& error);
