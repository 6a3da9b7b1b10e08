// Puts the timed two-text tip on screen under a parent, replacing the one already shown.
using GameScripts.Screens.Effects;
using TarnuEngine;

namespace GameScripts.Screens.Tips
{
    public class TimedTip
    {
        public static int DefaultDepth = -10;

        public void CloseExisting() { TipPrefabs.CloseTagged(TipPrefabs.TimedTipTag); }

        // The spare argument is not read. Returns the tip, or none when its prefab is missing.
        public GameObject ShowAt(string first, string second, GameObject parent, object spare, int depth)
        {
            CloseExisting();
            GameObject tip = ScreenResources.AddPrefab(TipPrefabs.TimedTipPath, parent);
            if (tip == null)
                return null;
            Transform placed = tip.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, depth));
            var starter = tip.GetComponent(typeof(StartOnce)) as StartOnce;
            var popup = tip.GetComponent(typeof(TimedTipPopup)) as TimedTipPopup;
            if (popup != null)
                popup.SetTexts(second, first, starter != null ? starter.holdDuration : 0f);
            if (starter != null)
                starter.Show();
            return tip;
        }

        public GameObject Show(string first, string second, GameObject parent, object spare) { return ShowAt(first, second, parent, spare, DefaultDepth); }

        public GameObject ShowSimple(string first, string second, GameObject parent) { return ShowAt(first, second, parent, null, DefaultDepth); }
    }
}
