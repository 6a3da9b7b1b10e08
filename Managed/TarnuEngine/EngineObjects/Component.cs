// Anything attached to a game object. The shortcuts reach the game object's components; a
// component without a game object raises TarnuException in all of them but GameObjectGetter.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Component : Object
    {
        public Component() {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Transform InternalGetTransform();

        public extern Camera camera { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern Light light { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern Animation animation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern Renderer renderer { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern AudioSource audio { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern Collider collider { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern GameObject InternalGetGameObject();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Component GetComponent(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Array GetComponentsWithCorrectReturnType(Type type);

        public extern bool active { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SendMessage(string methodName, object value, int options);

        public Transform TransformGetter() { return InternalGetTransform(); }
        public GameObject GameObjectGetter() { return InternalGetGameObject(); }

        public T GetComponent<T>() where T : Component { return GetComponent(typeof(T)) as T; }

        public Component SearchComponentInChildren(Type type) { return GameObjectGetter().SearchComponentInChildren(type); }
        public T SearchComponentInChildren<T>() where T : Component { return (T)SearchComponentInChildren(typeof(T)); }

        public T[] ComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return GameObjectGetter().ComponentsInChildren<T>(includeInactive);
        }
        public T[] ComponentsInChildren<T>() where T : Component { return ComponentsInChildren<T>(false); }

        public T[] ComponentsOfType<T>() where T : Component { return (T[])GetComponentsWithCorrectReturnType(typeof(T)); }

        public void SendMessage(string methodName, object value) { SendMessage(methodName, value, 0); }
        public void SendMessage(string methodName) { SendMessage(methodName, null, 0); }
        public void SendMessage(string methodName, int options) { SendMessage(methodName, null, options); }
    }
}
