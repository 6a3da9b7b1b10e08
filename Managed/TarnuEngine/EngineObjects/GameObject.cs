// A named object of the scene that owns components. Most members are internal calls; the typed
// queries, the constructors and the recursive child search are compiled here.
using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A named object of the scene: it has a <see cref="T:TarnuEngine.Transform"/> and the components attached to it, a layer, a tag and an active state.</summary>
    public sealed class GameObject : Object
    {
        /// <summary>Makes a new game object with a mesh filter and mesh renderer of a built-in primitive shape (0 sphere, 1 capsule, 2 cylinder, 3 cube, 4 plane) and the shape's collider where the build has its class (box colliders only); null for another number.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern GameObject CreatePrimitive(int type);

        /// <summary>The first component of the given type (or a type derived from it) attached to this game object, or null.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Component GetComponent(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Component GetComponentByName(string type);

        /// <summary>Whether the object is marked static (its renderers may be batched at load).</summary>
        public extern bool isStatic
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the object takes part in static batching.</summary>
        public extern bool isStaticBatchable { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Array GetComponentsInternal(Type type, bool isGenericTypeArray, bool recursive, bool includeInactive);

        /// <summary>The transform attached to this game object (every game object has one).</summary>
        public extern Transform transform { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The rigid body attached to this game object, or null.</summary>
        public extern Rigidbody rigidbody { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The camera attached to this game object, or null.</summary>
        public extern Camera camera { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The light attached to this game object, or null.</summary>
        public extern Light light { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The animation component attached to this game object, or null.</summary>
        public extern Animation animation { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The constant-force component attached to this game object, or null.</summary>
        public extern ConstantForce constantForce { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The renderer attached to this game object, or null.</summary>
        public extern Renderer renderer { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The audio source attached to this game object, or null.</summary>
        public extern AudioSource audio { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The GUI text attached to this game object, or null.</summary>
        public extern GUIText guiText { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The network view attached to this game object, or null.</summary>
        public extern NetworkView networkView { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The GUI element (text or texture) attached to this game object, or null.</summary>
        public extern GUIElement guiElement { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The GUI texture attached to this game object, or null.</summary>
        public extern GUITexture guiTexture { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The collider attached to this game object, or null.</summary>
        public extern Collider collider { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The hinge joint attached to this game object, or null.</summary>
        public extern HingeJoint hingeJoint { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The particle emitter attached to this game object, or null.</summary>
        public extern ParticleEmitter particleEmitter { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The particle system attached to this game object, or null.</summary>
        public extern ParticleSystem particleSystem { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The layer (0-31) the object is in; cameras draw and rays hit objects by their layer masks.</summary>
        public extern int layer
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the object is active; setting it activates or deactivates only this object.</summary>
        public extern bool active
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Activates or deactivates this object; its children follow in the hierarchy.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetActive(bool value);

        /// <summary>The object's own active flag, whatever its parents' state.</summary>
        public extern bool activeSelf { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Whether the object is active in the scene: it and all its parents are active.</summary>
        public extern bool activeInHierarchy { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Sets the active flag of this object and of all its children.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetActiveRecursively(bool state);

        /// <summary>The object's tag, one of the tags of the project's tag settings.</summary>
        public extern string tag
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the object has the given tag.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool CompareTag(string tag);

        /// <summary>An active game object with the given tag, or null.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern GameObject FindGameObjectWithTag(string tag);

        /// <summary>Every active game object with the given tag.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern GameObject[] FindGameObjectsWithTag(string tag);

        /// <summary>Calls the named method on every script of this object and of each of its parents; options 1 (require receiver) logs an error when no script has it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SendMessageUpwards(string methodName, object value, int options);

        /// <summary>Calls the named method on every script attached to this object; options 1 (require receiver) logs an error when no script has it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SendMessage(string methodName, object value, int options);

        /// <summary>Calls the named method on every script of this object and of all its children.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void BroadcastMessage(string methodName, object parameter, int options);

        /// <summary>Adds a component of the class with the given name (a native class or a script) and returns it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Component AddComponent(string className);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Component Internal_AddComponentWithType(Type componentType);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateGameObject(GameObject mono, string name);

        // Poses the game object from the clip at the time, with the clip's own wrap mode.
        /// <summary>Poses the object as the clip stands at the given time, without playing it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SampleAnimation(AnimationClip clip, float time);

        /// <summary>No longer supported: logs an error; use the animation component's Play.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void PlayAnimation(Object animation);

        /// <summary>No longer supported: logs an error; use the animation component's Stop.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopAnimation();

        /// <summary>The active game object with the given name, or a path of names separated by "/" from a root; null when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern GameObject Find(string name);

        /// <summary>Makes a new game object with the given name and a transform, in the current scene.</summary>
        public GameObject(string name) { Internal_CreateGameObject(this, name); }
        /// <summary>Makes a new game object named "New Game Object" with a transform, in the current scene.</summary>
        public GameObject() { Internal_CreateGameObject(this, null); }
        /// <summary>Makes a new game object with the given name and adds a component of each given type.</summary>
        public GameObject(string name, params Type[] components)
        {
            Internal_CreateGameObject(this, name);
            foreach (Type type in components)
                AddComponentOfType(type);
        }

        /// <summary>The first component of type T attached to this game object, or null.</summary>
        public T GetComponent<T>() where T : Component { return GetComponent(typeof(T)) as T; }
        /// <summary>The first component whose class has the given name, or null.</summary>
        public Component GetComponent(string type) { return GetComponentByName(type); }

        // Depth first: this object's own component (when it is active) before its children's,
        // children in index order, each judged by its own active state.
        /// <summary>The first active component of the given type on this object or any of its children (depth first), or null.</summary>
        public Component SearchComponentInChildren(Type type)
        {
            if (activeInHierarchy)
            {
                Component own = GetComponent(type);
                if (own != null)
                    return own;
            }
            Transform parent = transform;
            if (parent != null)
            {
                IEnumerator children = parent.GetEnumerator();
                try
                {
                    while (children.MoveNext())
                    {
                        Transform child = (Transform)children.Current;
                        Component found = child.GameObjectGetter().SearchComponentInChildren(type);
                        if (found != null)
                            return found;
                    }
                }
                finally
                {
                    IDisposable disposable = children as IDisposable;
                    if (disposable != null)
                        disposable.Dispose();
                }
            }
            return null;
        }
        /// <summary>The first active component of type T on this object or any of its children (depth first), or null.</summary>
        public T SearchComponentInChildren<T>() where T : Component { return (T)SearchComponentInChildren(typeof(T)); }

        /// <summary>Every component of the given type attached to this object.</summary>
        public Component[] ComponentsOfType(Type type) { return (Component[])GetComponentsInternal(type, false, false, true); }
        /// <summary>Every component of type T attached to this object.</summary>
        public T[] ComponentsOfType<T>() where T : Component { return (T[])GetComponentsInternal(typeof(T), true, false, true); }

        /// <summary>Every component of the given type on this object and its active children.</summary>
        public Component[] ComponentsInChildren(Type type) { return ComponentsInChildren(type, false); }
        /// <summary>Every component of the given type on this object and its children, the inactive ones too when asked.</summary>
        public Component[] ComponentsInChildren(Type type, bool includeInactive)
        {
            return (Component[])GetComponentsInternal(type, false, true, includeInactive);
        }
        /// <summary>Every component of type T on this object and its children, the inactive ones too when asked.</summary>
        public T[] ComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return (T[])GetComponentsInternal(typeof(T), true, true, includeInactive);
        }
        /// <summary>Every component of type T on this object and its active children.</summary>
        public T[] ComponentsInChildren<T>() where T : Component { return ComponentsInChildren<T>(false); }

        /// <summary>An active game object with the given tag, or null.</summary>
        public static GameObject FindByTag(string tag) { return FindGameObjectWithTag(tag); }

        /// <summary>Calls the named method on every script of this object and of each of its parents; options 1 (require receiver) logs an error when no script has it.</summary>
        public void SendMessageUpwards(string methodName, object value) { SendMessageUpwards(methodName, value, 0); }
        /// <summary>Calls the named method on every script of this object and of each of its parents; options 1 (require receiver) logs an error when no script has it.</summary>
        public void SendMessageUpwards(string methodName) { SendMessageUpwards(methodName, null, 0); }
        /// <summary>Calls the named method on every script of this object and of each of its parents; options 1 (require receiver) logs an error when no script has it.</summary>
        public void SendMessageUpwards(string methodName, int options) { SendMessageUpwards(methodName, null, options); }
        /// <summary>Calls the named method on every script attached to this object; options 1 (require receiver) logs an error when no script has it.</summary>
        public void SendMessage(string methodName, object value) { SendMessage(methodName, value, 0); }
        /// <summary>Calls the named method on every script attached to this object; options 1 (require receiver) logs an error when no script has it.</summary>
        public void SendMessage(string methodName) { SendMessage(methodName, null, 0); }
        /// <summary>Calls the named method, without an argument, on every script attached to this object.</summary>
        public void SendMessageNoArg(string methodName, int options) { SendMessage(methodName, null, options); }
        /// <summary>Calls the named method on every script of this object and of all its children.</summary>
        public void BroadcastMessage(string methodName, object parameter) { BroadcastMessage(methodName, parameter, 0); }
        /// <summary>Calls the named method on every script of this object and of all its children.</summary>
        public void BroadcastMessage(string methodName) { BroadcastMessage(methodName, null, 0); }
        /// <summary>Calls the named method on every script of this object and of all its children.</summary>
        public void BroadcastMessage(string methodName, int options) { BroadcastMessage(methodName, null, options); }

        /// <summary>Adds a component of the given type and returns it.</summary>
        public Component AddComponentOfType(Type componentType) { return Internal_AddComponentWithType(componentType); }
        /// <summary>Adds a component of type T and returns it.</summary>
        public T AddComponentOfType<T>() where T : Component { return AddComponentOfType(typeof(T)) as T; }
    }
}
