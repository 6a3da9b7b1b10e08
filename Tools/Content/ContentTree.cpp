/*
 * Small helpers the compile steps share: they write positions and class names as text, test
 * whether an object matches a reference's selector, and collect faults without repeats.
 */
#include "Tools/Content/ContentTree.h"

namespace ContentTree
{
std::string DescribePosition(const SourcePosition& at)
{
    return at.file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

std::string FullName(const ScriptClassName& script)
{
    return script.nameSpace.empty() ? script.className : script.nameSpace + "." + script.className;
}

bool IsAssetOf(const Asset& asset, const std::string& selector)
{
    return selector.empty() || selector == asset.source->className || (asset.isScript && FullName(asset.script) == selector);
}

bool IsComponentOf(const Component& component, const std::string& selector)
{
    // Transform entries never match here; HasComponent accepts that selector by itself, whether or
    // not the node lists such an entry.
    return component.className != "Transform"
           && (component.className == selector || (component.isScript && FullName(component.script) == selector));
}

bool HasComponent(const Node& node, const std::string& selector)
{
    bool found = selector.empty() || selector == "GameObject" || selector == "Transform";
    for (const Component& component : node.components)
        found = found || IsComponentOf(component, selector);
    return found;
}

void ContentFaults::Fail(const SourcePosition& at, const std::string& path, const std::string& message)
{
    // The object path is left out of the key, so one mistake met through two uses of a template is
    // told once, with the first use's path.
    if (m_Reported.insert(DescribePosition(at) + ": " + message).second)
        m_Errors.push_back(DescribePosition(at) + ": " + (path.empty() ? "" : path + ": ") + message);
}
} // namespace ContentTree
