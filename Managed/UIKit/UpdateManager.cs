// Ordered per-frame callbacks for plain objects (in the frame's update, its late update, or a
// coroutine on real time that keeps running at time scale 0) and destruction after a delay of
// real time. Lives on one hidden object made on first use, which removes itself once nothing is
// registered any more.
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UpdateManager : MonoBehaviour
    {
        public delegate void OnUpdate(float delta);

        public class UpdateEntry
        {
            public OnUpdate callback;
            public MonoBehaviour owner;
            public int order;
            public bool hasOwner;
        }

        public class DestroyEntry
        {
            public Object target;
            public float dueTime;
        }

        const string ObjectName = "_UpdateManager";
        // Not saved with the scene.
        const int DontSave = 4;

        static UpdateManager instance;

        readonly GrowList<DestroyEntry> destroyList = new GrowList<DestroyEntry>();
        readonly List<UpdateEntry> updateList = new List<UpdateEntry>();
        readonly List<UpdateEntry> coroutineList = new List<UpdateEntry>();
        readonly List<UpdateEntry> lateUpdateList = new List<UpdateEntry>();
        float lastRealTime;

        // Registrations made while a list is walked wait here until the pass ends, so that a sort
        // never reorders the list being walked.
        int passDepth;
        readonly List<KeyValuePair<List<UpdateEntry>, UpdateEntry>> deferred = new List<KeyValuePair<List<UpdateEntry>, UpdateEntry>>();
        // Set once the manager destroys its own object: the next registration makes a new one.
        bool removing;

        public static void AddUpdate(MonoBehaviour owner, int order, OnUpdate callback)
        {
            CreateInstance();
            instance.Add(owner, order, callback, instance.updateList);
        }

        public static void AddLateUpdate(MonoBehaviour owner, int order, OnUpdate callback)
        {
            CreateInstance();
            instance.Add(owner, order, callback, instance.lateUpdateList);
        }

        public static void AddCoroutine(MonoBehaviour owner, int order, OnUpdate callback)
        {
            CreateInstance();
            instance.Add(owner, order, callback, instance.coroutineList);
        }

        public static void AddDestroy(Object target, float delay)
        {
            if (target == null)
                return;
            if (!Application.isPlaying)
            {
                Object.DestroyImmediate(target, false);
                return;
            }
            if (delay <= 0.0f)
            {
                Object.Destroy(target, 0.0f);
                return;
            }
            CreateInstance();
            instance.destroyList.Add(new DestroyEntry { target = target, dueTime = Time.realtimeSinceStartup + delay });
        }

        public static void CreateInstance()
        {
            if (instance != null && !instance.removing)
                return;
            instance = null;
            foreach (Object found in FindObjectsOfType(typeof(UpdateManager)))
            {
                var manager = (UpdateManager)found;
                if (!manager.removing)
                {
                    instance = manager;
                    return;
                }
            }
            var holder = new GameObject(ObjectName);
            holder.hideFlags = DontSave;
            instance = holder.AddComponentOfType<UpdateManager>();
        }

        // Larger order numbers sort first; the lists run from the end, so smaller ones run first.
        public static int CompareEntries(UpdateEntry a, UpdateEntry b)
        {
            if (a.order < b.order)
                return 1;
            if (a.order > b.order)
                return -1;
            return 0;
        }

        void Add(MonoBehaviour owner, int order, OnUpdate callback, List<UpdateEntry> list)
        {
            if (Holds(list, callback))
                return;
            foreach (KeyValuePair<List<UpdateEntry>, UpdateEntry> waiting in deferred)
                if (waiting.Key == list && waiting.Value.callback == callback)
                    return;
            var entry = new UpdateEntry { callback = callback, owner = owner, order = order, hasOwner = owner != null };
            if (passDepth > 0)
                deferred.Add(new KeyValuePair<List<UpdateEntry>, UpdateEntry>(list, entry));
            else
                Append(list, entry);
        }

        static bool Holds(List<UpdateEntry> list, OnUpdate callback)
        {
            foreach (UpdateEntry entry in list)
                if (entry.callback == callback)
                    return true;
            return false;
        }

        // Order 0 entries are only appended; any other order sorts the list.
        static void Append(List<UpdateEntry> list, UpdateEntry entry)
        {
            list.Add(entry);
            if (entry.order != 0)
                list.Sort(CompareEntries);
        }

        void UpdateList(List<UpdateEntry> list, float delta)
        {
            ++passDepth;
            try
            {
                for (int i = list.Count - 1; i >= 0; --i)
                {
                    UpdateEntry entry = list[i];
                    if (entry.hasOwner)
                    {
                        if (entry.owner == null)
                        {
                            list.RemoveAt(i);
                            continue;
                        }
                        if (!entry.owner.enabled || !entry.owner.GameObjectGetter().activeInHierarchy)
                            continue;
                    }
                    entry.callback(delta);
                }
            }
            finally
            {
                --passDepth;
            }
            if (passDepth > 0)
                return;
            foreach (KeyValuePair<List<UpdateEntry>, UpdateEntry> waiting in deferred)
                Append(waiting.Key, waiting.Value);
            deferred.Clear();
        }

        public bool CoroutineUpdate()
        {
            float now = Time.realtimeSinceStartup;
            float delta = now - lastRealTime;
            if (delta < 0.001f)
                return true;
            lastRealTime = now;
            UpdateList(coroutineList, delta);

            bool playing = Application.isPlaying;
            for (int i = destroyList.count - 1; i >= 0; --i)
            {
                DestroyEntry entry = destroyList[i];
                if (playing && entry.dueTime >= lastRealTime)
                    continue;
                if (entry.target != null)
                    UIKitTools.Destroy(entry.target);
                entry.target = null;
                destroyList.RemoveAt(i);
            }

            if (lateUpdateList.Count != 0 || updateList.Count != 0 || coroutineList.Count != 0 || destroyList.count != 0 || deferred.Count != 0)
                return true;
            removing = true;
            UIKitTools.Destroy(GameObjectGetter());
            return false;
        }

        // Steps on real time until the manager removes itself or play mode ends.
        IEnumerator CoroutineFunction()
        {
            while (CoroutineUpdate())
            {
                yield return null;
                if (!Application.isPlaying)
                    yield break;
            }
        }

        protected void Start()
        {
            if (!Application.isPlaying)
                return;
            lastRealTime = Time.realtimeSinceStartup;
            StartCoroutine(CoroutineFunction());
        }

        protected void Update()
        {
            UpdateList(updateList, Time.deltaTime);
            if (!Application.isPlaying)
                CoroutineUpdate();
        }

        // A second manager found in the scene removes itself.
        protected void LateUpdate()
        {
            if (this != instance)
                UIKitTools.Destroy(GameObjectGetter());
            else
                UpdateList(lateUpdateList, Time.deltaTime);
        }

        protected void OnApplicationQuit() { Object.DestroyImmediate(GameObjectGetter(), false); }
    }
}
