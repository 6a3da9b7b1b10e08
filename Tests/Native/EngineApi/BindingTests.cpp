// Bindings whose cases need native set-up: transforms that refuse to move, text assets with zero
// bytes, the console writer, and the random generator's seeding.
#include "Tests/Native/EngineApi/EngineApiTestSupport.h"

#include <cstdarg>
#include <cstring>
#include <thread>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/ExportGenerated/ScriptRandomGenerator.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// Static storage because the console hook is a plain function without a context argument to carry
// a buffer.
std::string gConsole;

// Appends, so output that arrives in several calls is joined. One call contributes at most 255
// characters; vsnprintf cuts the rest.
void CaptureConsole(int, const char* format, va_list args)
{
    char buffer[256];
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    gConsole += buffer;
}

// The cast is unchecked: the object passed in must be a managed string.
std::string Text(MonoObject* string) { return ScriptingStringToEngineString(reinterpret_cast<MonoString*>(string)).c_str(); }
}

// A child that refuses to move (its game object is being destroyed) stays; the others leave, and
// the call ends.
TEST(TransformBindings, DetachChildrenSkipsARefusedChild)
{
    GameObject* root = NewGameObject("root");
    Transform* rootTransform = Tarnu::GetTransformOf(*root);
    GameObject* children[3] = { NewGameObject("c0"), NewGameObject("c1"), NewGameObject("c2") };
    for (GameObject* child : children)
        Tarnu::GetTransformOf(*child)->SetParentKeepingWorldPose(rootTransform, Tarnu::kWorldPositionStays);
    // The refusing child sits between two that may leave, so the loop has to step over it and
    // still reach the last one. A loop that retried the first remaining child until none were left
    // would never end here.
    WillDestroyHierarchy(*children[1]);

    CallStatic("Calls", "DetachChildren", { ManagedOf(rootTransform) });

    ASSERT_EQ(1, rootTransform->GetChildrenCount());
    EXPECT_EQ(Tarnu::GetTransformOf(*children[1]), rootTransform->GetChild(0));
    EXPECT_EQ(nullptr, Tarnu::GetTransformOf(*children[0])->GetParent());
    EXPECT_EQ(nullptr, Tarnu::GetTransformOf(*children[2])->GetParent());
}

TEST(TransformBindings, ADestroyedParentMovesTheTransformToTheRootKeepingItsPose)
{
    GameObject* parent = NewGameObject("old parent");
    GameObject* child = NewGameObject("child");
    GameObject* gone = NewGameObject("gone");
    Transform* childTransform = Tarnu::GetTransformOf(*child);
    // The parent at x = 5 and the child's local x = 1 put the child at world x = 6, the value that
    // must survive the move to the root.
    Tarnu::GetTransformOf(*parent)->SetWorldPosition(Vector3f(5.0f, 0.0f, 0.0f));
    childTransform->SetParentKeepingWorldPose(Tarnu::GetTransformOf(*parent), Tarnu::kWorldPositionStays);
    childTransform->SetLocalPosition(Vector3f(1.0f, 0.0f, 0.0f));
    // The managed wrapper is taken while the native transform still exists; after the destruction
    // there is nothing left to make it from.
    MonoObject* goneTransform = ManagedOf(Tarnu::GetTransformOf(*gone));
    DestroyGameObjectHierarchy(*gone);

    CallStatic("Calls", "SetParent", { ManagedOf(childTransform), goneTransform });

    EXPECT_EQ(nullptr, childTransform->GetParent());
    EXPECT_FLOAT_EQ(6.0f, childTransform->GetWorldPosition().x);
}

// A root's position is read without the walk up the parents, a child's with it: both the world
// position, bit for bit.
TEST(TransformBindings, ScriptPositionIsTheWorldPositionOfRootsAndChildren)
{
    Transform* root = Tarnu::GetTransformOf(*NewGameObject("root"));
    Transform* child = Tarnu::GetTransformOf(*NewGameObject("child"));
    root->SetWorldPosition(Vector3f(5.0f, 0.25f, -3.0f));
    // The rotation makes the child's world position depend on rounded products, so a different
    // order of calculation in the script's path could change the last bits.
    root->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), 0.7f));
    child->SetParentKeepingWorldPose(root, Tarnu::kWorldPositionStays);
    child->SetLocalPosition(Vector3f(1.0f, 2.0f, 0.1f));
    for (Transform* transform : { root, child })
    {
        const Vector3f expected = transform->GetWorldPosition();
        // Unboxing gives a pointer into the managed object, so the vector is copied out at once,
        // before another managed call can run.
        const Vector3f read = *static_cast<Vector3f*>(mono_object_unbox(CallStatic("Calls", "Position", { ManagedOf(transform) })));
        // Comparing bytes is stricter than comparing floats: it also tells 0 from -0 and leaves no
        // tolerance.
        EXPECT_EQ(0, std::memcmp(&expected, &read, sizeof(read))) << transform->GetName();
    }
}

