// Scripts the MonoBehaviour tests attach to game objects. Each records what the engine calls into
// Trace, which the tests read back.
using System;
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;

namespace MonoBehaviourFixtures
{
    public static class Trace
    {
        static readonly List<string> events = new List<string>();

        public static void Add(string entry) { events.Add(entry); }

        // The entries so far joined by ",", and a fresh start.
        public static string Take()
        {
            string text = string.Join(",", events.ToArray());
            events.Clear();
            return text;
        }
    }

    public class Lifecycle : MonoBehaviour
    {
        void Awake() { Trace.Add("Awake"); }
        void OnEnable() { Trace.Add("OnEnable"); }
        void Start() { Trace.Add("Start"); }
        void Update() { Trace.Add("Update"); }
        void OnDisable() { Trace.Add("OnDisable"); }
        void OnDestroy() { Trace.Add("OnDestroy"); }
    }

    public class MainAndStart : MonoBehaviour
    {
        void Main() { Trace.Add("Main"); }
        IEnumerator Start()
        {
            Trace.Add("Start0");
            yield return null;
            Trace.Add("Start1");
        }
    }

    public class DestroyInOnEnable : MonoBehaviour
    {
        void Awake() { Trace.Add("Awake"); }
        void OnEnable() { Trace.Add("OnEnable"); DestroyImmediateDefault(this); }
        void Start() { Trace.Add("Start"); }
        void Update() { Trace.Add("Update"); }
    }

    // Malformed message methods: the engine reports each and never calls it.
    public class UpdateAsCoroutine : MonoBehaviour
    {
        IEnumerator Update() { Trace.Add("Update"); yield break; }
    }

    public class AwakeWithParameter : MonoBehaviour
    {
        void Awake(int value) { Trace.Add("Awake"); }
    }

    public class NetworkViewWithoutParameters : MonoBehaviour
    {
        void OnSerializeNetworkView() { Trace.Add("OnSerializeNetworkView"); }
    }

    public class QuitWithParameter : MonoBehaviour
    {
        void OnApplicationQuit(int value) { Trace.Add("OnApplicationQuit"); }
    }

    public class PauseWithTwoParameters : MonoBehaviour
    {
        void OnApplicationPause(bool paused, int extra) { Trace.Add("OnApplicationPause"); }
    }

    public class LevelLoadedWithString : MonoBehaviour
    {
        void OnLevelWasLoaded(string level) { Trace.Add("OnLevelWasLoaded"); }
    }

    public class UpdateBase : MonoBehaviour
    {
        void Update() { Trace.Add("BaseUpdate"); }
    }

    // Hides the base's Update with a form the engine refuses: no Update runs at all.
    public class UpdateHiddenByParameter : UpdateBase
    {
        void Update(int value) { Trace.Add("DerivedUpdate"); }
    }

    public abstract class AbstractScript : MonoBehaviour {}
    public class NotAScript {}
    public class GenericScript<T> : MonoBehaviour {}

    public class Coroutines : MonoBehaviour
    {
        public static Coroutine Shared;

        public void StartNull() { StartCoroutine(YieldNull()); }
        public void StartZeroSeconds() { StartCoroutine(YieldZeroSeconds()); }

        IEnumerator YieldNull()
        {
            Trace.Add("null0");
            yield return null;
            Trace.Add("null1");
        }

        IEnumerator YieldZeroSeconds()
        {
            Trace.Add("wait0");
            yield return new WaitForSeconds(0f);
            Trace.Add("wait1");
        }

        IEnumerator Instant() { Trace.Add("instant"); yield break; }

        // A coroutine that ended in its first step is given back finished: waiting for it
        // continues within the same step.
        public void StartWaitingForFinished() { StartCoroutine(WaitForFinished()); }
        IEnumerator WaitForFinished()
        {
            Coroutine done = StartCoroutine(Named());
            Trace.Add(done == null ? "null-handle" : "handle");
            Coroutine finished = StartCoroutine(FinishesLater());
            yield return null;
            yield return null;
            Trace.Add("before");
            yield return finished;
            Trace.Add("after");
        }

