// Marks a handler method of MsgDispatcher with the server message ids it serves; the dispatcher's
// constructor binds each marked method once under each of its ids.
using System;

namespace GameScripts.Net
{
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false)]
    public sealed class MsgIdsAttribute : Attribute
    {
        public readonly int[] ids;

        public MsgIdsAttribute(params int[] ids) { this.ids = ids; }
    }

    // One handler of the dispatcher's table.
    public delegate void MsgHandler(Message_kx message);
}
