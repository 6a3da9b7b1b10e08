/*
 * Numbers the messages, collects the handlers each class registers, and merges them into tables
 * that tell whether a class handles a message and which function to call. The order matters:
 * CreateMessageRegistry assigns the ids, classes then register their handlers, and
 * BuildMessageHandlerTables adds inherited handlers and fills the matrix. Sending tests
 * HasMessageCallback first and calls Dispatch only when it agrees. The registry is one global
 * object, and registering or sending without it does nothing.
 */
#include "Runtime/BaseClasses/MessageHandler.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <new>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Utilities/Log.h"

namespace
{
MessageRegistry* gMessageRegistry = nullptr;

void LogMessageError(const char* message)
{
    LogErrorString(message);
}

// The temporary array is sized once to (highest registered component class id + 1).
void SizePendingHandlers(std::vector<ClassMessageHandlers>& pending, int& pendingClassCount)
{
    // A negative count means not yet computed. Taking the last element relies on the collected ids
    // ending with the highest; if that is 114, the array gets 115 entries.
    if (pendingClassCount < 0)
    {
        std::vector<int> components;
        ClassRegistry::CollectDerivedClassIDs(ClassID_Component, components, 0);
        pendingClassCount = components.empty() ? 0 : components.back() + 1;
    }
    if (pending.size() < static_cast<size_t>(pendingClassCount))
        pending.resize(static_cast<size_t>(pendingClassCount));
}

// The pointer refers into the vector and is lost when the vector is next resized. Ids outside it
// give null, and the callers then drop the registration silently.
ClassMessageHandlers* PendingEntry(std::vector<ClassMessageHandlers>& pending, int classID)
{
    if (classID < 0 || static_cast<size_t>(classID) >= pending.size())
        return nullptr;
    return &pending[classID];
}
}

// Compares the text, not the pointers, so descriptors that spell the same name in different places
// share one entry.
bool MessageRegistry::NameLess::operator()(const char* a, const char* b) const
{
    return std::strcmp(a, b) < 0;
}

void CreateMessageRegistry()
{
    if (gMessageRegistry == nullptr)
    {
        void* memory = LabeledAlloc(sizeof(MessageRegistry), kMemNewDelete, false, __FILE__, __LINE__);
        if (memory == nullptr)
            return;
        gMessageRegistry = new (memory) MessageRegistry();
    }
    // Runs on a repeated call as well, so descriptors are numbered again in an existing registry.
    gMessageRegistry->AssignMessageIDs();
}

void DestroyMessageRegistry()
{
    if (gMessageRegistry == nullptr)
        return;
    gMessageRegistry->~MessageRegistry();
    LabeledFree(gMessageRegistry, kMemNewDelete);
    gMessageRegistry = nullptr;
}

// Callers must know that the registry exists, for instance from HasMessageRegistry: the pointer is
// not tested.
MessageRegistry& GetMessageRegistry() { return *gMessageRegistry; }
bool HasMessageRegistry() { return gMessageRegistry != nullptr; }