        IEnumerator FinishesLater() { yield return null; }

        IEnumerator Named() { Trace.Add("named0"); yield return null; Trace.Add("named1"); yield return null; Trace.Add("named2"); }

        public void StartTwoWaiters()
        {
            Shared = StartCoroutine(Slow());
            StartCoroutine(Waiter("first"));
            StartCoroutine(Waiter("second"));
        }

        IEnumerator Slow() { yield return null; yield return null; Trace.Add("slow"); }

        IEnumerator Waiter(string name)
        {
            yield return Shared;
            Trace.Add(name);
        }

        public void StartDestroyingOwner() { StartCoroutine(DestroyOwner()); }
        IEnumerator DestroyOwner()
        {
            Trace.Add("step0");
            yield return null;
            Trace.Add("step1");
            DestroyImmediateDefault(GameObjectGetter());
            yield return null;
            Trace.Add("step2");
        }

        public void StartByNameAndEnumerator()
        {
            StartCoroutine("Named");
            StartCoroutine(Named());
            StopCoroutine("Named");
        }

        // Coroutines due in the same frame acting on each other: the first stops a later one by
        // name, a third throws, the last starts another that waits for the next frame.
        public void StartFrameMates()
        {
            StartCoroutine(Mate("a"));
            StartCoroutine("Victim");
            StartCoroutine(Throws());
            StartCoroutine(Mate("b"));
        }

        IEnumerator Mate(string tag)
        {
            Trace.Add(tag + "0");
            yield return null;
            Trace.Add(tag + "1");
            if (tag == "a")
                StopCoroutine("Victim");
            if (tag == "b")
                StartCoroutine(Mate("c"));
            yield return new WaitForSeconds(0f);
            Trace.Add(tag + "2");
        }

        IEnumerator Victim()
        {
            while (true)
            {
                Trace.Add("victim");
                yield return null;
            }
        }

        IEnumerator Throws()
        {
            yield return null;
            throw new System.InvalidOperationException("thrown in a step");
        }
    }

    public class Invoker : MonoBehaviour
    {
        int counter;

        void Tick() { Trace.Add("Tick" + (++counter)); }
        void Once() { Trace.Add("Once"); }
        void WithParameter(int value) { Trace.Add("WithParameter"); }

        public string Repeat(float rate)
        {
            try { InvokeRepeating("Tick", 0f, rate); return "queued"; }
            catch (TarnuException e) { return e.Message; }
        }

        public void QueueOnceTwiceAndCancel()
        {
            InvokeRepeating("Once", 0f, 0f);
            InvokeRepeating("Once", 0f, 0f);
            CancelInvoke("Once");
            CancelInvoke("NotQueued");
            InvokeRepeating("WithParameter", 0f, 0f);
        }
    }

    public class Receiver : MonoBehaviour
    {
        void Ping() { Trace.Add("Ping:" + name); }
        void Number(float value) { Trace.Add("Number:" + value); }
        void Count(int value) { Trace.Add("Count:" + value); }
    }

    public class DestroysOwnerOnPing : MonoBehaviour
    {
        void Ping() { Trace.Add("Destroyer"); DestroyImmediateDefault(GameObjectGetter()); }
    }

    public static class Messages
    {
        public static void Send(GameObject target, string method, object value) { target.SendMessage(method, value); }
        public static void Broadcast(GameObject target, string method) { target.BroadcastMessage(method); }
        public static void Upwards(GameObject target, string method) { target.SendMessageUpwards(method); }
    }
}

namespace MonoBehaviourFixtures
{
    public class Searcher : MonoBehaviour {}

    public static class Queries
    {
        public static Component Search(GameObject root) { return root.SearchComponentInChildren(typeof(Searcher)); }
        public static int CountInChildren(GameObject root, bool includeInactive) { return root.ComponentsInChildren<Searcher>(includeInactive).Length; }
        public static void DestroyLater(GameObject target) { TarnuEngine.Object.DestroyNoDelay(target); }
    }
}

