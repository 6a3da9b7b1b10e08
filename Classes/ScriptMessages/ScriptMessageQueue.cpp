#include "Classes/ScriptMessages/ScriptMessageQueue.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kMaxConversionDepth = 10;

// The scene's active game objects, by name or path, and their scripts.
class SceneScriptMessageSink : public ScriptMessageSink
{
public:
    void Deliver(const ScriptMessage& message) override
    {
        const char* objectName = message.objectName.CString();
        Tarnu::Transform* transform = Tarnu::FindGameObjectByPath(objectName);
        Tarnu::GameObject* gameObject = transform != nullptr ? transform->GetGameObject() : nullptr;
        if (gameObject == nullptr)
        {
            PrintToConsole("SendMessage: object %s not found!\n", objectName);
            return;
        }
        ScriptingObject* argument = ConvertScriptMessageArgument(message.argument);
        NativeMessageOrigin fromQueue(true);
        // SendScriptMessageToGameObject: the scripting side's SendMessageToScripts.
        if (!SendMessageToScripts(*gameObject, message.methodName.CString(), argument))
            PrintToConsole("SendMessage: object %s does not have receiver for function %s!\n", objectName,
                           message.methodName.CString());
    }
};

ScriptingObject* ConvertAtDepth(const ScriptMessageArgument& argument, int depth)
{
    if (depth > kMaxConversionDepth)
        return nullptr;
    MonoDomain* domain = mono_domain_get();
    switch (argument.kind)
    {
    case kScriptMessageInt:
    {
        int32_t value = argument.intValue;
        return mono_value_box(domain, mono_get_int32_class(), &value);
    }
    case kScriptMessageFloat:
    {
        float value = argument.floatValue;
        return mono_value_box(domain, mono_get_single_class(), &value);
    }
    case kScriptMessageString:
        return reinterpret_cast<ScriptingObject*>(
            NewManagedStringUTF8WithLength(argument.text.CString(), static_cast<size_t>(argument.text.GetLength())));
    case kScriptMessageArray:
    {
        MonoArray* array = mono_array_new(domain, mono_get_object_class(), argument.elements.size());
        for (size_t i = 0; i < argument.elements.size(); ++i)
            mono_array_setref(array, i, ConvertAtDepth(argument.elements[i], depth + 1));
        return reinterpret_cast<ScriptingObject*>(array);
    }
    default:
        return nullptr;
    }
}
}

void ScriptMessageQueue::Append(int count, const ScriptMessage* messages)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    std::vector<ScriptMessage>& target = IsDeliveringThread() ? m_DuringDelivery : m_Messages;
    target.insert(target.end(), messages, messages + count);
}

void ScriptMessageQueue::Append(ScriptMessage&& message)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    (IsDeliveringThread() ? m_DuringDelivery : m_Messages).push_back(std::move(message));
}

bool ScriptMessageQueue::IsDeliveringThread() const
{
    return m_Delivering && IsCurrentThread(m_DeliveringThread);
}

void ScriptMessageQueue::Deliver(ScriptMessageSink& sink)
{
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        // A delivery from inside a delivery (a script running the frame step) has nothing to add.
        if (m_Delivering)
            return;
        m_Batch.swap(m_Messages);
        m_Delivering = true;
        m_DeliveringThread = GetCurrentThreadHandle();
    }
    while (!m_Batch.empty())
    {
        for (const ScriptMessage& message : m_Batch)
            sink.Deliver(message);
        m_Batch.clear();
        RecursiveMutex::AutoLock lock(m_Mutex);
        m_Batch.swap(m_DuringDelivery);
    }
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Delivering = false;
}

size_t ScriptMessageQueue::GetPendingCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Messages.size();
}

ScriptMessageQueue& ScriptMessageQueueInstance()
{
    // A function-local static: made once, safely, by whichever thread comes first.
    static ScriptMessageQueue* queue = new ScriptMessageQueue();
    return *queue;
}

void QueueScriptMessage(const char* objectName, const char* methodName, const char* text)
{
    ScriptMessage message;
    message.objectName = ScriptMessageText(objectName);
    message.methodName = ScriptMessageText(methodName);
    message.argument = ScriptMessageArgument::String(text != nullptr ? text : "");
    ScriptMessageQueueInstance().Append(std::move(message));
}

void DeliverScriptMessages(ScriptMessageQueue& queue)
{
    SceneScriptMessageSink sink;
    queue.Deliver(sink);
}

ScriptingObject* ConvertScriptMessageArgument(const ScriptMessageArgument& argument)
{
    return ConvertAtDepth(argument, 1);
}
