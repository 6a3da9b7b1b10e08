/*
 * Walks an avatar or controller constant and refuses it when a pointer leaves the blob, an index
 * is out of range or related counts disagree. One BlobChecker goes through all the nested checks
 * of a call; it tests each target's bounds and keeps the text of the first refusal. Order matters
 * throughout: an array is tested before its elements are read, and a count is tested before others
 * rely on it. The two public functions at the end start the walk and report its outcome.
 */
#include "Runtime/Animation/Lathrik/ConstantValidation.h"

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ControllerConstant.h"
#include "Runtime/Utilities/Log.h"

namespace lathrik
{
namespace
{
// Walks a constant inside [begin, begin + size); the first refusal is kept and ends the walk.
class BlobChecker
{
public:
    // Addresses are held as integers, so that a target outside the blob can still be compared with
    // its bounds.
    BlobChecker(const void* begin, size_t size) : m_Begin(reinterpret_cast<uintptr_t>(begin)), m_Size(size) {}

    // Always returns false, so a caller can refuse and leave in one statement. Only the first text
    // is kept, as later refusals may just follow from it. An empty text means no failure, so what
    // must never be empty.
    bool Fail(const char* what)
    {
        if (m_Failure.empty())
            m_Failure = what;
        return false;
    }
    const std::string& Failure() const { return m_Failure; }
    size_t Size() const { return m_Size; }

    // The target of count elements, or null (refusing when required or misplaced).
    template<class T>
    const T* Target(const OffsetPtr<T>& pointer, size_t count, bool required, const char* what)
    {
        // A null pointer with a count of 0 is accepted even when required. A null result is
        // therefore no proof of failure: callers must also look at the count or at Failure().
        if (pointer.IsNull())
        {
            if (required && count > 0)
                Fail(what);
            return nullptr;
        }
        const uintptr_t address = reinterpret_cast<uintptr_t>(pointer.Get());
        // Types aligned to 1 or 2 keep their alignment, those aligned to 4 or 8 are asked for 4,
        // and those of 16 or more for 16.
        const size_t alignment = alignof(T) < 4 ? alignof(T) : (alignof(T) >= 16 ? 16 : 4);
        // The first test keeps the subtractions from wrapping, and dividing the remaining bytes
        // avoids a product that a huge count could overflow. In a blob of 100 bytes, a target at
        // offset 60 leaves 40, so 3 elements of 12 bytes fit and 4 do not.
        if (address < m_Begin || address - m_Begin > m_Size || (address & (alignment - 1)) != 0 ||
            count > (m_Size - (address - m_Begin)) / sizeof(T))
        {
            Fail(what);
            return nullptr;
        }
        return reinterpret_cast<const T*>(address);
    }

    // A pointer array of count entries, each entry a required target of one element.
    template<class T>
    bool PointerArray(const OffsetPtr<OffsetPtr<T>>& array, size_t count, bool entriesRequired, const char* what)
    {
        const OffsetPtr<T>* entries = Target(array, count, true, what);
        if (count > 0 && entries == nullptr)
            return false;
        // When entries are optional, a null entry passes, but one that points outside the blob is
        // still refused. Target returns null for both, which is why IsNull is asked as well.
        for (size_t i = 0; i < count; ++i)
            if (Target(entries[i], 1, entriesRequired, what) == nullptr && (entriesRequired || !entries[i].IsNull()))
                return false;
        return true;
    }

    // Each value's type and its index within the array of that type (sized by the constant itself).
    bool ValueConstants(const ValueArrayConstant& constant, const char* what)
    {
        const ValueConstant* values = Target(constant.m_ValueArray, constant.m_Count, true, what);
        if (constant.m_Count > 0 && values == nullptr)
            return false;
        // Tallies the values by type, so that each index can be held against the number of values
        // sharing its type. With types 1, 1 and 3, the type 1 values may use indices 0 and 1, and
        // the type 3 value only 0. Type 2 and types from 5 up are exempt from the index test.
        uint32_t counts[5] = {};
        for (uint32_t i = 0; i < constant.m_Count; ++i)
            if (values[i].m_Type < 5)
                ++counts[values[i].m_Type];
        for (uint32_t i = 0; i < constant.m_Count; ++i)
            if (values[i].m_Type < 5 && values[i].m_Type != 2 && values[i].m_Index >= counts[values[i].m_Type])
                return Fail(what);
        return true;
    }

