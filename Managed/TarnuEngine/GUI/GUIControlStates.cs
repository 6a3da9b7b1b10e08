// The state objects of GUI controls (scroll positions, text editors), kept by control id. An entry
// lives until an object of another type is asked for under its id, or until a level is loaded.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    /// <summary>The state objects of GUI controls (scroll positions, text editors), kept by control id until an object of another type is asked for under the id or a level is loaded.</summary>
    public static class GUIControlStates
    {
        static readonly Dictionary<int, object> s_States = new Dictionary<int, object>();

        static GUIControlStates() { GUILayoutCaches.statesMade = true; }

        /// <summary>The state object of the type under the control id; a new one replaces whatever else was stored there.</summary>
        public static object GetOrCreate(Type type, int controlId)
        {
            object state;
            if (s_States.TryGetValue(controlId, out state) && state.GetType() == type)
                return state;
            state = Activator.CreateInstance(type);
            s_States[controlId] = state;
            return state;
        }

        /// <summary>The state object under the control id when it is of the type, else null; raises KeyNotFoundException for an id never stored.</summary>
        public static object Peek(Type type, int controlId)
        {
            object state = s_States[controlId];
            return type.IsInstanceOfType(state) ? state : null;
        }

        internal static void Clear() { s_States.Clear(); }
    }
}
