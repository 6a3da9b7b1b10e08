// Reads arbitrary bytes as an avatar constant (first byte even) or a controller constant (odd)
// blob, checks it with the bind-time validator, and binds and evaluates a constant that passes
// for a few frames beside fixed partners: a controller of two layers and six clips for an avatar,
// a three-node avatar for a controller.
//
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seeds there: the sample
// avatars (generic and human) and controllers of the test builder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Runtime/Animation/Lathrik/ConstantValidation.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Animation/LathrikConstantBuilder.h"
#include "Tests/Native/Animation/LathrikRig.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
std::vector<NodeDesc> Chain()
{
    return {{-1, "root", Xform({0, 0, 0, 0})}, {0, "root/a", Xform({0, 1, 0, 0})}, {1, "root/a/b", Xform({0, 1, 0, 0})}};
}

struct Partners
{
    Partners()
    {
        avatar = BuildGenericAvatar(avatarBlob, Chain(), 1);
        controller = BuildController(controllerBlob, SampleController());
        ClipDesc desc;
        desc.loopBlend = true;
        desc.rootCurves[0] = 0;
        desc.curves = {{"root/a", FixedNameId(kFirstTransformComponentName), {{0, 0}, {1, 1}}, 0, 1},
                       {"root/a/b", FixedNameId(kFirstTransformComponentName + 4), {{0, 0.2f}, {1, 0.4f}}},
                       {"Speed", 0, {{0, 0.5f}, {1, 0.7f}}}};
        for (uint32_t id : {1u, 2u, 3u, 10u, 11u, 12u})
        {
            desc.streamed = id % 2 == 0;
            clips.push_back({id, BuildMuscleClip(clipBlob, desc)});
        }
    }
    LathrikBlob avatarBlob, controllerBlob, clipBlob;
    AvatarConstant* avatar;
    ControllerConstant* controller;
    std::vector<RigClip> clips;
};

Partners& FixedPartners()
{
    static Partners partners;
    return partners;
}

void WriteSeed(const std::string& path, uint8_t kind, const LathrikBlob& blob)
{
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(&kind, 1, 1, file);
        std::fwrite(const_cast<LathrikBlob&>(blob).Data(), 1, blob.Size(), file);
        std::fclose(file);
    }
}

void Run(LathrikRig& rig)
{
    for (int frame = 0; frame < 4; ++frame)
    {
        rig.input->m_SetTime = frame == 2;
        rig.input->m_TargetTime = 0.75f;
        rig.Evaluate(frame == 0 ? 0.0f : 0.25f);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceEngineLog();
    BuildCrc32Table();
    FixedPartners();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
    {
        Partners& partners = FixedPartners();
        WriteSeed(std::string(seeds) + "/generic-avatar", 0, partners.avatarBlob);
        LathrikBlob human;
        BuildHumanAvatar(human);
        WriteSeed(std::string(seeds) + "/human-avatar", 0, human);
        WriteSeed(std::string(seeds) + "/sample-controller", 1, partners.controllerBlob);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 1)
        return 0;
    LathrikBlob blob(size + 16);
    void* data = blob.Allocate(size - 1, 16);
    std::memcpy(data, bytes + 1, size - 1);
    Partners& partners = FixedPartners();
    CountingAllocator allocator;
    if (bytes[0] & 1)
    {
        const ControllerConstant* controller = static_cast<const ControllerConstant*>(data);
        if (!ValidateControllerConstant(controller, size - 1))
            return 0;
        LathrikRig rig(*partners.avatar, *controller, partners.clips, allocator);
        Run(rig);
    }
    else
    {
        const AvatarConstant* avatar = static_cast<const AvatarConstant*>(data);
        if (!ValidateAvatarConstant(avatar, size - 1))
            return 0;
        LathrikRig rig(*avatar, *partners.controller, partners.clips, allocator);
        Run(rig);
    }
    if (allocator.LiveBytes() != 0)
        std::abort();
    return 0;
}
