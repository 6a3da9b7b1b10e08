/*
 * Turns the objects of a data file into text that can be compared, then makes several such texts
 * independent of local ids. DumpDataFileObjects first has ObjectNames give each object a name,
 * then serializes each object to memory and has FieldLister walk the bytes in step with the
 * object's type tree. References print as names, which is why the naming must be complete before
 * the first field is listed. NormalizeObjectDumps works on the text alone: it parses the line
 * prefixes and the arrow that the dump writes, so the two must agree on that format.
 */
#include "Tools/DataWriter/ObjectDump.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
std::string Hex(const uint8_t* bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Names every object of the file by its place (see the header).
class ObjectNames
{
public:
    // The map runs in ascending local-id order and NameOf numbers equal names as it meets them, so
    // the suffixes depend on that order. The object pointers must not be null.
    explicit ObjectNames(const std::map<int32_t, Object*>& objects)
    {
        std::map<std::string, int> repeated;
        for (const auto& entry : objects)
            m_ByInstanceID[entry.second->GetInstanceID()] = NameOf(*entry.second, repeated);
    }
    const std::string* Find(int32_t instanceID) const
    {
        auto found = m_ByInstanceID.find(instanceID);
        return found != m_ByInstanceID.end() ? &found->second : nullptr;
    }

private:
    // A behaviour goes by its script's class, so that two different scripts on one game object get
    // different keys. Without a script it falls back to the engine class name.
    static std::string ComponentKey(Component& component)
    {
        if (component.GetClassID() == ClassID_MonoBehaviour)
        {
            MonoScript* script = static_cast<MonoBehaviour&>(component).GetScript();
            if (script != nullptr)
                return script->GetScriptFullClassName().c_str();
        }
        return component.ClassName();
    }
    // Climbs to the root by calling itself for each parent. The index counts only earlier siblings
    // of the same name: under "root", children A, B, A become "root/A", "root/B" and "root/A[1]".
    // A root, or an object without a Transform, gets its bare name and no index.
    static std::string GameObjectPath(GameObject& gameObject)
    {
        std::string name = gameObject.GetName();
        Transform* transform = static_cast<Transform*>(gameObject.FindComponentExact(ClassID_Transform));
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        if (parent == nullptr)
            return name;
        int sameNamed = 0;
        for (int i = 0; i < parent->GetChildrenCount(); ++i)
        {
            Transform* sibling = parent->GetChild(i);
            if (sibling == transform)
                break;
            GameObject* other = sibling != nullptr ? sibling->GetGameObject() : nullptr;
            sameNamed += other != nullptr && std::strcmp(other->GetName(), name.c_str()) == 0 ? 1 : 0;
        }
        GameObject* parentObject = parent->GetGameObject();
        std::string path = (parentObject != nullptr ? GameObjectPath(*parentObject) : std::string("?")) + "/" + name;
        return sameNamed == 0 ? path : path + "[" + std::to_string(sameNamed) + "]";
    }
    // The class test comes before the cast to Component, which is valid only for derived classes.
    // A component without a game object has no place to be named by and takes the last branch,
    // class and object name.
    std::string NameOf(Object& object, std::map<std::string, int>& repeated)
    {
        std::string name;
        if (object.GetClassID() == ClassID_GameObject)
            name = "GameObject " + GameObjectPath(static_cast<GameObject&>(object));
        else if (object.GetClassID() == ClassID_MonoScript)
            name = std::string("MonoScript ") + static_cast<MonoScript&>(object).GetScriptFullClassName().c_str();
        else if (ClassRegistry::IsDerivedFrom(object.GetClassID(), ClassID_Component)
                 && static_cast<Component&>(object).GetGameObject() != nullptr)
        {
            Component* component = static_cast<Component*>(&object);
            GameObject& owner = *component->GetGameObject();
            std::string key = ComponentKey(*component);
            int index = 0;
            for (int i = 0; i < owner.GetComponentCount(); ++i)
            {
                Component* other = owner.GetComponentAtIndex(i);
                if (other == component)
                    break;
                index += other != nullptr && ComponentKey(*other) == key ? 1 : 0;
            }
            name = "GameObject " + GameObjectPath(owner) + "|" + key + (index == 0 ? "" : "#" + std::to_string(index));
        }
        else
            name = std::string(object.ClassName()) + " " + object.GetName();
        // Objects of equal names (roots of one name, nameless assets) count up in local-id order.
        int count = repeated[name]++;
        // Two roots called Light become "GameObject Light" and "GameObject Light #1"; the space
        // keeps this suffix apart from a component's own "#1".
        return count == 0 ? name : name + " #" + std::to_string(count);
    }

    std::map<int32_t, std::string> m_ByInstanceID;
};

// Walks an object's stream along its type tree, one line per basic field, array of basic
// elements or reference.
class FieldLister
{
public:
    FieldLister(const dynamic_array<uint8_t>& stream, const ObjectNames& names, const DataFileBuilder& builder, std::ostringstream& out)
        : m_Stream(stream), m_Position(0), m_Names(names), m_Builder(builder), m_Out(out) {}

    // The root node itself is not walked, so paths start at its fields. True only if each field
    // could be read and no byte is left over; otherwise the tree and the stream disagree.
    bool List(const TypeTree& root)
    {
        for (const TypeTree& child : root.m_Children)
            if (!Walk(child, child.m_Name.c_str()))
                return false;
        return m_Position == m_Stream.size();
    }

private:
    bool Take(size_t count, const uint8_t*& bytes)
    {
        if (m_Stream.size() - m_Position < count)
            return false;
        bytes = m_Stream.data() + m_Position;
        m_Position += count;
        return true;
    }
    bool Walk(const TypeTree& node, const std::string& path)
    {
        bool walked;
        if (node.m_IsArray)
            walked = WalkArray(node, path);
        else if (std::strncmp(node.m_Type.c_str(), "PPtr<", 5) == 0 && node.m_Children.size() == 2)
            walked = WalkReference(path);
        else if (node.m_Children.empty())
        {
            const uint8_t* bytes = nullptr;
            walked = node.m_ByteSize > 0 && Take(static_cast<size_t>(node.m_ByteSize), bytes);
            if (walked)
                m_Out << "  " << path << " = " << Hex(bytes, static_cast<size_t>(node.m_ByteSize)) << "\n";
        }
        else
        {
            walked = true;
            // The single array child of a container adds nothing to the path, so a vector field
            // prints as "name = [3]" and not "name.Array = [3]".
            const bool isContainer = node.m_Children.size() == 1 && node.m_Children.front().m_IsArray;
            for (auto child = node.m_Children.begin(); walked && child != node.m_Children.end(); ++child)
                walked = Walk(*child, isContainer ? path : path + "." + child->m_Name.c_str());
        }
        // Padding runs to the next multiple of 4 from the start of the stream: at position 13 it
        // skips 3 bytes, at 16 none. The minimum stops it at the end of a stream whose last field
        // is not padded.
        if (walked && (node.m_MetaFlag & kAlignBytesFlag))
            m_Position += std::min((4 - m_Position % 4) % 4, m_Stream.size() - m_Position);
        return walked;
    }
    bool WalkArray(const TypeTree& node, const std::string& path)
    {
        const uint8_t* bytes = nullptr;
        if (node.m_Children.size() != 2 || !Take(4, bytes))
            return false;
        int32_t count = 0;
        std::memcpy(&count, bytes, 4);
        const TypeTree& element = node.m_Children.back();
        // Elements without padding between them lie in one run and are printed on one line: three
        // 2-byte elements give "[3]" and 12 hex digits. Elements that are aligned one by one must
        // go through Walk, which skips the padding after each.
        if (element.m_Children.empty() && element.m_ByteSize > 0 && !(element.m_MetaFlag & kAlignBytesFlag))
        {
            const size_t size = static_cast<size_t>(count) * static_cast<size_t>(element.m_ByteSize);
            if (count < 0 || !Take(size, bytes))
                return false;
            m_Out << "  " << path << " = [" << count << "] " << Hex(bytes, size) << "\n";
            return true;
        }
        m_Out << "  " << path << " = [" << count << "]\n";
        for (int32_t i = 0; i < count; ++i)
            if (!Walk(element, path + "[" + std::to_string(i) + "]"))
                return false;
        return true;
    }
    bool WalkReference(const std::string& path)
    {
        const uint8_t* bytes = nullptr;
        // In memory a reference takes 8 bytes with the instance id in the first four; the other
        // four are passed over.
        if (!Take(8, bytes))
            return false;
        int32_t instanceID = 0;
        std::memcpy(&instanceID, bytes, 4);
        m_Out << "  " << path << " -> " << Target(instanceID) << "\n";
        return true;
    }
    std::string Target(int32_t instanceID) const
    {
        if (instanceID == 0)
            return "null";
        if (const std::string* name = m_Names.Find(instanceID))
            return *name;
        // An instance id that is not of this file is looked up in the builder. File ids count from
        // 1, so fileID 1 is Externals()[0], and 0 or an id past the list ends as "unknown".
        FileAndPathID identifier = {};
        if (m_Builder.FindFileAndPathID(instanceID, identifier) && identifier.fileID > 0
            && static_cast<size_t>(identifier.fileID) <= m_Builder.Externals().size())
            return "@" + m_Builder.Externals()[identifier.fileID - 1].path + ":" + std::to_string(identifier.pathID);
        return "unknown";
    }

    const dynamic_array<uint8_t>& m_Stream;
    size_t m_Position;
    const ObjectNames& m_Names;
    const DataFileBuilder& m_Builder;
    std::ostringstream& m_Out;
};

struct ObjectBlock
{
    std::string name;
    std::string text;
};
}

