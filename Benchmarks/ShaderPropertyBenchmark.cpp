// The per-draw work of the shader system: resolving a material's property values (an ordered map
// of ids, with the global sheet behind it) beside the obvious alternative of a hash map from the
// property's name text, and choosing a program variant for the current keywords, cached and
// scored, beside matching keyword name lists.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
const int kPropertyCount = 24;

std::string PropertyName(int i)
{
    return "_Property" + std::to_string(i);
}

struct ShaderSystem
{
    ShaderSystem()
    {
        SetCurrentGfxDevice(&device);
        VorselInitialize();
    }
    ~ShaderSystem()
    {
        VorselCleanup();
        SetCurrentGfxDevice(nullptr);
    }
    RecordingGfxDevice device;
};

void BM_ResolveVectorFromSheet(benchmark::State& state)
{
    ShaderSystem system;
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    std::vector<FastPropertyName> names;
    for (int i = 0; i < kPropertyCount; ++i)
    {
        names.emplace_back(PropertyName(i).c_str());
        // Half the values are the material's own, half come from the global sheet.
        Vorsel::PropertySheet& target = i % 2 ? *sheet : *GlobalPropertySheet();
        target.SetVectorValue(names.back(), Vector4f(float(i), 0, 0, 1));
    }
    for (auto _ : state)
        for (FastPropertyName name : names)
            benchmark::DoNotOptimize(Vorsel::PropertySheet::ResolveVector(sheet, name));
    state.SetItemsProcessed(state.iterations() * kPropertyCount);
    sheet->Release();
}
BENCHMARK(BM_ResolveVectorFromSheet);

void BM_ResolveVectorByNameInHashMap(benchmark::State& state)
{
    std::unordered_map<std::string, Vector4f> own, global;
    std::vector<std::string> names;
    for (int i = 0; i < kPropertyCount; ++i)
    {
        names.push_back(PropertyName(i));
        (i % 2 ? own : global)[names.back()] = Vector4f(float(i), 0, 0, 1);
    }
    for (auto _ : state)
        for (const std::string& name : names)
        {
            auto found = own.find(name);
            if (found == own.end())
                found = global.find(name);
            benchmark::DoNotOptimize(&found->second);
        }
    state.SetItemsProcessed(state.iterations() * kPropertyCount);
}
BENCHMARK(BM_ResolveVectorByNameInHashMap);

const int kVariantCount = 16;

// Variants for every combination of four keywords; two keyword sets alternate per draw (the
// second argument: 1 = the same set every draw, so the cache answers).
void BM_SelectSubProgram(benchmark::State& state)
{
    ShaderSystem system;
    const int keywords[4] = {ShaderKeywords::LookupOrAdd("LIGHTMAP_ON"), ShaderKeywords::LookupOrAdd("SHADOWS_SCREEN"),
                             ShaderKeywords::LookupOrAdd("POINT"), ShaderKeywords::LookupOrAdd("VERTEXLIGHT_ON")};
    Vorsel::Program* program = new Vorsel::Program(kVariantCount);
    ShaderErrorList errors;
    for (int variant = 0; variant < kVariantCount; ++variant)
    {
        ShaderKeywordSet set;
        for (int bit = 0; bit < 4; ++bit)
            if (variant & (1 << bit))
                set.Enable(keywords[bit]);
        program->AddSubProgram(new Vorsel::SubProgram("!!GLES", errors), set);
    }
    ShaderKeywordSet draws[2];
    draws[0].Enable(keywords[0]);
    draws[1].Enable(keywords[1]);
    draws[1].Enable(keywords[2]);
    const bool sameEveryDraw = state.range(0) == 1;
    int draw = 0;
    for (auto _ : state)
    {
        CurrentShaderKeywords = draws[sameEveryDraw ? 0 : (draw++ & 1)];
        benchmark::DoNotOptimize(program->SelectSubProgram());
    }
    CurrentShaderKeywords.Reset();
    program->Release();
}
BENCHMARK(BM_SelectSubProgram)->Arg(1)->Arg(0);

// The same choice over keyword name lists.
void BM_SelectByKeywordNames(benchmark::State& state)
{
    const std::string names[4] = {"LIGHTMAP_ON", "SHADOWS_SCREEN", "POINT", "VERTEXLIGHT_ON"};
    std::vector<std::vector<std::string>> variants(kVariantCount);
    for (int variant = 0; variant < kVariantCount; ++variant)
        for (int bit = 0; bit < 4; ++bit)
            if (variant & (1 << bit))
                variants[variant].push_back(names[bit]);
    const std::vector<std::string> draws[2] = {{names[0]}, {names[1], names[2]}};
    int draw = 0;
    for (auto _ : state)
    {
        const std::vector<std::string>& enabled = draws[draw++ & 1];
        int best = 0, bestScore = -1000000;
        for (int i = 0; i < kVariantCount; ++i)
        {
            int score = 0;
            for (const std::string& name : variants[i])
                score += std::find(enabled.begin(), enabled.end(), name) != enabled.end() ? 1 : -16;
            if (score > bestScore)
                bestScore = score, best = i;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_SelectByKeywordNames);
} // namespace

BENCHMARK_MAIN();