void MessageRegistry::AssignMessageIDs()
{
    // Descriptors with an id, by name; the first definition of a name wins.
    std::map<const char*, MessageDescriptor*, NameLess> byName;
    // The callback takes its state through userData, since a lambda without captures is needed to
    // convert to a plain function pointer.
    VisitMessageDescriptors([](MessageDescriptor& descriptor, void* userData) {
        auto& names = *static_cast<std::map<const char*, MessageDescriptor*, NameLess>*>(userData);
        if (descriptor.options & MessageOptionNoID)
            return;
        auto inserted = names.insert(std::make_pair(descriptor.name, &descriptor));
        if (inserted.second)
            return;
        const MessageDescriptor& first = *inserted.first->second;
        // Equal means both names are null or both have the same text; comparing nullness first
        // keeps strcmp away from a null pointer.
        bool sameScriptParameter = (first.scriptParameterName == nullptr) == (descriptor.scriptParameterName == nullptr)
            && (first.scriptParameterName == nullptr || std::strcmp(first.scriptParameterName, descriptor.scriptParameterName) == 0);
        if (first.parameterType != descriptor.parameterType || !sameScriptParameter)
        {
            std::string text = std::string("There are conflicting definitions of the message: ") + descriptor.name
                + ". The parameter of one message has to be the same across all definitions of that message.";
            LogMessageError(text.c_str());
        }
        if (first.options != descriptor.options)
            LogMessageError((std::string("There are conflicting options of the message: ") + descriptor.name).c_str());
    }, &byName);

    m_Messages.assign(byName.size(), MessageRecord());
    m_NameToID.clear();
    // Ids follow the sorted names, not the order of the visit: "OnB" and "OnA" get 1 and 0. Adding
    // a message shifts the ids of those sorted after it, so an id holds only until the next
    // assignment.
    int id = 0;
    for (const auto& entry : byName)
    {
        const MessageDescriptor& descriptor = *entry.second;
        m_NameToID[descriptor.name] = id;
        m_Messages[id] = MessageRecord{ descriptor.name, descriptor.scriptParameterName, id, descriptor.parameterType, descriptor.options };
        ++id;
    }
    // A second pass, because ids are known only once all names are sorted. It also reaches the
    // descriptors that lost to an earlier definition, so each one of a name carries the same id.
    VisitMessageDescriptors([](MessageDescriptor& descriptor, void* userData) {
        auto& registry = *static_cast<MessageRegistry*>(userData);
        if (descriptor.options & MessageOptionNoID)
            return;
        descriptor.messageID = registry.FindMessageID(descriptor.name);
    }, this);
}

void AddMessageHandlerForClass(int classID, const MessageDescriptor& message, MessageHandlerFunction handler, int parameterType)
{
    // A negative id means the message has no number, so a handler registered before the ids are
    // assigned is dropped.
    if (gMessageRegistry == nullptr || message.messageID < 0)
        return;
    SizePendingHandlers(gMessageRegistry->m_PendingHandlers, gMessageRegistry->m_PendingClassCount);
    ClassMessageHandlers* entry = PendingEntry(gMessageRegistry->m_PendingHandlers, classID);
    if (entry == nullptr)
        return;
    size_t id = static_cast<size_t>(message.messageID);
    // Both vectors grow together, as they share the message id as index: id 7 needs 8 elements,
    // and the gaps hold null handlers.
    if (entry->handlers.size() < id + 1)
    {
        entry->handlers.resize(id + 1, nullptr);
        entry->parameterTypes.resize(id + 1, 0);
    }
    // A later registration for the same class and message replaces the earlier one.
    entry->handlers[id] = handler;
    entry->parameterTypes[id] = parameterType;
}

// The fallback serves messages for which the class has no handler of its own; the predicate is
// asked only by HasMessageReceiver.
void SetFallbackMessageHandlerForClass(int classID, MessageHandlerFunction handler, MessagePredicateFunction predicate)
{
    if (gMessageRegistry == nullptr)
        return;
    SizePendingHandlers(gMessageRegistry->m_PendingHandlers, gMessageRegistry->m_PendingClassCount);
    ClassMessageHandlers* entry = PendingEntry(gMessageRegistry->m_PendingHandlers, classID);
    if (entry == nullptr)
        return;
    entry->fallbackHandler = handler;
    entry->fallbackPredicate = predicate;
}

