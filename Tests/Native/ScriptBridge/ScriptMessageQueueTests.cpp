// The native-to-script message queue: order, delivery during delivery, producers on other threads
// (a recording sink), then the scene's game objects and argument conversion on the real runtime.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "Classes/ScriptMessages/ScriptMessageQueue.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Tests/Native/ScriptBridge/ScriptBridgeTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
ScriptMessage Message(const char* object, const char* method, ScriptMessageArgument argument)
{
    ScriptMessage message;
    message.objectName = ScriptMessageText(object);
    message.methodName = ScriptMessageText(method);
    message.argument = std::move(argument);
    return message;
}

// Records "<object>.<method>(<text>)"; a hook runs inside chosen deliveries.
class RecordingSink : public ScriptMessageSink
{
public:
    void Deliver(const ScriptMessage& message) override
    {
        // Only the text of an argument is recorded, so a null string and a default argument both
        // show as empty parentheses.
        delivered.push_back(std::string(message.objectName.CString()) + "." + message.methodName.CString() + "(" +
                            message.argument.text.CString() + ")");
        if (onDeliver)
            onDeliver(message);
    }

    std::vector<std::string> delivered;
    std::function<void(const ScriptMessage&)> onDeliver;
};

TEST(ScriptMessageQueue, DeliversInArrivalOrderAndEmpties)
{
    ScriptMessageQueue queue;
    ScriptMessage messages[] = { Message("A", "m", ScriptMessageArgument::String("1")),
                                 Message("B", "m", ScriptMessageArgument::String("2")) };
    queue.Append(2, messages);
    ScriptMessage c = Message("C", "m", ScriptMessageArgument::String(nullptr));
    queue.Append(1, &c);
    RecordingSink sink;
    queue.Deliver(sink);
    EXPECT_EQ(sink.delivered, (std::vector<std::string>{ "A.m(1)", "B.m(2)", "C.m()" }));
    EXPECT_EQ(queue.GetPendingCount(), 0u);
    // A second pass over the emptied queue must not repeat anything, so the count stays at 3.
    queue.Deliver(sink);
    EXPECT_EQ(sink.delivered.size(), 3u);
}

