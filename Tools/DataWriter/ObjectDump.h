#pragma once
// A text dump of the objects a data file holds, independent of their local ids, for comparing two
// ways of writing the same content. Each object is named by its place: a game object by its path
// in the hierarchy ("root/child", "[k]" after the k-th repeated sibling name), a component by its
// game object and its class or script class ("|UIButton#1" for the second), a script by its class,
// any other object by its class and name. Each field is one line: its path in the type tree and
// its bytes in hex, or the object a reference names. References to other files are written as
// "@<file>:<local id>" and resolved by NormalizeObjectDumps. Only a main data's global managers,
// which the engine finds by their local ids, have theirs listed.

#include <map>
#include <string>
#include <vector>

#include "Tools/DataWriter/DataFileBuilder.h"

class Object;

// "id <local id> <name>" lines, then one "object <name>" block per object, in local-id order.
std::string DumpDataFileObjects(const std::map<int32_t, Object*>& objectsByLocalID, const DataFileBuilder& builder);

// The dumps of several files (file name -> dump) with references to objects of the other dumped
// files written by those objects' names ("@<file> <name>"), the blocks of each file sorted by name,
// the id lines gone and scripts that nothing refers to left out (no object uses them): equal for
// two sets of files that hold the same objects.
std::map<std::string, std::string> NormalizeObjectDumps(const std::map<std::string, std::string>& dumps);
