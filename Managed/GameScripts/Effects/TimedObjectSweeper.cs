// Destroys objects when their time is up: four lists of timed entries, swept once a frame by its
// routine while the application plays. When every list is empty the sweeper destroys its own
// object and its routine ends.
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Effects
{
    public class TimedObjectSweeper : MonoBehaviour
    {
        public const int ListCount = 4;
        // Sweeps closer together than this (real seconds) do nothing.
        public const float MinimumInterval = 0.001f;

        public class TimedEntry
        {
            public Object target;
            // Real seconds left; the entry goes once they are below 0.
            public float remaining;
        }

        public readonly List<TimedEntry>[] lists = { new List<TimedEntry>(), new List<TimedEntry>(), new List<TimedEntry>(), new List<TimedEntry>() };
        public float lastSweepTime;

        // The target is destroyed once the seconds have passed.
        public void Add(int list, Object target, float seconds) { lists[list].Add(new TimedEntry { target = target, remaining = seconds }); }

        void Start()
        {
            if (!Application.isPlaying)
                return;
            lastSweepTime = Time.realtimeSinceStartup;
            StartCoroutine(SweepLoop());
        }

        public IEnumerator SweepLoop()
        {
            while (Application.isPlaying)
            {
                if (!Sweep())
                    yield break;
                yield return null;
            }
        }

        // False once the sweeper has nothing left and has destroyed its object.
        public bool Sweep()
        {
            float now = Time.realtimeSinceStartup;
            float elapsed = now - lastSweepTime;
            if (elapsed < MinimumInterval)
                return true;
            lastSweepTime = now;
            bool playing = Application.isPlaying;
            bool empty = true;
            foreach (List<TimedEntry> list in lists)
            {
                for (int i = list.Count - 1; i >= 0; --i)
                {
                    TimedEntry entry = list[i];
                    entry.remaining -= elapsed;
                    if (entry.remaining < 0.0f || !playing)
                    {
                        if (entry.target != null)
                            Object.DestroyNoDelay(entry.target);
                        list.RemoveAt(i);
                    }
                }
                empty = empty && list.Count == 0;
            }
            if (!empty)
                return true;
            Object.DestroyNoDelay(GameObjectGetter());
            return false;
        }
    }
}
