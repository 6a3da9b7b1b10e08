// Routes every received message to the handler registered for its id: a table of 30,001 entries
// indexed by id, filled once by the constructor from the handler methods marked with MsgIds (the
// handler methods of the other parts of this partial class, and of derived classes).
using System;
using System.Reflection;
using GameScripts.Messages;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher : IMessageHandler
    {
        public const int TableLength = 30001;
        const string NullMessageText = "Message dispatcher: no message to dispatch";
        const string NoHandlerText = "Message dispatcher: no handler for message id ";
        const string NoPlayerYetText = "Message dispatcher: no player has signed in, so this message is refused: message id ";
        const string UnaskedEntryText = "Message dispatcher: a scene entry no request asked for is dropped: message id ";

        readonly MsgHandler[] handlers = new MsgHandler[TableLength];
        readonly bool[] needsPlayer = new bool[TableLength];
        readonly bool[] sceneEntry = new bool[TableLength];
        // The lines a server can cause once per frame.
        protected readonly RepeatedLogLimiter repeatedLog = new RepeatedLogLimiter();

        public MsgDispatcher()
        {
            const BindingFlags methods = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
            for (Type type = GetType(); type != typeof(object); type = type.BaseType)
            {
                foreach (MethodInfo method in type.GetMethods(methods | BindingFlags.DeclaredOnly))
                {
                    var marked = (MsgIdsAttribute)Attribute.GetCustomAttribute(method, typeof(MsgIdsAttribute));
                    if (marked == null)
                        continue;
                    var handler = (MsgHandler)Delegate.CreateDelegate(typeof(MsgHandler), this, method);
                    foreach (int id in marked.ids)
                    {
                        if (id < 0 || id >= TableLength || handlers[id] != null)
                            throw new InvalidOperationException("Message id " + id + " of " + method.Name + " is outside the table or bound twice");
                        handlers[id] = handler;
                        needsPlayer[id] = marked.NeedsPlayer;
                        sceneEntry[id] = marked.SceneEntry;
                    }
                }
            }
        }

        public void Handle(Message_kx message) { DispatchInner(message); }

        public void DispatchInner(Message_kx message)
        {
            if (message == null)
            {
                Debug.LogMessage(NullMessageText);
                return;
            }
            MsgHandler handler = GetHandler(message.messageId);
            if (handler == null)
            {
                repeatedLog.Message(NoHandlerText, message.messageId);
                return;
            }
            if (needsPlayer[message.messageId] && Hub.Player == null)
            {
                repeatedLog.Warning(NoPlayerYetText, message.messageId);
                return;
            }
            if (sceneEntry[message.messageId] && !EntryWasAskedFor(message.messageId))
            {
                repeatedLog.Warning(UnaskedEntryText, message.messageId);
                return;
            }
            using (PeerLog.During(repeatedLog, message.messageId))
                handler(message);
            message.body = null;
        }

        static bool EntryWasAskedFor(int messageId)
        {
            NetClient client = Hub.netClient;
            return client != null && client.sceneEntries.Take(messageId);
        }

        public MsgHandler GetHandler(int messageId)
        {
            return messageId >= 0 && messageId < handlers.Length ? handlers[messageId] : null;
        }
    }
}
