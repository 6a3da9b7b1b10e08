// Marks a handler method of MsgDispatcher with the server message ids it serves; the dispatcher's
// constructor binds each marked method once under each of its ids. A handler that changes the
// signed-in player's record or moves the player says so (NeedsPlayer): before the sign-in the
// dispatcher refuses its frames. A handler that moves the player into a battle or the war field
// says so too (SceneEntry): the dispatcher takes its frames only as the answer to a request that
// asked for one.
using System;

namespace GameScripts.Net
{
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false)]
    public sealed class MsgIdsAttribute : Attribute
    {
        public readonly int[] ids;
        public bool NeedsPlayer { get; set; }
        public bool SceneEntry { get; set; }

        public MsgIdsAttribute(params int[] ids) { this.ids = ids; }
    }

    // One handler of the dispatcher's table.
    public delegate void MsgHandler(Message_kx message);
}
