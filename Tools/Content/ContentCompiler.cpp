/*
 * Turns parsed content files into descriptions of numbered objects, one description per file.
 * Compile runs in phases over all files: it collects the templates, expands the items into trees
 * of nodes, gives out local ids, collects names, checks the fields and only then describes the
 * objects. The phases share one FileState per file, which holds the trees, the scripts in use and
 * their ids. Errors are collected instead of stopping the work, so one run can report many of
 * them. Each described object or value carries an index into the file's positions in place of a
 * line number, and LocateError turns such an index back into a place in the source.
 */
#include "Tools/Content/ContentCompiler.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tools/Content/ContentFieldChecks.h"
#include "Tools/Content/ContentNames.h"
#include "Tools/Content/ContentTree.h"

using namespace ContentTree;

namespace
{
using Parameters = std::map<std::string, ContentValue>;

// A file a source names, relative to the source's folder.
std::string BesideSource(const FileState& state, const std::string& path)
{
    // A relative path is taken from the folder of the file it is written in, not from the working
    // directory. For a template's value that is the file using the template, since state belongs
    // to the file being described.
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
    // The order matters: the size is asked only of a regular file. On failure file_size returns
    // the largest uintmax_t, which the comparison refuses too. A file of exactly 256 MiB still
    // passes.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaximumFileSize || error)
        return false;
    std::ifstream input(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    // The buffer iterators do not set the stream's own state at the end of the data, so this
    // mainly tells whether the file could be opened. An empty file gives true and empty bytes.
    return static_cast<bool>(input) || input.eof();
}

// One compilation. The trees point into the parsed files and into the caller's result, so both
// must stay in place while it runs, and an instance is meant for a single Compile because
// templates, states and the object count are not reset.
class Compiler
{
public:
    // Members are initialised in the order of their declaration at the end of the class, not in
    // the order written here. m_Names takes m_States and m_Faults, so it has to stay declared
    // after them.
    Compiler(const std::vector<ContentFile>& files, const ContentClasses& classes, std::vector<std::string>& errors,
             const ContentChecks& checks)
        : m_Files(files), m_Classes(classes), m_Checks(checks), m_Faults(errors), m_Names(files, m_States, m_Faults) {}

    // Later phases run even when earlier ones reported errors. The result is therefore filled in
    // on failure as well, but is only usable when this returns true.
    bool Compile(std::vector<CompiledContent>& compiled)
    {
        // Templates of all files come first, so that a file can use a template defined in a file
        // later in the list.
        CollectTemplates();
        std::map<std::string, const ContentFile*> outputs;
        // An empty output name marks a file of templates only, which writes nothing and so cannot
        // clash. When two files share an output name, the map keeps the first and the message
        // names it.
        for (const ContentFile& file : m_Files)
            if (!file.outputName.empty() && !outputs.emplace(file.outputName, &file).second)
                m_Faults.Add(file.path + ": '" + file.outputName + "' is written from " + outputs[file.outputName]->path + " already");
        // Both vectors get their full size before the loop, because each state keeps a pointer to
        // its element of compiled and Describe finds a file's index from the address of its state.
        // Growing either one later would break this.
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
            // A placeholder at index 0, so that real positions start at 1 and LocateError can
            // treat 0 as no position.
            compiled[i].positions.emplace_back();
            Expand(m_States[i]);
        }
        // All files need their ids before names are collected and objects described, since a value
        // in one file can refer to an object in another.
        for (FileState& state : m_States)
            AssignLocalIDs(state);
        m_Names.CollectNames();
        ContentFieldChecks(m_States, m_Names, m_Classes, m_Checks, m_Faults).CheckAll();
        for (FileState& state : m_States)
            Describe(state);
        return m_Faults.None();
    }

private:
    void Fail(const SourcePosition& at, const std::string& path, const std::string& message) { m_Faults.Fail(at, path, message); }

    // ---- templates ----
    void CollectTemplates()
    {
        for (const ContentFile& file : m_Files)
            for (const ContentTemplate& found : file.templates)
            {
                // The map holds pointers into m_Files. Template names are shared by all files, and
                // of two with the same name the first stays in use.
                auto inserted = m_Templates.emplace(found.name, &found);
                if (!inserted.second)
                    Fail(found.at, "", "the template '" + found.name + "' is defined twice (first at " + DescribePosition(inserted.first->second->at) + ")");
            }
    }

    // Returns a copy of the value with its parameters replaced at any depth of lists and
    // structures. The template's own value stays untouched, because the next use fills it with
    // other arguments.
    ContentValue Substitute(const ContentValue& value, const Parameters& parameters, const std::string& path)
    {
        if (value.kind == ContentValue::kParameter)
        {
            auto found = parameters.find(value.text);
            // The replacement is taken whole, together with its source position, so a later error
            // about an argument points to where the argument was written. It is not searched again
            // for parameters: ExpandNode has already substituted arguments in the scope of the
            // use.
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

    // A literal name is taken as it is and a parameter is looked up. With neither, the name of the
    // template serves, so an unnamed use of a template "Torch" becomes an object called "Torch".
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

    // At the root there is no leading slash: "" and "Ship" give "Ship", then "Ship" and "Mast"
    // give "Ship/Mast".
    static std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

    // The object of source under parentPath; a template's body takes the name of its use (givenName).
    std::unique_ptr<Node> ExpandNode(const ContentNode& source, const Parameters& parameters, std::vector<std::string>& stack,
                                     const std::string& parentPath, const std::string* givenName = nullptr)
    {
        // The name is settled before the kind is looked at, so that the messages below can give
        // the full path.
        const std::string name = givenName != nullptr ? *givenName : NodeName(source, parameters, parentPath);
        // Counts calls over all files, not finished objects: a plain object counts one, and a use
        // of a template whose body is a plain object counts two. The test for exactly one above
        // the limit reports the excess once, while the count goes on rising.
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
            // No merging here: an object that lists two components of one class gets both.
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
        // The stack holds the templates whose bodies are being expanded right now. If A uses B and
        // B uses A, the second A is found on the stack and the message reads "A -> B -> A".
        // Without this test the recursion would go on until the object limit or the call stack
        // ended it.
        for (const std::string& outer : stack)
            if (outer == used.name)
            {
                std::string cycle;
                for (const std::string& step : stack)
                    cycle += step + " -> ";
                Fail(source.at, Join(parentPath, name), "the templates form a cycle: " + cycle + used.name);
                return nullptr;
            }
        // The parameters the body will see. They hold nothing from the surrounding template, so an
        // outer parameter reaches the body only when the use passes it on as an argument.
        Parameters bound;
        for (const ContentField& argument : source.arguments)
        {
            bool known = false;
            for (const ContentField& parameter : used.parameters)
                known = known || parameter.name == argument.name;
            if (!known)
                Fail(argument.at, Join(parentPath, name), "the template '" + used.name + "' has no parameter '" + argument.name + "'");
            // The argument is resolved with the parameters of the place of use, not with those of
            // the template. If an argument is given twice, the later value stays.
            bound[argument.name] = Substitute(argument.value, parameters, Join(parentPath, name));
        }
        for (size_t i = 0; i < used.parameters.size(); ++i)
            if (bound.count(used.parameters[i].name) == 0)
            {
                // hasDefault runs parallel to parameters, index by index. A missing argument
                // without a default is reported, and the expansion goes on to find further errors.
                if (used.hasDefault[i])
                    bound[used.parameters[i].name] = used.parameters[i].value;
                else
                    Fail(source.at, Join(parentPath, name), "the template '" + used.name + "' needs the parameter '" + used.parameters[i].name + "'");
            }
        stack.push_back(used.name);
        // The body may itself be a use of another template, in which case the name is handed on
        // once more and the outermost use decides it.
        std::unique_ptr<Node> node = ExpandNode(used.body, bound, stack, parentPath, &name);
        // Popped before the use's own members are applied. A use of "Torch" may therefore hold
        // another "Torch" among its children without counting as a cycle.
        stack.pop_back();
        if (node == nullptr)
            return nullptr;
        // Errors about the object then point to the use, not to the template's body, which many
        // uses may share. The overrides follow last and with the outer parameters, as they are
        // written outside the template.
        node->at = source.at;
        ApplyMembers(*node, source, parameters, stack, true);
        return node;
    }

    // Adds the members of source to node. Overrides (a use's members) merge: a component of a class
    // the object has already gets its fields, an object of a child's name is that child.
    void ApplyMembers(Node& node, const ContentNode& source, const Parameters& parameters, std::vector<std::string>& stack, bool merge)
    {
        // Fields are appended, not replaced, so an override sits behind the template's value.
        // SetField lets the later one win when the object is described.
        for (const ContentField& field : Substitute(source.fields, parameters, node.path))
            node.fields.push_back(field);
        for (const ContentComponent& component : source.components)
        {
            // With merge, the first component of the class takes the fields. The list searched
            // includes components added by this same loop, so a use cannot give an object a second
            // component of a class. "Transform" is left out because DescribeNode gathers its
            // entries into the one transform object.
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
            // Only a plain object can stand for an existing child. A template use among the
            // overrides adds a new child, even when its name is already taken.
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
            // A null result means that the error has been reported; the child is left out and its
            // siblings are still expanded.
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
                // Each root starts with no templates open and no parameters, so a parameter
                // written outside a template is reported as not given.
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
        // Engine classes take precedence over scripts: a script whose name is also an engine class
        // is not looked for. A class id of 0 stands for "no engine class".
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

    // scriptClasses drops repeats, while scripts keeps the order and position of first use. That
    // order decides the ids of the MonoScript objects.
    void NoteScript(FileState& state, const ScriptClassName& script, const SourcePosition& at)
    {
        if (state.scriptClasses.emplace(FullName(script), script).second)
            state.scripts.emplace_back(FullName(script), at);
    }

    // Script names can lie deep inside lists and structures, and each needs a MonoScript object in
    // this file. They must be found before ids are given out, because Convert later only reads the
    // id. Unknown scripts are reported here, and Convert relies on that.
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
            // The parent links are set only now, when templates and overrides are fully applied. A
            // root keeps none, which DescribeNode takes as "no father".
            child->parent = &node;
            ResolveClasses(state, *child);
        }
    }

    // Numbers depth first: the object, its transform, its components, then the children. With next
    // at 5, an object with one script component takes 5, 6 and 7, and its only child starts at 8.
    // A "Transform" entry gets no id of its own because it only adds fields to the transform.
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
        // Classes are resolved for the whole file first, since the list of scripts must be
        // complete before the scripts are numbered.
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
            // Objects in the tree and script assets have no slot, only assets of engine classes
            // can be global managers.
            const int slot = root.node == nullptr && !root.asset.isScript
                                 ? m_Classes.FindGlobalManagerSlot(m_Classes.FindEngineClass(root.asset.source->className)) : -1;
            if (slot < 0)
                continue;
            auto taken = slots.emplace(slot, root.asset.source);
            if (!taken.second)
                Fail(root.asset.source->at, "", "a second " + root.asset.source->className + " (the first is at "
                                                    + DescribePosition(taken.first->second->at) + ")");
            // Slot 0 is id 1. With managers at slots 0 and 4 the ids are 1 and 5 and next becomes
            // 6; two scripts then take 6 and 7, and the remaining objects start at 8. Ids 2 to 4
            // stay unused.
            root.asset.localID = slot + 1;
            next = std::max(next, slot + 2);
        }
        for (const auto& script : state.scripts)
            state.scriptIDs[script.first] = next++;
        for (Root& root : state.roots)
        {
            // An id of 0 means not numbered yet, so managers keep the id of their slot.
            if (root.node != nullptr)
                NumberNode(*root.node, next);
            else if (root.asset.localID == 0)
                root.asset.localID = next++;
        }
    }

    // ---- descriptions ----
    int Position(FileState& state, const SourcePosition& at, const std::string& path)
    {
        // Records a source place and returns its index, which descriptions carry in their line
        // member. It is not a line of the source text. The first index is 1, behind the
        // placeholder that Compile added.
        state.compiled->positions.push_back({ at, path });
        return static_cast<int>(state.compiled->positions.size() - 1);
    }

    // An empty file name means an object of the same file.
    static FieldValue Reference(const std::string& file, int32_t localID, int line)
    {
        FieldValue value;
        value.kind = FieldValue::kReference;
        value.text = file;
        value.localID = localID;
        value.line = line;
        return value;
    }

    // Makes a description value from a source value. file and holder are the file index and the
    // object that the value belongs to, from which FindTarget looks up paths; holder is null for
    // assets. After an error the result is incomplete, which does no harm to the caller because
    // Compile then returns false.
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
            // Going through SetField lets dotted names work inside structures too, and a repeated
            // field replaces the earlier one.
            for (const ContentField& field : value.fields)
                SetField(result, field.name, Convert(state, file, holder, field.value, path));
            break;
        case ContentValue::kBytes:
            // The whole content of the file becomes the string, read in binary mode and so without
            // any change of line ends.
            result.kind = FieldValue::kString;
            if (!ReadNamedFile(BesideSource(state, value.text), result.text))
                Fail(value.at, path, "cannot read the file '" + value.text + "'");
            break;
        case ContentValue::kFileObject: result = Reference(value.file, value.localID, result.line); break;
        case ContentValue::kScript:
        {
            ScriptClassName script;
            std::string error;
            // An unknown script is passed over without a message, as NoteScriptValues has already
            // reported it.
            if (m_Classes.FindScriptClass(value.text, script, error))
                result = Reference("", state.scriptIDs[FullName(script)], result.line);
            break;
        }
        case ContentValue::kPath:
        case ContentValue::kAsset:
        {
            Target target;
            if (!m_Names.FindTarget(file, holder, value, path, target))
                break;
            int32_t localID = 0;
            std::string className;
            if (m_Names.SelectComponent(target, value.selector, value.at, path, localID, className))
            {
                // A target in the same file gets an empty file name, one in another file that
                // file's output name. The class of the selected object goes along with the
                // reference.
                result = Reference(target.file == file ? "" : m_Files[target.file].outputName, localID, result.line);
                result.referencedClass = className;
            }
            break;
        }
        }
        return result;
    }

    // "a.b" = v sets field b of structure a; a later value of a field replaces the earlier.
    static void SetField(FieldValue& structure, const std::string& name, FieldValue value)
    {
        // Without a dot the head is the whole name. For "a.b.c" the head is "a", and the recursion
        // at the end sets "b.c" inside it.
        const size_t dot = name.find('.');
        const std::string head = name.substr(0, dot);
        FieldValue* slot = nullptr;
        for (auto& field : structure.fields)
            if (field.first == head)
                slot = &field.second;
        // A new field goes to the end, while a replaced one keeps its place, so fields stay in the
        // order of their first mention.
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
        // A part can only be set in a structure, so any other value gives way: "a" = 5 and then
        // "a.b" = 1 leaves a with b alone. If a is already {x 1, y 2}, then "a.y" = 3 keeps x and
        // gives {x 1, y 3}.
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
            // The part before the first dot is compared, so setting just a part of an implied
            // field is refused as well.
            const std::string head = field.name.substr(0, field.name.find('.'));
            bool isImplied = false;
            for (const std::string& name : implied)
                isImplied = isImplied || name == head;
            if (isImplied)
                Fail(field.at, path, "'" + head + "' is implied by the nesting and cannot be given");
            else
            {
                FieldValue value = Convert(state, file, holder, field.value, path);
                // The position of the field replaces that of its value, so an error about the
                // field points to its name. Values nested inside keep their own positions.
                value.line = Position(state, field.at, path);
                SetField(object.fields, field.name, std::move(value));
            }
        }
    }

    // The fields start as an empty structure, which SetField needs in order to add to them.
    static ObjectDescription NewObject(int32_t localID, const std::string& className, int line)
    {
        ObjectDescription object;
        object.localID = localID;
        object.className = className;
        object.fields.kind = FieldValue::kStruct;
        object.line = line;
        return object;
    }

    // Writes the object, its transform, its components and then its children, in the same order in
    // which NumberNode gave out the ids. Values set before AddFields act as defaults: a source
    // that gives m_IsActive or m_Name replaces the one set here.
    void DescribeNode(FileState& state, size_t file, Node& node, DataDescription& description)
    {
        const int line = Position(state, node.at, node.path);
        ObjectDescription gameObject = NewObject(node.gameObjectID, "GameObject", line);
        SetField(gameObject.fields, "m_Name", Text(node.name, line));
        SetField(gameObject.fields, "m_IsActive", Flag(true, line));
        FieldValue components;
        components.kind = FieldValue::kList;
        components.line = line;
        // An entry of m_Component pairs the class id with a reference to the component in the same
        // file.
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
        // The transform is listed first and does not need to be named in the source. Scripts are
        // listed under the class id of MonoBehaviour, since their own class is known only through
        // m_Script.
        addComponent(ClassID_Transform, node.transformID);
        for (const Component& component : node.components)
            if (component.className != "Transform")
                addComponent(component.isScript ? ClassID_MonoBehaviour : component.classID, component.localID);
        SetField(gameObject.fields, "m_Component", components);
        AddFields(state, file, &node, gameObject, node.fields, { "m_Component" }, node.path);
        description.objects.push_back(std::move(gameObject));

        ObjectDescription transform = NewObject(node.transformID, "Transform", line);
        SetField(transform.fields, "m_GameObject", Reference("", node.gameObjectID, line));
        // A root gets no m_Father and a childless object no m_Children. Both links come from the
        // one tree, so the two directions agree.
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
        // There can be several "Transform" entries, for example one from a template and one from
        // its use. All go into the one object in order, so the use's values win.
        for (const Component& component : node.components)
            if (component.className == "Transform")
                AddFields(state, file, &node, transform, component.fields, { "m_GameObject", "m_Father", "m_Children" }, node.path);
        description.objects.push_back(std::move(transform));

        for (const Component& component : node.components)
        {
            if (component.className == "Transform")
                continue;
            // The class in the path tells the components of one object apart in messages, as in
            // "Ship/Mast (Camera)".
            const std::string path = node.path + " (" + component.className + ")";
            const int componentLine = Position(state, component.at, path);
            ObjectDescription object = NewObject(component.localID, component.isScript ? "MonoBehaviour" : component.className, componentLine);
            SetField(object.fields, "m_GameObject", Reference("", node.gameObjectID, componentLine));
            std::vector<std::string> implied = { "m_GameObject" };
            if (component.isScript)
            {
                // Only a default, as m_Enabled is not among the implied names and the source may
                // set it to false. m_Script is implied and cannot be given.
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

    // Describes a root that is no object in the tree. It has no m_GameObject, and Convert gets a
    // null holder because there is no node from which a path could start.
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
            // The description takes the bytes along with the path, so an unreadable image is
            // reported here with the asset's source position.
            if (!ReadNamedFile(object.imagePath, object.imageBytes))
                Fail(source.at, source.name, "cannot read the file '" + source.imagePath + "'");
        }
        if (!source.cubeEdge.empty())
        {
            char* end = nullptr;
            object.cubeEdge = std::strtof(source.cubeEdge.c_str(), &end);
            // The text must be a number to its end: "2.5" passes, while "2.5m" stops at the m.
            // Writing the test as "not above 0" also refuses NaN, for which a plain "at most 0"
            // would be false.
            if (*end != '\0' || !(object.cubeEdge > 0.0f))
                Fail(source.at, source.name, "'" + source.cubeEdge + "' is no edge length above 0");
        }
        AddFields(state, file, nullptr, object, source.fields, asset.isScript ? std::vector<std::string>{ "m_Script" } : std::vector<std::string>{},
                  source.name);
        description.objects.push_back(std::move(object));
    }

    void Describe(FileState& state)
    {
        // The index comes from the state's place in m_States, so only an element of that vector
        // may be passed in.
        const size_t file = static_cast<size_t>(&state - m_States.data());
        DataDescription& description = state.compiled->description;
        // The scripts' objects come first, each at the position where the file first uses the
        // script.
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
    // The first three members refer to the caller's objects and m_Templates points into m_Files,
    // so none of these may go away before Compile ends.
    const ContentChecks& m_Checks;
    std::map<std::string, const ContentTemplate*> m_Templates;
    std::vector<FileState> m_States;
    ContentFaults m_Faults;
    ContentNames m_Names;
    // Counts over all files together, so the limit applies to the whole build and not to a single
    // file.
    size_t m_ExpandedObjects = 0;
};
}

bool CompileContent(const std::vector<ContentFile>& files, const ContentClasses& classes, std::vector<CompiledContent>& compiled,
                    std::vector<std::string>& errors, const ContentChecks& checks)
{
    // Messages from an earlier call are dropped, so afterwards the list holds only those of this
    // compilation.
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
    // At most nine digits are accepted, so the number is at most 999999999 and stoul cannot
    // overflow even where unsigned long has 32 bits. An empty or non-numeric part is refused too,
    // as stoul could throw on it.
    if (colon == std::string::npos || digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return error;
    const size_t index = std::stoul(digits);
    // Index 0 is the placeholder and names no place.
    if (index == 0 || index >= compiled.positions.size())
        return error;
    const ContentPosition& position = compiled.positions[index];
    return DescribePosition(position.at) + ": " + (position.objectPath.empty() ? "" : position.objectPath + ": ") + error.substr(colon + 2);
}
