#pragma once
// Message ids, per-class handler tables and dispatch. Classes register handlers in their
// initialize callbacks; BuildMessageHandlerTables merges each class's ancestors' handlers into it
// and fixes a message x class bit matrix, so a send costs one bit test per component.
// Main thread only; no message may be sent before the tables are built.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Utilities/DynamicBitset.h"

class Object;

typedef void (*MessageHandlerFunction)(Object* receiver, int messageID, MessageData& data);
typedef bool (*MessagePredicateFunction)(Object* receiver, int messageID, MessageData& data);

struct ClassMessageHandlers
{
    std::vector<MessageHandlerFunction> handlers;  // by message id; null = none
    std::vector<int> parameterTypes;               // parallel to handlers; 0 = not checked
    MessageHandlerFunction fallbackHandler = nullptr;
    MessagePredicateFunction fallbackPredicate = nullptr;
};

struct MessageRecord
{
    const char* name = nullptr;
    const char* scriptParameterName = nullptr;
    int messageID = -1;
    int parameterType = 0;
    int options = MessageOptionScripts;
};

class MessageRegistry
{
public:
    // Gives every descriptor without MessageOptionNoID its id, in byte-wise name order.
    void AssignMessageIDs();

    bool HasMessageCallback(int classID, int messageID) const
    {
        return classID >= 0 && messageID >= 0 && static_cast<size_t>(classID) < m_ClassCount
            && static_cast<size_t>(messageID) < m_MessageCount
            && m_Matrix.Test(static_cast<size_t>(classID) + static_cast<size_t>(messageID) * m_ClassCount);
    }
    // Switches the class's bit for the message on or off (physics silences colliders' transform
    // messages while it writes poses back).
    void SetMessageCallback(int classID, int messageID, bool handles)
    {
        if (classID >= 0 && messageID >= 0 && static_cast<size_t>(classID) < m_ClassCount && static_cast<size_t>(messageID) < m_MessageCount)
            m_Matrix[static_cast<size_t>(classID) + static_cast<size_t>(messageID) * m_ClassCount] = handles;
    }
    // Calls the class's handler for the message, or its fallback handler.
    void Dispatch(Object* receiver, int classID, int messageID, MessageData& data) const;
    // Whether the class has a handler of its own (own or inherited) for the message.
    bool HasOwnHandler(int classID, int messageID) const;
    const ClassMessageHandlers* GetClassHandlers(int classID) const;

    MessageRecord GetMessage(int messageID) const;
    const char* GetMessageName(int messageID) const;
    int GetMessageParameterType(int messageID) const;
    int GetMessageCount() const { return static_cast<int>(m_Messages.size()); }
    // -1 for an unknown name.
    int FindMessageID(const char* name) const;

private:
    friend void BuildMessageHandlerTables();
    friend void AddMessageHandlerForClass(int, const MessageDescriptor&, MessageHandlerFunction, int);
    friend void SetFallbackMessageHandlerForClass(int, MessageHandlerFunction, MessagePredicateFunction);

    struct NameLess
    {
        bool operator()(const char* a, const char* b) const;
    };

    DynamicBitset m_Matrix;                      // bit (class id + message id x class count)
    std::vector<ClassMessageHandlers> m_Classes; // by class id
    size_t m_ClassCount = 0;
    size_t m_MessageCount = 0;
    std::vector<MessageRecord> m_Messages;       // by message id
    std::map<const char*, int, NameLess> m_NameToID;

    // Handlers collected during start-up, merged and moved into m_Classes by BuildMessageHandlerTables.
    std::vector<ClassMessageHandlers> m_PendingHandlers;
    int m_PendingClassCount = -1;
};

// Engine start: creates the registry and assigns the message ids (right after InitializeClassRegistry).
void CreateMessageRegistry();
// Frees the registry; GameObject's class cleanup calls it.
void DestroyMessageRegistry();
MessageRegistry& GetMessageRegistry();
bool HasMessageRegistry();

// Called from class initialize callbacks, after the ids are assigned. A second registration for
// the same class and message replaces the first.
void AddMessageHandlerForClass(int classID, const MessageDescriptor& message, MessageHandlerFunction handler, int parameterType = 0);
void SetFallbackMessageHandlerForClass(int classID, MessageHandlerFunction handler, MessagePredicateFunction predicate);
// Graphics start, after the post-initialize callbacks.
void BuildMessageHandlerTables();

// Sends to one object when its class handles the message.
void SendMessageToObject(Object* object, const MessageDescriptor& message, MessageData& data);
