#pragma once
// Compiles sources of the authoring format (ContentSource.h) into data descriptions that the data
// writer's back end writes (BuildDataFile). All sources of one build are compiled together, so
// that templates and asset names of one file serve every other and references across files
// resolve. Every object of a file gets its local id in the order of the source (the file's
// scripts first, in the order they are first named; then each game object, its Transform, its
// other components and its children; assets where they stand), so the output is stable for a
// given source. A global manager (a main data's PlayerSettings, TimeManager, ...) takes the local id
// of its manager slot instead, and the other objects follow the managers.
//
// The descriptions' line numbers are indexes into the file's positions, which LocateError turns
// back into "<file>:<line>:<column>: <object path>: ..." for the back end's messages.

#include <set>
#include <string>
#include <vector>

#include "Tools/Content/ContentSource.h"
#include "Tools/DataWriter/DataDescription.h"

struct ScriptClassName
{
    std::string nameSpace;
    std::string className;
    std::string assembly; // "GameScripts.dll"
};

// What the compiler asks of the build: the engine's classes and the built assemblies' scripts.
class ContentClasses
{
public:
    virtual ~ContentClasses() = default;
    // The class id of an engine class; 0 when none is registered under that name.
    virtual int FindEngineClass(const std::string& name) const = 0;
    // A script class by its name or by namespace and name; false with a message when it is not in
    // the built assemblies or the name is ambiguous.
    virtual bool FindScriptClass(const std::string& name, ScriptClassName& script, std::string& error) const = 0;
    // The manager slot of a global manager class, whose object a main data holds at local id slot + 1; -1 for others.
    virtual int FindGlobalManagerSlot(int classID) const = 0;
    // Whether the script class or one of its bases has a method of that name, which a message of
    // that name reaches.
    virtual bool ScriptHasMethod(const ScriptClassName& script, const std::string& method) const = 0;
};

struct ContentPosition
{
    SourcePosition at;
    std::string objectPath;
};

struct CompiledContent
{
    std::string outputName; // empty for a templates file, which writes nothing
    DataDescription description;
    std::vector<ContentPosition> positions; // by the descriptions' line numbers; entry 0 unused
};

struct ContentChecks
{
    // Script fields that hold a path Resources.Load finds: each such text must be a key of the
    // build's ResourceManager container (when the build has one).
    std::set<std::string> resourcePathFields;
    // Script fields that hold an id of the text table: each such number must be an id of
    // textIds (when textTableRead).
    std::set<std::string> textIdFields;
    std::set<long long> textIds;
    bool textTableRead = false;
    // A widget's sprite name must be a sprite of the atlas its "atlas" field names.
    bool spriteNames = true;
};

// False with one "<file>:<line>:<column>: <object path>: message" per fault in errors.
bool CompileContent(const std::vector<ContentFile>& files, const ContentClasses& classes, std::vector<CompiledContent>& compiled,
                    std::vector<std::string>& errors, const ContentChecks& checks = ContentChecks());

// A back-end message "line N: ..." of that file, located in its source; others stay as they are.
std::string LocateError(const CompiledContent& compiled, const std::string& error);