    // Parents before children (a root is -1) and axes within the skeleton's axes.
    bool CheckSkeleton(const Skeleton& skeleton)
    {
        const SkeletonNode* nodes = Target(skeleton.m_Node, skeleton.m_Count, true, "a skeleton's nodes lie outside the constant");
        Target(skeleton.m_ID, skeleton.m_Count, true, "a skeleton's node ids lie outside the constant");
        Target(skeleton.m_AxesArray, skeleton.m_AxesCount, true, "a skeleton's axes lie outside the constant");
        // The failure text is tested instead of the three results, since an empty skeleton may
        // have null arrays.
        if (!m_Failure.empty())
            return false;
        for (uint32_t i = 0; i < skeleton.m_Count; ++i)
        {
            // Node 3 may name -1 to 2, and node 0 only -1. A pass in index order thus meets each
            // parent before its children, and a climb through the parents must end.
            if (nodes[i].m_ParentId < -1 || nodes[i].m_ParentId >= static_cast<int32_t>(i))
                return Fail("a skeleton node's parent does not precede it");
            if (nodes[i].m_AxesId < -1 || nodes[i].m_AxesId >= static_cast<int32_t>(skeleton.m_AxesCount))
                return Fail("a skeleton node's axes index is out of range");
        }
        return true;
    }

