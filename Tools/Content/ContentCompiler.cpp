#include "Tools/Content/ContentCompiler.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
std::string DescribePosition(const SourcePosition& at)
{
    return at.file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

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

std::string FullName(const ScriptClassName& script)
{
    return script.nameSpace.empty() ? script.className : script.nameSpace + "." + script.className;
}

using Parameters = std::map<std::string, ContentValue>;

// A file a source names, relative to the source's folder.
std::string BesideSource(const FileState& state, const std::string& path)
{
    return IsAbsolutePath(path) ? path : JoinPath(ParentPath(state.source->path), path);
}

// Expanded templates may multiply: a build refuses more objects than this.
constexpr size_t kMaximumObjects = 1000000;
// Files a source names (images, bytes) are read up to this size.
constexpr std::uintmax_t kMaximumFileSize = 256u << 20;

// False when the path is no regular file of at most kMaximumFileSize bytes or cannot be read.
bool ReadNamedFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaximumFileSize || error)
        return false;
    std::ifstream input(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    return static_cast<bool>(input) || input.eof();
}

class Compiler
{
public:
    Compiler(const std::vector<ContentFile>& files, const ContentClasses& classes, std::vector<std::string>& errors,
             const ContentChecks& checks)
        : m_Files(files), m_Classes(classes), m_Errors(errors), m_Checks(checks) {}