TEST(TextAssetBindings, TextEndsAtTheFirstZeroByteAndBytesAreFreshCopies)
{
    TextAsset* asset = static_cast<TextAsset*>(ProduceObjectOfClass(ClassID_TextAsset, 0, kMemBaseObject, CreationModeDefault));
    // The array has no terminator, so sizeof is exactly the five content bytes, and the length is
    // passed on explicitly to carry the zero in the middle.
    const char content[] = { 'a', 'b', '\0', 'c', 'd' };
    asset->SetScriptText(EngineString(content, sizeof(content)), true);
    MonoObject* managed = ManagedOf(asset);

    EXPECT_EQ("ab", Text(CallStatic("Calls", "Text", { managed })));
    EXPECT_EQ("ab", Text(CallStatic("Calls", "AsString", { managed })));
    MonoArray* bytes = reinterpret_cast<MonoArray*>(CallStatic("Calls", "Bytes", { managed }));
    // The byte view keeps what the text view drops: five bytes against the two characters before
    // the zero. It is an assertion because the comparison below reads that many bytes.
    ASSERT_EQ(sizeof(content), mono_array_length(bytes));
    EXPECT_EQ(0, std::memcmp(content, mono_array_addr(bytes, char, 0), sizeof(content)));
    // Changing the first array and then asking again shows that scripts cannot alter the asset
    // through the bytes they receive.
    mono_array_set(bytes, char, 0, 'z');
    MonoArray* again = reinterpret_cast<MonoArray*>(CallStatic("Calls", "Bytes", { managed }));
    EXPECT_NE(bytes, again);
    EXPECT_EQ('a', mono_array_get(again, char, 0));

    asset->SetScriptText(EngineString(), true);
    EXPECT_EQ("", Text(CallStatic("Calls", "Text", { managed })));
    // Empty content must still give a real array of length 0; a null one could not be measured
    // here.
    EXPECT_EQ(0u, mono_array_length(reinterpret_cast<MonoArray*>(CallStatic("Calls", "Bytes", { managed }))));
}

TEST(LogWriterBindings, ConsoleWritesReachTheEngineConsole)
{
    gConsole.clear();
    SetConsoleHook(CaptureConsole);
    CallStatic("Calls", "WriteToConsole", { mono_string_new(mono_domain_get(), "abc") });
    // The hook is removed before the check, so later console output cannot reach this buffer.
    SetConsoleHook(nullptr);
    // A search rather than an equality, because anything else the console writes during the call
    // lands in the same buffer.
    EXPECT_NE(std::string::npos, gConsole.find("abc")) << gConsole;
}

// Registered as threaded, the handler also hears entries made on a thread the runtime never saw.
TEST(LogForwarding, ThreadedHandlerHearsEntriesFromOtherThreads)
{
    CallStatic("Calls", "ListenThreaded");
    LogString("from main");
    std::thread worker([] { LogString("from worker"); });
    // Joining before StopListening does two things: the worker's entry is made while the handler
    // is registered, and it comes after the main thread's, so the expected order is fixed.
    worker.join();
    CallStatic("Calls", "StopListening");
    LogString("after stopping");
    // The exact match also proves that the entry made after StopListening was not heard.
    EXPECT_EQ("from main on main|from worker on other", Text(CallStatic("Calls", "TakeHeard")));
}

// A thread the runtime itself started stays attached after the forwarder ran on it.
TEST(LogForwarding, ThreadedHandlerLeavesARuntimeThreadAttached)
{
    CallStatic("Calls", "ListenThreaded");
    MonoObject* after = CallStatic("Calls", "LogFromManagedThread", { mono_string_new(mono_domain_get(), "from a managed thread") });
    CallStatic("Calls", "StopListening");
    EXPECT_EQ("still running", Text(after));
    // The suffix shows that the handler ran away from the main thread, on the thread that logged.
    EXPECT_EQ("from a managed thread on other", Text(CallStatic("Calls", "TakeHeard")));
}

TEST(ScriptRandom, SeedingAndEqualRangesTakeNoStep)
{
    SeedScriptRandom(0);
    const ScriptRandomState& state = GetScriptRandomState();
    // The four words follow one rule: each is the previous one times 1812433253 plus 1, modulo
    // 2^32. Seed 0 gives 0, then 1, then 1812433254, and the next product wraps to 1900727103.
    EXPECT_EQ(0u, state.s0);
    EXPECT_EQ(1u, state.s1);
    EXPECT_EQ(1812433254u, state.s2);
    EXPECT_EQ(1900727103u, state.s3);
    EXPECT_EQ(5, ScriptRandomRangeInt(5, 5));
    // The last word still has its seeded value, so the integer range with equal ends returned its
    // bound without drawing a number. Scripts that depend on a seeded sequence would notice an
    // extra draw.
    EXPECT_EQ(1900727103u, GetScriptRandomState().s3);
    EXPECT_EQ(1.0f, ScriptRandomRange(1.0f, 1.0f));
    SeedScriptRandom(77);
    for (int i = 0; i < 1000; ++i)
    {
        float r = ScriptRandomRange(0.0f, 1.0f);
        // Both ends are allowed for floats, unlike the integer range below.
        EXPECT_TRUE(r >= 0.0f && r <= 1.0f) << r;
        int down = ScriptRandomRangeInt(10, 0);
        // In a reversed range the first bound is still included and the second excluded: from 10
        // to 0 the results run from 10 down to 1, never 0.
        EXPECT_TRUE(down >= 1 && down <= 10) << down;
        float x, y;
        ScriptRandomUnitCircle(x, y);
        // The small allowance covers rounding for points on the rim, where the squares can add up
        // to slightly more than 1.
        EXPECT_LE(x * x + y * y, 1.0f + 1e-6f);
    }
}
