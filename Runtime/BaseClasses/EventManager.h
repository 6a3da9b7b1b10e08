#pragma once
// Per-object event callback lists. Every node comes from one global pool ("EventManager"), which a
// runtime start-up callback creates before any object exists. Main thread only: the pool is not
// locked.

class Object;

enum ObjectEventCode
{
    kBecameVisible = 0,
    kBecameInvisible = 1,
    kDestroyed = 2,
};

typedef void (*ObjectEventCallback)(void* userData, Object* sender, int eventCode);

struct ObjectEventCallbackList
{
    void* userData;
    ObjectEventCallbackList* next;
    ObjectEventCallback callback;
};

namespace EventManager
{
    // Each returns the list's new head (the newest callback is the head and runs first).
    ObjectEventCallbackList* AddEvent(ObjectEventCallback callback, void* userData, ObjectEventCallbackList* head);
    // Removes the first node whose callback and user data both match; the head is unchanged when none does.
    ObjectEventCallbackList* RemoveEvent(ObjectEventCallbackList* head, ObjectEventCallback callback, void* userData);
    void RemoveAllEvents(ObjectEventCallbackList* head);
    // Calls every callback head first; a node's next is read after its callback returned.
    void InvokeEvents(ObjectEventCallbackList* head, Object* sender, int eventCode);
}
