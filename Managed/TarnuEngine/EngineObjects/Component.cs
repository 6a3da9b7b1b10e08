// Anything attached to a game object. The shortcuts reach the game object's components; a
// component without a game object raises TarnuException in all of them but GameObjectGetter.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Anything attached to a game object: the base of every component and script. Its shortcuts reach the components of its game object.</summary>
    public class Component : Object
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Component() {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Transform InternalGetTransform();

        /// <summary>The camera attached to the same game object, or null.</summary>
        public extern Camera camera { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The light attached to the same game object, or null.</summary>
        public extern Light light { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The animation component attached to the same game object, or null.</summary>
        public extern Animation animation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The renderer attached to the same game object, or null.</summary>
        public extern Renderer renderer { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The audio source attached to the same game object, or null.</summary>
        public extern AudioSource audio { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The collider attached to the same game object, or null.</summary>
        public extern Collider collider { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern GameObject InternalGetGameObject();

        /// <summary>The first component of the given type attached to the same game object, or null.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Component GetComponent(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Array GetComponentsWithCorrectReturnType(Type type);

        /// <summary>Whether the component's game object is active.</summary>
        public extern bool active { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Calls the named method on every script of the same game object; options 1 (require receiver) logs an error when no script has it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SendMessage(string methodName, object value, int options);

        /// <summary>The transform of this component's game object.</summary>
        public Transform TransformGetter() { return InternalGetTransform(); }
        /// <summary>The game object this component is attached to.</summary>
        public GameObject GameObjectGetter() { return InternalGetGameObject(); }

        /// <summary>The first component of type T attached to the same game object, or null.</summary>
        public T GetComponent<T>() where T : Component { return GetComponent(typeof(T)) as T; }

        /// <summary>The first active component of the given type on the game object or its children, or null.</summary>
        public Component SearchComponentInChildren(Type type) { return GameObjectGetter().SearchComponentInChildren(type); }
        /// <summary>The first active component of type T on the game object or its children, or null.</summary>
        public T SearchComponentInChildren<T>() where T : Component { return (T)SearchComponentInChildren(typeof(T)); }

        /// <summary>Every component of type T on the game object and its children, the inactive ones too when asked.</summary>
        public T[] ComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return GameObjectGetter().ComponentsInChildren<T>(includeInactive);
        }
        /// <summary>Every component of type T on the game object and its active children.</summary>
        public T[] ComponentsInChildren<T>() where T : Component { return ComponentsInChildren<T>(false); }

        /// <summary>Every component of type T attached to the same game object.</summary>
        public T[] ComponentsOfType<T>() where T : Component { return (T[])GetComponentsWithCorrectReturnType(typeof(T)); }

        /// <summary>Calls the named method on every script of the same game object.</summary>
        public void SendMessage(string methodName, object value) { SendMessage(methodName, value, 0); }
        /// <summary>Calls the named method on every script of the same game object.</summary>
        public void SendMessage(string methodName) { SendMessage(methodName, null, 0); }
        /// <summary>Calls the named method on every script of the same game object.</summary>
        public void SendMessage(string methodName, int options) { SendMessage(methodName, null, options); }
    }
}
