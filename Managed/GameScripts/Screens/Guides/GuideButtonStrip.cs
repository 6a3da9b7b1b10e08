// A strip of menu buttons, some shown only once the guide has unlocked them: the shown ones are
// packed without gaps, in a row growing to the left or in a column growing downwards. The guide
// unlocks a button by its object name; a pending layout request (dirty) is served every frame.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    public class GuideButtonStrip : MonoBehaviour
    {
        // Shown in a row without being moved or counted.
        public static readonly string[] RowExemptNames = { "StripBackground", "StripFrame" };
        // Placed in a column even when not shown.
        public const string AlwaysPlacedName = "StripMoreButton";

        public StripEntry[] entries;
        public int layout;
        public bool dirty;

        void Start() { Begin(); }

        void Update() { Tick(); }

        public void Begin()
        {
            if (dirty)
            {
                Layout();
                dirty = false;
            }
            var guides = Singleton<GameEventHub>.instance.guidePopUpManager;
            foreach (StripEntry entry in Entries)
                if (entry.target != null && guides != null && guides.HasEntry(entry.target.name))
                    entry.shown = true;
        }

        public void Tick()
        {
            if (!dirty)
                return;
            Layout();
            dirty = false;
        }

        public void Unlock(string name)
        {
            foreach (StripEntry entry in Entries)
            {
                if (entry.target == null || entry.target.name != name)
                    continue;
                entry.shown = true;
                Layout();
                return;
            }
        }

        public void Layout()
        {
            if (layout == 0)
                LayOutRow();
            else
                LayOutColumn();
        }

        void LayOutRow()
        {
            float x = 0f;
            foreach (StripEntry entry in Entries)
            {
                if (entry.target == null)
                    continue;
                if (!entry.shown)
                {
                    SetActive(entry.target, false);
                    continue;
                }
                SetActive(entry.target, true);
                if (System.Array.IndexOf(RowExemptNames, entry.target.name) >= 0)
                    continue;
                Vector3 p = entry.target.transform.LocalPositionGetter();
                entry.target.transform.LocalPositionSetter(new Vector3(-x - entry.size, p.y, p.z));
                x += entry.size + entry.gap;
            }
        }

        void LayOutColumn()
        {
            float y = 0f;
            foreach (StripEntry entry in Entries)
            {
                if (entry.target == null)
                    continue;
                if (!entry.shown && entry.target.name != AlwaysPlacedName)
                {
                    SetActive(entry.target, false);
                    continue;
                }
                SetActive(entry.target, true);
                Vector3 p = entry.target.transform.LocalPositionGetter();
                entry.target.transform.LocalPositionSetter(new Vector3(p.x, -y - entry.size / 2f - entry.gap, p.z));
                y += entry.size;
            }
        }

        StripEntry[] Entries { get { return entries ?? new StripEntry[0]; } }

        // Recursive, and only when the state differs.
        static void SetActive(GameObject target, bool active)
        {
            if (target.activeSelf != active)
                target.SetActiveRecursively(active);
        }
    }
}
