#pragma once
// Messages sent by method name to the scripts of game objects: every script component with a
// script instance and a method of that name receives it, disabled ones included, but only on an
// active game object. A script that destroys the game object while receiving ends the walk.
// The options value of the script calls is accepted and not consulted. Main thread only.

#include "Runtime/Scripting/ScriptingTypes.h"

namespace Tarnu { class GameObject; }

// Whether the scripts receiving a message right now got it from the native message queue, not from
// a script's own SendMessage (the channel's callbacks accept only the queue's). Main thread only.
bool IsDeliveringNativeMessage();

// Marks what is delivered while it lives as coming from the native message queue (true) or from a
// script (false); the previous mark comes back at its end.
class NativeMessageOrigin
{
public:
    explicit NativeMessageOrigin(bool native);
    ~NativeMessageOrigin();
    NativeMessageOrigin(const NativeMessageOrigin&) = delete;
    NativeMessageOrigin& operator=(const NativeMessageOrigin&) = delete;

private:
    bool m_Previous;
};

// Whether any script of the game object received the message.
bool SendMessageToScripts(Tarnu::GameObject& gameObject, const char* methodName, ScriptingObject* argument);
bool ScriptSendMessage(Tarnu::GameObject& gameObject, const char* methodName, ScriptingObject* argument, int options);
// The game object, then each ancestor up to the root.
bool ScriptSendMessageUpwards(Tarnu::GameObject& gameObject, const char* methodName, ScriptingObject* argument, int options);
// The game object, then its descendants depth first in child order.
bool ScriptBroadcastMessage(Tarnu::GameObject& gameObject, const char* methodName, ScriptingObject* argument, int options);
