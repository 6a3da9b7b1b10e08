// The quest window's frame: slides its three pages in and out, shows how many of the 10 daily quest
// places are free (or, with none taken, the button to fetch quests), and fills the page of
// upcoming quests: the first one's row, shown in full beside the list.
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public class QuestWindowFrame : MonoBehaviour
    {
        public const string CurrentPage = "current";
        public const string OfferedPage = "offered";
        public const string UpcomingPage = "upcoming";
        public const float PageOffset = 1480f;
        public const float PageDepth = -15f;
        public const int QuestPlaces = 10;
        public const int PlacesTextId = 9538;
        public const int FetchTextId = 9657;
        public const int FetchedTextId = 3404;
        public const int FetchCounterKey = 28;
        public const string EmptyText = "";

        public GameObject offeredListHolder;
        public Transform pageA;
        public Transform pageB;
        public Transform pageC;
        public string currentPage;
        public GameObject countGroupA;
        public GameObject countGroupB;
        public GameObject countGroupC;
        public UITextWidget countLabel;
        public Component emptyNotice;
        public GameObject fetchButton;
        public GameObject busyObject;
        public Transform upcomingGrid;
        public GameObject upcomingGroupA;
        public GameObject upcomingGroupB;
        public GameObject upcomingGroupC;
        public Component upcomingNotice;
        public UITextWidget upcomingLabel;
        public QuestDetailBase upcomingDetail;
        public int upcomingCount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // A quest takes a place while it can be accepted, is under way or waits to be handed in.
        public static int CountOpen()
        {
            QuestManager quests = Hub.questManager;
            int open = 0;
            foreach (int id in quests.GetListedQuests())
            {
                QuestPojo_kx quest = quests.FindRecordById(id);
                if (quest != null && quest.GetState() >= QuestManager.Acceptable && quest.GetState() <= QuestManager.Completed)
                    open++;
            }
            return open;
        }

        public static string PlacesText(int free) { return GameEventHub.FormatOrRaw(ExlTableSet.GetText(PlacesTextId), new object[] { free, QuestPlaces }); }

        public void RefreshCount()
        {
            WidgetSetters.Active(emptyNotice, false);
            WidgetSetters.Active(fetchButton, false);
            int open = CountOpen();
            if (open == 0)
            {
                WidgetSetters.Active(countGroupA, false);
                WidgetSetters.Active(countGroupB, false);
                WidgetSetters.Active(countGroupC, false);
                WidgetSetters.TextOrKeep(countLabel, PlacesText(QuestPlaces));
                WidgetSetters.Active(busyObject, false);
                WidgetSetters.Active(emptyNotice, true);
                WidgetSetters.Active(fetchButton, true);
                UITextWidget caption = fetchButton != null ? fetchButton.SearchComponentInChildren<UITextWidget>() : null;
                if (caption == null)
                    return;
                int counter = Hub.GetPlayerCount(FetchCounterKey);
                UIStateButton button = fetchButton.SearchComponentInChildren<UIStateButton>();
                WidgetSetters.Enabled(button, counter == 0);
                caption.SetText(ExlTableSet.GetText(counter == 1 ? FetchedTextId : FetchTextId));
                return;
            }
            WidgetSetters.Active(countGroupB, true);
            WidgetSetters.Active(countGroupC, true);
            WidgetSetters.TextOrKeep(countLabel, PlacesText(QuestPlaces - open));
        }

        public void ShowPage()
        {
            switch (currentPage)
            {
            case CurrentPage: Place(0, PageOffset, -PageOffset); break;
            case OfferedPage:
                Place(PageOffset, 0, -PageOffset);
                RefreshCount();
                break;
            case UpcomingPage: Place(PageOffset, -PageOffset, 0); break;
            }
        }

        void Place(float a, float b, float c)
        {
            pageA.LocalPositionSetter(new Vector3(a, 0, PageDepth));
            pageB.LocalPositionSetter(new Vector3(b, 0, PageDepth));
            pageC.LocalPositionSetter(new Vector3(c, 0, PageDepth));
        }

        // Only the first upcoming quest is looked at, and only while the page has no rows yet.
        public void FillUpcoming()
        {
            upcomingCount = 0;
            WidgetSetters.Active(upcomingNotice, false);
            if (upcomingGrid == null || upcomingGrid.childCount > 0)
                return;
            QuestManager quests = Hub.questManager;
            if (quests.GetLockedSet().Count == 0)
            {
                WidgetSetters.TextOrKeep(upcomingLabel, EmptyText);
                ShowUpcomingGroups(false);
            }
            foreach (int id in quests.GetLockedSet())
            {
                QuestPojo_kx quest = quests.FindRecordById(id);
                QuestOfferedList list = offeredListHolder != null ? offeredListHolder.GetComponent<QuestOfferedList>() : null;
                if (quest != null && quest.GetState() == QuestManager.Locked && list != null)
                {
                    // Groups an earlier empty fill put away come back with the quest they show.
                    list.AddRow(id, id, quest);
                    ShowUpcomingGroups(true);
                    if (upcomingDetail != null)
                        upcomingDetail.Show(id);
                }
                break;
            }
        }

        void ShowUpcomingGroups(bool shown)
        {
            WidgetSetters.Active(upcomingGroupA, shown);
            WidgetSetters.Active(upcomingGroupB, shown);
            WidgetSetters.Active(upcomingGroupC, shown);
        }
    }
}
