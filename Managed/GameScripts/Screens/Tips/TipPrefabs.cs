// Where the tip helpers find their prefabs and how they find the tip already on screen: each prefab
// carries its kind's tag, so that at most one tip of each kind exists.
using TarnuEngine;

namespace GameScripts.Screens.Tips
{
    public static class TipPrefabs
    {
        public const string TimedTipPath = "ui/shared/timed tip";
        public const string TimedTipTag = "timed tip";
        public const string ItemTipPath = "ui/shared/item tip";
        public const string ItemTipTag = "item tip";

        // The tip of that tag leaves the screen and the tag lookups at once; its object goes at the
        // end of the frame.
        public static void CloseTagged(string tag)
        {
            GameObject existing = GameObject.FindGameObjectWithTag(tag);
            if (existing == null)
                return;
            existing.SetActive(false);
            Object.DestroyNoDelay(existing);
        }
    }
}
