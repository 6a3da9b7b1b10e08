// Scripts of one kind that the battle makes once and hands out again: the first free one is handed
// out, and a new one is made only when none is. The list stays null until the first script joins
// and again after its release, so a battle that never used the pool holds nothing.
using System;
using System.Collections.Generic;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class ScenePool<T> where T : Object
    {
        public List<T> items;
        readonly Func<T, bool> free;

        // free says whether a script that still exists may be handed out.
        public ScenePool(Func<T, bool> free) { this.free = free; }

        public T FirstFree()
        {
            return items != null ? items.Find(item => item != null && free(item)) : null;
        }

        // The first free script, else the one make returns (null when it can make none), which joins.
        public T Acquire(Func<T> make)
        {
            T found = FirstFree();
            return found != null ? found : Add(make());
        }

        // The script joins unless it is null; returns it.
        public T Add(T item)
        {
            if (item == null)
                return null;
            if (items == null)
                items = new List<T>();
            items.Add(item);
            return item;
        }

        // Each script still there, in the order they joined.
        public IEnumerable<T> Live()
        {
            if (items == null)
                yield break;
            foreach (T item in items)
                if (item != null)
                    yield return item;
        }

        // Each script still there releases itself, then the list goes.
        public void Release(Action<T> release) { SceneRelease.Each(ref items, release); }
    }
}
