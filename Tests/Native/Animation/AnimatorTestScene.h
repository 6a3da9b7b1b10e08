#pragma once
// Test support for bound Animators: avatar and controller assets that hand out constants written
// by the constant builder, muscle clips read into real AnimationClips, and a scene of one game
// object hierarchy per avatar skeleton (node i is the Transform "n<i>") carrying an Animator.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LathrikConstantBuilder.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorAssets.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Transform/Transform.h"

class TestAvatar : public NamedObject, public AnimatorAvatarAsset
{
public:
    TestAvatar(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_Dependents(this) {}
    const lathrik::AvatarConstant* GetConstant() const override { return constant; }
    const char* FindNodeName(uint32_t id) const override;
    DependentList& GetAnimatorDependents() override { return m_Dependents; }
    // Tells the dependents "OnDidModifyAvatar".
    void Modify();

    const lathrik::AvatarConstant* constant = nullptr;
    std::map<uint32_t, std::string> names;

private:
    DependentList m_Dependents;
};

class TestController : public NamedObject, public AnimatorControllerAsset
{
public:
    TestController(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_Dependents(this), m_ClipDependents(this) {}
    const lathrik::ControllerConstant* GetConstant() override { return constant; }
    const ClipList& GetClipList() const override { return clips; }
    DependentList& GetAnimatorDependents() override { return m_Dependents; }
    DependentList& GetClipDependents() override { return m_ClipDependents; }
    void Modify();

    const lathrik::ControllerConstant* constant = nullptr;
    ClipList clips;

private:
    DependentList m_Dependents;
    DependentList m_ClipDependents;
};

// A clip whose serialized form carries the muscle clip, read back (type 3: a human clip).
AnimationClip* NewMuscleClip(const char* name, lathrik::ClipMuscleConstant& constant, int animationType = 1);

// Assets and hierarchies of one test; everything is destroyed with it.
class AnimatorTestScene
{
public:
    AnimatorTestScene();
    ~AnimatorTestScene();

    // The avatar's name table gets "n<i>" for node i's id.
    TestAvatar& NewAvatar(const lathrik::AvatarConstant* constant);
    TestController& NewController(const lathrik::ControllerConstant* constant, const std::vector<AnimationClip*>& clips);
    AnimationClip& NewClip(const lathrik_test::ClipDesc& desc, const char* name = "clip", int animationType = 1);
    // A root "animated" with the avatar skeleton's nodes below (node i named "n<i>", node 0 the
    // root itself), the Animator added with both assets and culling mode 0, then bound.
    Animator& NewAnimator(TestAvatar& avatar, TestController& controller, int cullingMode = 0);
    Tarnu::Transform& Node(Animator& animator, int node);

    lathrik_test::LathrikBlob blob;

private:
    std::vector<int> m_Objects;
    std::vector<Tarnu::Transform*> m_Roots;
    std::vector<std::unique_ptr<lathrik_test::LathrikBlob>> m_ClipBlobs;
};
