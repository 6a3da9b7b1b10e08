// The quest window's page buttons: each slides one of the frame's three pages in (the upcoming one
// filled as it comes), and the button of the page shown wears the selected tab's face.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public class QuestPageTabs : MonoBehaviour
    {
        public QuestWindowFrame frame;
        public UIImageWidget currentFace;
        public UIImageWidget offeredFace;
        public UIImageWidget upcomingFace;

        void Start() { Show(frame != null ? frame.currentPage : QuestWindowFrame.CurrentPage); }

        public void ShowCurrent() { Show(QuestWindowFrame.CurrentPage); }
        public void ShowOffered() { Show(QuestWindowFrame.OfferedPage); }
        public void ShowUpcoming() { Show(QuestWindowFrame.UpcomingPage); }

        public void Show(string page)
        {
            if (frame == null)
                return;
            frame.currentPage = page;
            frame.ShowPage();
            if (page == QuestWindowFrame.UpcomingPage)
                frame.FillUpcoming();
            WidgetSetters.TabFace(currentFace, page == QuestWindowFrame.CurrentPage);
            WidgetSetters.TabFace(offeredFace, page == QuestWindowFrame.OfferedPage);
            WidgetSetters.TabFace(upcomingFace, page == QuestWindowFrame.UpcomingPage);
        }
    }
}
