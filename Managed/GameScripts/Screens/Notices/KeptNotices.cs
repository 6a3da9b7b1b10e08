// Notices asked for while a level is on its way out (its change asked for, or the loading level
// shown, whose interface root draws nothing but the loading screen): the level would take them with
// it, so each is kept by its parent's name and shown under the object of that name once a level
// other than the loading one has loaded.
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

        // Whether the shown level is on its way out; tests put theirs in.
        public static Func<bool> levelLeaving =
            () => GameEventHub.LevelChangePending || Application.loadedLevelName == GameEventHub.LoadingSceneName;

        public static int Count { get { return kept.Count; } }

        // The notice shown under its parent, or, while the level is on its way out, kept (none
        // returned).
        public static GameObject ShowOrKeep(GameObject parent, Func<GameObject, GameObject> show)
        {
            if (parent == null || !levelLeaving())
                return show(parent);
            kept.Add(new Kept { parentName = parent.name, show = show });
            return null;
        }

        // Once a level has loaded, unless it is the loading level: the kept notices in their order,
        // each under the object of its parent's name, or dropped, logged, when the level has none.
        public static void ShowKept(string loadedLevel)
        {
            if (loadedLevel == GameEventHub.LoadingSceneName)
                return;
            Kept[] due = kept.ToArray();
            kept.Clear();
            foreach (Kept notice in due)
            {
                GameObject parent = GameObject.Find(notice.parentName);
                if (parent != null)
                    notice.show(parent);
                else
                    Debug.LogWarningMessage("A notice kept through a level change is dropped: this level has no \"" + notice.parentName + "\"");
            }
        }
    }
}