void BuildMessageHandlerTables()
{
    if (gMessageRegistry == nullptr)
        return;
    MessageRegistry& registry = *gMessageRegistry;
    std::vector<ClassMessageHandlers>& pending = registry.m_PendingHandlers;

    int highest = ClassRegistry::HighestRegisteredClassID();
    // Sized by the highest id plus one, so that class ids index directly; ids without a class
    // leave empty entries.
    size_t classCount = highest >= 0 ? static_cast<size_t>(highest) + 1 : 1;
    if (pending.size() < classCount)
        pending.resize(classCount);

    // Inherit: the nearest ancestor wins, a class's own registrations always win.
    for (size_t i = 0; i < classCount; ++i)
    {
        const ClassInfo* info = ClassRegistry::Find(static_cast<int>(i));
        if (info == nullptr)
            continue;
        ClassMessageHandlers& own = pending[i];
        // Walks from the nearest base upwards and fills just the gaps, so nearer handlers stay.
        // The result does not depend on the order of the class ids: a base already merged brings
        // its own ancestors' handlers, and one not yet merged is followed by them in this walk.
        // ClassID_Object ends the walk, so handlers registered for it are not inherited.
        for (const ClassInfo* ancestor = info->base; ancestor != nullptr && ancestor->classID != ClassID_Object; ancestor = ancestor->base)
        {
            if (ancestor->classID < 0 || static_cast<size_t>(ancestor->classID) >= pending.size())
                continue;
            const ClassMessageHandlers& inherited = pending[ancestor->classID];
            if (own.handlers.size() < inherited.handlers.size())
            {
                own.handlers.resize(inherited.handlers.size(), nullptr);
                own.parameterTypes.resize(inherited.handlers.size(), 0);
            }
            for (size_t m = 0; m < inherited.handlers.size(); ++m)
            {
                if (own.handlers[m] == nullptr && inherited.handlers[m] != nullptr)
                {
                    own.handlers[m] = inherited.handlers[m];
                    // The type travels with its handler, so the check below judges an inherited
                    // handler by the type it was registered with.
                    own.parameterTypes[m] = inherited.parameterTypes[m];
                }
            }
            // Handler and predicate are taken as a pair, so a class does not combine its own
            // fallback with a base's predicate.
            if (own.fallbackHandler == nullptr)
            {
                own.fallbackHandler = inherited.fallbackHandler;
                own.fallbackPredicate = inherited.fallbackPredicate;
            }
        }
    }

    registry.m_Classes = pending;
    registry.m_ClassCount = registry.m_Classes.size();
    registry.m_MessageCount = registry.m_Messages.size();
    // Emptied first, so that the next call fills each cell with false instead of keeping results
    // from an earlier build.
    registry.m_Matrix.Resize(0);
    registry.m_Matrix.Resize(registry.m_ClassCount * registry.m_MessageCount, false);

    for (size_t c = 0; c < registry.m_ClassCount; ++c)
    {
        const ClassMessageHandlers& handlers = registry.m_Classes[c];
        for (size_t m = 0; m < registry.m_MessageCount; ++m)
        {
            const MessageRecord& message = registry.m_Messages[m];
            bool ownHandler = m < handlers.handlers.size() && handlers.handlers[m] != nullptr;
            // A fallback counts only for messages marked MessageOptionScripts; without that mark a
            // class needs a handler in its table.
            bool handles = ownHandler || (handlers.fallbackHandler != nullptr && (message.options & MessageOptionScripts));
            // A registered type of 0 skips the check. On a mismatch the cell stays false even if a
            // fallback exists, but the handler remains in m_Classes, so the matrix alone keeps it
            // from being called.
            if (ownHandler && handlers.parameterTypes[m] != 0 && handlers.parameterTypes[m] != message.parameterType)
            {
                char text[512];
                std::snprintf(text, sizeof(text),
                    "The message: %s in the class with classID: %d uses a parameter type that is different from the message's parameter type: %d != %d.",
                    message.name, static_cast<int>(c), handlers.parameterTypes[m], message.parameterType);
                LogMessageError(text);
                handles = false;
            }
            if (handles)
                registry.m_Matrix[c + m * registry.m_ClassCount] = true;
        }
    }
    // A further build starts without the earlier registrations, so classes would have to register
    // again before it.
    pending.clear();
}

