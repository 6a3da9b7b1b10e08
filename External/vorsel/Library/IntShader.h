#pragma once
// Vorsel::IntShader: the runtime shader built from parsed Vorsel source: subshaders in order of
// preference, pruned to what the device runs and followed by the fallback's; the active subshader
// and the best subshader per render path; the render queue; the declared property defaults.
// Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "External/vorsel/Library/SubShader.h"

namespace Vorsel
{
class IntShader;
class PropertySheet;

// Finds another shader's runtime shader by name for the shader being parsed (the shader assets
// answer it with their dependency list), parsing that shader when it still needs it; null when
// there is none.
class ShaderLookup
{
public:
    virtual ~ShaderLookup() = default;
    virtual IntShader* FindShader(const std::string& name) = 0;
    // A conversion starts: a lookup that records what it finds (not a baked list) forgets the old
    // records.
    virtual void BeginConversion() {}
};

class IntShader
{
public:
    enum { kDefaultQueue = 2000, kMaxQueue = 4999 };

    IntShader();
    ~IntShader();
    IntShader(const IntShader&) = delete;
    IntShader& operator=(const IntShader&) = delete;

    // Appends a copy of every subshader of the fallback shader (sharing its passes).
    void AddFallbackSubShaders(ShaderLookup& lookup);
    // Reports missing dependencies, drops the subshaders the device cannot run (last to first)
    // and computes the channels of the rest.
    void ResolveDependenciesAndPrune(ShaderLookup& lookup);
    // Render-path flags, the active subshader by LOD, the best subshader per path, the queue and
    // the projector tag.
    void SelectActiveSubShader();

    // From the active subshader, or from the first subshader having the tag; -1 when none has it.
    int32_t GetTagValue(int32_t tagName, bool activeOnly) const;
    // A new sheet copied from the property defaults (one reference, the caller's).
    PropertySheet* CreatePropertySheet() const;
    void ReleaseGpuResources();

    // Takes ownership.
    void AddSubShader(SubShader* subShader) { subShaders.push_back(subShader); }
    SubShader* GetActiveSubShader() const
    {
        return activeSubShader < int(subShaders.size()) ? subShaders[activeSubShader] : nullptr;
    }

    std::vector<SubShader*> subShaders;
    int bestSubShader[kRenderPathCount] = {-1, -1, -1, -1};
    int activeSubShader = 0;
    int renderQueue = kDefaultQueue;
    int maximumLOD = -1; // -1: GlobalMaximumLOD
    bool ignoreProjector = false;
    PropertySheet* propertyDefaults;
    std::string customEditorName;
    std::string fallbackName;
    std::vector<std::pair<std::string, std::string>> dependencies;
};

// The render queue a "QUEUE" tag value names ("Transparent" 3000, "Geometry-20" 1980 ...), kept
// within 0..4999; false (queue 2000) when no queue name starts the value.
bool ParseRenderQueue(const char* value, int& queue);
} // namespace Vorsel