namespace MonoBehaviourFixtures
{
    // The benchmark's script: an Update that does almost nothing.
    public class Spinner : MonoBehaviour
    {
        public int ticks;
        void Update() { ticks++; }
    }

    // The same in a mode whose pass is LateUpdate: the Update pass leaves it out.
    [UpdatePassModes("mode", 1, 2, -1)]
    public class LateModeSpinner : MonoBehaviour
    {
        public int mode = 2;
        public int ticks;
        void Update() { if (mode == 1) ticks++; }
        void LateUpdate() { if (mode == 2) ticks++; }
    }
}

namespace MonoBehaviourFixtures
{
    // The benchmark's engine calls from a script, each repeated inside one managed call (so that
    // entering the script is not what is measured), beside the same work as a direct call.
    public class EngineCalls : MonoBehaviour
    {
        public int received;

        public int GetTransforms(int count)
        {
            int found = 0;
            for (int i = 0; i < count; i++)
                if (GetComponent(typeof(Transform)) != null)
                    found++;
            return found;
        }

        public void SendTicks(int count)
        {
            for (int i = 0; i < count; i++)
                SendMessage("Tick", null);
        }

        public void CallTicks(int count)
        {
            for (int i = 0; i < count; i++)
                Tick();
        }

        void Tick() { received++; }

        public void StartSteppers(int count)
        {
            for (int i = 0; i < count; i++)
                StartCoroutine(Stepper());
        }

        // The same enumerators stepped by the script itself, made on the first call.
        IEnumerator[] steppers;

        public void StepDirectly(int count)
        {
            if (steppers == null || steppers.Length != count)
            {
                steppers = new IEnumerator[count];
                for (int i = 0; i < count; i++)
                    steppers[i] = Stepper();
            }
            for (int i = 0; i < count; i++)
                steppers[i].MoveNext();
        }

        IEnumerator Stepper()
        {
            while (true)
            {
                received++;
                yield return null;
            }
        }
    }
}

namespace MonoBehaviourFixtures
{
    // A script data class and the calls scripts make to create and find its instances.
    public class Settings : ScriptableObject
    {
        public int level = 3;
    }

    public static class ScriptData
    {
        public static Settings Make() { return ScriptableObject.CreateInstanceOfType<Settings>(); }
        public static Settings MakeWithNew() { return new Settings(); }
        public static ScriptableObject MakeOf(string className) { return ScriptableObject.CreateInstanceOfType(Type.GetType("MonoBehaviourFixtures." + className)); }
        public static int CountAll() { return Resources.FindObjectsOfTypeAll(typeof(Settings)).Length; }
    }
}

namespace MonoBehaviourFixtures
{
    // Update does its work in mode 1, LateUpdate in mode 2; both trace every call they get, so
    // the trace shows which passes left the behaviour out.
    [UpdatePassModes("mode", 1, 2, -1)]
    public class ModedPasses : MonoBehaviour
    {
        public int mode;
        void Update() { Trace.Add(GameObjectGetter().name + ".Update"); }
        void LateUpdate() { Trace.Add(GameObjectGetter().name + ".LateUpdate"); }
    }

    // Takes its base's pass modes: it keeps the base's messages.
    public class InheritedModedPasses : ModedPasses {}

    // Declares an Update of its own, of which the base's modes say nothing: every pass calls it.
    public class OwnUpdateOverModedPasses : ModedPasses
    {
        void Update() { Trace.Add(GameObjectGetter().name + ".OwnUpdate"); }
    }

    // Its pass mode field is no int: reported, and every pass calls it.
    [UpdatePassModes("label", 1, 2, -1)]
    public class PassModesOnAString : MonoBehaviour
    {
        public string label;
        void Update() { Trace.Add("Update"); }
        void LateUpdate() { Trace.Add("LateUpdate"); }
    }

    public static class PassModes
    {
        public static void Set(ModedPasses behaviour, int mode) { behaviour.mode = mode; }
    }
}
