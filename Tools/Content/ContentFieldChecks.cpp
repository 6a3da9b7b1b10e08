/*
 * Runs five passes over the file states and tells a fault for each field value that lacks its
 * counterpart elsewhere in the build. Passes that follow a reference (message targets, atlases,
 * shaders) resolve it through ContentNames; the first two recurse through the object tree, so that
 * a relative path starts at the object holding the field. Passes that only compare a value with a
 * set of known ones (resource paths, text ids) go through ForEachScriptField. A check is passed
 * over when there is nothing to compare with, such as a build without a container. ContentNames
 * must have collected its names first, since references by asset name depend on them.
 */
#include "Tools/Content/ContentFieldChecks.h"

#include <cctype>
#include <cstdlib>

namespace ContentTree
{
// Only references are kept, so all five arguments must outlive this object.
ContentFieldChecks::ContentFieldChecks(std::vector<FileState>& states, ContentNames& names, const ContentClasses& classes,
                                       const ContentChecks& checks, ContentFaults& faults)
    : m_States(states), m_Names(names), m_Classes(classes), m_Checks(checks), m_Faults(faults) {}

// The passes share no results and none stops at a fault, so one run covers all of them and their
// order affects at most the order of the messages.
void ContentFieldChecks::CheckAll()
{
    for (size_t file = 0; file < m_States.size(); ++file)
        for (Root& root : m_States[file].roots)
            if (root.node != nullptr)
                CheckMessageTargets(file, *root.node);
    CheckResourcePaths();
    CheckTextIds();
    if (m_Checks.spriteNames)
        CheckSpriteNames();
    CheckMaterialProperties();
}

// A script that sends a message by name to objects its content names (a "functionName" or
// "methodName" with a "target", "eventReceiver" or "targets"; "includeChildren" true: their
// children too) sends it to a method that a script of one of them has.
void ContentFieldChecks::CheckMessageTargets(size_t file, Node& node)
{
    for (const Component& component : node.components)
    {
        if (!component.isScript)
            continue;
        // A later method name replaces an earlier one, while receivers add up over all the target
        // fields. The fields may come in any order, so nothing is resolved until the whole list
        // has been read.
        const ContentField* method = nullptr;
        std::vector<const ContentValue*> receivers;
        bool includeChildren = false;
        for (const ContentField& field : component.fields)
        {
            // An empty name does not count as a method, so a script with no message set up is not
            // checked.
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
        // Without a method name the loop runs over an empty list. Each receiver is checked on its
        // own: with targets A and B and the method only on a script of A, B still gets a fault.
        for (const ContentValue* receiver : method != nullptr ? receivers : std::vector<const ContentValue*>())
        {
            Target target;
            // FindTarget has already told the fault when it fails, so none is added here. A
            // receiver that resolves to an asset has a null node and is passed over.
            if (!m_Names.FindTarget(file, &node, *receiver, path, target) || target.node == nullptr)
                continue;
            // The fault is placed at the method name, not at the receiver, so two failing
            // receivers give two messages at one position that differ in the object path they
            // quote.
            if (!ReceivesMessage(*target.node, method->value.text, includeChildren))
                m_Faults.Fail(method->value.at, path, "no script of '" + target.node->path + "'" + (includeChildren ? " or its children" : "")
                     + " has a method '" + method->value.text + "'");
        }
    }
    for (auto& child : node.children)
        CheckMessageTargets(file, *child);
}

// Every text of a resource path field names a resource of the build's ResourceManager.
void ContentFieldChecks::CheckResourcePaths()
{
    // The keys of all files are gathered before any field is looked at, because the
    // ResourceManager may stand in a file after the scripts that name its resources. Several
    // containers are merged into one set.
    std::set<std::string> resources;
    // Tells a missing container from an empty one: without a container the check is skipped, while
    // with an empty one every non-empty path is a fault.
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
            m_Faults.Fail(field.value.at, path, "'" + field.value.text + "' is no resource of the build (the ResourceManager's m_Container)");
    });
}

