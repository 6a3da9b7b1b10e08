/*
 * Checks what the software cursor draws, how authorization requests are granted or held, and that
 * an operation's completion callback fires once. Drawing is observed through the call strings
 * recorded in TestHooks, which the cursor test clears between draws. The operation tests count
 * references by hand and release what they were given.
 */
#include <gtest/gtest.h>

#include "Runtime/Misc/SoftwareCursor.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
class SoftwareCursorTest : public LoadingTest
{
protected:
    void TearDown() override
    {
        // The cursor state goes before the base teardown, so an installed texture does not reach
        // the next test.
        DestroySoftwareCursorState();
        LoadingTest::TearDown();
    }
};

// Filled through the callbacks' void pointer. Calls and cleanups are counted apart because the
// cleanup must run even when the callback is skipped.
struct CompletionRecord
{
    int calls = 0;
    int cleanups = 0;
};
}

TEST_F(SoftwareCursorTest, DrawsTheTextureAtTheMouseMinusTheHotspot)
{
    DrawSoftwareCursor();
    EXPECT_TRUE(TestHooks().calls.empty()) << "no cursor installed";

    StandInAsset* texture = static_cast<StandInAsset*>(NewObjectOfClass(ClassID_Texture2D));
    texture->m_Width = 32;
    texture->m_Height = 32;
    SetSoftwareCursor(texture, 0.0f, 0.0f);
    // A null texture leaves the installed cursor and its hotspot alone: the draw below is still at
    // 100,50, with no offset of 5.
    SetSoftwareCursor(nullptr, 5.0f, 5.0f);
    TestHooks().mouseX = 100.7f;
    TestHooks().mouseY = 50.2f;
    DrawSoftwareCursor();
    std::string draw = "Draw:100,50,32,-32:" + std::to_string(texture->GetInstanceID()) + ":0.5,0.5,0.5,0.5";
    EXPECT_EQ((std::vector<std::string> { "SaveDeviceMatrices", "LoadFullWindowPixelMatrix", draw, "RestoreDeviceMatrices" }), TestHooks().calls);

    TestHooks().calls.clear();
    SetSoftwareCursor(texture, 4.0f, 6.0f);
    DrawSoftwareCursor();
    // Entry 2 is the draw, after the two matrix calls. The hotspot's x is subtracted, 100.7 - 4
    // giving 96, while its y is added, 50.2 + 6 giving 56.
    EXPECT_EQ("Draw:96,56,32,-32:" + std::to_string(texture->GetInstanceID()) + ":0.5,0.5,0.5,0.5", TestHooks().calls[2]);

    TestHooks().calls.clear();
    DeleteObject(texture);
    DrawSoftwareCursor();
    EXPECT_TRUE(TestHooks().calls.empty()) << "a texture that is gone draws nothing";
}

TEST(UserAuthorizationTest, GrantedModesFinishAtOnceAndOneRequestStaysPending)
{
    UserAuthorizationManager manager;
    // Modes 1 and 2 are granted from the start, and so is their combination 3. The caller holds
    // the sole reference to the finished operation.
    for (int mode : { 1, 2, 3 })
    {
        AsyncOperation* operation = manager.Request(mode);
        EXPECT_TRUE(operation->IsDone()) << mode;
        EXPECT_EQ(1, operation->GetRefCount());
        operation->Release();
    }
    EXPECT_EQ(nullptr, manager.GetDialogBehaviour());

    AsyncOperation* pending = manager.Request(4);
    EXPECT_FALSE(pending->IsDone());
    // One reference belongs to the caller and one to the manager, which keeps the operation until
    // the reply.
    EXPECT_EQ(2, pending->GetRefCount());
    EXPECT_EQ(4, manager.GetRequestedMode());
    {
        LogCapture log;
        AsyncOperation* second = manager.Request(8);
        EXPECT_TRUE(second->IsDone());
        second->Release();
        EXPECT_EQ(1u, log.CountContaining("A RequestUserAuthorization is already pending."));
    }
    EXPECT_EQ(4, manager.GetRequestedMode());

    // This raises the count to 3. The reply drops the manager's reference, and the two releases
    // below give back the rest.
    pending->Retain();
    manager.Reply(false);
    EXPECT_TRUE(pending->IsDone());
    EXPECT_FALSE(manager.HasUserAuthorization(4));
    EXPECT_TRUE(manager.HasUserAuthorization(3));
    EXPECT_EQ(2, pending->GetRefCount()) << "the manager let go of its reference";
    pending->Release();
    pending->Release();

    AsyncOperation* granted = manager.Request(4);
    manager.Reply(true);
    // 7 is the earlier 3 plus the newly granted 4, so a refusal does not block asking for the same
    // mode again.
    EXPECT_TRUE(manager.HasUserAuthorization(7));
    EXPECT_TRUE(granted->IsDone());
    granted->Release();
}

TEST(AsyncOperationTest, CompletionResolvesTheWaitingObjectOnce)
{
    class Operation : public AsyncOperation
    {
    public:
        bool IsDone() override { return true; }
        float GetProgress() override { return 1.0f; }
    };
    Object* waiting = NewObjectOfClass(ClassID_Material);
    // The ID -2 stands for an object that does not exist: its callback is skipped, but the cleanup
    // still runs once.
    for (int waitingID : { waiting->GetInstanceID(), -2 })
    {
        CompletionRecord record;
        Operation* operation = new Operation();
        operation->SetCompletionCallback([](Object*, void* data) { ++static_cast<CompletionRecord*>(data)->calls; },
                                 [](void* data) { ++static_cast<CompletionRecord*>(data)->cleanups; }, &record, waitingID);
        operation->InvokeCompletionCallback();
        operation->InvokeCompletionCallback();
        EXPECT_EQ(waitingID == -2 ? 0 : 1, record.calls) << "only a waiting object that exists is called";
        EXPECT_EQ(1, record.cleanups);
        // Reaching 0 on the first release shows that the callbacks left no extra reference behind.
        EXPECT_EQ(0, operation->Release());
    }
    DeleteObject(waiting);
}
