#pragma once
// Test support: every runtime structure of one animator made from an avatar, a controller and
// its clips, bound as the Animator binds them (clip tables, curve targets, layer masks, clip-driven
// parameter flags, additive reference poses), and one evaluation per frame in the Animator's
// order: state machines, layers, root motion.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"
#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"

namespace lathrik_test
{
// Counts the bytes and blocks it holds, so that creation and destruction can be balanced.
class CountingAllocator : public TarnuLathrikAllocator
{
public:
    CountingAllocator() : TarnuLathrikAllocator(kMemAnimation) {}
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void* pointer) override;
    size_t LiveBytes() const { return m_LiveBytes; }
    size_t LiveBlocks() const { return m_Sizes.size(); }

private:
    std::map<void*, size_t> m_Sizes;
    size_t m_LiveBytes = 0;
};

struct RigClip
{
    uint32_t id;
    const lathrik::ClipMuscleConstant* constant;
};

class LathrikRig
{
public:
    LathrikRig(const lathrik::AvatarConstant& avatar, const lathrik::ControllerConstant& controller, const std::vector<RigClip>& clips,
               lathrik::memory::Allocator& allocator);
    ~LathrikRig();
    LathrikRig(const LathrikRig&) = delete;
    LathrikRig& operator=(const LathrikRig&) = delete;

    void Evaluate(float deltaTime);
    // Moves the memory into one block written by the memory transfer; returns its size.
    uint32_t Relocate();
    // Copies the relocated block to another address and uses the copy from then on.
    void MoveBlock();

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    float GetFloat(const std::string& name) const;
    lathrik::StateMachineMemory& Machine(uint32_t index = 0);
    lathrik::StateMachineOutput& MachineOutput(uint32_t index = 0);
    const lathrik::xform& Node(uint32_t index) const { return output->skeletonPose->m_X[index]; }

    const lathrik::AvatarConstant& avatar;
    const lathrik::ControllerConstant& controller;
    lathrik::memory::Allocator& allocator;
    lathrik::AvatarInput* input;
    lathrik::AvatarMemory* memory;
    lathrik::AvatarOutput* output;
    lathrik::AvatarWorkspace* workspace;
    lathrik::ControllerWorkspace* controllerWorkspace;
    lathrik::ClipBindingTable* bindings;
    lathrik::MotionMemoryTable* motionMemories;

private:
    lathrik::ValueArray& Values() const;
    const lathrik::ValueConstant& Parameter(const std::string& name) const;

    lathrik::ControllerMemory* m_ControllerMemory;
    uint32_t m_BlockSize = 0;
    bool m_Relocated = false;
    std::vector<lathrik::SkeletonMask*> m_LayerMasks;
};
}
