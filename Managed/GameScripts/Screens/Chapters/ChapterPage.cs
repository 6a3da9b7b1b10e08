// One page of the chapter map: its chapter and the title holder, and how it shows itself selected
// in group 1 (its title on the holder), selected in group 2 or 3, or as the placeholder of an empty
// group.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chapters
{
    public class ChapterPage : MonoBehaviour
    {
        public int chapterId;
        public GameObject titleHolder;
        public bool selected;
        public int selectedGroup;
        public bool placeholder;

        public void ShowSelected(GameObject holder)
        {
            selected = true;
            selectedGroup = 1;
            UITextWidget title = holder != null ? holder.GetComponent<UITextWidget>() : null;
            string text = ChapterSelectPanel.ChapterTitle(chapterId);
            if (title != null && text != null)
                title.SetText(text);
        }

        public void ShowSelectedInGroup(int group)
        {
            selected = true;
            selectedGroup = group;
        }

        public void ShowPlaceholder() { placeholder = true; }
    }
}
