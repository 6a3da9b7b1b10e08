// The release steps of what a battle holds: each takes the holding field by reference, releases
// or destroys what is still there and clears the field, so a second run finds nothing and an entry
// whose object is already gone is only dropped.
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public static class SceneRelease
    {
        // Each script whose object still exists releases itself; its slot is cleared, then the list.
        public static void Each<T>(ref List<T> scripts, System.Action<T> release) where T : Object
        {
            if (scripts == null)
                return;
            for (int i = 0; i < scripts.Count; i++)
            {
                if (scripts[i] != null)
                    release(scripts[i]);
                scripts[i] = null;
            }
            scripts.Clear();
            scripts = null;
        }

        // Each script of the map whose object still exists releases itself, then the map is cleared.
        public static void EachValue<K, T>(ref Dictionary<K, T> scripts, System.Action<T> release) where T : Object
        {
            if (scripts == null)
                return;
            foreach (T script in scripts.Values)
                if (script != null)
                    release(script);
            scripts.Clear();
            scripts = null;
        }

        // Every actor of every pooled list releases itself, its slot is cleared, then the lists and
        // the pool; false when there was no pool.
        public static bool ActorPool<K>(ref Dictionary<K, List<ActorObjectPojo_kx>> pool)
        {
            if (pool == null)
                return false;
            foreach (List<ActorObjectPojo_kx> pooled in pool.Values)
            {
                for (int i = 0; i < pooled.Count; i++)
                {
                    if (pooled[i] != null)
                        pooled[i].Release();
                    pooled[i] = null;
                }
                pooled.Clear();
            }
            pool.Clear();
            pool = null;
            return true;
        }

        public static void Actors(ref Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null)
                    actor.Release();
            actors.Clear();
            actors = null;
        }

        public static void ClearList<T>(ref T list) where T : class, IList
        {
            if (list == null)
                return;
            list.Clear();
            list = null;
        }

        public static void ClearMap<K, V>(ref Dictionary<K, V> map)
        {
            if (map == null)
                return;
            map.Clear();
            map = null;
        }

        public static void Destroy(ref GameObject held)
        {
            if (held != null)
                Object.DestroyNoDelay(held);
            held = null;
        }

        // Hidden with its children before it is destroyed, so nothing of it shows in the frame left.
        public static void Close(ref GameObject dialog)
        {
            if (dialog == null)
                return;
            dialog.SetActiveRecursively(false);
            Object.DestroyNoDelay(dialog);
            dialog = null;
        }

        // A view script that owns parts releases them and its object; a bare object is destroyed.
        public static void View<T>(ref GameObject held, System.Action<T> release) where T : Component
        {
            View(ref held, holder =>
            {
                T view = ActorRegistry.PartOf<T>(holder);
                if (view != null)
                    release(view);
                return view != null;
            });
        }

        // The same for a view the battle's view events reach: released says whether the object had one.
        public static void View(ref GameObject held, System.Func<GameObject, bool> released)
        {
            GameObject holder = held;
            held = null;
            if (holder != null && !released(holder))
                Destroy(ref holder);
        }
    }
}