std::string DumpDataFileObjects(const std::map<int32_t, Object*>& objectsByLocalID, const DataFileBuilder& builder)
{
    ObjectNames names(objectsByLocalID);
    std::ostringstream out;
    // Find cannot return null here, since names was built from this same map. The id lines go out
    // first because NormalizeObjectDumps stops looking for them at the first other line.
    for (const auto& entry : objectsByLocalID)
        out << "id " << entry.first << " " << *names.Find(entry.second->GetInstanceID()) << "\n";
    for (const auto& entry : objectsByLocalID)
    {
        Object& object = *entry.second;
        out << "object " << *names.Find(object.GetInstanceID()) << "\n  class " << object.ClassName() << "\n";
        // A main data's managers are found by their local ids.
        if (ClassRegistry::IsDerivedFrom(object.GetClassID(), ClassID_GlobalGameManager))
            out << "  local id " << entry.first << "\n";
        TypeTree tree;
        // The tree and the stream are made with the same flags; with different ones the tree could
        // describe fields the stream lacks.
        BuildObjectTypeTree(object, tree, kNoTransferInstructionFlags);
        dynamic_array<uint8_t> stream(kMemSerializationTemp);
        WriteObjectToMemory(object, stream, kNoTransferInstructionFlags);
        if (!FieldLister(stream, names, builder, out).List(tree))
            out << "  (the type tree does not describe the stream)\n";
        if (const std::vector<uint8_t>* scriptData = builder.ScriptData(entry.first))
            out << "  script data = " << Hex(scriptData->data(), scriptData->size()) << "\n";
    }
    return out.str();
}

