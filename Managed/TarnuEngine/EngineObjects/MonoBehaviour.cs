// The base of every script component. The engine creates and binds script instances itself; the
// constructor does no native work.
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The base class of every script: the engine calls its message methods (Awake, Start, Update, OnGUI, ...) and runs its coroutines and delayed calls.</summary>
    public class MonoBehaviour : Behaviour
    {
        /// <summary>Does nothing: the engine creates a script's object when it adds the script to a game object (AddComponent).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern MonoBehaviour();

        /// <summary>Calls the named method after the given seconds, then again every repeatRate seconds.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InvokeRepeating(string methodName, float time, float repeatRate);

        /// <summary>Cancels the delayed and repeated calls of the named method on this script.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CancelInvoke(string methodName);

        /// <summary>Starts a coroutine from its enumerator; it runs until its first yield at once, then steps as its yields ask.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Coroutine StartCoroutine_Auto(IEnumerator routine);

        /// <summary>Starts the coroutine method of this script with the given name and argument.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Coroutine StartCoroutine(string methodName, object value);

        /// <summary>Stops the coroutines of this script started by the given method name.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopCoroutine(string methodName);

        /// <summary>Stops every coroutine of this script.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void StopAllCoroutines();

        /// <summary>Starts a coroutine from its enumerator; it runs until its first yield at once, then steps as its yields ask.</summary>
        public Coroutine StartCoroutine(IEnumerator routine) { return StartCoroutine_Auto(routine); }
        /// <summary>Starts the coroutine method of this script with the given name.</summary>
        public Coroutine StartCoroutine(string methodName) { return StartCoroutine(methodName, null); }

        /// <summary>Logs a message to the player's log.</summary>
        public static void PrintMessage(object message) { Debug.LogMessage(message); }
    }
}