    bool Compile(std::vector<CompiledContent>& compiled)
    {
        CollectTemplates();
        std::map<std::string, const ContentFile*> outputs;
        for (const ContentFile& file : m_Files)
            if (!file.outputName.empty() && !outputs.emplace(file.outputName, &file).second)
                m_Errors.push_back(file.path + ": '" + file.outputName + "' is written from " + outputs[file.outputName]->path + " already");
        compiled.assign(m_Files.size(), CompiledContent());
        m_States.resize(m_Files.size());
        for (size_t i = 0; i < m_Files.size(); ++i)
        {
            if (m_Files[i].outputName.empty() && !m_Files[i].items.empty())
                Fail(m_Files[i].items.front().isAsset ? m_Files[i].items.front().asset.at : m_Files[i].items.front().node.at, "",
                     "a templates file holds only templates (objects go into a .content file)");
            m_States[i].source = &m_Files[i];
            m_States[i].compiled = &compiled[i];
            compiled[i].outputName = m_Files[i].outputName;
            compiled[i].positions.emplace_back();
            Expand(m_States[i]);
        }
        for (FileState& state : m_States)
            AssignLocalIDs(state);
        CollectNames();
        for (size_t file = 0; file < m_States.size(); ++file)
            for (Root& root : m_States[file].roots)
                if (root.node != nullptr)
                    CheckMessageTargets(file, *root.node);
        CheckResourcePaths();
        CheckTextIds();
        CheckSpriteNames();
        CheckMaterialProperties();
        for (FileState& state : m_States)
            Describe(state);
        return m_Errors.empty();
    }

private:
    // One line per mistake: a mistake inside a template is met once per use of it, at the same
    // place of the source, and is told only at its first.
    void Fail(const SourcePosition& at, const std::string& path, const std::string& message)
    {
        if (m_Reported.insert(DescribePosition(at) + ": " + message).second)
            m_Errors.push_back(DescribePosition(at) + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    // ---- templates ----
    void CollectTemplates()
    {
        for (const ContentFile& file : m_Files)
            for (const ContentTemplate& found : file.templates)
            {
                auto inserted = m_Templates.emplace(found.name, &found);
                if (!inserted.second)
                    Fail(found.at, "", "the template '" + found.name + "' is defined twice (first at " + DescribePosition(inserted.first->second->at) + ")");
            }
    }

    ContentValue Substitute(const ContentValue& value, const Parameters& parameters, const std::string& path)
    {
        if (value.kind == ContentValue::kParameter)
        {
            auto found = parameters.find(value.text);
            if (found != parameters.end())
                return found->second;
            Fail(value.at, path, "no parameter '$" + value.text + "' is given here");
            return ContentValue();
        }
        ContentValue result = value;
        for (ContentValue& element : result.elements)
            element = Substitute(element, parameters, path);
        for (ContentField& field : result.fields)
            field.value = Substitute(field.value, parameters, path);
        return result;
    }

    std::vector<ContentField> Substitute(const std::vector<ContentField>& fields, const Parameters& parameters, const std::string& path)
    {
        std::vector<ContentField> result = fields;
        for (ContentField& field : result)
            field.value = Substitute(field.value, parameters, path);
        return result;
    }

    std::string NodeName(const ContentNode& node, const Parameters& parameters, const std::string& path)
    {
        if (node.name.kind == ContentValue::kString)
            return node.name.text;
        if (node.name.kind != ContentValue::kParameter)
            return node.templateName;
        ContentValue value = Substitute(node.name, parameters, path);
        if (value.kind != ContentValue::kString && value.kind != ContentValue::kNull)
            Fail(node.name.at, path, "an object's name must be a text");
        return value.text;
    }

    static std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

    // The object of source under parentPath; a template's body takes the name of its use (givenName).
    std::unique_ptr<Node> ExpandNode(const ContentNode& source, const Parameters& parameters, std::vector<std::string>& stack,
                                     const std::string& parentPath, const std::string* givenName = nullptr)
    {
        const std::string name = givenName != nullptr ? *givenName : NodeName(source, parameters, parentPath);
        if (++m_ExpandedObjects > kMaximumObjects)
        {
            if (m_ExpandedObjects == kMaximumObjects + 1)
                Fail(source.at, Join(parentPath, name), "the templates expand to more than " + std::to_string(kMaximumObjects) + " objects");
            return nullptr;
        }
        if (source.kind == ContentNode::kObject)
        {
            auto node = std::make_unique<Node>();
            node->name = name;
            node->at = source.at;
            node->path = Join(parentPath, name);
            ApplyMembers(*node, source, parameters, stack, false);
            return node;
        }
        auto found = m_Templates.find(source.templateName);
        if (found == m_Templates.end())
        {
            Fail(source.at, Join(parentPath, name), "no template is named '" + source.templateName + "'");
            return nullptr;
        }
        const ContentTemplate& used = *found->second;
        for (const std::string& outer : stack)
            if (outer == used.name)
            {
                std::string cycle;
                for (const std::string& step : stack)
                    cycle += step + " -> ";
                Fail(source.at, Join(parentPath, name), "the templates form a cycle: " + cycle + used.name);
                return nullptr;
            }
        Parameters bound;
        for (const ContentField& argument : source.arguments)
        {
            bool known = false;
            for (const ContentField& parameter : used.parameters)
                known = known || parameter.name == argument.name;
            if (!known)
                Fail(argument.at, Join(parentPath, name), "the template '" + used.name + "' has no parameter '" + argument.name + "'");
            bound[argument.name] = Substitute(argument.value, parameters, Join(parentPath, name));
        }
        for (size_t i = 0; i < used.parameters.size(); ++i)
            if (bound.count(used.parameters[i].name) == 0)
            {
                if (used.hasDefault[i])
                    bound[used.parameters[i].name] = used.parameters[i].value;
                else
                    Fail(source.at, Join(parentPath, name), "the template '" + used.name + "' needs the parameter '" + used.parameters[i].name + "'");
            }
        stack.push_back(used.name);
        std::unique_ptr<Node> node = ExpandNode(used.body, bound, stack, parentPath, &name);
        stack.pop_back();
        if (node == nullptr)
            return nullptr;
        node->at = source.at;
        ApplyMembers(*node, source, parameters, stack, true);
        return node;
    }

    // Adds the members of source to node. Overrides (a use's members) merge: a component of a class
    // the object has already gets its fields, an object of a child's name is that child.
    void ApplyMembers(Node& node, const ContentNode& source, const Parameters& parameters, std::vector<std::string>& stack, bool merge)
    {
        for (const ContentField& field : Substitute(source.fields, parameters, node.path))
            node.fields.push_back(field);
        for (const ContentComponent& component : source.components)
        {
            Component* existing = nullptr;
            for (Component& present : node.components)
                if (merge && existing == nullptr && present.className == component.className && component.className != "Transform")
                    existing = &present;
            std::vector<ContentField> fields = Substitute(component.fields, parameters, node.path);
            if (existing != nullptr)
            {
                existing->fields.insert(existing->fields.end(), fields.begin(), fields.end());
                continue;
            }
            Component added;
            added.className = component.className;
            added.fields = std::move(fields);
            added.at = component.at;
            node.components.push_back(std::move(added));
        }
        for (const ContentNode& child : source.children)
        {
            Node* existing = nullptr;
            if (merge && child.kind == ContentNode::kObject)
            {
                const std::string name = NodeName(child, parameters, node.path);
                for (auto& present : node.children)
                    if (existing == nullptr && present->name == name)
                        existing = present.get();
            }
            if (existing != nullptr)
            {
                ApplyMembers(*existing, child, parameters, stack, true);
                continue;
            }
            std::unique_ptr<Node> expanded = ExpandNode(child, parameters, stack, node.path);
            if (expanded != nullptr)
                node.children.push_back(std::move(expanded));
        }
    }

    void Expand(FileState& state)
    {
        for (const ContentItem& item : state.source->items)
        {
            Root root;
            if (item.isAsset)
                root.asset.source = &item.asset;
            else
            {
                std::vector<std::string> stack;
                root.node = ExpandNode(item.node, Parameters(), stack, "");
                if (root.node == nullptr)
                    continue;
            }
            state.roots.push_back(std::move(root));
        }
    }

    // ---- classes and local ids ----
    // Resolves a class name: an engine class, else a script of the built assemblies (noted as the
    // file's script at its first use).
    bool ResolveClass(FileState& state, const std::string& name, const SourcePosition& at, const std::string& path, bool& isScript,
                      ScriptClassName& script, int& classID)
    {
        classID = m_Classes.FindEngineClass(name);
        isScript = classID == 0;
        if (!isScript)
            return true;
        std::string error;
        if (!m_Classes.FindScriptClass(name, script, error))
        {
            Fail(at, path, error);
            return false;
        }
        NoteScript(state, script, at);
        return true;
    }

    void NoteScript(FileState& state, const ScriptClassName& script, const SourcePosition& at)
    {
        if (state.scriptClasses.emplace(FullName(script), script).second)
            state.scripts.emplace_back(FullName(script), at);
    }

    void NoteScriptValues(FileState& state, const ContentValue& value, const std::string& path)
    {
        if (value.kind == ContentValue::kScript)
        {
            ScriptClassName script;
            std::string error;
            if (m_Classes.FindScriptClass(value.text, script, error))
                NoteScript(state, script, value.at);
            else
                Fail(value.at, path, error);
        }
        for (const ContentValue& element : value.elements)
            NoteScriptValues(state, element, path);
        for (const ContentField& field : value.fields)
            NoteScriptValues(state, field.value, path);
    }

    void NoteScriptValues(FileState& state, const std::vector<ContentField>& fields, const std::string& path)
    {
        for (const ContentField& field : fields)
            NoteScriptValues(state, field.value, path);
    }

    void ResolveClasses(FileState& state, Node& node)
    {
        NoteScriptValues(state, node.fields, node.path);
        for (Component& component : node.components)
        {
            if (component.className != "Transform")
                ResolveClass(state, component.className, component.at, node.path, component.isScript, component.script, component.classID);
            NoteScriptValues(state, component.fields, node.path);
        }
        for (auto& child : node.children)
        {
            child->parent = &node;
            ResolveClasses(state, *child);
        }
    }

    void NumberNode(Node& node, int32_t& next)
    {
        node.gameObjectID = next++;
        node.transformID = next++;
        for (Component& component : node.components)
            if (component.className != "Transform")
                component.localID = next++;
        for (auto& child : node.children)
            NumberNode(*child, next);
    }

    void AssignLocalIDs(FileState& state)
    {
        for (Root& root : state.roots)
        {
            if (root.node != nullptr)
                ResolveClasses(state, *root.node);
            else
            {
                int classID = 0;
                ResolveClass(state, root.asset.source->className, root.asset.source->at, root.asset.source->name, root.asset.isScript,
                             root.asset.script, classID);
                NoteScriptValues(state, root.asset.source->fields, root.asset.source->name);
            }
        }
        // Global managers at their slots' ids, the rest after them.
        int32_t next = 1;
        std::map<int, const ContentAsset*> slots;
        for (Root& root : state.roots)
        {
            const int slot = root.node == nullptr && !root.asset.isScript
                                 ? m_Classes.FindGlobalManagerSlot(m_Classes.FindEngineClass(root.asset.source->className)) : -1;
            if (slot < 0)
                continue;
            auto taken = slots.emplace(slot, root.asset.source);
            if (!taken.second)
                Fail(root.asset.source->at, "", "a second " + root.asset.source->className + " (the first is at "
                                                    + DescribePosition(taken.first->second->at) + ")");
            root.asset.localID = slot + 1;
            next = std::max(next, slot + 2);
        }
        for (const auto& script : state.scripts)
            state.scriptIDs[script.first] = next++;
        for (Root& root : state.roots)
        {
            if (root.node != nullptr)
                NumberNode(*root.node, next);
            else if (root.asset.localID == 0)
                root.asset.localID = next++;
        }
    }

    // ---- names ----
    struct Target
    {
        size_t file = 0;
        Node* node = nullptr;
        const Asset* asset = nullptr;
    };

    void CollectNames()
    {
        for (size_t i = 0; i < m_States.size(); ++i)
            for (Root& root : m_States[i].roots)
            {
                const std::string& name = root.node != nullptr ? root.node->name : root.asset.source->name;
                if (!name.empty())
                    m_TopLevel[name].push_back({ i, root.node.get(), root.node != nullptr ? nullptr : &root.asset });
            }
    }

    // "name" or "name[k]": the name, and how many others of that name come before the one meant.
    static std::string SplitIndex(const std::string& segment, int& skip)
    {
        skip = 0;
        const size_t open = segment.rfind('[');
        if (segment.size() < 3 || segment.back() != ']' || open == std::string::npos || open == 0)
            return segment;
        const std::string digits = segment.substr(open + 1, segment.size() - open - 2);
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return segment;
        skip = std::stoi(digits);
        return segment.substr(0, open);
    }

    static Node* FindChild(Node& node, const std::string& segment)
    {
        int skip = 0;
        const std::string name = SplitIndex(segment, skip);
        for (auto& child : node.children)
            if (child->name == name && skip-- == 0)
                return child.get();
        return nullptr;
    }

    static std::vector<std::string> Split(const std::string& path)
    {
        std::vector<std::string> segments;
        size_t start = 0;
        while (true)
        {
            const size_t slash = path.find('/', start);
            segments.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos)
                return segments;
            start = slash + 1;
        }
    }

    static Node* Walk(Node* from, const std::vector<std::string>& segments, size_t first)
    {
        for (size_t i = first; from != nullptr && i < segments.size(); ++i)
            from = FindChild(*from, segments[i]);
        return from;
    }

    // A top-level asset of that class (its engine class or script class), or of any class when none is given.
    static bool IsAssetOf(const Asset& asset, const std::string& selector)
    {
        return selector.empty() || selector == asset.source->className || (asset.isScript && FullName(asset.script) == selector);
    }

    // A path from the top of a file: a top-level object's whole name ("UI/Sprite", a shader's), else
    // a path whose first segment names a top-level object (an asset only when the path has one
    // segment; the selector then picks among assets of one name by their class).
    bool FindFromTop(size_t file, const std::string& path, const std::string& selector, Target& target)
    {
        for (Root& root : m_States[file].roots)
            if (root.node == nullptr && root.asset.source->name == path && IsAssetOf(root.asset, selector))
            {
                target = { file, nullptr, &root.asset };
                return true;
            }
        const std::vector<std::string> segments = Split(path);
        int skip = 0;
        const std::string first = SplitIndex(segments[0], skip);
        for (Root& root : m_States[file].roots)
        {
            const std::string& name = root.node != nullptr ? root.node->name : root.asset.source->name;
            if (name != first || skip-- > 0)
                continue;
            target.file = file;
            if (root.node == nullptr)
            {
                target.node = nullptr;
                target.asset = &root.asset;
                if (segments.size() == 1 && IsAssetOf(root.asset, selector))
                    return true;
                continue;
            }
            target.asset = nullptr;
            target.node = Walk(root.node.get(), segments, 1);
            if (target.node != nullptr)
                return true;
        }
        return false;
    }

    // Where a reference's class is all that stops it (an asset of that name, of another class), the
    // message says so; otherwise the message given.
    std::string ClassMismatch(size_t file, const ContentValue& value, const std::string& otherwise)
    {
        if (value.selector.empty())
            return otherwise;
        std::string classes;
        for (Root& root : m_States[file].roots)
            if (root.node == nullptr && root.asset.source->name == value.text)
                classes += (classes.empty() ? "" : " and a ") + root.asset.source->className;
        if (classes.empty())
            return otherwise;
        return "'" + value.text + "' is a " + classes + ", not a " + value.selector;
    }

    // A path of this file, looked up from the object that holds the field, then from each of its
    // parents, then from the top of the file; "." is the holder itself.
    bool FindInFile(size_t file, Node* holder, const std::string& path, const std::string& selector, Target& target)
    {
        target.file = file;
        if (path == "." && holder != nullptr)
        {
            target.node = holder;
            return true;
        }
        const std::vector<std::string> segments = Split(path);
        for (Node* from = holder; from != nullptr; from = from->parent)
        {
            target.node = Walk(from, segments, 0);
            if (target.node != nullptr)
                return true;
        }
        return FindFromTop(file, path, selector, target);
    }

    // A component of the class a selector names (its engine class, or its script class by name or
    // by namespace and name).
    static bool IsComponentOf(const Component& component, const std::string& selector)
    {
        return component.className != "Transform"
               && (component.className == selector || (component.isScript && FullName(component.script) == selector));
    }

    static bool HasComponent(const Node& node, const std::string& selector)
    {
        bool found = selector.empty() || selector == "GameObject" || selector == "Transform";
        for (const Component& component : node.components)
            found = found || IsComponentOf(component, selector);
        return found;
    }

    // The local id of the object a reference names, and its class (an engine class or a script's
    // name), which the writer checks against the slot's.
    bool SelectComponent(const Target& target, const std::string& selector, const SourcePosition& at, const std::string& path,
                         int32_t& localID, std::string& className)
    {
        if (target.asset != nullptr)
        {
            localID = target.asset->localID;
            className = target.asset->source->className;
            if (IsAssetOf(*target.asset, selector))
                return true;
            Fail(at, path, "the asset '" + target.asset->source->name + "' has no components");
            return false;
        }
        Node& node = *target.node;
        if (selector.empty() || selector == "GameObject")
        {
            localID = node.gameObjectID;
            className = "GameObject";
        }
        else if (selector == "Transform")
        {
            localID = node.transformID;
            className = "Transform";
        }
        else
            for (const Component& component : node.components)
                if (localID == 0 && IsComponentOf(component, selector))
                {
                    localID = component.localID;
                    className = component.isScript ? FullName(component.script) : component.className;
                }
        if (localID == 0)
            Fail(at, path, "the object '" + node.path + "' has no component '" + selector + "'");
        return localID != 0;
    }

    // ---- descriptions ----
    int Position(FileState& state, const SourcePosition& at, const std::string& path)
    {
        state.compiled->positions.push_back({ at, path });
        return static_cast<int>(state.compiled->positions.size() - 1);
    }

    static FieldValue Reference(const std::string& file, int32_t localID, int line)
    {
        FieldValue value;
        value.kind = FieldValue::kReference;
        value.text = file;
        value.localID = localID;
        value.line = line;
        return value;
    }

    FieldValue Convert(FileState& state, size_t file, Node* holder, const ContentValue& value, const std::string& path)
    {
        FieldValue result;
        result.line = Position(state, value.at, path);
        switch (value.kind)
        {
        case ContentValue::kNumber: result.kind = FieldValue::kNumber; result.text = value.text; break;
        case ContentValue::kString: result.kind = FieldValue::kString; result.text = value.text; break;
        case ContentValue::kBool: result.kind = FieldValue::kBool; result.text = value.text; break;
        case ContentValue::kNull: result.kind = FieldValue::kNull; break;
        case ContentValue::kParameter: result.kind = FieldValue::kNull; break; // reported when substituted
        case ContentValue::kList:
            result.kind = FieldValue::kList;
            for (const ContentValue& element : value.elements)
                result.elements.push_back(Convert(state, file, holder, element, path));
            break;
        case ContentValue::kStruct:
            result.kind = FieldValue::kStruct;
            for (const ContentField& field : value.fields)
                SetField(result, field.name, Convert(state, file, holder, field.value, path));
            break;
        case ContentValue::kBytes:
            result.kind = FieldValue::kString;
            if (!ReadNamedFile(BesideSource(state, value.text), result.text))
                Fail(value.at, path, "cannot read the file '" + value.text + "'");
            break;
        case ContentValue::kFileObject: result = Reference(value.file, value.localID, result.line); break;
        case ContentValue::kScript:
        {
            ScriptClassName script;
            std::string error;
            if (m_Classes.FindScriptClass(value.text, script, error))
                result = Reference("", state.scriptIDs[FullName(script)], result.line);
            break;
        }
        case ContentValue::kPath:
        case ContentValue::kAsset:
        {
            Target target;
            if (!FindTarget(file, holder, value, path, target))
                break;
            int32_t localID = 0;
            std::string className;
            if (SelectComponent(target, value.selector, value.at, path, localID, className))
            {
                result = Reference(target.file == file ? "" : m_Files[target.file].outputName, localID, result.line);
                result.referencedClass = className;
            }
            break;
        }
        }
        return result;
    }

    bool FindTarget(size_t file, Node* holder, const ContentValue& value, const std::string& path, Target& target)
    {
        if (value.kind == ContentValue::kAsset)
        {
            auto named = m_TopLevel.find(value.text);
            std::vector<Target> candidates;
            for (size_t i = 0; named != m_TopLevel.end() && i < named->second.size(); ++i)
                if (named->second[i].asset != nullptr ? IsAssetOf(*named->second[i].asset, value.selector)
                                                      : HasComponent(*named->second[i].node, value.selector))
                    candidates.push_back(named->second[i]);
            if (candidates.size() == 1)
            {
                target = candidates.front();
                return true;
            }
            if (candidates.empty())
                Fail(value.at, path, "no top-level object of the build is named '" + value.text + "'");
            else
            {
                std::string files;
                for (const Target& candidate : candidates)
                    files += (files.empty() ? "" : ", ") + m_Files[candidate.file].path;
                Fail(value.at, path, "the name '" + value.text + "' is given to top-level objects of " + files);
            }
            return false;
        }
        if (value.file.empty())
        {
            if (FindInFile(file, holder, value.text, value.selector, target))
                return true;
            Fail(value.at, path, ClassMismatch(file, value, "the path \"" + value.text + "\" names no object of this file"));
            return false;
        }
        for (size_t other = 0; other < m_Files.size(); ++other)
            if (m_Files[other].outputName == value.file)
            {
                if (FindFromTop(other, value.text, value.selector, target))
                    return true;
                Fail(value.at, path, ClassMismatch(other, value, "the path \"" + value.text + "\" names no object of '" + value.file + "'"));
                return false;
            }
        Fail(value.at, path, "no source of this build writes '" + value.file + "'");
        return false;
    }

    // "a.b" = v sets field b of structure a; a later value of a field replaces the earlier.
    static void SetField(FieldValue& structure, const std::string& name, FieldValue value)
    {
        const size_t dot = name.find('.');
        const std::string head = name.substr(0, dot);
        FieldValue* slot = nullptr;
        for (auto& field : structure.fields)
            if (field.first == head)
                slot = &field.second;
        if (slot == nullptr)
        {
            structure.fields.emplace_back(head, FieldValue());
            slot = &structure.fields.back().second;
            slot->line = value.line;
        }
        if (dot == std::string::npos)
        {
            *slot = std::move(value);
            return;
        }
        if (slot->kind != FieldValue::kStruct)
        {
            *slot = FieldValue();
            slot->kind = FieldValue::kStruct;
            slot->line = value.line;
        }
        SetField(*slot, name.substr(dot + 1), std::move(value));
    }

    static FieldValue Text(const std::string& text, int line)
    {
        FieldValue value;
        value.kind = FieldValue::kString;
        value.text = text;
        value.line = line;
        return value;
    }

    static FieldValue Flag(bool on, int line)
    {
        FieldValue value;
        value.kind = FieldValue::kBool;
        value.text = on ? "true" : "false";
        value.line = line;
        return value;
    }

    // The described fields over the implied ones; implied links cannot be given.
    void AddFields(FileState& state, size_t file, Node* holder, ObjectDescription& object, const std::vector<ContentField>& fields,
                   const std::vector<std::string>& implied, const std::string& path)
    {
        for (const ContentField& field : fields)
        {
            const std::string head = field.name.substr(0, field.name.find('.'));
            bool isImplied = false;
            for (const std::string& name : implied)
                isImplied = isImplied || name == head;
            if (isImplied)
                Fail(field.at, path, "'" + head + "' is implied by the nesting and cannot be given");
            else
            {
                FieldValue value = Convert(state, file, holder, field.value, path);
                value.line = Position(state, field.at, path);
                SetField(object.fields, field.name, std::move(value));
            }
        }
    }

    static ObjectDescription NewObject(int32_t localID, const std::string& className, int line)
    {
        ObjectDescription object;
        object.localID = localID;
        object.className = className;
        object.fields.kind = FieldValue::kStruct;
        object.line = line;
        return object;
    }

    void DescribeNode(FileState& state, size_t file, Node& node, DataDescription& description)
    {
        const int line = Position(state, node.at, node.path);
        ObjectDescription gameObject = NewObject(node.gameObjectID, "GameObject", line);
        SetField(gameObject.fields, "m_Name", Text(node.name, line));
        SetField(gameObject.fields, "m_IsActive", Flag(true, line));
        FieldValue components;
        components.kind = FieldValue::kList;
        components.line = line;
        auto addComponent = [&](int classID, int32_t localID) {
            FieldValue pair;
            pair.kind = FieldValue::kStruct;
            pair.line = line;
            FieldValue id;
            id.kind = FieldValue::kNumber;
            id.text = std::to_string(classID);
            id.line = line;
            SetField(pair, "first", id);
            SetField(pair, "second", Reference("", localID, line));
            components.elements.push_back(pair);
        };
        addComponent(ClassID_Transform, node.transformID);
        for (const Component& component : node.components)
            if (component.className != "Transform")
                addComponent(component.isScript ? ClassID_MonoBehaviour : component.classID, component.localID);
        SetField(gameObject.fields, "m_Component", components);
        AddFields(state, file, &node, gameObject, node.fields, { "m_Component" }, node.path);
        description.objects.push_back(std::move(gameObject));

        ObjectDescription transform = NewObject(node.transformID, "Transform", line);
        SetField(transform.fields, "m_GameObject", Reference("", node.gameObjectID, line));
        if (node.parent != nullptr)
            SetField(transform.fields, "m_Father", Reference("", node.parent->transformID, line));
        if (!node.children.empty())
        {
            FieldValue children;
            children.kind = FieldValue::kList;
            children.line = line;
            for (auto& child : node.children)
                children.elements.push_back(Reference("", child->transformID, line));
            SetField(transform.fields, "m_Children", children);
        }
        for (const Component& component : node.components)
            if (component.className == "Transform")
                AddFields(state, file, &node, transform, component.fields, { "m_GameObject", "m_Father", "m_Children" }, node.path);
        description.objects.push_back(std::move(transform));

        for (const Component& component : node.components)
        {
            if (component.className == "Transform")
                continue;
            const std::string path = node.path + " (" + component.className + ")";
            const int componentLine = Position(state, component.at, path);
            ObjectDescription object = NewObject(component.localID, component.isScript ? "MonoBehaviour" : component.className, componentLine);
            SetField(object.fields, "m_GameObject", Reference("", node.gameObjectID, componentLine));
            std::vector<std::string> implied = { "m_GameObject" };
            if (component.isScript)
            {
                SetField(object.fields, "m_Enabled", Flag(true, componentLine));
                SetField(object.fields, "m_Script", Reference("", state.scriptIDs[FullName(component.script)], componentLine));
                implied.push_back("m_Script");
            }
            AddFields(state, file, &node, object, component.fields, implied, path);
            description.objects.push_back(std::move(object));
        }
        for (auto& child : node.children)
            DescribeNode(state, file, *child, description);
    }

    void DescribeAsset(FileState& state, size_t file, const Asset& asset, DataDescription& description)
    {
        const ContentAsset& source = *asset.source;
        const int line = Position(state, source.at, source.name);
        ObjectDescription object = NewObject(asset.localID, asset.isScript ? "MonoBehaviour" : source.className, line);
        if (!source.name.empty())
            SetField(object.fields, "m_Name", Text(source.name, line));
        if (asset.isScript)
            SetField(object.fields, "m_Script", Reference("", state.scriptIDs[FullName(asset.script)], line));
        if (!source.imagePath.empty())
        {
            object.imagePath = BesideSource(state, source.imagePath);
            if (!ReadNamedFile(object.imagePath, object.imageBytes))
                Fail(source.at, source.name, "cannot read the file '" + source.imagePath + "'");
        }
        if (!source.cubeEdge.empty())
        {
            char* end = nullptr;
            object.cubeEdge = std::strtof(source.cubeEdge.c_str(), &end);
            if (*end != '\0' || !(object.cubeEdge > 0.0f))
                Fail(source.at, source.name, "'" + source.cubeEdge + "' is no edge length above 0");
        }
        AddFields(state, file, nullptr, object, source.fields, asset.isScript ? std::vector<std::string>{ "m_Script" } : std::vector<std::string>{},
                  source.name);
        description.objects.push_back(std::move(object));
    }

    // A script that sends a message by name to objects its content names (a "functionName" or
    // "methodName" with a "target", "eventReceiver" or "targets"; "includeChildren" true: their
    // children too) sends it to a method that a script of one of them has.
    void CheckMessageTargets(size_t file, Node& node)
    {
        for (const Component& component : node.components)
        {
            if (!component.isScript)
                continue;
            const ContentField* method = nullptr;
            std::vector<const ContentValue*> receivers;
            bool includeChildren = false;
            for (const ContentField& field : component.fields)
            {
                if ((field.name == "functionName" || field.name == "methodName") && field.value.kind == ContentValue::kString
                    && !field.value.text.empty())
                    method = &field;
                else if ((field.name == "target" || field.name == "eventReceiver") && field.value.kind == ContentValue::kPath)
                    receivers.push_back(&field.value);
                else if (field.name == "targets" && field.value.kind == ContentValue::kList)
                {
                    for (const ContentValue& element : field.value.elements)
                        if (element.kind == ContentValue::kPath)
                            receivers.push_back(&element);
                }
                else if (field.name == "includeChildren")
                    includeChildren = field.value.kind == ContentValue::kBool && field.value.text == "true";
            }
            const std::string path = node.path + " (" + component.className + ")";
            for (const ContentValue* receiver : method != nullptr ? receivers : std::vector<const ContentValue*>())
            {
                Target target;
                if (!FindTarget(file, &node, *receiver, path, target) || target.node == nullptr)
                    continue;
                if (!ReceivesMessage(*target.node, method->value.text, includeChildren))
                    Fail(method->value.at, path, "no script of '" + target.node->path + "'" + (includeChildren ? " or its children" : "")
                         + " has a method '" + method->value.text + "'");
            }
        }
        for (auto& child : node.children)
            CheckMessageTargets(file, *child);
    }

    // Every text of a resource path field names a resource of the build's ResourceManager.
    void CheckResourcePaths()
    {
        std::set<std::string> resources;
        bool hasContainer = false;
        for (FileState& state : m_States)
            for (Root& root : state.roots)
                if (root.node == nullptr && root.asset.source->className == "ResourceManager")
                    for (const ContentField& field : root.asset.source->fields)
                        if (field.name == "m_Container" && field.value.kind == ContentValue::kList)
                        {
                            hasContainer = true;
                            for (const ContentValue& entry : field.value.elements)
                                for (const ContentField& part : entry.fields)
                                    if (part.name == "first" && part.value.kind == ContentValue::kString)
                                        resources.insert(part.value.text);
                        }
        if (!hasContainer || m_Checks.resourcePathFields.empty())
            return;
        ForEachScriptField([&](const ContentField& field, const std::string& path) {
            if (m_Checks.resourcePathFields.count(field.name) != 0 && field.value.kind == ContentValue::kString
                && !field.value.text.empty() && resources.count(field.value.text) == 0)
                Fail(field.value.at, path, "'" + field.value.text + "' is no resource of the build (the ResourceManager's m_Container)");
        });
    }

    // Every number of a text id field is an id of the text table (0 names no text).
    void CheckTextIds()
    {
        if (!m_Checks.textTableRead || m_Checks.textIdFields.empty())
            return;
        ForEachScriptField([&](const ContentField& field, const std::string& path) {
            if (m_Checks.textIdFields.count(field.name) == 0 || field.value.kind != ContentValue::kNumber)
                return;
            char* end = nullptr;
            const long long id = std::strtoll(field.value.text.c_str(), &end, 10);
            if (id != 0 && (*end != '\0' || m_Checks.textIds.count(id) == 0))
                Fail(field.value.at, path, "text id " + field.value.text + " is no row of the text table");
        });
    }

    // A widget's sprite name is one of the sprites of the atlas its "atlas" field names, where that
    // atlas is an object of the build that lists its sprites; the widget would draw nothing.
    void CheckSpriteNames()
    {
        for (size_t file = 0; file < m_States.size(); ++file)
            for (Root& root : m_States[file].roots)
                if (root.node != nullptr)
                    CheckSpriteNames(file, *root.node);
    }

    void CheckSpriteNames(size_t file, Node& node)
    {
        for (const Component& component : node.components)
        {
            const ContentValue* spriteName = LastField(component.fields, "spriteName");
            const ContentValue* atlas = LastField(component.fields, "atlas");
            if (!component.isScript || spriteName == nullptr || spriteName->kind != ContentValue::kString || spriteName->text.empty()
                || atlas == nullptr || (atlas->kind != ContentValue::kPath && atlas->kind != ContentValue::kAsset))
                continue;
            const std::string path = node.path + " (" + component.className + ")";
            Target target;
            if (!FindTarget(file, &node, *atlas, path, target) || target.node == nullptr)
                continue;
            for (const Component& candidate : target.node->components)
            {
                const ContentValue* sprites = IsComponentOf(candidate, atlas->selector) ? LastField(candidate.fields, "sprites") : nullptr;
                if (sprites == nullptr || sprites->kind != ContentValue::kList)
                    continue;
                bool listed = false;
                for (const ContentValue& sprite : sprites->elements)
                {
                    const ContentValue* name = LastField(sprite.fields, "name");
                    listed = listed || (name != nullptr && name->text == spriteName->text);
                }
                if (!listed)
                    Fail(spriteName->at, path, "the atlas '" + target.node->path + "' has no sprite '" + spriteName->text + "'");
                break;
            }
        }
        for (auto& child : node.children)
            CheckSpriteNames(file, *child);
    }

    // Each property a material sets (its textures, floats and colours) is named by the source of
    // its shader, where that shader is an asset of the build: the shader would never read it.
    void CheckMaterialProperties()
    {
        for (size_t file = 0; file < m_States.size(); ++file)
            for (Root& root : m_States[file].roots)
            {
                const ContentAsset* material = root.node == nullptr ? root.asset.source : nullptr;
                const ContentValue* shaderField = material != nullptr && material->className == "Material" ? LastField(material->fields, "m_Shader") : nullptr;
                const ContentValue* saved = material != nullptr ? LastField(material->fields, "m_SavedProperties") : nullptr;
                if (shaderField == nullptr || saved == nullptr || (shaderField->kind != ContentValue::kPath && shaderField->kind != ContentValue::kAsset))
                    continue;
                Target target;
                if (!FindTarget(file, nullptr, *shaderField, material->name, target) || target.asset == nullptr
                    || target.asset->source->className != "Shader")
                    continue;
                const ContentValue* source = LastField(target.asset->source->fields, "m_Script");
                if (source == nullptr || source->kind != ContentValue::kString)
                    continue;
                for (const char* kind : { "m_TexEnvs", "m_Floats", "m_Colors" })
                {
                    const ContentValue* entries = LastField(saved->fields, kind);
                    for (size_t i = 0; entries != nullptr && i < entries->elements.size(); ++i)
                    {
                        const ContentValue* first = LastField(entries->elements[i].fields, "first");
                        const ContentValue* name = first != nullptr ? LastField(first->fields, "name") : nullptr;
                        if (name != nullptr && name->kind == ContentValue::kString && !NamesWord(source->text, name->text))
                            Fail(name->at, material->name, "the shader '" + target.asset->source->name + "' has no property '" + name->text + "'");
                    }
                }
            }
    }

    // Whether text holds word with no letter, digit or '_' on either side.
    static bool NamesWord(const std::string& text, const std::string& word)
    {
        auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (size_t at = text.find(word); !word.empty() && at != std::string::npos; at = text.find(word, at + 1))
            if ((at == 0 || !isNamePart(text[at - 1])) && (at + word.size() == text.size() || !isNamePart(text[at + word.size()])))
                return true;
        return false;
    }

    // The value a list of fields gives that name last (a later value replaces an earlier); null when none.
    static const ContentValue* LastField(const std::vector<ContentField>& fields, const std::string& name)
    {
        const ContentValue* found = nullptr;
        for (const ContentField& field : fields)
            if (field.name == name)
                found = &field.value;
        return found;
    }

    // Calls visit with each field of every script: the scripts of the objects and script assets.
    void ForEachScriptField(const std::function<void(const ContentField&, const std::string&)>& visit) const
    {
        auto fields = [&](const std::vector<ContentField>& list, const std::string& path) {
            for (const ContentField& field : list)
                visit(field, path);
        };
        std::function<void(const Node&)> walk = [&](const Node& node) {
            for (const Component& component : node.components)
                if (component.isScript)
                    fields(component.fields, node.path + " (" + component.className + ")");
            for (const auto& child : node.children)
                walk(*child);
        };
        for (const FileState& state : m_States)
            for (const Root& root : state.roots)
            {
                if (root.node != nullptr)
                    walk(*root.node);
                else if (root.asset.isScript)
                    fields(root.asset.source->fields, root.asset.source->name);
            }
    }

    bool ReceivesMessage(const Node& node, const std::string& method, bool includeChildren) const
    {
        for (const Component& component : node.components)
            if (component.isScript && m_Classes.ScriptHasMethod(component.script, method))
                return true;
        if (includeChildren)
            for (const auto& child : node.children)
                if (ReceivesMessage(*child, method, true))
                    return true;
        return false;
    }

    void Describe(FileState& state)
    {
        const size_t file = static_cast<size_t>(&state - m_States.data());
        DataDescription& description = state.compiled->description;
        for (const auto& script : state.scripts)
        {
            const ScriptClassName& found = state.scriptClasses[script.first];
            const int line = Position(state, script.second, "script " + script.first);
            ObjectDescription object = NewObject(state.scriptIDs[script.first], "MonoScript", line);
            SetField(object.fields, "m_Name", Text(found.className, line));
            SetField(object.fields, "m_ClassName", Text(found.className, line));
            SetField(object.fields, "m_Namespace", Text(found.nameSpace, line));
            SetField(object.fields, "m_AssemblyName", Text(found.assembly, line));
            description.objects.push_back(std::move(object));
        }
        for (Root& root : state.roots)
        {
            if (root.node != nullptr)
                DescribeNode(state, file, *root.node, description);
            else
                DescribeAsset(state, file, root.asset, description);
        }
    }

    const std::vector<ContentFile>& m_Files;
    const ContentClasses& m_Classes;
    std::vector<std::string>& m_Errors;
    std::set<std::string> m_Reported; // position and message of each fault told
    const ContentChecks& m_Checks;
    std::map<std::string, const ContentTemplate*> m_Templates;
    std::vector<FileState> m_States;
    std::map<std::string, std::vector<Target>> m_TopLevel;
    size_t m_ExpandedObjects = 0;
};
}

bool CompileContent(const std::vector<ContentFile>& files, const ContentClasses& classes, std::vector<CompiledContent>& compiled,
                    std::vector<std::string>& errors, const ContentChecks& checks)
{
    errors.clear();
    return Compiler(files, classes, errors, checks).Compile(compiled);
}

std::string LocateError(const CompiledContent& compiled, const std::string& error)
{
    const std::string prefix = "line ";
    if (error.compare(0, prefix.size(), prefix) != 0)
        return error;
    const size_t colon = error.find(": ", prefix.size());
    const std::string digits = error.substr(prefix.size(), colon == std::string::npos ? std::string::npos : colon - prefix.size());
    if (colon == std::string::npos || digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return error;
    const size_t index = std::stoul(digits);
    if (index == 0 || index >= compiled.positions.size())
        return error;
    const ContentPosition& position = compiled.positions[index];
    return DescribePosition(position.at) + ": " + (position.objectPath.empty() ? "" : position.objectPath + ": ") + error.substr(colon + 2);
}
