// The chapter window's page strip: it opens its panel when the window comes up (a hub without its
// copy catalogue, before sign-in, is logged and leaves the strip empty), names each page after its
// chapter, and keeps the page that the panel's tab group holds current in view, telling the panel
// each time another one is.
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chapters
{
    public class ChapterStrip : MonoBehaviour
    {
        public const string PagePrefix = "chapter ";
        public const string NoCatalogLog = "The chapter window opens empty: the hub holds no copy catalogue yet";

        public ChapterSelectPanel panel;
        public UITabGroup pages;
        // The page kept in view; another current page, or a group built anew, moves the strip.
        public GameObject shownPage;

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
            if (current < 0 || current >= pages.Pages.Length || pages.Pages[current] == null || pages.Pages[current] == shownPage)
                return;
            shownPage = pages.Pages[current];
            NamePages();
            Transform strip = pages.TransformGetter();
            Vector3 at = strip.LocalPositionGetter();
            strip.LocalPositionSetter(new Vector3(-shownPage.transform.LocalPositionGetter().x, at.y, at.z));
            if (current < panel.items.Count)
                panel.OnPageSelected(current);
        }

        void NamePages()
        {
            foreach (GameObject page in pages.Pages)
            {
                ChapterPage chapter = page != null ? page.GetComponent<ChapterPage>() : null;
                if (chapter != null)
                    page.name = PagePrefix + chapter.chapterId.ToString(CultureInfo.InvariantCulture);
            }
        }
    }
}
