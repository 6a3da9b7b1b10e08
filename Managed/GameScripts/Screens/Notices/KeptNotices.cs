// Notices that a level change would lose. While the loading level is shown its interface root draws
// nothing but the loading screen, and the level goes with everything under it, so each notice asked
// for then is kept by its parent's name and shown under the object of that name once the next level
// has loaded. A notice of the kind that outlives its level (a message that tells the player
// something, such as the rewards received) and that its level took before the player closed it is
// kept the same way; a question (a choice between two buttons) belongs to its level and goes with it.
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
            public bool outlivesLevel;
            // The notice while it is up (only for those that outlive their level).
            public ToastPopup shown;
        }

        // Waiting for the next level, in the order they were asked for.
        static readonly List<Kept> kept = new List<Kept>();
        // Up now, and brought back should their level go before they are closed.
        static readonly List<Kept> lasting = new List<Kept>();

        // Whether the loading level is the one shown; tests put theirs in.
        public static Func<bool> loadingShown = () => Application.loadedLevelName == GameEventHub.LoadingSceneName;

        public static int Count { get { return kept.Count; } }

        // None kept and none followed: the overlays start afresh.
        public static void Clear()
        {
            kept.Clear();
            lasting.Clear();
        }

        // The notice shown under its parent, or, while the loading level is shown, kept (none
        // returned).
        public static GameObject ShowOrKeep(GameObject parent, Func<GameObject, GameObject> show, bool outlivesLevel)
        {
            if (parent == null)
                return show(parent);
            var notice = new Kept { parentName = parent.name, show = show, outlivesLevel = outlivesLevel };
            if (loadingShown())
            {
                kept.Add(notice);
                return null;
            }
            return Show(notice, parent);
        }

        static GameObject Show(Kept notice, GameObject parent)
        {
            GameObject made = notice.show(parent);
            if (notice.outlivesLevel && made != null)
            {
                notice.shown = made.GetComponent<ToastPopup>();
                if (notice.shown != null)
                    lasting.Add(notice);
            }
            return made;
        }

        // After a level has loaded: the lasting notices the last level took unclosed are kept; past
        // the loading level, the kept notices come up in their order, each under the object of its
        // parent's name, or are dropped, logged, when the level has none.
        public static void ShowKept()
        {
            KeepTakenByLevel();
            if (loadingShown())
                return;
            Kept[] due = kept.ToArray();
            kept.Clear();
            foreach (Kept notice in due)
            {
                GameObject parent = GameObject.Find(notice.parentName);
                if (parent != null)
                    Show(notice, parent);
                else
                    Debug.LogWarningMessage("A notice kept through the loading level is dropped: this level has no \"" + notice.parentName + "\"");
            }
        }

        // A lasting notice that is gone without its button pressed went with its level.
        static void KeepTakenByLevel()
        {
            foreach (Kept notice in lasting.ToArray())
            {
                if (notice.shown != null)
                    continue;
                lasting.Remove(notice);
                if (!notice.shown.IsClosed)
                    kept.Add(notice);
            }
        }
    }
}
