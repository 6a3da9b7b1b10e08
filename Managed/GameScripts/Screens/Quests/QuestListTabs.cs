// The two list views of one quest window page and the quest selected on that page.
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestListTabs : MonoBehaviour
    {
        public QuestCurrentList currentList;
        public QuestOfferedList offeredList;
        public int selectedQuestId;

        public int GetSelectedQuestId() { return selectedQuestId; }
        public void SetSelectedQuestId(int value) { selectedQuestId = value; }

        public void Refresh()
        {
            if (currentList != null)
                currentList.Rebuild(selectedQuestId);
            if (offeredList != null)
                offeredList.Rebuild(selectedQuestId);
        }

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void SetShown(bool shown)
        {
            if (GameObjectGetter().activeSelf == shown)
                return;
            GameObjectGetter().SetActive(shown);
            if (shown)
                Refresh();
        }
    }
}