// Every number of a text id field is an id of the text table (0 names no text).
void ContentFieldChecks::CheckTextIds()
{
    // When the table was not read, textIds says nothing about which ids exist, and checking
    // against it would fault valid ids.
    if (!m_Checks.textTableRead || m_Checks.textIdFields.empty())
        return;
    ForEachScriptField([&](const ContentField& field, const std::string& path) {
        if (m_Checks.textIdFields.count(field.name) == 0 || field.value.kind != ContentValue::kNumber)
            return;
        // The number is kept as its source text, and end shows whether all of it was an integer:
        // "12.5" parses as 12 but stops at the '.', which is a fault even when 12 is a row.
        char* end = nullptr;
        const long long id = std::strtoll(field.value.text.c_str(), &end, 10);
        if (id != 0 && (*end != '\0' || m_Checks.textIds.count(id) == 0))
            m_Faults.Fail(field.value.at, path, "text id " + field.value.text + " is no row of the text table");
    });
}

// A widget's sprite name is one of the sprites of the atlas its "atlas" field names, where that
// atlas is an object of the build that lists its sprites; the widget would draw nothing.
void ContentFieldChecks::CheckSpriteNames()
{
    for (size_t file = 0; file < m_States.size(); ++file)
        for (Root& root : m_States[file].roots)
            if (root.node != nullptr)
                CheckSpriteNames(file, *root.node);
}

void ContentFieldChecks::CheckSpriteNames(size_t file, Node& node)
{
    for (const Component& component : node.components)
    {
        // LastField picks the values that take effect, so a sprite name that a later field
        // replaces is not checked against the atlas.
        const ContentValue* spriteName = LastField(component.fields, "spriteName");
        const ContentValue* atlas = LastField(component.fields, "atlas");
        if (!component.isScript || spriteName == nullptr || spriteName->kind != ContentValue::kString || spriteName->text.empty()
            || atlas == nullptr || (atlas->kind != ContentValue::kPath && atlas->kind != ContentValue::kAsset))
            continue;
        const std::string path = node.path + " (" + component.className + ")";
        Target target;
        if (!m_Names.FindTarget(file, &node, *atlas, path, target) || target.node == nullptr)
            continue;
        // The first component that fits the selector and has a sprites list decides, and the break
        // keeps a later one from adding a second fault. Components without such a list are passed
        // over, so an atlas object that lists no sprites at all causes no fault.
        for (const Component& candidate : target.node->components)
        {
            const ContentValue* sprites = IsComponentOf(candidate, atlas->selector) ? LastField(candidate.fields, "sprites") : nullptr;
            if (sprites == nullptr || sprites->kind != ContentValue::kList)
                continue;
            bool listed = false;
            for (const ContentValue& sprite : sprites->elements)
            {
                // An entry without a name simply matches nothing.
                const ContentValue* name = LastField(sprite.fields, "name");
                listed = listed || (name != nullptr && name->text == spriteName->text);
            }
            if (!listed)
                m_Faults.Fail(spriteName->at, path, "the atlas '" + target.node->path + "' has no sprite '" + spriteName->text + "'");
            break;
        }
    }
    for (auto& child : node.children)
        CheckSpriteNames(file, *child);
}

