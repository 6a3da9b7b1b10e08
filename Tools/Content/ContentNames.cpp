/*
 * Resolves the references of the source files to the objects and assets they name, and those to
 * local ids. CollectNames first builds an index of top-level names over all files. FindTarget then
 * picks a search by the kind of reference: the index for an asset name, a walk outward from the
 * holder for a path of the same file, or the top level of another file for a path with an output
 * name. SelectComponent turns the resulting Target into a local id and class name. These last two
 * tell the faults, while the helpers only return false or null. One file index serves both m_Files
 * and m_States, so the two must keep the same order.
 */
#include "Tools/Content/ContentNames.h"

namespace ContentTree
{
ContentNames::ContentNames(const std::vector<ContentFile>& files, std::vector<FileState>& states, ContentFaults& faults)
    : m_Files(files), m_States(states), m_Faults(faults) {}

// Must run once, before the first reference by asset name is resolved; a second run would enter
// each name again and make unique names ambiguous. The index holds pointers to the roots' nodes
// and assets, so the roots must stay in place afterwards. Nameless roots are left out.
void ContentNames::CollectNames()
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
std::string ContentNames::SplitIndex(const std::string& segment, int& skip)
{
    skip = 0;
    const size_t open = segment.rfind('[');
    // Whatever does not end in a well-formed index is a plain name with skip 0, such as "Row",
    // "Row[]", "Row[x]" or "[2]", which has no name before the bracket.
    if (segment.size() < 3 || segment.back() != ']' || open == std::string::npos || open == 0)
        return segment;
    // For "Row[12]" open is 3 and the size 7, so 7 - 3 - 2 = 2 digits are taken from position 4.
    const std::string digits = segment.substr(open + 1, segment.size() - open - 2);
    // Five digits at most keep the value within 99999, so std::stoi cannot overflow and throw.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return segment;
    skip = std::stoi(digits);
    return segment.substr(0, open);
}

Node* ContentNames::FindChild(Node& node, const std::string& segment)
{
    int skip = 0;
    const std::string name = SplitIndex(segment, skip);
    // skip is lowered only when the name matches. For "Row[1]" the first Row lowers it from 1 to 0
    // and the second is returned; an index beyond the last match gives null.
    for (auto& child : node.children)
        if (child->name == name && skip-- == 0)
            return child.get();
    return nullptr;
}

// Returns at least one segment, even for an empty path, which FindFromTop relies on when it reads
// segments[0]. Empty segments are kept: "A/" gives "A" and "".
std::vector<std::string> ContentNames::Split(const std::string& path)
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

// Gives null as soon as one segment has no matching child, and from itself when no segments are
// left after first.
Node* ContentNames::Walk(Node* from, const std::vector<std::string>& segments, size_t first)
{
    for (size_t i = first; from != nullptr && i < segments.size(); ++i)
        from = FindChild(*from, segments[i]);
    return from;
}

// A path from the top of a file: a top-level object's whole name ("UI/Sprite", a shader's), else
// a path whose first segment names a top-level object (an asset only when the path has one
// segment; the selector then picks among assets of one name by their class).
bool ContentNames::FindFromTop(size_t file, const std::string& path, const std::string& selector, Target& target)
{
    // The whole path is compared before it is split, because an asset's name may itself contain
    // slashes or end in "[n]", which SplitIndex would cut off.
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
        // Objects and assets of that name both count towards the index. Once skip is used up,
        // later roots of the name are tried as well: with two roots "UI", the path "UI/Shop" is
        // found in the second when the first has no child "Shop".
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
std::string ContentNames::ClassMismatch(size_t file, const ContentValue& value, const std::string& otherwise)
{
    if (value.selector.empty())
        return otherwise;
    std::string classes;
    // All assets of that name are gathered, so a message can read "'X' is a Shader and a Material,
    // not a Mesh".
    for (Root& root : m_States[file].roots)
        if (root.node == nullptr && root.asset.source->name == value.text)
            classes += (classes.empty() ? "" : " and a ") + root.asset.source->className;
    if (classes.empty())
        return otherwise;
    return "'" + value.text + "' is a " + classes + ", not a " + value.selector;
}

// A path of this file, looked up from the object that holds the field, then from each of its
// parents, then from the top of the file; "." is the holder itself.
bool ContentNames::FindInFile(size_t file, Node* holder, const std::string& path, const std::string& selector, Target& target)
{
    target.file = file;
    // The selector is not tested for objects found here or by the walk below; it matters only to
    // the asset search in FindFromTop.
    if (path == "." && holder != nullptr)
    {
        target.node = holder;
        return true;
    }
    const std::vector<std::string> segments = Split(path);
    // The first segment is matched against the children of each object on the way up, so siblings
    // are found from the parent and a nearer object hides one of the same path further out. A null
    // holder skips the loop.
    for (Node* from = holder; from != nullptr; from = from->parent)
    {
        target.node = Walk(from, segments, 0);
        if (target.node != nullptr)
            return true;
    }
    return FindFromTop(file, path, selector, target);
}

// The local id of the object a reference names, and its class (an engine class or a script's
// name), which the writer checks against the slot's.
bool ContentNames::SelectComponent(const Target& target, const std::string& selector, const SourcePosition& at, const std::string& path,
                     int32_t& localID, std::string& className)
{
    if (target.asset != nullptr)
    {
        localID = target.asset->localID;
        className = target.asset->source->className;
        if (IsAssetOf(*target.asset, selector))
            return true;
        m_Faults.Fail(at, path, "the asset '" + target.asset->source->name + "' has no components");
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
    // An id of 0 means not found, here and in the loop above, which takes the first component that
    // fits. The caller must therefore pass localID as 0, and local ids must be assigned before
    // this runs.
    if (localID == 0)
        m_Faults.Fail(at, path, "the object '" + node.path + "' has no component '" + selector + "'");
    return localID != 0;
}


bool ContentNames::FindTarget(size_t file, Node* holder, const ContentValue& value, const std::string& path, Target& target)
{
    if (value.kind == ContentValue::kAsset)
    {
        auto named = m_TopLevel.find(value.text);
        // Candidates are filtered by the selector before they are counted, so top-level objects
        // may share a name as long as the selector fits just one of them.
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
            m_Faults.Fail(value.at, path, "no top-level object of the build is named '" + value.text + "'");
        else
        {
            std::string files;
            for (const Target& candidate : candidates)
                files += (files.empty() ? "" : ", ") + m_Files[candidate.file].path;
            m_Faults.Fail(value.at, path, "the name '" + value.text + "' is given to top-level objects of " + files);
        }
        return false;
    }
    if (value.file.empty())
    {
        if (FindInFile(file, holder, value.text, value.selector, target))
            return true;
        m_Faults.Fail(value.at, path, ClassMismatch(file, value, "the path \"" + value.text + "\" names no object of this file"));
        return false;
    }
    // A templates file has an empty output name and value.file is not empty here, so no path
    // reaches into one. The holder plays no part, as a path into another file starts at its top,
    // and the first file with that output name decides.
    for (size_t other = 0; other < m_Files.size(); ++other)
        if (m_Files[other].outputName == value.file)
        {
            if (FindFromTop(other, value.text, value.selector, target))
                return true;
            m_Faults.Fail(value.at, path, ClassMismatch(other, value, "the path \"" + value.text + "\" names no object of '" + value.file + "'"));
            return false;
        }
    m_Faults.Fail(value.at, path, "no source of this build writes '" + value.file + "'");
    return false;
}
} // namespace ContentTree
