// What the three quest list views share: rows cloned from a template into a grid, each row's
// drag moving the grid and its button reaching the quest window, the coloured label of the row
// ("caption" name), and the selection of a row (its button message sent to the window, then the
// selection message to the row).
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public abstract class QuestListBase : MonoBehaviour
    {
        public const string ColourA = "[00ff00]";
        public const string ColourB = "[ffd800]";
        public const string ColourC = "[ffffff]";
        public const string ColourEnd = "[-]";
        public const string SelectMessage = "OnRowSelected";

        public GameObject rowTemplate;
        public GameObject grid;
        public GameObject messageTarget;
        public UIGridLayout gridLayout;

        protected static QuestManager Quests { get { return Singleton<GameEventHub>.instance.questManager; } }

        protected static QuestPojo_kx Find(int questId) { return Quests.FindRecordById(questId); }

        // The quest's name comes from its record, the quest table's name column.
        protected static void SetLabel(GameObject row, string colour, int captionTextId, QuestPojo_kx quest)
        {
            UITextWidget label = row.SearchComponentInChildren<UITextWidget>();
            if (label != null)
                label.SetText(colour + ExlTableSet.GetText(captionTextId) + ColourEnd + (quest != null ? quest.GetName() : ""));
        }

        protected void PlaceInGrid(GameObject row, bool dragsGrid)
        {
            row.transform.parent = grid.transform;
            if (dragsGrid)
                LinkToGrid(row);
            UINotifySender button = row.GetComponent<UINotifySender>();
            if (button != null)
                button.target = messageTarget;
        }

        protected void LinkToGrid(GameObject row)
        {
            UIDragObject drag = row.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = grid.transform;
        }

        protected void CopyTemplatePlacement(GameObject row)
        {
            Transform from = rowTemplate.transform, to = row.transform;
            to.LocalScaleSetter(from.LocalScaleGetter());
            to.LocalRotationSetter(from.LocalRotationGetter());
            to.LocalPositionSetter(from.LocalPositionGetter());
        }

        protected void SendButtonMessage(GameObject row)
        {
            UINotifySender button = row.GetComponent<UINotifySender>();
            if (button != null && messageTarget != null)
                messageTarget.SendMessage(button.functionName, row, UIMessages.DontRequireReceiver);
        }

        protected void Select(GameObject row)
        {
            SendButtonMessage(row);
            row.SendMessage(SelectMessage, null, UIMessages.DontRequireReceiver);
        }

        protected void Reposition()
        {
            if (gridLayout == null && grid != null)
                gridLayout = grid.GetComponent<UIGridLayout>();
            if (gridLayout != null)
                gridLayout.Reposition();
        }

        protected static void SetQuestId(GameObject row, int questId)
        {
            QuestRow script = row.GetComponent<QuestRow>();
            if (script != null)
                script.questId = questId;
        }
    }
}
