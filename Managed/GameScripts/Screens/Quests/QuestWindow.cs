// The quest window: asks for the daily quest list when it opens, shows a tapped row of page 1 in
// the detail view and of page 2 in the talk view, and refreshes page 2 and the place count when the
// daily quests change (their states: QuestListChanged; the whole list: ListedQuestsChanged).
using System.Collections.Generic;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public class QuestWindow : MonoBehaviour
    {
        public GameObject linkObject;
        public GameObject talkView;
        public GameObject detailView;
        public QuestListTabs pageTabs1;
        public QuestListTabs pageTabs2;
        public QuestWindowFrame frame;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static QuestManager Quests { get { return Hub.questManager; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }

        public void SetUp()
        {
            Quests.RequestQuestList();
            Hub.QuestListChanged += OnQuestStatesChanged;
            Hub.ListedQuestsChanged += Refresh;
            if (pageTabs1 != null)
                pageTabs1.Refresh();
            if (pageTabs2 != null)
                pageTabs2.Refresh();
        }

        public void TearDown()
        {
            Hub.QuestListChanged -= OnQuestStatesChanged;
            Hub.ListedQuestsChanged -= Refresh;
        }

        static QuestRow RowOf(GameObject row)
        {
            return row != null ? row.GetComponent<QuestRow>() : null;
        }

        public void OnRowTapped1(GameObject tapped)
        {
            QuestRow row = RowOf(tapped);
            if (row == null)
                return;
            ShowDetail(row.questId);
            if (pageTabs1 != null)
                pageTabs1.SetSelectedQuestId(row.questId);
        }

        public void OnRowTapped2(GameObject tapped)
        {
            QuestRow row = RowOf(tapped);
            if (row == null)
                return;
            ShowTalk(row.questId);
            if (pageTabs2 != null)
                pageTabs2.SetSelectedQuestId(row.questId);
        }

        public void ShowDetail(int questId)
        {
            QuestWindowDetail detail = detailView != null ? detailView.GetComponent<QuestWindowDetail>() : null;
            if (detail == null)
                return;
            detail.windowRoot = GameObjectGetter();
            detail.Show(questId);
        }

        // The talk view's Show is reached by name: the window holds only its object.
        public void ShowTalk(int questId)
        {
            if (talkView != null && questId > 0)
                talkView.SendMessage("Show", questId, UIMessages.DontRequireReceiver);
        }

        public void RequestIfEmpty()
        {
            if (GameObjectGetter().activeInHierarchy && Quests.GetListedQuests().Count == 0)
                Quests.RequestQuestList();
        }

        public void ShowEachOffered()
        {
            foreach (int id in new List<int>(Quests.GetAcceptableSet()))
                ShowDetail(id);
        }

        // Main-line quests under way and ready first (the last found at the front), then the
        // second-line ones ready, then under way.
        public void ShowEachTaken()
        {
            var shown = new List<QuestPojo_kx>();
            foreach (QuestPojo_kx quest in Records(Quests.GetInProgressSet()))
                if (quest.GetKind() == 1)
                    shown.Insert(0, quest);
            foreach (QuestPojo_kx quest in Records(Quests.GetCompletedSet()))
            {
                if (quest.GetKind() == 1)
                    shown.Insert(0, quest);
                else if (quest.GetKind() == 2)
                    shown.Add(quest);
            }
            foreach (QuestPojo_kx quest in Records(Quests.GetInProgressSet()))
                if (quest.GetKind() == 2)
                    shown.Add(quest);
            foreach (QuestPojo_kx quest in shown)
                ShowDetail(quest.GetId());
        }

        static IEnumerable<QuestPojo_kx> Records(HashSet<int> ids)
        {
            foreach (int id in new List<int>(ids))
            {
                QuestPojo_kx quest = Quests.FindRecordById(id);
                if (quest != null)
                    yield return quest;
            }
        }

        public void OnQuestStatesChanged() { Refresh(); }

        public void Refresh()
        {
            if (!GameObjectGetter().activeInHierarchy)
                return;
            if (pageTabs2 != null && pageTabs2.GameObjectGetter().activeSelf)
                pageTabs2.Refresh();
            if (frame != null)
                frame.RefreshCount();
        }
    }
}