TEST(ScriptMessageQueue, MainThreadAppendsDuringDeliveryArriveInTheSamePass)
{
    ScriptMessageQueue queue;
    ScriptMessage first[] = { Message("A", "m", {}), Message("B", "m", {}) };
    queue.Append(2, first);
    RecordingSink sink;
    sink.onDeliver = [&](const ScriptMessage& message) {
        // The nested message is placed behind B, which was already waiting, and is still delivered
        // before Deliver returns. The hook reacts to A alone: appending on every delivery would
        // keep the pass going without end.
        if (std::string(message.objectName.CString()) == "A")
        {
            ScriptMessage nested = Message("nested", "m", {});
            queue.Append(1, &nested);
        }
    };
    queue.Deliver(sink);
    EXPECT_EQ(sink.delivered, (std::vector<std::string>{ "A.m()", "B.m()", "nested.m()" }));
    EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST(ScriptMessageQueue, AnotherThreadIsNeverBlockedBySlowScriptsAndLandsNextFrame)
{
    ScriptMessageQueue queue;
    ScriptMessage slow = Message("slow", "m", {});
    queue.Append(1, &slow);
    // Atomic because the producer thread writes it while the delivering thread polls it. The
    // polling gives up after 500 waits of 10 ms, about five seconds.
    std::atomic<bool> appended{ false };
    RecordingSink sink;
    sink.onDeliver = [&](const ScriptMessage& message) {
        if (std::string(message.objectName.CString()) != "slow")
            return;
        std::thread producer([&] {
            ScriptMessage late = Message("late", "m", {});
            queue.Append(1, &late);
            appended = true;
        });
        // The "script" runs until the producer is through: a producer waiting on delivery never is.
        for (int i = 0; i < 500 && !appended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The producer uses locals of this hook and of the test by reference, and destroying a
        // thread that is still joinable ends the process, so it is joined before the hook returns.
        producer.join();
    };
    queue.Deliver(sink);
    EXPECT_TRUE(appended);
    // Unlike an append from the main thread, one from another thread stays out of the running pass
    // and waits for the next Deliver.
    EXPECT_EQ(sink.delivered, (std::vector<std::string>{ "slow.m()" }));
    EXPECT_EQ(queue.GetPendingCount(), 1u);
    sink.onDeliver = nullptr;
    queue.Deliver(sink);
    EXPECT_EQ(sink.delivered, (std::vector<std::string>{ "slow.m()", "late.m()" }));
}

TEST(ScriptMessageText, CopiesDeeplyAndReadsNullAsEmpty)
{
    ScriptMessageText empty(nullptr);
    // Null keeps a null byte pointer, but CString gives an empty string, so callers can print or
    // compare the text without checking.
    EXPECT_EQ(empty.GetBytes(), nullptr);
    EXPECT_STREQ(empty.CString(), "");
    ScriptMessageText measured("abc");
    ScriptMessageText cut("abcdef", 2);
    EXPECT_EQ(measured.GetLength(), 3);
    EXPECT_STREQ(cut.CString(), "ab");
    ScriptMessageArgument tree = ScriptMessageArgument::Array({ ScriptMessageArgument::String("x") });
    ScriptMessageArgument copy = tree;
    // Different addresses with equal text show that copying an argument also copies the strings of
    // its nested elements, so neither copy depends on the lifetime of the other.
    EXPECT_NE(copy.elements[0].text.GetBytes(), tree.elements[0].text.GetBytes());
    EXPECT_STREQ(copy.elements[0].text.CString(), "x");
}

class ScriptMessageDeliveryTest : public ScriptBridgeTest
{
protected:
    void QueueAndDeliver(const char* object, const char* method, ScriptMessageArgument argument)
    {
        ScriptMessage message = Message(object, method, std::move(argument));
        // This is the queue shared by the process, so the delivery below also sends anything
        // queued before.
        ScriptMessageQueueInstance().Append(1, &message);
        DeliverScriptMessages(ScriptMessageQueueInstance());
    }
};

TEST_F(ScriptMessageDeliveryTest, MissingObjectsAndReceiversArePrintedOnTheConsoleOnly)
{
    NewReceiver("Sleeping", false);
    NewReceiver("Awake");
    ConsoleCapture console;
    LogCapture log;
    QueueScriptMessage("", "Receive", "x");
    QueueScriptMessage("Sleeping", "Receive", "x");
    QueueScriptMessage("Awake", "NoSuchMethod", "x");
    DeliverScriptMessages(ScriptMessageQueueInstance());
    EXPECT_TRUE(console.Contains("SendMessage: object  not found!\n"));
    // An inactive object counts as not found, just like a name that matches nothing. The empty
    // name leaves two spaces in the line above.
    EXPECT_TRUE(console.Contains("SendMessage: object Sleeping not found!\n"));
    EXPECT_TRUE(console.Contains("SendMessage: object Awake does not have receiver for function NoSuchMethod!\n"));
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(ScriptMessageQueueInstance().GetPendingCount(), 0u);
}

TEST_F(ScriptMessageDeliveryTest, ArgumentsReachTheScriptAsManagedValues)
{
    NewReceiver("Global");
    QueueScriptMessage("Global", "Receive", "mid:token");
    QueueAndDeliver("Global", "Receive", ScriptMessageArgument::Int(-7));
    QueueAndDeliver("Global", "Receive", ScriptMessageArgument::Float(1.5f));
    // A leading slash is accepted as a path from the scene root, and the UTF-8 text comes back
    // from the script byte for byte.
    QueueAndDeliver("/Global", "Receive", ScriptMessageArgument::String("\xe4\xbd\xa0\xe5\xa5\xbd"));
    ScriptMessageArgument unknownKind;
    // No conversion exists for kind 9, so it becomes null, as an argument without a value does.
    // The array keeps its length and the other elements their places.
    unknownKind.kind = 9;
    QueueAndDeliver("Global", "Receive", ScriptMessageArgument::Array({ ScriptMessageArgument::Int(1),
        ScriptMessageArgument::Array({ ScriptMessageArgument::String("a"), ScriptMessageArgument() }), unknownKind }));
    // No argument: the call still goes out, to a receiver without parameters.
    QueueAndDeliver("Global", "Ping", ScriptMessageArgument());
    EXPECT_EQ(TakeTrace(), "Global:s:mid:token,Global:i:-7,Global:f:1.5,Global:s:\xe4\xbd\xa0\xe5\xa5\xbd,"
                           "Global:[i:1;[s:a;null];null],Global:ping");
}

// Ten levels: the argument and nine nested arrays around an int, then one level more.
ScriptMessageArgument Nested(int levels)
{
    // One level is the bare int, and each further level wraps it in one more array. The int holds
    // the number of levels, so the trace tells which call produced it.
    ScriptMessageArgument argument = ScriptMessageArgument::Int(levels);
    for (int level = 1; level < levels; ++level)
        argument = ScriptMessageArgument::Array({ argument });
    return argument;
}

TEST_F(ScriptMessageDeliveryTest, NestingDeeperThanTenLevelsConvertsToNull)
{
    NewReceiver("Global");
    QueueAndDeliver("Global", "Receive", Nested(10));
    QueueAndDeliver("Global", "Receive", Nested(11));
    // With ten levels the int sits inside nine arrays and survives. With eleven the ten arrays are
    // still built, but the int lies one level too deep and arrives as null.
    EXPECT_EQ(TakeTrace(), "Global:[[[[[[[[[i:10]]]]]]]]],Global:[[[[[[[[[[null]]]]]]]]]]");
}

TEST_F(ScriptMessageDeliveryTest, AScriptQueueingDuringDeliveryIsAnsweredInTheSameFrame)
{
    NewReceiver("Global");
    QueueScriptMessage("Global", "QueueFollowUp", "first");
    QueueScriptMessage("Global", "Receive", "second");
    DeliverScriptMessages(ScriptMessageQueueInstance());
    // The follow-up is queued while "first" is being handled, so it comes after "second", which
    // was already waiting, but within the same delivery.
    EXPECT_EQ(TakeTrace(), "Global:first,Global:s:second,Global:s:follow-up");
    EXPECT_EQ(ScriptMessageQueueInstance().GetPendingCount(), 0u);
}

TEST_F(ScriptMessageDeliveryTest, OnlyTheQueuesOwnDeliveryReadsAsNative)
{
    NewReceiver("Global");
    QueueScriptMessage("Global", "ForwardByScript", "");
    DeliverScriptMessages(ScriptMessageQueueInstance());
    // The flag is on in the queue's own call, off in the call the script forwards itself, and on
    // again once that returns. It therefore has to be restored after a forwarded call, not just
    // cleared.
    EXPECT_EQ(TakeTrace(), "Global:native=yes,Global:native=no,Global:native=yes");
    EXPECT_FALSE(IsDeliveringNativeMessage());
}
}