    // Equal counts let an index that was checked against the skeleton be used in the pose as well.
    // A pose of no nodes may have a null transform array.
    bool CheckPose(const OffsetPtr<SkeletonPose>& pointer, const Skeleton& skeleton, const char* what)
    {
        const SkeletonPose* pose = Target(pointer, 1, true, what);
        if (pose == nullptr)
            return false;
        if (pose->m_Count != skeleton.m_Count)
            return Fail(what);
        return Target(pose->m_X, pose->m_Count, true, what) != nullptr || pose->m_Count == 0;
    }

private:
    uintptr_t m_Begin;
    size_t m_Size;
    std::string m_Failure;
};

// A bool of the data holds 0 or 1 (read as a byte: any other value is no bool).
bool IsFlag(const bool& flag)
{
    uint8_t byte;
    std::memcpy(&byte, &flag, 1);
    return byte <= 1;
}

// -1 stands for no entry and passes even when the count is 0; a count of 5 admits -1 to 4.
bool IndexInRange(int32_t index, uint32_t count) { return index >= -1 && index < static_cast<int32_t>(count); }

// The skeleton comes first because its node count is the bound for the pose, the hand bones and
// the bone slots.
bool CheckHuman(BlobChecker& check, const Human& human)
{
    const Skeleton* skeleton = check.Target(human.m_Skeleton, 1, true, "the human's skeleton lies outside the constant");
    if (skeleton == nullptr || !check.CheckSkeleton(*skeleton))
        return false;
    if (!check.CheckPose(human.m_SkeletonPose, *skeleton, "the human's default pose does not match its skeleton"))
        return false;
    // Either hand may be null, in which case its bones are not looked at. A misplaced hand also
    // gives null here and does not leave the loop; the test of the failure text at the end of the
    // function catches it.
    for (const OffsetPtr<Hand>* handPointer : {&human.m_LeftHand, &human.m_RightHand})
        if (const Hand* hand = check.Target(*handPointer, 1, false, "a hand lies outside the constant"))
        {
            for (int32_t node : hand->m_HandBoneIndex)
                if (!IndexInRange(node, skeleton->m_Count))
                    return check.Fail("a hand bone names no human skeleton node");
        }
    if (!IsFlag(human.m_HasLeftHand) || !IsFlag(human.m_HasRightHand))
        return check.Fail("a hand flag of the human is no bool");
    for (int32_t node : human.m_HumanBoneIndex)
        if (!IndexInRange(node, skeleton->m_Count))
            return check.Fail("a bone slot names no human skeleton node");
    // The body's centre and orientation are measured between the legs' and arms' roots and the trunk.
    for (int slot : {1, 2, 7, 13, 14})
        if (human.m_HumanBoneIndex[slot] == -1)
            return check.Fail("a human lacks a leg, arm or trunk bone");
    return check.Failure().empty();
}

// The skeleton is checked first, as the default pose, the root motion node and the human node map
// are all measured against its node count.
bool CheckAvatar(BlobChecker& check, const AvatarConstant& avatar)
{
    const Skeleton* skeleton = check.Target(avatar.m_AvatarSkeleton, 1, true, "the avatar skeleton lies outside the constant");
    if (skeleton == nullptr || !check.CheckSkeleton(*skeleton))
        return false;
    if (!check.CheckPose(avatar.m_DefaultPose, *skeleton, "the avatar's default pose does not match its skeleton"))
        return false;
    if (!IndexInRange(avatar.m_RootMotionBoneIndex, skeleton->m_Count))
        return check.Fail("the root motion node is out of range");
    const int32_t* map = check.Target(avatar.m_HumanSkeletonIndexArray, avatar.m_HumanSkeletonIndexCount, true,
                                      "the human node map lies outside the constant");
    // An empty map may be null, so the failure text decides and not the pointer.
    if (!check.Failure().empty())
        return false;
    for (uint32_t i = 0; i < avatar.m_HumanSkeletonIndexCount; ++i)
        if (!IndexInRange(map[i], skeleton->m_Count))
            return check.Fail("the human node map names no avatar node");
    const Human* human = check.Target(avatar.m_Human, 1, false, "the human lies outside the constant");
    if (!check.Failure().empty())
        return false;
    // Null at this point means an avatar without a human, because a misplaced one has already been
    // refused above.
    return human == nullptr || CheckHuman(check, *human);
}

bool CheckTransition(BlobChecker& check, const TransitionConstant& transition, uint32_t stateCount)
{
    // With a state count of 0 every destination is refused, so a machine without states cannot
    // have transitions.
    if (transition.m_DestinationState >= stateCount)
        return check.Fail("a transition's destination state is out of range");
    if (!IsFlag(transition.m_Atomic))
        return check.Fail("a transition's atomic flag is no bool");
    return check.PointerArray(transition.m_ConditionConstantArray, transition.m_ConditionConstantCount, true,
                              "a transition's conditions lie outside the constant");
}

bool CheckTransitions(BlobChecker& check, const OffsetPtr<OffsetPtr<TransitionConstant>>& array, uint32_t count, uint32_t stateCount)
{
    // Has to come before the loop, which dereferences every entry.
    if (!check.PointerArray(array, count, true, "a transition list lies outside the constant"))
        return false;
    for (uint32_t i = 0; i < count; ++i)
        if (!CheckTransition(check, *array[i], stateCount))
            return false;
    return true;
}

bool Check2dData(BlobChecker& check, const Blend2dDataConstant& data, uint32_t n)
{
    // The pair tables hold one entry for each ordered pair of children: 3 children need 3
    // positions, 3 magnitudes, 3 neighbour lists, 9 pair vectors and 9 pair averages. Once the
    // stored counts are known to match, n alone sizes the arrays below.
    if (data.m_ChildPositionCount != n || data.m_ChildMagnitudeCount != n || data.m_ChildPairVectorCount != n * n ||
        data.m_ChildPairAvgMagInvCount != n * n || data.m_ChildNeighborListCount != n)
        return check.Fail("a 2D blend node's data does not match its child count");
    const char* outside = "a 2D blend node's data lies outside the constant";
    check.Target(data.m_ChildPositionArray, n, true, outside);
    check.Target(data.m_ChildMagnitudeArray, n, true, outside);
    check.Target(data.m_ChildPairVectorArray, n * n, true, outside);
    check.Target(data.m_ChildPairAvgMagInvArray, n * n, true, outside);
    const MotionNeighborList* lists = check.Target(data.m_ChildNeighborListArray, n, true, outside);
    // The list headers must lie inside the blob before the loop reads their counts and pointers.
    if (!check.Failure().empty())
        return false;
    for (uint32_t i = 0; i < n; ++i)
    {
        const uint32_t* neighbours = check.Target(lists[i].m_NeighborArray, lists[i].m_Count, true, outside);
        if (!check.Failure().empty())
            return false;
        for (uint32_t k = 0; k < lists[i].m_Count; ++k)
            if (neighbours[k] >= n)
                return check.Fail("a 2D blend node's neighbour is out of range");
    }
    return true;
}

// Checks the node pointers first, then each node's children, flag and blend data in index order.
// The parameter table is optional.
bool CheckBlendTree(BlobChecker& check, const BlendTreeConstant& tree)
{
    if (!check.PointerArray(tree.m_NodeArray, tree.m_NodeCount, true, "a blend tree's nodes lie outside the constant"))
        return false;
    if (const ValueArrayConstant* parameters = check.Target(tree.m_BlendEventArrayConstant, 1, false, "a blend tree's parameters lie outside the constant"))
        if (!check.ValueConstants(*parameters, "a blend tree's parameter table is inconsistent"))
            return false;
    // Every node but the root has exactly one parent, before it: a tree, walked once.
    std::vector<uint8_t> hasParent(tree.m_NodeCount, 0);
    for (uint32_t j = 0; j < tree.m_NodeCount; ++j)
    {
        const BlendTreeNodeConstant& node = *tree.m_NodeArray[j];
        const uint32_t* children = check.Target(node.m_ChildIndices, node.m_ChildCount, true, "a blend node's children lie outside the constant");
        if (!check.Failure().empty())
            return false;
        if (!IsFlag(node.m_Mirror))
            return check.Fail("a blend node's mirror flag is no bool");
        for (uint32_t l = 0; l < node.m_ChildCount; ++l)
        {
            // Requiring a child to have a higher index than its parent rules out cycles, so a
            // descent from any node ends.
            if (children[l] <= j || children[l] >= tree.m_NodeCount)
                return check.Fail("a blend node's child does not follow it in the tree");
            // The old count is tested, so the first mention of a child passes and the second is
            // refused. If node 0 lists 1 and 2, node 1 may not list 2 again, nor may node 0 list 2
            // twice.
            if (hasParent[children[l]]++ != 0)
                return check.Fail("a blend node has two parents");
        }
        // A node without children is a leaf and has no blend data to match against them.
        if (node.m_ChildCount == 0)
            continue;
        if (node.m_BlendType == kBlend1d)
        {
            const Blend1dDataConstant* data = check.Target(node.m_Blend1dData, 1, true, "a 1D blend node has no thresholds");
            if (data == nullptr)
                return false;
            // There is one threshold per child, so a smaller table would be overrun by a loop over
            // the children.
            if (data->m_ChildCount != node.m_ChildCount)
                return check.Fail("a 1D blend node's thresholds do not match its children");
            // The child count is above 0 here, so a null result can only mean a refusal.
            if (check.Target(data->m_ChildThresholdArray, data->m_ChildCount, true, "a 1D blend node's thresholds lie outside the constant") == nullptr)
                return false;
        }
        else if (node.m_BlendType <= kBlend2dFreeformCartesian)
        {
            // Reached by every blend type up to kBlend2dFreeformCartesian other than kBlend1d, so
            // the numbering of the enumeration matters to this branch.
            const Blend2dDataConstant* data = check.Target(node.m_Blend2dData, 1, true, "a 2D blend node has no data");
            if (data == nullptr || !Check2dData(check, *data, node.m_ChildCount))
                return false;
        }
    }
    return true;
}

// clipListLengths has one entry per motion set of the machine. The count comparison at the top is
// what allows the same k to index both that array and the state's own.
bool CheckState(BlobChecker& check, const StateConstant& state, const StateMachineConstant& machine, const uint32_t* clipListLengths)
{
    if (state.m_MotionSetCount != machine.m_MotionSetCount)
        return check.Fail("a state's motion set count differs from its state machine's");
    if (!IsFlag(state.m_IKOnFeet) || !IsFlag(state.m_Mirror))
        return check.Fail("a state's flag is no bool");
    if (!CheckTransitions(check, state.m_TransitionConstantArray, state.m_TransitionConstantCount, machine.m_StateConstantCount))
        return false;
    // Null trees are allowed in this array, and the loop below skips them.
    if (!check.PointerArray(state.m_BlendTreeConstantArray, state.m_BlendTreeCount, false, "a state's blend trees lie outside the constant"))
        return false;
    for (uint32_t t = 0; t < state.m_BlendTreeCount; ++t)
        if (const BlendTreeConstant* tree = state.m_BlendTreeConstantArray[t].Get())
            if (!CheckBlendTree(check, *tree))
                return false;
    const int32_t* treeIndices = check.Target(state.m_BlendTreeConstantIndexArray, state.m_MotionSetCount, true, "a state's motions lie outside the constant");
    const LeafInfoConstant* leaves = check.Target(state.m_LeafInfoArray, state.m_MotionSetCount, true, "a state's leaf info lies outside the constant");
    if (!check.Failure().empty())
        return false;
    for (uint32_t k = 0; k < state.m_MotionSetCount; ++k)
    {
        // -1 is accepted and marks a motion set without a blend tree.
        if (!IndexInRange(treeIndices[k], state.m_BlendTreeCount))
            return check.Fail("a state's blend tree index is out of range");
        if (check.Target(leaves[k].m_IDArray, leaves[k].m_Count, true, "a state's leaf clip ids lie outside the constant") == nullptr &&
            leaves[k].m_Count > 0)
            return false;
        // The sum is made in 64 bits, since an offset near the 32-bit limit would wrap to a small
        // number and pass. In a list of 5 clips, offset 3 with 2 leaves ends at 5 and passes,
        // while offset 4 with 2 ends at 6 and is refused.
        if (static_cast<uint64_t>(leaves[k].m_IndexOffset) + leaves[k].m_Count > clipListLengths[k])
            return check.Fail("a state's leaf info lies outside its layer's clip list");
    }
    return true;
}

bool CheckStateMachine(BlobChecker& check, const StateMachineConstant& machine)
{
    if (!check.PointerArray(machine.m_StateConstantArray, machine.m_StateConstantCount, true, "a state machine's states lie outside the constant"))
        return false;
    // Each state holds 24 bytes of arrays per motion set; a machine without states still sizes
    // its memory by the count.
    if (machine.m_MotionSetCount > check.Size() / 24)
        return check.Fail("a state machine's motion set count exceeds what the constant can hold");
    // A machine without states has nothing its default could name, so the index is then ignored.
    if (machine.m_StateConstantCount > 0 && machine.m_DefaultState >= machine.m_StateConstantCount)
        return check.Fail("a state machine's default state is out of range");
    if (!CheckTransitions(check, machine.m_AnyStateTransitionConstantArray, machine.m_AnyStateTransitionConstantCount, machine.m_StateConstantCount))
        return false;
    // The clip list of each motion set is the concatenation of the states' leaf clips.
    std::vector<uint32_t> lengths(machine.m_MotionSetCount, 0u);
    // A separate pass over all states is needed, because CheckState compares each state with the
    // finished totals. States with 3 and 2 leaf clips in a motion set give that set a length of 5.
    for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        const LeafInfoConstant* leaves = check.Target(state.m_LeafInfoArray, state.m_MotionSetCount, true, "a state's leaf info lies outside the constant");
        if (!check.Failure().empty())
            return false;
        // The state's motion set count has not yet been compared with the machine's, which happens
        // in CheckState, so the second bound keeps k inside lengths.
        for (uint32_t k = 0; k < state.m_MotionSetCount && k < machine.m_MotionSetCount; ++k)
            lengths[k] += leaves[k].m_Count;
    }
    for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
        if (!CheckState(check, *machine.m_StateConstantArray[s], machine, lengths.data()))
            return false;
    return true;
}

// Goes from parameters and defaults to the state machines and then the layers, since layers refer
// to state machines by index.
bool CheckController(BlobChecker& check, const ControllerConstant& controller)
{
    const ValueArrayConstant* parameters = check.Target(controller.m_Values, 1, true, "the controller's parameters lie outside the constant");
    const ValueArray* defaults = check.Target(controller.m_DefaultValues, 1, true, "the controller's default values lie outside the constant");
    if (parameters == nullptr || defaults == nullptr || !check.ValueConstants(*parameters, "the controller's parameter table is inconsistent"))
        return false;
    const char* outside = "the controller's default values lie outside the constant";
    check.Target(defaults->m_BoolValues, defaults->m_BoolCount, true, outside);
    check.Target(defaults->m_IntValues, defaults->m_IntCount, true, outside);
    check.Target(defaults->m_FloatValues, defaults->m_FloatCount, true, outside);
    check.Target(defaults->m_VectorValues, defaults->m_VectorCount, true, outside);
    // Any of the four arrays may be null when its count is 0, so only the failure text tells
    // whether one was refused.
    if (!check.Failure().empty())
        return false;
    for (uint32_t i = 0; i < parameters->m_Count; ++i)
    {
        const ValueConstant& value = parameters->m_ValueArray[i];
        // Ordered by type code: 0 vector, 1 float, 3 int, 4 bool. ValueConstants compared indices
        // only with the table's own tallies; here they must also fit the stored defaults, so an
        // int parameter with index 2 needs at least 3 int defaults. Slot 2 is a filler that the
        // type test keeps from being read.
        const uint32_t counts[5] = {defaults->m_VectorCount, defaults->m_FloatCount, 0, defaults->m_IntCount, defaults->m_BoolCount};
        if (value.m_Type < 5 && value.m_Type != 2 && value.m_Index >= counts[value.m_Type])
            return check.Fail("a controller parameter has no default value");
    }
    if (!check.PointerArray(controller.m_StateMachineArray, controller.m_StateMachineCount, true, "the controller's state machines lie outside the constant"))
        return false;
    for (uint32_t s = 0; s < controller.m_StateMachineCount; ++s)
        if (!CheckStateMachine(check, *controller.m_StateMachineArray[s]))
            return false;
    if (!check.PointerArray(controller.m_LayerArray, controller.m_LayerCount, true, "the controller's layers lie outside the constant"))
        return false;
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
    {
        const LayerConstant& layer = *controller.m_LayerArray[i];
        // Must precede the motion set test, which uses this index to reach the state machine.
        if (layer.m_StateMachineIndex >= controller.m_StateMachineCount)
            return check.Fail("a layer's state machine is out of range");
        if (layer.m_StateMachineMotionSetIndex >= controller.m_StateMachineArray[layer.m_StateMachineIndex]->m_MotionSetCount)
            return check.Fail("a layer's motion set is out of range");
        if (layer.m_LayerBlendingMode > kLayerBlendingAdditive)
            return check.Fail("a layer's blending mode is neither override nor additive");
        // The mask is optional. When there is one, its header is tested before its count and data
        // pointer are read, and the failure text below covers both steps.
        if (const SkeletonMask* mask = check.Target(layer.m_SkeletonMask, 1, false, "a layer's skeleton mask lies outside the constant"))
            check.Target(mask->m_Data, mask->m_Count, true, "a layer's skeleton mask lies outside the constant");
        if (!check.Failure().empty())
            return false;
    }
    return true;
}

// Turns the result into the return value and, on refusal, one message that joins the kind of
// constant with the first failure.
bool Report(const BlobChecker& check, bool valid, const char* kind)
{
    ERROR_RETURN_IF(!valid, std::string("The ") + kind + " constant is invalid: " + check.Failure(), false);
    return true;
}
}

// The constant is taken to sit at the start of the blob. Null and size are tested before anything
// is read, and a blob too small goes through Fail so that the report has a text.
bool ValidateAvatarConstant(const AvatarConstant* avatar, size_t blobSize)
{
    BlobChecker check(avatar, blobSize);
    const bool valid = avatar != nullptr && blobSize >= sizeof(AvatarConstant) ? CheckAvatar(check, *avatar)
                                                                                : check.Fail("the blob is too small for the constant");
    return Report(check, valid, "avatar");
}

bool ValidateControllerConstant(const ControllerConstant* controller, size_t blobSize)
{
    BlobChecker check(controller, blobSize);
    // The conditional evaluates only one branch, so the controller is not dereferenced when it is
    // null or the blob is smaller than its fixed part.
    const bool valid = controller != nullptr && blobSize >= sizeof(ControllerConstant) ? CheckController(check, *controller)
                                                                                        : check.Fail("the blob is too small for the constant");
    return Report(check, valid, "controller");
}
}
