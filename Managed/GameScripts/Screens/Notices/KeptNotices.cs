// Notices asked for while the loading level is shown: its interface root draws nothing but the
// loading screen, and the level goes with everything under it, so each notice is kept by its
// parent's name and shown under the object of that name once the next level has loaded.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Notices
{
    public static class KeptNotices
    {
        struct Kept
        {
            public string parentName;
            public Func<GameObject, GameObject> show;
        }

        static readonly List<Kept> kept = new List<Kept>();

        // Whether the loading level is the one shown; tests put theirs in.
        public static Func<bool> loadingShown = () => Application.loadedLevelName == GameEventHub.LoadingSceneName;

        public static int Count { get { return kept.Count; } }

        // The notice shown under its parent, or, while the loading level is shown, kept (none
        // returned).
        public static GameObject ShowOrKeep(GameObject parent, Func<GameObject, GameObject> show)
        {
            if (parent == null || !loadingShown())
                return show(parent);
            kept.Add(new Kept { parentName = parent.name, show = show });
            return null;
        }

        // After a level other than the loading one has loaded: the kept notices in their order, each
        // under the object of its parent's name, or dropped, logged, when the level has none.
        public static void ShowKept()
        {
            if (loadingShown())
                return;
            Kept[] due = kept.ToArray();
            kept.Clear();
            foreach (Kept notice in due)
            {
                GameObject parent = GameObject.Find(notice.parentName);
                if (parent != null)
                    notice.show(parent);
                else
                    Debug.LogWarningMessage("A notice kept through the loading level is dropped: this level has no \"" + notice.parentName + "\"");
            }
        }
    }
}