std::map<std::string, std::string> NormalizeObjectDumps(const std::map<std::string, std::string>& dumps)
{
    // (file, local id) -> name, from the id lines.
    std::map<std::string, std::string> namesByFileAndID;
    for (const auto& dump : dumps)
    {
        std::istringstream lines(dump.second);
        std::string line;
        while (std::getline(lines, line) && line.compare(0, 3, "id ") == 0)
        {
            const size_t space = line.find(' ', 3);
            if (space != std::string::npos)
                namesByFileAndID[dump.first + ":" + line.substr(3, space - 3)] = line.substr(space + 1);
        }
    }
    std::map<std::string, std::vector<ObjectBlock>> blocksByFile;
    std::set<std::string> referenced; // "<file> <name>" of every object a reference names
    for (const auto& dump : dumps)
    {
        std::vector<ObjectBlock>& blocks = blocksByFile[dump.first];
        std::istringstream lines(dump.second);
        std::string line;
        while (std::getline(lines, line))
        {
            if (line.compare(0, 3, "id ") == 0)
                continue;
            // Headings are handled before the arrow search, so an object name that contains " -> "
            // is not taken for a reference.
            if (line.compare(0, 7, "object ") == 0)
            {
                blocks.push_back({ line.substr(7), line + "\n" });
                continue;
            }
            const size_t arrow = line.find(" -> ");
            if (arrow != std::string::npos && line.compare(arrow + 4, 1, "@") == 0)
            {
                // A line "  m_Font -> @ui.assets:12" looks up "ui.assets:12" and, if that object
                // is called "Font Main", becomes "  m_Font -> @ui.assets Font Main". References
                // into files that are not among the dumps keep their local id.
                auto found = namesByFileAndID.find(line.substr(arrow + 5));
                if (found != namesByFileAndID.end())
                {
                    const std::string file = line.substr(arrow + 5, line.rfind(':') - arrow - 5);
                    line = line.substr(0, arrow + 4) + "@" + file + " " + found->second;
                    referenced.insert(file + " " + found->second);
                }
            }
            else if (arrow != std::string::npos)
                referenced.insert(dump.first + " " + line.substr(arrow + 4));
            if (!blocks.empty())
                blocks.back().text += line + "\n";
        }
    }
    std::map<std::string, std::string> normalized;
    for (auto& file : blocksByFile)
    {
        std::vector<ObjectBlock>& blocks = file.second;
        std::stable_sort(blocks.begin(), blocks.end(), [](const ObjectBlock& a, const ObjectBlock& b) { return a.name < b.name; });
        std::string& text = normalized[file.first];
        // Runs after all dumps are read, so a script used only from another file is kept. The 11
        // characters are the length of "MonoScript ".
        for (const ObjectBlock& block : blocks)
            if (block.name.compare(0, 11, "MonoScript ") != 0 || referenced.count(file.first + " " + block.name) != 0)
                text += block.text;
    }
    return normalized;
}
