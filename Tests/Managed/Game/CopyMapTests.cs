// The copy chapter map: the reward list popup's sizes, lines and texts and its preview button; the
// nodes' numbers, grades, guide scrolling and taps; the map's nodes by mode, pages and progress, the
// chapter reward's claim or preview and the drops the server reports.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class CopyMapTests
    {
        CopyBench copies;

        static GameEventHub Hub { get { return CopyBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        [SetUp] public void Open() { copies = new CopyBench(); }

        [TearDown] public void Close() { copies.Dispose(); }

        static RewardEntry Reward(int kind, long value, int count = 1) { return new RewardEntry { kind = kind, value = value, count = count }; }

        RewardListPopup Popup()
        {
            GameObject holder = copies.Child("reward popup");
            var popup = holder.AddComponentOfType<RewardListPopup>();
            popup.background = RewardWidgets.TextUnder(holder, "background");
            GameObject line = copies.Child("line prefab");
            line.AddComponentOfType<UITextWidget>();
            popup.linePrefab = line;
            return popup;
        }

        static Dictionary<int, List<RewardGroup>> Groups(int id, int entries)
        {
            var group = new RewardGroup { id = id };
            for (int i = 0; i < entries; i++)
                group.entries.Add(Reward(1, 100 + i));
            return new Dictionary<int, List<RewardGroup>> { { 1, new List<RewardGroup> { new RewardGroup { id = id + 1 }, group } } };
        }

        [TestCase(1, 150, 60, "20:30")]
        [TestCase(2, 150, 90, "20:60,20:30")]
        [TestCase(3, 150, 120, "20:90,20:60,20:30")]
        [TestCase(4, 300, 90, "20:60,170:60,20:30,170:30")]
        public void ThePopupFitsItsLines(int entries, float width, float height, string lines)
        {
            RewardListPopup popup = Popup();
            popup.ShowRewards(Groups(7, entries), 7);
            Vector3 scale = popup.background.TransformGetter().LocalScaleGetter();
            Assert.AreEqual(new Vector3(width, height, 0f), scale);
            Assert.AreEqual(new Vector3(width / 2, height / 2, 0f), popup.background.TransformGetter().LocalPositionGetter());
            UITextWidget[] shown = popup.ComponentsInChildren<UITextWidget>(true).Where(t => t != popup.background).ToArray();
            Assert.AreEqual(lines, string.Join(",", shown.Select(t => { Vector3 p = t.TransformGetter().LocalPositionGetter(); return p.x + ":" + p.y; }).ToArray()));
            Assert.AreEqual(T(3003) + RewardTexts.Separator + "100", shown[0].GetText());
        }

        [TestCase(1, 5L, 3003, "5")]
        [TestCase(2, 5L, 3004, "5")]
        [TestCase(4, 6L, 3005, "6")]
        [TestCase(5, 7L, 4031, "7")]
        [TestCase(6, 8L, 7006, "8")]
        [TestCase(7, 9L, 6005, "9")]
        [TestCase(8, 10L, 43, "10")]
        [TestCase(9, 11L, 9169, "11")]
        [TestCase(10, 5000000000L, 9600, "5000000000")]
        [TestCase(11, 12L, 9605, "12")]
        public void EachKindIsDescribedByItsText(int kind, long value, int text, string amount)
        {
            Assert.AreEqual(T(text) + RewardTexts.Separator + amount, RewardTexts.Describe(Reward(kind, value)));
        }

        [Test]
        public void ItemsOtherKindsAndTheLevelBonus()
        {
            Assert.AreEqual("Iron Sword" + RewardTexts.CountSeparator + "3", RewardTexts.Describe(Reward(3, 1001, 3)));
            Assert.AreEqual("", RewardTexts.Describe(Reward(0, 5)));
            Assert.AreEqual("", RewardTexts.Describe(Reward(12, 5)));
            Singleton<ExlTableSet>.instance.configTable072 = RewardWidgets.Table(new[] { "id", "bonus" }, new object[] { 10, 40 });
            ExlColumnIndexes.Resolve(72);
            Assert.AreEqual(T(3004) + RewardTexts.Separator + "5", RewardTexts.Describe(Reward(2, 5)), "no bonus while the flag is clear");
            Hub.levelBonusOn = true;
            Assert.AreEqual(T(3004) + RewardTexts.Separator + "45", RewardTexts.Describe(Reward(2, 5)));
            Hub.selfInfo = new SocketStruct102 { Field3 = 11 };
            Assert.AreEqual(T(3004) + RewardTexts.Separator + "5", RewardTexts.Describe(Reward(2, 5)), "a level without a row adds 0");
        }

        [Test]
        public void ASecondPreviewReplacesTheFirst()
        {
            GameObject parent = copies.Child(RewardPreviewButton.PopupParentName);
            RewardListPopup prefab = Popup();
            var button = copies.Child("preview").AddComponentOfType<RewardPreviewButton>();
            button.popupPrefab = prefab.GameObjectGetter();
            button.popupParent = parent;
            button.groupId = 4;
            foreach (KeyValuePair<int, List<RewardGroup>> pair in Groups(4, 4))
                Hub.dailyRewardRecord.rewards[pair.Key] = pair.Value;
            button.Open();
            button.Open();
            RewardListPopup[] shown = parent.ComponentsInChildren<RewardListPopup>(true);
            Assert.AreEqual(1, shown.Length);
            Assert.AreEqual(RewardPreviewButton.WidePosition, shown[0].TransformGetter().LocalPositionGetter(), "group 4 of four entries moves");
            Assert.AreEqual(4, shown[0].ComponentsInChildren<UITextWidget>(true).Count(t => t.GetText().StartsWith(T(3003))));
        }

        // A map of chapter 1 (or another) under a scrolled container, its reward marker, decorations
        // and progress label in place.
        CopyChapterMap Map(int chapter)
        {
            GameObject holder = copies.Child("copy map");
            holder.SetActiveRecursively(false);
            var map = holder.AddComponentOfType<CopyChapterMap>();
            map.chapterId = chapter;
            GameObject scroll = UIKitTools.AddChild(holder);
            map.nodeContainer = UIKitTools.AddChild(scroll);
            map.progressLabel = RewardWidgets.TextUnder(holder, "progress");
            map.rewardMarker = UIKitTools.AddChild(holder);
            map.secondDecoration = UIKitTools.AddChild(holder);
            map.thirdDecoration = UIKitTools.AddChild(holder);
            map.thirdDecoration.transform.LocalPositionSetter(new Vector3(100f, 40f, 0f));
            return map;
        }

        static string NodeIds(CopyChapterMap map)
        {
            return string.Join(",", map.pages.Keys.OrderBy(k => k).Select(k => string.Join(" ", map.pages[k].nodes.Values.Select(n => n.copyId.ToString()).ToArray())).ToArray());
        }

        [Test]
        public void TheNormalMapShowsFirstDifficultyCopiesInPagesOfFour()
        {
            CopyBench.Pass(1, 999, 3, 1001, 3, 1002, 1, 1003, 2, 1004, 0, 1005, 3, 1006, 3, 1101, 3, 1201, 2);
            CopyChapterMap map = Map(1);
            map.GameObjectGetter().SetActiveRecursively(true);
            Assert.AreEqual("1001 1002 1003 1004,1005", NodeIds(map), "999 is below the range, 1006 has a predecessor, 1101 and 1201 are harder copies");
            Assert.AreEqual(new[] { -295.5f, -98.5f, 98.5f, 295.5f }, map.pages[0].nodes.Values.Select(n => n.TransformGetter().LocalPositionGetter().x).ToArray());
            Assert.AreEqual(-295.5f, map.pages[1].nodes[0].TransformGetter().LocalPositionGetter().x);
            Assert.AreEqual(3, map.topGradeCount, "1001, its second copy and 1005; not 1201 (grade 2) nor the copies left off the map");
            Assert.AreEqual("3/3", map.progressLabel.GetText(), "the sample chapter's total");
            Assert.AreEqual("Forest Road", map.chapterName);
            CopyMapNode first = map.FindNode(1001);
            Assert.AreEqual(CopyMapNode.PortraitKind, first.kind);
            Assert.AreEqual(new[] { true, true, true }, first.medals.Select(m => m.activeSelf).ToArray(), "three difficulties with grades 3, 3, 2");
            Assert.AreEqual(CopyMapNode.MedalSpriteB, first.medals[2].SearchComponentInChildren<UIImageWidget>().GetSpriteName());
            CopyMapNode second = map.FindNode(1002);
            Assert.AreEqual(CopyMapNode.PlainKind, second.kind);
            Assert.AreEqual(new[] { true, false, false }, second.medals.Select(m => m.activeSelf).ToArray());
            Assert.IsFalse(map.FindNode(1004).medals[0].activeSelf, "grade 0 leaves the medal hidden");
            Assert.IsNull(map.AddNode(1002, null, 9, CopyMapNode.PlainKind, 1, new int[3]), "a copy already on the map is not added again");
            Assert.AreEqual(5, map.pages.Values.Sum(p => p.nodes.Count));
        }

        [Test]
        public void SpecialMapsNeedAcceptedPredecessorsAndSortInModeThree()
        {
            Catalog.openCopies[100] = new List<int> { 20002, 20001, 3001 };
            Catalog.passedCopies[100] = new List<int> { 1001 };
            CopyChapterMap map = Map(100);
            map.BuildSpecial(2);
            Assert.AreEqual("", NodeIds(map), "no predecessor is accepted yet");
            Catalog.acceptedPredecessors[1] = new List<int> { 1000, 1001, 3001 };
            map.BuildSpecial(2);
            Assert.AreEqual("20001 3001", NodeIds(map), "20002's predecessor is not 1000; 1001 has no predecessor the catalog accepts");
            Assert.AreEqual(CopyMapNode.HighSpecialKind, map.FindNode(20001).kind);
            Assert.AreEqual(CopyMapNode.SpecialKind, map.FindNode(3001).kind);
            Assert.IsFalse(map.progressLabel.GameObjectGetter().activeSelf);
            Assert.IsFalse(map.rewardMarker.activeSelf);
            map.BuildSpecial(3);
            Assert.AreEqual("3001 20001", NodeIds(map));
        }

        static GameCopyCatalog Catalog { get { return CopyBench.Catalog; } }

        [TestCase(1, 0f)]
        [TestCase(12, 0f)]
        [TestCase(13, 238f)]
        [TestCase(16, 238f)]
        [TestCase(17, 347f)]
        [TestCase(20, 347f)]
        public void TheGuideScrollsToRowsPastTheThird(int index, float y)
        {
            GameObject container = copies.Child("container");
            GameObject below = UIKitTools.AddChild(UIKitTools.AddChild(container));
            var scroller = UIKitTools.AddChild(below).AddComponentOfType<CopyNodeScroller>();
            scroller.ScrollToNode(index);
            Assert.AreEqual(y, container.transform.LocalPositionGetter().y);
        }

        [TestCase(1, CopyMapNode.NumberFrameSprite1)]
        [TestCase(4, CopyMapNode.NumberFrameSprite1)]
        [TestCase(5, CopyMapNode.NumberFrameSprite2)]
        [TestCase(8, CopyMapNode.NumberFrameSprite2)]
        [TestCase(9, CopyMapNode.NumberFrameSprite1)]
        [TestCase(12, CopyMapNode.NumberFrameSprite1)]
        [TestCase(13, CopyMapNode.NumberFrameSprite1)]
        [TestCase(17, CopyMapNode.NumberFrameSprite2)]
        public void NumberFramesCycleByTwelve(int n, string sprite)
        {
            Assert.AreEqual(sprite, CopyMapNode.NumberFrameSprite(n));
        }

        [Test]
        public void TheGuideMarksTheCurrentCopyAndTheDigitsShowTheNumber()
        {
            CopyBench.Pass(1, 1001, 1, 1002, 1);
            Catalog.currentCopyId = 1002;
            CopyChapterMap map = Map(1);
            map.GameObjectGetter().SetActiveRecursively(true);
            Assert.IsTrue(map.FindNode(1002).guideMarker.activeSelf);
            Assert.IsNull(map.FindNode(1001).guideMarker, "destroyed on the other nodes");
            CopyMapNode node = map.FindNode(1002);
            node.ShowNumber(12);
            Assert.AreEqual(new[] { "copy digit 1", "copy digit 2" }, node.digits.Select(d => d.GetSpriteName()).ToArray());
            Assert.AreEqual(new Vector3(17f, 42f, 1f), node.digits[0].TransformGetter().LocalScaleGetter());
            Assert.AreEqual(new Vector3(10f, 0f, 0f), node.digits[1].TransformGetter().LocalPositionGetter());
            node.ShowNumber(1);
            Assert.IsFalse(node.digits[1].GameObjectGetter().activeSelf);
            Assert.AreEqual(new Vector3(-5f, 0f, 0f), node.digits[0].TransformGetter().LocalPositionGetter());
        }

        [Test]
        public void ATapOpensTheEntryDialogUnlessTheCopyIsInTheThirdList()
        {
            FixtureTexts.SetRow(CopyMapNode.ThirdListText, "T2106", 2);
            FixtureTexts.SetRow(CopyMapNode.FullBagText, "T2104", 2);
            CopyBench.Pass(1, 1001, 1, 1002, 1);
            CopyChapterMap map = Map(1);
            map.GameObjectGetter().SetActiveRecursively(true);
            Catalog.thirdList = new List<int> { 1002 };
            map.FindNode(1002).OnClick();
            Assert.AreEqual(new[] { CopyMapNode.ThirdListText }, copies.messages.ToArray());
            Assert.AreEqual(0, map.GameObjectGetter().ComponentsInChildren<CopyEntryDialog>(true).Length);
            map.FindNode(1001).OnClick();
            CopyEntryDialog dialog = map.GameObjectGetter().ComponentsInChildren<CopyEntryDialog>(true).Single();
            Assert.AreEqual(1001, dialog.copyId);
            Assert.AreEqual(1001, GameEventHub.selectedCopyId);
            Assert.AreEqual(-60f, dialog.TransformGetter().LocalPositionGetter().z);
            Assert.AreEqual(new[] { CopyMapNode.ThirdListText }, copies.messages.ToArray(), "a bag with free cells says nothing");
            Hub.inventory = new GameScripts.GameData.Items.Inventory();
            Catalog.thirdList = new List<int>();
            map.FindNode(1002).OnClick();
            Assert.AreEqual(CopyMapNode.FullBagText, copies.messages.Last());
            Assert.AreEqual(2, map.GameObjectGetter().ComponentsInChildren<CopyEntryDialog>(true).Length, "a full bag still opens the dialog");
        }

        [Test]
        public void TheChapterRewardIsClaimedWhileItsMarkerShowsElsePreviewed()
        {
            CopyBench.Pass(1, 1001, 3);
            CopyChapterMap map = Map(1);
            GameObject popupPrefab = copies.Child("chapter reward popup");
            var prefabPopup = popupPrefab.AddComponentOfType<ChapterRewardPopup>();
            prefabPopup.firstLabel = RewardWidgets.TextUnder(popupPrefab, "first");
            prefabPopup.secondLabel = RewardWidgets.TextUnder(popupPrefab, "second");
            map.rewardPopupPrefab = popupPrefab;
            FixtureTexts.SetRow(CopyChapterMap.TierText, "T9719|{0}", 0);
            CopyScreenTables.Instance.chapterRewardTable = RewardWidgets.Table(
                new[] { "id", "chapter", "tier", "kind1", "value1", "count1", "kind2", "value2", "count2", "kind3", "value3", "count3", "kind4", "value4", "count4", "kind5", "value5", "count5" },
                new object[] { 1, 1, 3, 1, "500", 1, 3, "1001", 2, -1, "", 0, 2, "many", 1, -1, "", 0 });
            Catalog.chapterRewardCounts[1] = 1;
            map.GameObjectGetter().SetActiveRecursively(true);
            Assert.IsTrue(map.rewardMarker.activeSelf);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                map.OnChapterRewardClicked();
                Assert.AreEqual("1", server.WaitFor(10217, 1)[0].Field(1));
            }
            Assert.IsNull(map.openPopup);
            map.rewardMarker.SetActive(false);
            map.OnChapterRewardClicked();
            ChapterRewardPopup popup = map.openPopup.GetComponent<ChapterRewardPopup>();
            Assert.AreEqual("T9719|3", popup.secondLabel.GetText());
            Assert.AreEqual(new Vector3(100f, -70f, -100f), map.openPopup.transform.LocalPositionGetter());
            Assert.AreEqual("1:500:1,3:1001:2", string.Join(",", popup.items.Select(e => e.kind + ":" + e.value + ":" + e.count).ToArray()),
                "kind -1 is left out, and a value that is no number too");
            map.topGradeCount = 3;
            map.OnChapterRewardClicked();
            popup = map.openPopup.GetComponent<ChapterRewardPopup>();
            Assert.AreEqual(T(CopyChapterMap.ClaimedText), popup.firstLabel.GetText());
            Assert.AreEqual(new Vector3(-30f, 20f, -100f), map.openPopup.transform.LocalPositionGetter());
            Assert.AreEqual(0, popup.items.Count);
        }

        [Test]
        public void ReportedDropsShowAsATimedTip()
        {
            CopyChapterMap map = Map(1);
            map.GameObjectGetter().SetActiveRecursively(true);
            var batch = new StructAfkReward { Field1 = 1 };
            batch.Field2.Add(new StructReward { Field1 = 1, Field2 = 50 });
            batch.Field2.Add(new StructReward { Field1 = 3, Field2 = 1001, Field3 = 2 });
            GameEventHub.RaiseDropsReported(new List<StructAfkReward> { batch });
            GameObject above = map.nodeContainer.transform.parent.GameObjectGetter();
            TimedTipPopup tip = above.ComponentsInChildren<TimedTipPopup>(true).Single();
            string expected = T(CopyChapterMap.DropsTitleText) + "\n" + T(3003) + RewardTexts.Separator + "50, Iron Sword x2\n";
            Assert.AreEqual(expected, tip.secondLabel.GetText());
            Assert.AreEqual(T(CopyChapterMap.DropsSecondText), tip.firstLabel.GetText());
        }
    }
}
