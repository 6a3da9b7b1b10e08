#include "External/vorsel/Library/IntShader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "External/vorsel/Library/VorselParser.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace Vorsel
{
bool ParseRenderQueue(const char* value, int& queue)
{
    struct QueueName
    {
        const char* name;
        int queue;
    };
    static const QueueName kQueues[] = {
        {"BACKGROUND", 1000}, {"GEOMETRY", 2000}, {"ALPHATEST", 2450}, {"TRANSPARENT", 3000}, {"OVERLAY", 4000}};
    std::string upper(value);
    for (char& c : upper)
        c = AsciiToUpper(c);
    for (const QueueName& entry : kQueues)
    {
        const size_t length = strlen(entry.name);
        if (upper.compare(0, length, entry.name) != 0)
            continue;
        if (upper.size() == length)
        {
            queue = entry.queue;
            return true;
        }
        const char* rest = upper.c_str() + length;
        char* end = nullptr;
        errno = 0;
        const long offset = strtol(rest, &end, 10);
        if (end == rest)
            continue;
        // A 16-bit queue field downstream: clamp rather than let it wrap.
        const long long total = (long long)entry.queue + (long long)offset;
        if (total < 0 || total > IntShader::kMaxQueue || errno == ERANGE)
        {
            queue = total < 0 ? 0 : IntShader::kMaxQueue;
            LogWarningString(std::string("Render queue '") + value + "' out of range, clamped to " + IntToDecimalString(queue));
        }
        else
            queue = int(total);
        return true;
    }
    queue = IntShader::kDefaultQueue;
    return false;
}

IntShader::IntShader() : propertyDefaults(new PropertySheet())
{
}

IntShader::~IntShader()
{
    propertyDefaults->Release();
    for (SubShader* subShader : subShaders)
        delete subShader;
}

void IntShader::AddFallbackSubShaders(ShaderLookup& lookup)
{
    if (fallbackName.empty())
        return;
    IntShader* fallback = lookup.FindShader(fallbackName);
    if (!fallback)
    {
        PrintToConsole("Shader '%s': fallback shader '%s' not found\n", VorselLastShaderName().c_str(), fallbackName.c_str());
        return;
    }
    for (const SubShader* source : fallback->subShaders)
    {
        SubShader* copy = new SubShader();
        copy->CopyFrom(*source);
        subShaders.push_back(copy);
    }
}

void IntShader::ResolveDependenciesAndPrune(ShaderLookup& lookup)
{
    for (const auto& dependency : dependencies)
        if (!lookup.FindShader(dependency.second))
            PrintToConsole("Shader '%s': dependency '%s' shader '%s' not found\n", VorselLastShaderName().c_str(),
                dependency.first.c_str(), dependency.second.c_str());
    for (int i = int(subShaders.size()) - 1; i >= 0; --i)
        if (!subShaders[i]->RemoveUnsupportedPasses(propertyDefaults))
        {
            delete subShaders[i];
            subShaders.erase(subShaders.begin() + i);
        }
    for (SubShader* subShader : subShaders)
        subShader->ComputeChannels(propertyDefaults);
}

void IntShader::SelectActiveSubShader()
{
    for (SubShader* subShader : subShaders)
        subShader->ComputeRenderPathFlags();

    const int limit = maximumLOD == -1 ? GlobalMaximumLOD : maximumLOD;
    const int count = int(subShaders.size());
    activeSubShader = 0;
    for (int i = 0; i < count; ++i)
        if (subShaders[i]->lod <= limit)
        {
            activeSubShader = i;
            break;
        }

    static const uint32_t kPathBits[kRenderPathCount] = {
        kRenderPathVertexLit, kRenderPathLightmappedVertexLit, kRenderPathForward, kRenderPathDeferred};
    for (int path = 0; path < kRenderPathCount; ++path)
    {
        bestSubShader[path] = -1;
        for (int i = 0; i < count && bestSubShader[path] == -1; ++i)
            if (subShaders[i]->lod <= limit && (subShaders[i]->renderPathFlags & kPathBits[path]))
                bestSubShader[path] = i;
        // A later path is only offered when no earlier path is served by an earlier subshader.
        if (path == 1 || bestSubShader[path] == -1)
            continue;
        for (int earlier = 0; earlier < path; ++earlier)
            if (bestSubShader[earlier] != -1 && bestSubShader[earlier] < bestSubShader[path])
            {
                bestSubShader[path] = -1;
                break;
            }
    }

    renderQueue = kDefaultQueue;
    ignoreProjector = false;
    const SubShader* active = GetActiveSubShader();
    if (!active)
        return;
    const ShaderTagMap::const_iterator queue = active->tags.find(ShaderTagId("QUEUE").id);
    if (queue != active->tags.end())
    {
        const char* value = ShaderTagId::GetName(queue->second);
        if (!ParseRenderQueue(value, renderQueue))
            LogErrorString(std::string("Undefined Queue: '") + value + "'");
    }
    const ShaderTagMap::const_iterator projector = active->tags.find(ShaderTagId("IGNOREPROJECTOR").id);
    ignoreProjector = projector != active->tags.end() && projector->second == ShaderTagId("true").id;
}

int32_t IntShader::GetTagValue(int32_t tagName, bool activeOnly) const
{
    if (activeOnly)
    {
        const SubShader* active = GetActiveSubShader();
        if (!active)
            return -1;
        const ShaderTagMap::const_iterator found = active->tags.find(tagName);
        return found == active->tags.end() ? -1 : found->second;
    }
    for (const SubShader* subShader : subShaders)
    {
        const ShaderTagMap::const_iterator found = subShader->tags.find(tagName);
        if (found != subShader->tags.end())
            return found->second;
    }
    return -1;
}

PropertySheet* IntShader::CreatePropertySheet() const
{
    PropertySheet* sheet = new PropertySheet();
    sheet->CopyFrom(*propertyDefaults);
    return sheet;
}

void IntShader::ReleaseGpuResources()
{
    for (SubShader* subShader : subShaders)
        subShader->ReleaseGpuResources();
}
} // namespace Vorsel