// The class id is not range-checked, and a handler rejected for its parameter type would still be
// found here. Callers must therefore ask HasMessageCallback first.
void MessageRegistry::Dispatch(Object* receiver, int classID, int messageID, MessageData& data) const
{
    const ClassMessageHandlers& handlers = m_Classes[classID];
    MessageHandlerFunction handler = nullptr;
    if (static_cast<size_t>(messageID) < handlers.handlers.size())
        handler = handlers.handlers[messageID];
    if (handler == nullptr)
        handler = handlers.fallbackHandler;
    if (handler != nullptr)
        handler(receiver, messageID, data);
}

// Handlers inherited from a base count as own, since the build copied them into the class's table;
// a fallback does not.
bool MessageRegistry::HasOwnHandler(int classID, int messageID) const
{
    const ClassMessageHandlers* handlers = GetClassHandlers(classID);
    return handlers != nullptr && messageID >= 0 && static_cast<size_t>(messageID) < handlers->handlers.size()
        && handlers->handlers[messageID] != nullptr;
}

const ClassMessageHandlers* MessageRegistry::GetClassHandlers(int classID) const
{
    if (classID < 0 || static_cast<size_t>(classID) >= m_Classes.size())
        return nullptr;
    return &m_Classes[classID];
}

MessageRecord MessageRegistry::GetMessage(int messageID) const
{
    if (messageID < 0 || static_cast<size_t>(messageID) >= m_Messages.size())
        return MessageRecord();
    return m_Messages[messageID];
}

const char* MessageRegistry::GetMessageName(int messageID) const { return GetMessage(messageID).name; }
int MessageRegistry::GetMessageParameterType(int messageID) const { return GetMessage(messageID).parameterType; }

int MessageRegistry::FindMessageID(const char* name) const
{
    auto found = m_NameToID.find(name);
    // -1 marks an unknown name, and registration ignores negative ids.
    return found != m_NameToID.end() ? found->second : -1;
}

void SendMessageToObject(Object* object, const MessageDescriptor& message, MessageData& data)
{
    if (object == nullptr || gMessageRegistry == nullptr)
        return;
    int classID = object->GetClassID();
    if (gMessageRegistry->HasMessageCallback(classID, message.messageID))
        gMessageRegistry->Dispatch(object, classID, message.messageID, data);
}

namespace Tarnu
{
void GameObject::SendMessageToComponents(const MessageDescriptor& message, MessageData& data)
{
    if (gMessageRegistry == nullptr)
        return;
    // A handler may append components: the size is re-read after each call.
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        // Copied out, because a handler that appends components may move the array's elements.
        int classID = m_Components[i].classID;
        if (!gMessageRegistry->HasMessageCallback(classID, message.messageID))
            continue;
        // A handler may rely on the receiver's class: an entry whose stored class id is not the
        // component's own (corrupt data) receives nothing.
        Component* component = m_Components[i].component.Resolve();
        if (component != nullptr && component->GetClassID() == classID)
            gMessageRegistry->Dispatch(component, classID, message.messageID, data);
    }
}

bool GameObject::HasMessageReceiver(const MessageDescriptor& message)
{
    if (gMessageRegistry == nullptr)
        return false;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        int classID = m_Components[i].classID;
        // Tested before Resolve, so components that do not handle the message are passed over
        // without being looked up.
        if (!gMessageRegistry->HasMessageCallback(classID, message.messageID))
            continue;
        Component* component = m_Components[i].component.Resolve();
        if (component == nullptr || component->GetClassID() != classID)
            continue;
        if (gMessageRegistry->HasOwnHandler(classID, message.messageID))
            return true;
        const ClassMessageHandlers* handlers = gMessageRegistry->GetClassHandlers(classID);
        // A fallback alone does not make a receiver, as it stands for any script message; its
        // predicate decides for this component. Without a predicate the component is not counted,
        // although SendMessageToComponents would still call the fallback.
        if (handlers->fallbackHandler != nullptr && (message.options & MessageOptionScripts) && handlers->fallbackPredicate != nullptr)
        {
            // The predicate is asked before anything is sent, so it gets default data and cannot
            // judge by the parameter.
            MessageData empty;
            if (handlers->fallbackPredicate(component, message.messageID, empty))
                return true;
        }
    }
    return false;
}
}
