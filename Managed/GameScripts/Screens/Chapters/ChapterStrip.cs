// The chapter window's page strip: it opens its panel when the window comes up (a hub without its
// copy catalogue, before sign-in, is logged and leaves the strip empty), and keeps the page that
// the panel's tab group holds current in view, telling the panel each time another one is.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chapters
{
    public class ChapterStrip : MonoBehaviour
    {
        public const int NoPage = -1;
        public const string NoCatalogLog = "The chapter window opens empty: the hub holds no copy catalogue yet";

        public ChapterSelectPanel panel;
        public UITabGroup pages;
        public int shownPage = NoPage;

        void Start()
        {
            if (panel == null)
                return;
            if (Singleton<GameEventHub>.instance.gameCopyCatalog == null)
            {
                Debug.LogWarningMessage(NoCatalogLog);
                return;
            }
            panel.Open();
        }

        void LateUpdate()
        {
            if (panel == null || pages == null || pages.Pages == null)
                return;
            int current = pages.Current;
            if (current == shownPage || current < 0 || current >= pages.Pages.Length || pages.Pages[current] == null)
                return;
            shownPage = current;
            Transform strip = pages.TransformGetter();
            Vector3 at = strip.LocalPositionGetter();
            strip.LocalPositionSetter(new Vector3(-pages.Pages[current].transform.LocalPositionGetter().x, at.y, at.z));
            if (current < panel.items.Count)
                panel.OnPageSelected(current);
        }
    }
}
