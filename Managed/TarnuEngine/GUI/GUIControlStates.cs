// The state objects of GUI controls (scroll positions, text editors), kept by control id. An entry
// lives until an object of another type is asked for under its id, or until a level is loaded.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    public static class GUIControlStates
    {
        static readonly Dictionary<int, object> s_States = new Dictionary<int, object>();

        static GUIControlStates() { GUILayoutCaches.statesMade = true; }

        public static object GetOrCreate(Type type, int controlId)
        {
            object state;
            if (s_States.TryGetValue(controlId, out state) && state.GetType() == type)
                return state;
            state = Activator.CreateInstance(type);
            s_States[controlId] = state;
            return state;
        }

        // Raises KeyNotFoundException for an id never stored.
        public static object Peek(Type type, int controlId)
        {
            object state = s_States[controlId];
            return type.IsInstanceOfType(state) ? state : null;
        }

        internal static void Clear() { s_States.Clear(); }
    }
}
