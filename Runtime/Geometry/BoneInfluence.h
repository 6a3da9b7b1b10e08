#pragma once
// Skin influence records, one per vertex. Meshes store BoneInfluence; the two- and one-bone forms
// are derived from it for the faster skinning kernels.

#include <cstdint>

struct BoneInfluence
{
    float weight[4];
    int32_t boneIndex[4];

    static const char* GetTypeString() { return "BoneInfluence"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(weight[0], "weight[0]");
        transfer.Transfer(weight[1], "weight[1]");
        transfer.Transfer(weight[2], "weight[2]");
        transfer.Transfer(weight[3], "weight[3]");
        transfer.Transfer(boneIndex[0], "boneIndex[0]");
        transfer.Transfer(boneIndex[1], "boneIndex[1]");
        transfer.Transfer(boneIndex[2], "boneIndex[2]");
        transfer.Transfer(boneIndex[3], "boneIndex[3]");
    }
};

struct BoneInfluence2
{
    float weight[2];
    int32_t boneIndex[2];
};

static_assert(sizeof(BoneInfluence) == 32, "BoneInfluence is 32 bytes");
static_assert(sizeof(BoneInfluence2) == 16, "BoneInfluence2 is 16 bytes");

// The first two bones of a four-bone record, their weights divided by the sum of the two.
inline BoneInfluence2 MakeBoneInfluence2(const BoneInfluence& influence)
{
    const float sum = influence.weight[0] + influence.weight[1];
    BoneInfluence2 out;
    out.weight[0] = influence.weight[0] / sum;
    out.weight[1] = influence.weight[1] / sum;
    out.boneIndex[0] = influence.boneIndex[0];
    out.boneIndex[1] = influence.boneIndex[1];
    return out;
}