// Each property a material sets (its textures, floats and colours) is named by the source of
// its shader, where that shader is an asset of the build: the shader would never read it.
void ContentFieldChecks::CheckMaterialProperties()
{
    for (size_t file = 0; file < m_States.size(); ++file)
        for (Root& root : m_States[file].roots)
        {
            // A null node marks the root as an asset. The null material carries through the next
            // two lines, so that the one test after them drops objects, assets of other classes
            // and materials that lack either field.
            const ContentAsset* material = root.node == nullptr ? root.asset.source : nullptr;
            const ContentValue* shaderField = material != nullptr && material->className == "Material" ? LastField(material->fields, "m_Shader") : nullptr;
            const ContentValue* saved = material != nullptr ? LastField(material->fields, "m_SavedProperties") : nullptr;
            if (shaderField == nullptr || saved == nullptr || (shaderField->kind != ContentValue::kPath && shaderField->kind != ContentValue::kAsset))
                continue;
            Target target;
            // The holder is null because an asset lies in no object's tree; a path is then looked
            // up straight from the top of the file.
            if (!m_Names.FindTarget(file, nullptr, *shaderField, material->name, target) || target.asset == nullptr
                || target.asset->source->className != "Shader")
                continue;
            // A shader without source text gives nothing to search, so materials using it are
            // passed over.
            const ContentValue* source = LastField(target.asset->source->fields, "m_Script");
            if (source == nullptr || source->kind != ContentValue::kString)
                continue;
            for (const char* kind : { "m_TexEnvs", "m_Floats", "m_Colors" })
            {
                const ContentValue* entries = LastField(saved->fields, kind);
                for (size_t i = 0; entries != nullptr && i < entries->elements.size(); ++i)
                {
                    // The property name sits two levels down, in the entry's first.name. An entry
                    // that lacks either level is passed over.
                    const ContentValue* first = LastField(entries->elements[i].fields, "first");
                    const ContentValue* name = first != nullptr ? LastField(first->fields, "name") : nullptr;
                    if (name != nullptr && name->kind == ContentValue::kString && !NamesWord(source->text, name->text))
                        m_Faults.Fail(name->at, material->name, "the shader '" + target.asset->source->name + "' has no property '" + name->text + "'");
                }
            }
        }
}

// Whether text holds word with no letter, digit or '_' on either side.
bool ContentFieldChecks::NamesWord(const std::string& text, const std::string& word)
{
    // std::isalnum is undefined for negative arguments, which bytes above 127 become where plain
    // char is signed; hence the cast.
    auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Looking for "_Color" in "_Color2 _Color": the hit at 0 is followed by '2', so the search
    // goes on from 1; the hit at 8 follows a space and ends at 8 + 6 = 14, the text's length, so
    // it counts. The tests against 0 and text.size() come first so that no character outside the
    // text is read. An empty word is never found.
    for (size_t at = text.find(word); !word.empty() && at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || !isNamePart(text[at - 1])) && (at + word.size() == text.size() || !isNamePart(text[at + word.size()])))
            return true;
    return false;
}

// The value a list of fields gives that name last (a later value replaces an earlier); null when none.
const ContentValue* ContentFieldChecks::LastField(const std::vector<ContentField>& fields, const std::string& name)
{
    // The result points into the given list, so it is valid only while that list stays unchanged.
    const ContentValue* found = nullptr;
    for (const ContentField& field : fields)
        if (field.name == name)
            found = &field.value;
    return found;
}

// Calls visit with each field of every script: the scripts of the objects and script assets.
void ContentFieldChecks::ForEachScriptField(const std::function<void(const ContentField&, const std::string&)>& visit) const
{
    // Visits the list's own fields but not those nested inside their values. A field that a later
    // one of the same name replaces is visited too, unlike with LastField.
    auto fields = [&](const std::vector<ContentField>& list, const std::string& path) {
        for (const ContentField& field : list)
            visit(field, path);
    };
    // The lambda calls itself through its captured name, which needs a declared type; with auto it
    // could not refer to itself here.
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
            // A script asset belongs to no object, so its own name takes the place of the object
            // path in messages.
            if (root.node != nullptr)
                walk(*root.node);
            else if (root.asset.isScript)
                fields(root.asset.source->fields, root.asset.source->name);
        }
}

// Looks at the object's own scripts first, then goes down the whole subtree when asked: the
// recursion passes true on, so grandchildren count as well. The first script that has the method
// ends the search.
bool ContentFieldChecks::ReceivesMessage(const Node& node, const std::string& method, bool includeChildren) const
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
} // namespace ContentTree
