// The base of script classes whose instances are data objects rather than components: an engine
// script object without a game object. Instances made by CreateInstanceOfType are bound before
// their constructor runs; one made with new is bound by its constructor, with a warning.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The base of script classes whose instances are data objects rather than components: a script object without a game object. Make them with CreateInstanceOfType; one made with new is bound by its constructor, with a warning.</summary>
    public class ScriptableObject : Object
    {
        /// <summary>Binds the new instance to an engine script object unless CreateInstanceOfType already did; made with new it logs a warning.</summary>
        public ScriptableObject() { Internal_CreateScriptableObject(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateScriptableObject(ScriptableObject self);

        /// <summary>A new instance of the script class, or null (logged) when the type is not one.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ScriptableObject CreateInstanceFromType(Type type);

        /// <summary>A new instance of the script class, or null (logged) when the type is not one.</summary>
        public static ScriptableObject CreateInstanceOfType(Type type) { return CreateInstanceFromType(type); }

        /// <summary>A new instance of the script class T.</summary>
        public static T CreateInstanceOfType<T>() where T : ScriptableObject { return (T)CreateInstanceFromType(typeof(T)); }
    }
}
