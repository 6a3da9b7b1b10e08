#pragma once
// The authoring format of scenes and prefabs as read from its text (see Tools/README.md): game
// objects by nesting, with their components and only the fields that differ from a new object's,
// named assets, templates with parameters, and references by path or name. Parsing checks only
// the syntax; ContentCompiler resolves the names.

#include <cstdint>
#include <string>
#include <vector>

struct SourcePosition
{
    std::string file;
    int line = 0;
    int column = 0;
};

struct ContentField;

struct ContentValue
{
    enum Kind
    {
        kNumber,     // text holds the number as written
        kString,     // text holds the characters
        kBool,       // text is "true" or "false"
        kNull,       // the null reference
        kList,       // elements
        kStruct,     // fields
        kPath,       // ref "<path>" [in "<file>"] [<component>]: text the path, file the other file
        kFileObject, // ref "<file>" <local id>: an object of a file this compiler does not write
        kAsset,      // asset "<name>" [<component>]: a top-level object of any file, by its name
        kScript,     // script <class>: the file's script object of that class
        kParameter,  // $<name>: a template parameter, text its name
        kBytes       // bytes "<path>": text the path, relative to the source file's folder
    };

    Kind kind = kNull;
    std::string text;
    std::string file;
    std::string selector; // kPath and kAsset: the component of the game object named ("" the object itself)
    int32_t localID = 0;
    std::vector<ContentValue> elements;
    std::vector<ContentField> fields;
    SourcePosition at;
};

struct ContentField
{
    std::string name; // "a.b" sets field b of structure a
    ContentValue value;
    SourcePosition at;
};

struct ContentComponent
{
    std::string className; // an engine class or a script class (short or with its namespace)
    std::vector<ContentField> fields;
    SourcePosition at;
};

// A game object ("object") or a template's instance ("use").
struct ContentNode
{
    enum Kind { kObject, kUse };

    Kind kind = kObject;
    ContentValue name;                // kString or kParameter; a use without one takes the template's name
    std::string templateName;         // kUse
    std::vector<ContentField> arguments; // kUse
    std::vector<ContentField> fields; // the game object's own (m_Layer, m_IsActive, ...)
    std::vector<ContentComponent> components;
    std::vector<ContentNode> children;
    SourcePosition at;
};

// A top-level object that is no game object: an engine asset, a manager or a script's data.
struct ContentAsset
{
    std::string className;
    std::string name;       // its m_Name; may be empty
    std::string imagePath;  // "texture": a Texture2D decoded from this PNG, relative to the source file
    std::string cubeEdge;   // "cube": a Mesh built as a cube of this edge
    std::vector<ContentField> fields;
    SourcePosition at;
};

struct ContentItem
{
    bool isAsset = false;
    ContentNode node;
    ContentAsset asset;
};

struct ContentTemplate
{
    std::string name;
    std::vector<ContentField> parameters; // a parameter without a default has a kNull value and no position
    std::vector<bool> hasDefault;
    ContentNode body; // its name is the template's
    SourcePosition at;
};

struct ContentFile
{
    std::string path;                         // as given; positions name it
    std::string outputName;                   // the data file it becomes ("signin.assets"); empty for a ".templates" file
    std::vector<std::string> scriptAssemblies; // "scripts" statements
    std::vector<ContentItem> items;
    std::vector<ContentTemplate> templates;
};

// A source of the authoring format: a ".content" file, which becomes a data file, or a ".templates"
// file, which holds templates only and becomes none.
bool IsContentSourcePath(const std::string& path);
// The data file a ".content" source becomes: its name without the extension; empty for others.
std::string ContentOutputName(const std::string& path);

// False with "<file>:<line>:<column>: message" in error on a syntax error.
bool ParseContent(const std::string& text, const std::string& path, ContentFile& file, std::string& error);
