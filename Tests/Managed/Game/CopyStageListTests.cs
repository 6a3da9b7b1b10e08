// The copy stage list: its pages of three cards and arrows, the stage entries' purchase the limit
// refuses, the stage entries bought and entering a stage.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class CopyStageListTests
    {
        CopyBench copies;

        static GameEventHub Hub { get { return CopyBench.Hub; } }

        [SetUp]
        public void Open()
        {
            copies = new CopyBench();
            GameEventHub.selectedCopyId = 1001;
            CopyScreenTables.Instance.stageTable = RewardWidgets.Table(new[] { "id", "name", "info", "extra", "picture", "level", "kind" },
                Enumerable.Range(1, 7).Select(id => new object[] { id, "stage " + id, "info " + id, "extra " + id, "picture " + id, 10, id % 4 + 1 }).ToArray());
            CopyScreenTables.Instance.stageKindTable = RewardWidgets.Table(new[] { "id", "category", "key", "label" },
                new object[] { 1, 2, "k3", "wrong category" }, new object[] { 2, CopyStageCard.StageKindCategory, "k3", "third kind" });
            // The player's privilege level 1 allows three bought entries a stage (row 2); level 0 none.
            RefineTables.Instance.privilegeTable = RewardWidgets.Table(new[] { "id", CopyPurchaseLimits.StagePurchasesColumn },
                new object[] { 1, 0 }, new object[] { 2, 3 });
            Hub.privilegeLevel = 1;
        }

        [TearDown]
        public void Close()
        {
            RefineTables.Instance.privilegeTable = null;
            Hub.privilegeLevel = 0;
            copies.Dispose();
        }

        static void Stages(params int[] ids)
        {
            CopyBench.Catalog.openCopies[1001] = ids.Where(i => i % 2 == 1).ToList();
            CopyBench.Catalog.passedCopies[1001] = ids.Where(i => i % 2 == 0).ToList();
        }

        CopyStageListPanel Panel()
        {
            GameObject holder = copies.Child("stage list");
            var panel = holder.AddComponentOfType<CopyStageListPanel>();
            panel.counterLabel = RewardWidgets.TextUnder(holder, "counter");
            panel.titleLabel = RewardWidgets.TextUnder(holder, "title");
            panel.pageRoot = UIKitTools.AddChild(holder);
            panel.pageRoot.AddComponentOfType<UITabGroup>();
            panel.pagePrefab = copies.Child("page prefab");
            panel.pagePrefab.AddComponentOfType<UISwipeDrag>();
            panel.cardPrefab = Card(copies.Child("card prefab")).GameObjectGetter();
            panel.prevButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            panel.nextButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            return panel;
        }

        static CopyStageCard Card(GameObject holder)
        {
            var card = holder.AddComponentOfType<CopyStageCard>();
            card.nameLabel = RewardWidgets.TextUnder(holder, "name");
            card.infoLabel = RewardWidgets.TextUnder(holder, "info");
            card.kindLabel = RewardWidgets.TextUnder(holder, "kind");
            card.extraLabel = RewardWidgets.TextUnder(holder, "extra");
            card.entriesLabel = RewardWidgets.TextUnder(holder, "entries");
            card.entriesIcon = UIKitTools.AddChild(holder);
            card.entriesIcon.AddComponentOfType<UIImageWidget>();
            card.stageImage = UIKitTools.AddChild(holder).AddComponentOfType<UIImageWidget>();
            return card;
        }

        static GameObject[] Children(GameObject parent)
        {
            Transform t = parent.transform;
            return Enumerable.Range(0, t.childCount).Select(i => t.GetChild(i).GameObjectGetter()).ToArray();
        }

        [Test]
        public void SevenStagesMakeThreePages()
        {
            Stages(7, 3, 5, 1, 2, 6, 4);
            CopyStageListPanel panel = Panel();
            panel.Open();
            Assert.AreEqual(3, panel.pages.Length);
            Assert.AreEqual(panel.pages, panel.pageRoot.GetComponent<UITabGroup>().pages);
            Assert.AreEqual(new[] { 3, 3, 1 }, panel.pages.Select(p => Children(p).Length).ToArray());
            Assert.AreEqual(1480f, panel.pages[2].transform.LocalPositionGetter().x);
            CopyStageCard last = panel.pages[2].ComponentsInChildren<CopyStageCard>(true).Single();
            Assert.AreEqual(7, last.stageId);
            Assert.AreEqual(-250f, last.TransformGetter().LocalPositionGetter().x);
            Assert.AreEqual(new[] { -250f, 0f, 250f }, Children(panel.pages[0]).Select(c => c.transform.LocalPositionGetter().x).ToArray());
            Assert.AreEqual(new[] { 1, 2, 3 }, panel.pages[0].ComponentsInChildren<CopyStageCard>(true).Select(c => c.stageId).ToArray(), "sorted");
            Assert.AreEqual("copy 1001", panel.titleLabel.GetText());
            Assert.IsFalse(panel.prevButton.IsEnabled);
            Assert.IsTrue(panel.nextButton.IsEnabled);
            panel.NextPage();
            panel.NextPage();
            panel.NextPage();
            Assert.AreEqual(2, panel.pageIndex);
            panel.OnPageShown(2);
            Assert.IsTrue(panel.prevButton.IsEnabled);
            Assert.IsFalse(panel.nextButton.IsEnabled);
        }

        [Test]
        public void OnePageDisablesBothArrows()
        {
            Stages(1, 2, 3);
            CopyStageListPanel panel = Panel();
            panel.Open();
            Assert.AreEqual(1, panel.pages.Length);
            Assert.IsFalse(panel.prevButton.IsEnabled);
            Assert.IsFalse(panel.nextButton.IsEnabled);
        }

        [Test]
        public void StageEntriesPastTheLimitAreRefusedAndNothingIsSent()
        {
            FixtureTexts.SetRow(CopyStageCard.LimitText, "T9231", 2);
            Stages(1);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                Hub.stageCounts.Add(new StageCountRecord { stageId = 1, remaining = 0, bought = 3 });
                CopyStageCard card = Card(copies.Child("card"));
                card.Setup(1);
                card.BuyEntries();
                // A level whose record allows none refuses the first purchase, as does a record without the column.
                Hub.stageCounts[0].bought = 0;
                Hub.privilegeLevel = 0;
                GameEventHub.RaiseStageCountsChanged();
                card.BuyEntries();
                RefineTables.Instance.privilegeTable = RewardWidgets.Table(new[] { "id" }, new object[] { 1 });
                card.BuyEntries();
                server.Pump(() => false, 300);
                Assert.IsEmpty(server.Requests().Where(r => r.id == 10620));
                Assert.AreEqual(new[] { CopyStageCard.LimitText, CopyStageCard.LimitText, CopyStageCard.LimitText }, copies.messages.ToArray());
            }
        }

        [Test]
        public void StageEntriesAreBoughtAtFiftyPerPurchaseMadeAndFollowTheServersRecord()
        {
            FixtureTexts.SetRow(CopyStageCard.PriceText, "T6004|{0}", 0);
            FixtureTexts.SetRow(CopyStageCard.EntriesText, "T9714|{0}", 0);
            Hub.stageCounts.Add(new StageCountRecord { stageId = 3, remaining = 4, bought = 2 });
            CopyStageCard counted = Card(copies.Child("counted"));
            counted.Setup(3);
            CopyStageCard fresh = Card(copies.Child("fresh"));
            fresh.Setup(5);
            Assert.AreEqual("stage 3|info 3|third kind|extra 3|picture 3", string.Join("|", new[] { counted.nameLabel.GetText(), counted.infoLabel.GetText(),
                counted.kindLabel.GetText(), counted.extraLabel.GetText(), counted.stageImage.GetSpriteName() }));
            Assert.AreEqual("T9714|4", counted.entriesLabel.GetText());
            Assert.AreEqual(CopyStageCard.EntriesSprite, counted.entriesIcon.GetComponent<UIImageWidget>().GetSpriteName());
            Assert.AreEqual("T9714|" + CopyStageCard.EmptyPrefix + "0" + CopyStageCard.EmptySuffix, fresh.entriesLabel.GetText());
            Assert.AreEqual(CopyStageCard.NoEntriesSprite, fresh.entriesIcon.GetComponent<UIImageWidget>().GetSpriteName());
            Assert.AreEqual(-1, fresh.boughtCount);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                counted.BuyEntries();
                fresh.BuyEntries();
                Assert.AreEqual("T6004|150", counted.ComponentsInChildren<ToastPopup>(true).Single().GetText());
                Assert.AreEqual("T6004|50", fresh.ComponentsInChildren<ToastPopup>(true).Single().GetText(), "no record: nothing bought yet");
                counted.ComponentsInChildren<ToastPopup>(true).Single().secondCallback();
                Assert.AreEqual("3", server.WaitFor(10620, 1)[0].Field(1));
                // The server's answer, the stage's record, reaches the card through the hub.
                Assert.IsTrue(server.Pump(() => counted.entriesLabel.GetText() == "T9714|7"), counted.entriesLabel.GetText());
                Assert.AreEqual(3, counted.boughtCount);
                Assert.AreEqual(-1, fresh.boughtCount, "another stage's card keeps its own");
            }
            Hub.FindStageCount(3).remaining = 0;
            Hub.stageCounts.Add(new StageCountRecord { stageId = 5, remaining = 2, bought = 1 });
            GameEventHub.RaiseStageCountsChanged();
            Assert.AreEqual("T9714|" + CopyStageCard.EmptyPrefix + "0" + CopyStageCard.EmptySuffix, counted.entriesLabel.GetText());
            Assert.AreEqual("T9714|2", fresh.entriesLabel.GetText());
            Assert.AreEqual(1, fresh.boughtCount);
        }

        [Test]
        public void EnteringAStageAtItsLevelSendsItAndStoresTheDifficulty()
        {
            FixtureTexts.SetRow(CopyStageCard.LevelText, "T2018|{0}", 2);
            CopyStageCard card = Card(copies.Child("card"));
            card.Setup(2);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                card.Enter();
                Assert.AreEqual("2", server.WaitFor(10601, 1)[0].Field(1));
                Assert.AreEqual(2, Hub.stageEntry.stageId);
                Assert.AreEqual(3, Hub.stageEntry.difficulty);
                Assert.IsTrue(GameEventHub.copyEntryPending);
                Hub.selfInfo = new SocketStruct102 { Field3 = 9 };
                card.Setup(4);
                card.Enter();
                server.Pump(() => false, 300);
                Assert.AreEqual(1, server.Requests().Count(r => r.id == 10601), "level 9 is below the stage's 10");
            }
            Assert.AreEqual(new[] { 2018 }, copies.messages.ToArray());
            copies.Child("clear").AddComponentOfType<CopyStageListPanel>().ClearSelection();
            Assert.AreEqual(-1, GameEventHub.selectedCopyId);
            Assert.IsFalse(GameEventHub.copyEntryPending);
        }
    }
}
