// The copy maps on the chapter pages: each page's map learns its chapter and owner and shows the
// chapter's map picture, and the map of the selected chapter builds itself for the chapter group;
// Rebuild shows another group.
using GameScripts.Screens.Copies;
using TarnuEngine;

namespace GameScripts.Screens.Chapters
{
    public partial class ChapterSelectPanel
    {
        public void Rebuild(int mode, int second) { ShowGroup(mode, second != 0); }

        void ShowCopyMap(GameObject page, int chapter)
        {
            CopyChapterMap map = page.SearchComponentInChildren<CopyChapterMap>();
            if (map == null)
                return;
            map.chapterId = chapter;
            map.Owner = GameObjectGetter();
            map.ShowBackground(ChapterArt(chapter));
            if (chapter != selectedChapter)
                return;
            if (currentGroup == 1)
                map.Build();
            else
                map.BuildSpecial(currentGroup);
        }
    }
}
