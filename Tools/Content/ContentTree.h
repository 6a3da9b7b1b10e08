#pragma once
// The content compiler's working form of a build, which its steps (resolving names, checking
// fields, writing descriptions) share: each source's objects with their templates expanded and
// the overrides applied, numbered with their local ids; and the faults found, one line each.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tools/Content/ContentCompiler.h"

namespace ContentTree
{
// "<file>:<line>:<column>"
std::string DescribePosition(const SourcePosition& at);
// "Namespace.Class", or the class alone without a namespace.
std::string FullName(const ScriptClassName& script);

// A template expanded and its overrides applied: the game objects of a file as they are written.
struct Component
{
    std::string className;
    bool isScript = false;
    ScriptClassName script;
    int classID = 0;
    std::vector<ContentField> fields;
    SourcePosition at;
    int32_t localID = 0;
};

struct Node
{
    std::string name;
    SourcePosition at;
    std::vector<ContentField> fields;
    std::vector<Component> components; // "Transform" entries set fields of the implied Transform
    std::vector<std::unique_ptr<Node>> children;
    Node* parent = nullptr;
    std::string path;
    int32_t gameObjectID = 0;
    int32_t transformID = 0;
};

struct Asset
{
    const ContentAsset* source = nullptr;
    bool isScript = false;
    ScriptClassName script;
    int32_t localID = 0;
};

struct Root
{
    std::unique_ptr<Node> node; // null for an asset
    Asset asset;
};

struct FileState
{
    const ContentFile* source = nullptr;
    std::vector<Root> roots;
    std::vector<std::pair<std::string, SourcePosition>> scripts; // full class name, first use
    std::map<std::string, ScriptClassName> scriptClasses;         // by full class name
    std::map<std::string, int32_t> scriptIDs;                     // by full class name
    CompiledContent* compiled = nullptr;
};

// The object a reference names: a game object of a file (node) or a top-level asset.
struct Target
{
    size_t file = 0;
    Node* node = nullptr;
    const Asset* asset = nullptr;
};

// A top-level asset of that class (its engine class or script class), or of any class when none is given.
bool IsAssetOf(const Asset& asset, const std::string& selector);
// A component of the class a selector names (its engine class, or its script class by name or
// by namespace and name).
bool IsComponentOf(const Component& component, const std::string& selector);
bool HasComponent(const Node& node, const std::string& selector);

// The faults of a build, one line per mistake: a mistake inside a template is met once per use of
// it, at the same place of the source, and is told only at its first.
class ContentFaults
{
public:
    explicit ContentFaults(std::vector<std::string>& errors) : m_Errors(errors) {}

    // "<file>:<line>:<column>: <object path>: message"
    void Fail(const SourcePosition& at, const std::string& path, const std::string& message);
    // A fault that has no place in a source.
    void Add(const std::string& line) { m_Errors.push_back(line); }
    bool None() const { return m_Errors.empty(); }

private:
    std::vector<std::string>& m_Errors;
    std::set<std::string> m_Reported; // position and message of each fault told
};
} // namespace ContentTree
