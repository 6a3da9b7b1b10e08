// When a guide is due: each trigger entry point walks the trigger table's rows of its types in
// row order and either shows a guide at once or adds a candidate for the scheduler.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using T = GameScripts.GameData.Guides.GuideTables.Trigger;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        public const int CopyGuideType = 100;
        public const string SceneStartObjectName = "SceneStart";
        public const string StartWithNoticeMessage = "StartWithNotice";
        public const string StartCommonMessage = "StartCommon";

        static QuestManager Quests { get { return Hub.questManager; } }

        static int IntCell(ExlRow_kx row, int column) { return (int)row.GetCell(column); }

        // The trigger rows of a type, in row order.
        static IEnumerable<ExlRow_kx> TriggerRows(int type)
        {
            ExlTable table = GuideTables.Triggers;
            for (int i = 0; i < GuideTables.RowCount(table); i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (IntCell(row, T.Type) == type)
                    yield return row;
            }
        }

        static bool RequiredQuestDone(ExlRow_kx row)
        {
            int quest = IntCell(row, T.RequiredQuest);
            return quest == -1 || Quests.GetCompletedSet().Contains(quest);
        }

        // A row whose guide-text list holds no id adds no candidate (logged).
        void AddCandidate(ExlRow_kx row, int type, string param, string itemUidText)
        {
            int textId = PickGuideTextId((string)row.GetCell(T.GuideTextIds));
            if (textId == -1)
            {
                Log("A guide trigger of type " + Number(type) + " lists no guide text");
                return;
            }
            candidates.Add(new GuideCandidate
            {
                type = type,
                guideIdText = Number(textId),
                priority = GetGuidePriority(textId),
                param = param,
                itemUidText = itemUidText,
            });
        }

        public void OnLevelReached(bool changed)
        {
            if (!changed)
                return;
            foreach (ExlRow_kx row in TriggerRows(7))
                if (IntCell(row, T.Value) == ItemPlayer.Level)
                    AddCandidate(row, 7, (string)row.GetCell(T.Parameter), null);
        }

        public void CheckLevelRangeTriggers()
        {
            foreach (ExlRow_kx row in TriggerRows(6))
                if (IsLevelInRange((string)row.GetCell(T.Parameter)))
                    AddCandidate(row, 6, null, null);
        }

        public void CheckQuestTriggers()
        {
            foreach (ExlRow_kx row in TriggerRows(3))
                if (RequiredQuestDone(row))
                    ShowGuide(IntCell(row, T.GuideId));
        }

        public void OnQuestSubmitted(int questId) { ShowQuestGuides(5, questId); }
        public void OnQuestAccepted(int questId) { ShowQuestGuides(4, questId); }

        void ShowQuestGuides(int type, int questId)
        {
            foreach (ExlRow_kx row in TriggerRows(type))
                if (IntCell(row, T.Value) == questId && RequiredQuestDone(row))
                    StartGuide(row);
        }

        void StartGuide(ExlRow_kx row)
        {
            highlightValue = IntCell(row, T.Highlight);
            PrepareGuideLayer();
            ShowGuide(IntCell(row, T.GuideId));
        }

        // The interface root's guide layer refreshes and the hub announces it.
        static void PrepareGuideLayer()
        {
            GameObject root = GameObject.Find(InterfaceRootName);
            GuideLayer layer = root != null ? root.GetComponent<GuideLayer>() : null;
            if (layer != null)
                GameEventHub.RaiseGuideLayerPrepared(layer.Refresh());
        }

        // A type-1 row whose quest is done, else a type-4 row whose quest is in progress, starts
        // its guide; a type-4 guide shown before ends the check. A type-4 guide the role finished
        // in an earlier sign-in does not come back. Without either the scene starts as usual.
        public void OnSceneEntered()
        {
            foreach (ExlRow_kx row in TriggerRows(1))
                if (RequiredQuestDone(row))
                {
                    StartGuide(row);
                    return;
                }
            HashSet<int> finished = FinishedGuides.Load();
            foreach (ExlRow_kx row in TriggerRows(4))
                if (Quests.GetInProgressSet().Contains(IntCell(row, T.Value)) && !finished.Contains(IntCell(row, T.GuideId)))
                {
                    highlightValue = IntCell(row, T.Highlight);
                    if (!displayedGuideIds.Contains(IntCell(row, T.GuideId)))
                        StartGuide(row);
                    return;
                }
            Hub.guidePopUpManager.MarkSceneObjects();
            noticeShowing = false;
            StartNextTip();
            StartScene();
        }

        static void StartScene()
        {
            GameObject start = GameObject.Find(SceneStartObjectName);
            if (start == null)
                return;
            if (Hub.serverNoticeText.HasNew)
                start.SendMessage(StartWithNoticeMessage, null, DontRequireReceiver);
            start.SendMessage(StartCommonMessage, null, DontRequireReceiver);
        }

        public void OnItemObtained(ClientItemSeed item)
        {
            foreach (ExlRow_kx row in TriggerRows(8))
                if (item.GetQuality() > 2 && IsLevelInRange((string)row.GetCell(T.Parameter)) && ShouldSuggestEquip(item))
                    AddCandidate(row, 8, Number(item.GetId()), UniqueIdText(item));
            foreach (ExlRow_kx row in TriggerRows(9))
            {
                ItemBag bag = Hub.inventory != null ? Hub.inventory.GetBag(Inventory.EquippedBag) : null;
                for (int slot = 0; bag != null && slot < bag.GetSlotCount(); slot++)
                {
                    ClientItem equipped = bag.GetItemAt(slot);
                    ClientItem usable = equipped != null ? ItemActions.FindUsableByKey(equipped.GetId()) : null;
                    if (usable != null && usable.GetId() == item.GetId())
                        AddCandidate(row, 9, Number(equipped.GetId()), null);
                }
            }
        }

        static string UniqueIdText(ClientItemSeed item)
        {
            var client = item as ClientItem;
            return client != null ? client.uniqueId.ToString(CultureInfo.InvariantCulture) : null;
        }

        // A new item with an equipment row and not excluded: better than the one in its slot, or
        // the only one of its id when the slot is empty.
        public bool ShouldSuggestEquip(ClientItemSeed item)
        {
            int id = item.GetId();
            if (!EquipAttrRecord.ExistsInTable(id) || ExcludedIds().Contains(id))
                return false;
            int slot = (int)ItemTables.EquipAttributes.GetCell(id, GuideTables.EquipSlotColumn);
            ClientItem equipped = Hub.inventory.GetBag(Inventory.EquippedBag).GetItemAt(slot);
            if (equipped != null)
                return item.GetRequiredLevel() > equipped.GetRequiredLevel();
            return Hub.inventory.FindItemsById(id).Count == 1;
        }

        static List<int> ExcludedIds()
        {
            Hub.listBuilder.Rebuild();
            return Hub.listBuilder.ids;
        }

        public void RememberCurrentCopy()
        {
            int copy = Hub.currentCopy != null ? Hub.currentCopy.copyId : 0;
            if (Hub.gameCopyCatalog.FindLinked(copy) != -1)
                trackedCopyId = copy;
        }

        public void OnCopyResult(int copyId)
        {
            GameCopyCatalog catalog = Hub.gameCopyCatalog;
            if (trackedCopyId == 0 || catalog.IsPassed(copyId))
                return;
            int linked = catalog.FindType4ByKey(copyId);
            if (linked != -1 && copyId == trackedCopyId)
            {
                copyGuideQueue.Clear();
                copyGuideQueue.Enqueue(new GuideCandidate { type = CopyGuideType, guideIdText = Number(linked) });
            }
            trackedCopyId = 0;
        }

        public void ClearCandidates()
        {
            candidates.Clear();
            tipsRunning = false;
        }
    }
}
