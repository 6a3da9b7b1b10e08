// One chapter of copies as a map of nodes in rows of four: the normal copies of mode 1 (the passed
// ones, the quests' targets and the open ones the passed ones lead to), or the special copies of
// modes 2 and 3; the chapter name, the top grades reached of the chapter's total, the chapter reward
// (claimed while its marker shows, else previewed) and the drops the server reports, shown as a
// timed tip; its background shows the chapter's map picture.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Chapters;
using GameScripts.Screens.Common;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyChapterMap : MonoBehaviour
    {
        public const string PagePrefabPath = "ui/copies/map page";
        public const string SecondPagePrefabPath = "ui/copies/map page second";
        public const string NodePrefabPath = "ui/copies/map node";
        public const string PagePrefix = "copy page ";
        public const string NodePrefix = "copy node ";
        public const string ProgressSeparator = "/";
        public const string DefaultChapterName = "Chapter";
        public const string NoPortrait = "";
        public const string DropSeparator = "\n";
        public const string EntrySeparator = "\n";
        public const int FirstCopyId = 1001;
        public const int SpecialCopyId = 20000;
        public const int FirstSpecialMark = 1000;
        public const float NodeSpacing = 197f;
        public const int ClaimedText = 9123;
        public const int TierText = 9719;
        public const int DropsTitleText = 9122;
        public const int DropsSecondText = 9121;
        public const float PopupDepth = -100f;

        public UIWidget background;
        public readonly Dictionary<int, int> idMap = new Dictionary<int, int>();
        public readonly Dictionary<int, CopyMapPage> pages = new Dictionary<int, CopyMapPage>();
        public UITextWidget progressLabel;
        public GameObject secondDecoration;
        public GameObject rewardMarker;
        public GameObject thirdDecoration;
        public GameObject nodeContainer;
        public GameObject rewardPopupPrefab;
        public string chapterName = DefaultChapterName;
        public List<RewardEntry> rewardEntries = new List<RewardEntry>();
        public GameObject openPopup;
        public GameObject owner;
        public int chapterId;
        public int topGradeCount;
        public int progressShown;
        public int nodeCounter;
        public float unusedWidth = 142f;
        public float nodeOriginX = -295.5f;

        public GameObject Owner { get { return owner; } set { owner = value; } }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static GameCopyCatalog Catalog { get { return Hub.gameCopyCatalog; } }

        void OnEnable()
        {
            Hub.DropsReported += OnDropsReported;
            switch (ChapterSelectPanel.currentGroup)
            {
            case 1: Build(); break;
            case 2: BuildSpecial(2); break;
            case 3: BuildSpecial(3); break;
            }
        }

        void OnDisable() { Hub.DropsReported -= OnDropsReported; }

        void OnDestroy()
        {
            Material material = background != null ? background.GetMaterial() : null;
            if (material != null && material.MainTextureGetter() != null)
                background.SetMaterial(null);
        }

        // The background shows the picture at that resource path, through the interface's shared
        // material of that picture; without a background or a path it keeps what it shows.
        public void ShowBackground(string path)
        {
            if (background != null && !string.IsNullOrEmpty(path))
                background.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(path, null, true));
        }

        public void LoadChapterName()
        {
            if (chapterId <= 0)
                return;
            ClearNodes();
            string name = ChapterSelectPanel.ChapterTitle(chapterId);
            if (!string.IsNullOrEmpty(name))
                chapterName = name;
        }

        public void ClearNodes()
        {
            if (nodeContainer != null)
                UIKitTools.DestroyChildrenImmediate(nodeContainer.transform);
            pages.Clear();
        }

        public void Build()
        {
            if (chapterId == 0)
                return;
            LoadChapterName();
            WidgetSetters.Active(rewardMarker, HasChapterReward());
            nodeCounter = 0;
            topGradeCount = 0;
            GameCopyCatalog catalog = Catalog;
            List<int> passed = catalog.FindInPrimary(chapterId);
            if (passed != null)
            {
                passed.Sort();
                foreach (int id in passed.ToArray())
                    AddNormalNode(id);
            }
            SetProgress(topGradeCount, CopyScreenTables.ChapterTotal(chapterId));
            List<int> open = catalog.FindInSecondary(chapterId);
            if (open != null)
            {
                AddQuestTargets();
                AddOpenCopies(open);
            }
            UIGridLayout grid = nodeContainer != null ? nodeContainer.GetComponent<UIGridLayout>() : null;
            if (grid != null)
                grid.Reposition();
        }

        // The open copies the active quests lead to, each through the first open copy of its chain.
        void AddQuestTargets()
        {
            QuestManager quests = Hub.questManager;
            var ids = new List<int>(quests.GetAcceptableSet());
            ids.AddRange(quests.GetInProgressSet());
            foreach (int questId in ids)
            {
                QuestPojo_kx quest = quests.FindRecordById(questId);
                if (quest == null || quest.targetId < FirstCopyId)
                    continue;
                object chapter = CopyTable.Table != null ? CopyTable.Table.GetCell(quest.targetId, CopyTable.Chapter) : null;
                if (chapter is int && (int)chapter == chapterId)
                    AddNormalNode(Catalog.FindLinked(quest.targetId));
            }
        }

        // The copies the won ones opened, in order, so that the road goes on without a quest.
        void AddOpenCopies(List<int> open)
        {
            var ids = new List<int>(open);
            ids.Sort();
            foreach (int id in ids)
                AddNormalNode(id);
        }

        // The record of a copy the map may show; null below the first copy or for an unknown one.
        static GameCopy_kx MapCopy(int copyId) { return copyId < FirstCopyId ? null : Catalog.GetCopy(copyId); }

        public void AddNormalNode(int copyId)
        {
            GameCopy_kx record = MapCopy(copyId);
            if (record == null || record.GetPredecessorId() != -1 || record.GetDifficultyFlag() != 1)
                return;
            GameCopyCatalog catalog = Catalog;
            var grades = new int[3];
            grades[0] = CountGrade(record.GetGrade());
            int second = catalog.NextCopy(copyId);
            int third = second != -1 ? catalog.ThirdCopy(second) : -1;
            List<int> list = catalog.FindInPrimary(chapterId);
            int difficultyCount = 1;
            if (third != -1 && list != null && list.Contains(third))
            {
                grades[2] = CountGrade(GradeOf(third));
                grades[1] = CountGrade(GradeOf(second));
                difficultyCount = 3;
            }
            else if (second != -1 && list != null && list.Contains(second))
            {
                grades[1] = CountGrade(GradeOf(second));
                difficultyCount = 2;
            }
            nodeCounter++;
            int kind = record.GetPortraitName() != NoPortrait ? CopyMapNode.PortraitKind : CopyMapNode.PlainKind;
            AddNode(copyId, record, nodeCounter, kind, difficultyCount, grades);
        }

        static int GradeOf(int copyId)
        {
            GameCopy_kx record = Catalog.GetCopy(copyId);
            return record != null ? record.GetGrade() : 0;
        }

        int CountGrade(int grade)
        {
            if (grade == GameCopy_kx.TopGrade)
                topGradeCount++;
            return grade;
        }

        public void BuildSpecial(int mode)
        {
            if (chapterId < 1)
                return;
            LoadChapterName();
            if (progressLabel != null)
                progressLabel.GameObjectGetter().SetActive(false);
            WidgetSetters.Active(secondDecoration, false);
            WidgetSetters.Active(thirdDecoration, false);
            WidgetSetters.Active(rewardMarker, false);
            GameCopyCatalog catalog = Catalog;
            if (mode == 2)
            {
                nodeCounter = 0;
                List<int> passed = catalog.FindInPrimary(chapterId);
                if (passed != null && passed.Count > 0)
                {
                    passed.Sort();
                    AddSpecialNodes(passed);
                }
                AddSpecialNodes(catalog.FindInSecondary(chapterId));
                AddSpecialNodes(catalog.GetThirdList());
            }
            else if (mode == 3)
            {
                var ids = new List<int>();
                if (catalog.FindInSecondary(chapterId) != null)
                    ids.AddRange(catalog.FindInSecondary(chapterId));
                if (catalog.FindInPrimary(chapterId) != null)
                    ids.AddRange(catalog.FindInPrimary(chapterId));
                ids.Sort((a, b) => a < b ? -1 : a > b ? 1 : 0);
                AddNodes(ids);
            }
        }

        void AddSpecialNodes(List<int> ids)
        {
            if (ids != null)
                foreach (int id in ids.ToArray())
                    AddSpecialNode(id);
        }

        public void AddNodes(List<int> ids)
        {
            nodeCounter = 0;
            AddSpecialNodes(ids);
        }

        public void AddSpecialNode(int copyId)
        {
            GameCopy_kx record = MapCopy(copyId);
            if (record == null)
                return;
            int predecessor = record.GetPredecessorId();
            if (copyId >= SpecialCopyId && predecessor != FirstSpecialMark)
                return;
            if (!Catalog.ContainsInAnyList(predecessor))
                return;
            var grades = new int[3];
            grades[0] = record.GetGrade();
            nodeCounter++;
            AddNode(copyId, record, nodeCounter, copyId >= SpecialCopyId ? CopyMapNode.HighSpecialKind : CopyMapNode.SpecialKind, 0, grades);
        }

        public CopyMapNode FindNode(int copyId)
        {
            foreach (CopyMapPage page in pages.Values)
                foreach (CopyMapNode node in page.nodes.Values)
                    if (node != null && node.copyId == copyId)
                        return node;
            return null;
        }

        public CopyMapNode AddNode(int copyId, GameCopy_kx record, int index, int kind, int difficultyCount, int[] grades)
        {
            if (FindNode(copyId) != null || nodeContainer == null)
                return null;
            CopyMapPage page;
            if (pages.Count == 0 || pages[pages.Count - 1].IsFull())
            {
                GameObject made = ScreenResources.AddPrefab(PagePrefabPath, nodeContainer);
                if (made == null)
                    return null;
                made.name = PagePrefix + pages.Count.ToString(CultureInfo.InvariantCulture);
                page = made.GetComponent<CopyMapPage>() ?? made.AddComponentOfType<CopyMapPage>();
                pages[pages.Count] = page;
            }
            else
                page = pages[pages.Count - 1];
            LinkPage(page);
            GameObject nodeObject = ScreenResources.AddPrefab(NodePrefabPath, page.GameObjectGetter());
            if (nodeObject == null)
                return null;
            nodeObject.name = NodePrefix + copyId.ToString(CultureInfo.InvariantCulture);
            CopyMapNode node = nodeObject.GetComponent<CopyMapNode>();
            if (node == null)
            {
                Debug.LogErrorMessage("The copy node prefab \"" + NodePrefabPath + "\" has no node script");
                Object.DestroyImmediateDefault(nodeObject);
                return null;
            }
            node.entryDialogParent = GameObjectGetter();
            page.nodes[page.nodes.Count] = node;
            int k = page.nodes.Count;
            nodeObject.transform.LocalPositionSetter(new Vector3(nodeOriginX + (k * NodeSpacing - NodeSpacing), 0f, 0f));
            if (record != null)
                node.Setup(kind, copyId, record.GetName(), difficultyCount, record.GetPortraitName(), grades, index);
            else
                node.Setup(kind, copyId, "", difficultyCount, "", new int[3], index);
            return node;
        }

        // The page's container is the node container, which its drag target follows too.
        void LinkPage(CopyMapPage page)
        {
            page.container = nodeContainer;
            var drag = page.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = nodeContainer.transform;
        }

        public CopyMapPage MakePage(int index)
        {
            GameObject prefab = ScreenResources.LoadPrefab(SecondPagePrefabPath);
            if (prefab == null || nodeContainer == null)
                return null;
            var made = (GameObject)Object.Clone(prefab);
            made.name = PagePrefix + index.ToString(CultureInfo.InvariantCulture);
            Transform placed = made.transform;
            placed.parent = nodeContainer.transform;
            placed.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            placed.LocalPositionSetter(new Vector3(0f, 0f, -1f));
            CopyMapPage page = made.GetComponent<CopyMapPage>() ?? made.AddComponentOfType<CopyMapPage>();
            LinkPage(page);
            return page;
        }

        public void SetProgress(int value, int total)
        {
            progressShown = value;
            if (progressLabel != null)
                progressLabel.SetText(value.ToString(CultureInfo.InvariantCulture) + ProgressSeparator + total.ToString(CultureInfo.InvariantCulture));
        }

        public bool HasChapterReward() { return Catalog.GetChapterRewardCount(chapterId) >= 1; }

        public void OnChapterRewardClicked()
        {
            if (rewardMarker != null && rewardMarker.activeSelf)
            {
                MsgSender.Send10217(chapterId);
                return;
            }
            if (rewardPopupPrefab == null)
                return;
            openPopup = UIKitTools.AddChild(GameObjectGetter(), rewardPopupPrefab);
            var popup = openPopup.GetComponent<ChapterRewardPopup>();
            int tier = CopyScreenTables.Instance.NextTier(chapterId, topGradeCount);
            Vector3 anchor = thirdDecoration != null ? thirdDecoration.transform.LocalPositionGetter() : Vector3.Zero;
            if (tier == CopyScreenTables.NoTier)
            {
                rewardEntries = new List<RewardEntry>();
                openPopup.transform.LocalPositionSetter(new Vector3(anchor.x / 2f - 80f, anchor.y / 2f, PopupDepth));
                if (popup != null && popup.firstLabel != null)
                    popup.firstLabel.SetText(ExlTableSet.LookupText(ClaimedText) ?? "");
            }
            else
            {
                BuildRewardList(chapterId, tier);
                openPopup.transform.LocalPositionSetter(new Vector3(anchor.x, anchor.y / 4f - 80f, PopupDepth));
                if (popup != null && popup.secondLabel != null)
                    popup.secondLabel.SetText(CopyTexts.Format(TierText, tier));
            }
            if (popup != null)
                popup.ShowItems(rewardEntries);
        }

        // A slot whose value is no number is logged and left out.
        public void BuildRewardList(int chapter, int tier)
        {
            rewardEntries = new List<RewardEntry>();
            CopyScreenTables tables = CopyScreenTables.Instance;
            ExlRow_kx row = tables.ChapterRewardRow(chapter, tier);
            if (row == null)
                return;
            for (int k = 0; k < CopyScreenTables.RewardSlots; k++)
            {
                int kind = tables.RewardKind(row, k);
                if (kind == -1)
                    continue;
                long value;
                if (!CopyScreenTables.TryParse(tables.RewardValue(row, k), out value))
                {
                    Debug.LogWarningMessage("The chapter reward of chapter " + chapter.ToString(CultureInfo.InvariantCulture) + ", tier "
                        + tier.ToString(CultureInfo.InvariantCulture) + " has no number in its value " + (k + 1).ToString(CultureInfo.InvariantCulture));
                    continue;
                }
                AddReward(kind, value, tables.RewardCount(row, k));
            }
        }

        public void AddReward(int kind, long value, int count)
        {
            if (kind == -1)
                return;
            rewardEntries.Add(new RewardEntry { kind = kind, value = value, count = count, itemId = kind == 3 ? (int)value : 0 });
        }

        public void OnDropsReported(List<StructAfkReward> items)
        {
            WidgetSetters.Active(rewardMarker, HasChapterReward());
            string text = (ExlTableSet.LookupText(DropsTitleText) ?? "") + DropSeparator;
            if (items != null)
                foreach (StructAfkReward item in items)
                    if (item != null)
                        text += ListTextJoiner.Join(RewardListPopup.FromRewards(item.Field2)) + EntrySeparator;
            Transform above = nodeContainer != null ? nodeContainer.transform.parent : null;
            new TimedTip().Show(text, ExlTableSet.LookupText(DropsSecondText) ?? "", above != null ? above.GameObjectGetter() : null, null);
        }
    }
}
