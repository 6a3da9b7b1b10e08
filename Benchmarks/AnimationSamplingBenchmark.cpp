// The legacy sampling pass: 30 animated transforms under three playing states (masked blend,
// rotation, position and scale curves each), against a loop evaluating the same curves at the
// same times and writing the transforms directly with the same weights.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationSampler.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using Tarnu::Transform;

namespace
{
const int kTransformCount = 30;
const int kStateCount = 3;

// Nine keys 0.25 s apart cover 0 to 2 s, with the value sin(phase + 0.8k). With phase 0, key 2
// lies at 0.5 s and holds sin(1.6), about 1.0.
AnimationCurve Wave(float phase)
{
    std::vector<Keyframe> keys;
    for (int k = 0; k <= 8; ++k)
        keys.emplace_back(k * 0.25f, std::sin(phase + k * 0.8f), 0.0f, 0.0f);
    AnimationCurve curve;
    curve.SetKeys(keys.data(), keys.size());
    // The keys start with flat tangents; smoothing addresses them by index, so it has to follow
    // SetKeys.
    for (int k = 0; k <= 8; ++k)
        curve.SmoothTangents(k, 0.0f);
    return curve;
}

struct Scene
{
    Scene()
    {
        StartEngineClasses();
        FinishEngineClasses();
        root = Tarnu::GetTransformOf(*CreateGameObject("root", "Transform", nullptr));
        for (int i = 0; i < kTransformCount; ++i)
        {
            // The child's name doubles as the curve path built below, "T0" to "T29", which is how
            // a curve finds its transform under the root.
            Transform* child = Tarnu::GetTransformOf(*CreateGameObject(("T" + std::to_string(i)).c_str(), "Transform", nullptr));
            child->SetParentKeepingWorldPose(root, 0);
            children.push_back(child);
        }
        for (int s = 0; s < kStateCount; ++s)
        {
            AnimationClip* clip = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
            clip->PostLoadAwake(0);
            for (int i = 0; i < kTransformCount; ++i)
            {
                const std::string path = "T" + std::to_string(i);
                for (const char* attribute : { "m_LocalRotation.x", "m_LocalRotation.w", "m_LocalPosition.x", "m_LocalPosition.y", "m_LocalScale.z" })
                {
                    // Character 8 of the attribute is 'o' (111) for rotation and position and 'c'
                    // (99) for scale, so it adds 1.11 or 0.99 to the phase. For state 1 and
                    // transform 2 that gives 2.31 for the rotation and position curves, which
                    // share one shape, and 2.19 for the scale curve.
                    const AnimationCurve curve = Wave(s + i * 0.1f + attribute[8] * 0.01f);
                    clip->SetCurve(path, ClassID_Transform, nullptr, attribute, &curve);
                }
            }
            states.emplace_back(new AnimationState());
            states.back()->Init("state" + std::to_string(s), clip, 0.0, kWrapLoop, false);
            states.back()->SetEnabled(true, 0.0);
            // The three weights are 0.2, 0.5 and 0.8, and the start times 0.3, 0.7 and 1.1 s, all
            // inside the curves' two seconds.
            states.back()->SetWeightImmediate(0.2f + 0.3f * s, false);
            states.back()->SetTime(0.3f + 0.4f * s);
            // The sampler's list takes raw pointers while the states vector owns the objects. The
            // sampler is declared after the vector, so it is destroyed first and its pointers do
            // not outlive their targets.
            sampler.GetStates().push_back(states.back().get());
            clips.push_back(clip);
        }
        sampler.SetRoot(root);
        // One pass is run here, so that whatever the first sampling has to set up stays out of the
        // timed loops.
        sampler.SampleInternal();
    }

    Transform* root;
    std::vector<Transform*> children;
    std::vector<AnimationClip*> clips;
    std::vector<std::unique_ptr<AnimationState>> states;
    AnimationSampler sampler;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void SamplingPass(benchmark::State& run)
{
    Scene& scene = TheScene();
    for (auto _ : run)
    {
        scene.sampler.SampleInternal();
        benchmark::DoNotOptimize(scene.children[0]->GetLocalPosition());
    }
    run.SetItemsProcessed(run.iterations() * kTransformCount);
}

// The same curves evaluated per transform and state, blended with fixed weights and written.
void DirectEvaluation(benchmark::State& run)
{
    Scene& scene = TheScene();
    // The sum of the weights turns each one into a share of the whole: 0.2, 0.5 and 0.8 add up to
    // 1.5 and become about 0.13, 0.33 and 0.53.
    float total = 0.0f;
    for (auto& state : scene.states)
        total += state->GetWeight();
    for (auto _ : run)
    {
        for (int i = 0; i < kTransformCount; ++i)
        {
            // The accumulators start at zero, the rotation included: an identity quaternion would
            // add an extra 1 to w before the first state is blended in.
            Quaternionf q(0.0f, 0.0f, 0.0f, 0.0f);
            Vector3f position(0.0f, 0.0f, 0.0f), scale(0.0f, 0.0f, 0.0f);
            for (int s = 0; s < kStateCount; ++s)
            {
                AnimationClip& clip = *scene.clips[s];
                const float w = scene.states[s]->GetWeight() / total;
                const float t = scene.states[s]->GetWrappedTime();
                // The same index picks the curve and the child. This holds as long as the clip
                // keeps its curves in the order the constructor set them, path "T0" first.
                const Quaternionf r = clip.GetRotationCurves()[i].curve.SampleClamped(t);
                q = Quaternionf(q.x + r.x * w, q.y + r.y * w, q.z + r.z * w, q.w + r.w * w);
                position += clip.GetPositionCurves()[i].curve.SampleClamped(t) * w;
                scale += clip.GetScaleCurves()[i].curve.SampleClamped(t) * w;
            }
            Transform& transform = *scene.children[i];
            // A weighted sum of unit quaternions is generally shorter than one, so it is scaled
            // back to unit length before it is stored as a rotation.
            const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
            transform.LocalRotationField() = Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
            // Writing the fields directly goes past the transform's setters, so the scale kind and
            // the change notification have to be brought up to date by hand, here and in the loop
            // below.
            transform.LocalPositionField() = position;
            transform.LocalScaleField() = scale;
            transform.UpdateScaleKind();
        }
        // Changes are announced only after all the children are written.
        for (Transform* transform : scene.children)
            transform->MarkChanged(Tarnu::kPositionRotationAndScaleChanged);
        benchmark::DoNotOptimize(scene.children[0]->GetLocalPosition());
    }
    run.SetItemsProcessed(run.iterations() * kTransformCount);
}
}

BENCHMARK(SamplingPass);
BENCHMARK(DirectEvaluation);
BENCHMARK_MAIN();
