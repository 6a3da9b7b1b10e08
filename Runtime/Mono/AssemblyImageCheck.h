#pragma once
// The structural check of a managed assembly's file before the runtime sees it: the runtime trusts
// the indexes and offsets inside an image and aborts the process on one that is out of range, so a
// damaged file (cut short, or with bytes changed in its headers, metadata or method bodies) is
// refused here with what is wrong instead.
//
// Checked: the PE and CLI headers, the sections, the metadata root and streams, every row of every
// metadata table (heap, table and coded indexes in range), the blob and user-string entries, and
// every method body (header, opcodes, tokens, branch and switch targets, exception clauses).
// Not checked: signatures' and custom attributes' contents, resources, and fixed-value columns.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when the image is well-formed; otherwise what is wrong with it, e.g. "a string index of the
// TypeRef table lies outside the string heap".
std::string FindAssemblyImageDamage(const uint8_t* bytes, size_t size);
