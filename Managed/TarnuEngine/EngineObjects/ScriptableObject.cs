// The base of script classes whose instances are data objects rather than components: an engine
// script object without a game object. Instances made by CreateInstanceOfType are bound before
// their constructor runs; one made with new is bound by its constructor, with a warning.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class ScriptableObject : Object
    {
        public ScriptableObject() { Internal_CreateScriptableObject(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateScriptableObject(ScriptableObject self);

        // A new instance of the script class, or null (logged) when the type is not one.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ScriptableObject CreateInstanceFromType(Type type);

        public static ScriptableObject CreateInstanceOfType(Type type) { return CreateInstanceFromType(type); }

        public static T CreateInstanceOfType<T>() where T : ScriptableObject { return (T)CreateInstanceFromType(typeof(T)); }
    }
}
