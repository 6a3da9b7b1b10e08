#pragma once
// The process-wide queue of messages from native code to the game's scripts. Any thread appends;
// the frame loop delivers every queued message once a frame, on the main thread, to the scripts of
// the game object named by each message (DeliverScriptMessages).
//
// Delivery takes the queued messages out under the lock and calls the scripts unlocked, so a
// producer on another thread never waits for a script. Messages the main thread queues while the
// scripts run arrive in the same pass, after those already taken; other threads' arrive next frame.

#include <vector>

#include "Classes/ScriptMessages/ScriptMessage.h"
#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

// Where delivered messages go; the scene's game objects unless a test gives its own.
class ScriptMessageSink
{
public:
    virtual ~ScriptMessageSink() = default;
    virtual void Deliver(const ScriptMessage& message) = 0;
};

class ScriptMessageQueue
{
public:
    // Any thread: appends deep copies of the messages in their order.
    void Append(int count, const ScriptMessage* messages);
    // Any thread: appends the message itself.
    void Append(ScriptMessage&& message);
    // Main thread: delivers and removes every queued message, in arrival order, exactly once.
    void Deliver(ScriptMessageSink& sink);
    // The messages queued for the next delivery.
    size_t GetPendingCount() const;

private:
    bool IsDeliveringThread() const;

    mutable RecursiveMutex m_Mutex;
    std::vector<ScriptMessage> m_Messages;
    // The messages of the running pass; its storage is kept from frame to frame.
    std::vector<ScriptMessage> m_Batch;
    // Messages the delivering thread queued during the pass: delivered before the pass ends.
    std::vector<ScriptMessage> m_DuringDelivery;
    bool m_Delivering = false;
    ThreadHandle m_DeliveringThread = {};
};

// The singleton, made on first use by whichever thread comes first.
ScriptMessageQueue& ScriptMessageQueueInstance();

// Plain entry for native code: a string argument (null texts read as empty).
extern "C" void QueueScriptMessage(const char* objectName, const char* methodName, const char* text);

// The frame loop's step: delivers to the scene's game objects. Object not found and no receiver
// are printed on the console ("SendMessage: object %s not found!" and "SendMessage: object %s
// does not have receiver for function %s!") and the message is dropped.
void DeliverScriptMessages(ScriptMessageQueue& queue);

// The managed object for an argument: a boxed int or float, a string, an object array, or null.
// Nesting deeper than ten levels (the argument itself is level 1) converts to null.
ScriptingObject* ConvertScriptMessageArgument(const ScriptMessageArgument& argument);
