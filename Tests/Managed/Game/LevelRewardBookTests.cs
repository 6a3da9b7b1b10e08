// The level reward book and its pages: the header by level and points, the claim states from the
// claimed-level bits, the page turning, the reward cells by type, value text and class, and the
// claim on the wire whose reply shows claimed in the book and in the level reward panel.
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class LevelRewardBookTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        static string Named(int captionId, string amount) { return ExlTableSet.LookupText(captionId) + RewardTexts.Separator + amount; }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Hub.ResetState();
            Hub.playerCounts.Clear();
            foreach (int id in new[] { LevelRewardPanel.TitleTextId, LevelRewardBook.NextLevelTextId, LevelRewardBook.NoticeBodyTextId, LevelRewardPage.RequirementTextId })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
            // Level step r needs (r - 1) * 100 points; its description has three "@" parts.
            LevelRewardTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", "threshold", "description" },
                Enumerable.Range(1, 12).Select(r => new object[] { r, (r - 1) * 100, "a" + r + "@b" + r + "@c" + r }).ToArray());
            LevelRewardTables.Instance.grantTable = GrantTable(Enumerable.Range(1, 12).Select(r => Grant(r)).ToArray());
        }

        [TearDown]
        public void Close()
        {
            LevelRewardTables.Instance.levelTable = null;
            LevelRewardTables.Instance.grantTable = null;
            Singleton<ExlTableSet>.instance.configTable007 = null;
            bench.Dispose();
        }

        // A grant row: the title, then seven (type, value text, count) triples, empty unless given.
        static object[] Grant(int level, params object[] triples)
        {
            var row = new object[] { level, "title " + level }.ToList();
            for (int k = 0; k < LevelRewardTables.SlotCount; k++)
                row.AddRange(k * 3 < triples.Length ? triples.Skip(k * 3).Take(3) : new object[] { -1, "", 0 });
            return row.ToArray();
        }

        static ExlTable GrantTable(object[][] rows)
        {
            var columns = new[] { "id", LevelRewardTables.TitleColumn }.ToList();
            for (int k = 0; k < LevelRewardTables.SlotCount; k++)
                columns.AddRange(new[] { LevelRewardTables.TypeColumn(k), LevelRewardTables.ValueColumn(k), LevelRewardTables.CountColumn(k) });
            return RewardWidgets.Table(columns.ToArray(), rows);
        }

        LevelRewardPage Page(GameObject parent, int level)
        {
            GameObject holder = UIKitTools.AddChild(parent);
            holder.name = "page " + level;
            var page = holder.AddComponentOfType<LevelRewardPage>();
            page.requirementLabel = RewardWidgets.TextUnder(holder, "requirement");
            page.levelLabel = RewardWidgets.TextUnder(holder, "level");
            page.levelLabel.SetText(level.ToString());
            page.titleLabel = RewardWidgets.TextUnder(holder, "title");
            page.descriptionLabel = RewardWidgets.TextUnder(holder, "description");
            page.claimLabel = RewardWidgets.TextUnder(holder, "claim label");
            GameObject claim = UIKitTools.AddChild(holder);
            claim.name = "claim";
            claim.AddComponentOfType<BoxCollider>();
            claim.AddComponentOfType<RewardClaimButton>();
            page.claimButton = claim;
            page.claimSprite = claim.AddComponentOfType<UIImageWidget>();
            page.slots = Enumerable.Range(0, LevelRewardTables.SlotCount).Select(k =>
            {
                GameObject cell = UIKitTools.AddChild(holder);
                cell.transform.LocalPositionSetter(new Vector3(50 * k - 150, -30, 0));
                var made = cell.AddComponentOfType<ItemCell>();
                made.countLabel = RewardWidgets.TextUnder(cell, "count");
                return made;
            }).ToArray();
            return page;
        }

        LevelRewardBook Book(int pages = 12)
        {
            GameObject holder = bench.Child("level book");
            holder.SetActiveRecursively(false);
            var book = holder.AddComponentOfType<LevelRewardBook>();
            book.content = bench.Child("content");
            book.loadingMark = bench.Child("loading");
            book.benefitLine1 = RewardWidgets.Text(bench, "benefit 1");
            book.benefitLine2 = RewardWidgets.Text(bench, "benefit 2");
            book.levelLabel = RewardWidgets.Text(bench, "level");
            book.nextLevelLabel = RewardWidgets.Text(bench, "next level");
            book.missingLabel = RewardWidgets.Text(bench, "missing");
            book.progressBar = RewardWidgets.Slider(bench, "progress");
            book.prevButton = RewardWidgets.Button(bench, "prev");
            book.nextButton = RewardWidgets.Button(bench, "next");
            book.pages = Enumerable.Range(1, pages).Select(level => Page(holder, level)).ToArray();
            holder.SetActiveRecursively(true);
            return book;
        }

        static bool Claimable(LevelRewardPage page) { return page.claimButton.GetComponent<Collider>().enabled; }

        static string States(LevelRewardBook book, int count)
        {
            return string.Join(",", book.pages.Take(count).Select(p =>
                p.claimLabel.GetText() == T(LevelRewardBook.ClaimedTextId) ? "claimed" : Claimable(p) ? "open" : "locked").ToArray());
        }

        [Test]
        public void TheHeaderShowsTheNextLevelAndItsMissingPoints()
        {
            GameEventHub.SetLevelProgress(150, 3);
            LevelRewardBook book = Book();
            Assert.IsTrue(book.content.activeSelf);
            Assert.IsFalse(book.loadingMark.activeSelf);
            Assert.AreEqual(LevelRewardBook.LevelPrefix + "3", book.levelLabel.GetText());
            Assert.AreEqual("T9143|4", book.nextLevelLabel.GetText());
            Assert.AreEqual(400, book.threshold, "row 5 is the next threshold");
            Assert.AreEqual(FixtureTexts.Text(LevelRewardBook.MissingTextId, 250, 4), book.missingLabel.GetText());
            Assert.AreEqual(150f / 400, book.progressBar.Value, 1e-6);
            Assert.AreEqual("a4", book.benefitLine1.GetText());
            Assert.AreEqual("b4", book.benefitLine2.GetText());
            Assert.AreEqual("title 2", book.pages[1].titleLabel.GetText());
            Assert.AreEqual("a2@b2@c2", book.pages[1].descriptionLabel.GetText());
            Assert.AreEqual("T9529|200", book.pages[1].requirementLabel.GetText(), "page 2's requirement is row 3's threshold");

            GameEventHub.SetLevelProgress(2000, 12);
            Assert.IsFalse(book.missingLabel.GameObjectGetter().activeSelf);
            Assert.IsFalse(book.nextLevelLabel.GameObjectGetter().activeSelf);
            Assert.AreEqual(1000, book.threshold, "at the last level the threshold is row 11's");
        }

        [Test]
        public void AZeroThresholdGivesAnEmptyBar()
        {
            GameEventHub.SetLevelProgress(50, 0);
            LevelRewardBook book = Book();
            Assert.AreEqual(100, book.threshold);
            LevelRewardTables.Instance.levelTable.GetRow(2).cells[1] = 0;
            book.Refresh();
            Assert.AreEqual(0f, book.progressBar.Value);
        }

        [TestCase(5, 3, "claimed,open,claimed,locked")]
        [TestCase(2, 2, "open,claimed,locked,locked")]
        [TestCase(-1, 3, "claimed,claimed,claimed,locked")]
        public void ClaimStatesFollowTheClaimedBits(int bits, int level, string states)
        {
            if (bits >= 0)
                Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.ClaimedLevelBitsCounter, value = bits });
            GameEventHub.SetLevelProgress(0, level);
            LevelRewardBook book = Book();
            Assert.AreEqual(states, States(book, 4));
            Assert.AreEqual(LevelRewardBook.DisabledSprite, book.pages[3].claimSprite.GetSpriteName());
            Assert.AreEqual(T(LevelRewardBook.ClaimTextId), book.pages[3].claimLabel.GetText());
        }

        [Test]
        public void PagesTurnWithinTheBook()
        {
            GameEventHub.SetLevelProgress(0, 11);
            LevelRewardBook book = Book();
            book.ShowLevelPage();
            Assert.AreEqual(10, book.currentPage);
            Assert.IsTrue(book.pages[10].GameObjectGetter().activeSelf);
            Assert.IsTrue(book.prevButton.IsEnabled && book.nextButton.IsEnabled);
            GameObject next = bench.Child("next key");
            next.AddComponentOfType<PageButtonKey>().key = PageButtonKey.Next;
            book.pages[0].descriptionLabel.GameObjectGetter().transform.LocalPositionSetter(new Vector3(0, 80, 0));
            book.OnPageButton(next);
            book.OnPageButton(next);
            Assert.AreEqual(11, book.currentPage);
            Assert.IsFalse(book.nextButton.IsEnabled);
            Assert.AreEqual(1, book.pages.Count(p => p.GameObjectGetter().activeSelf));
            Assert.AreEqual(0f, ScreenBench.LocalPosition(book.pages[0].descriptionLabel.GameObjectGetter()).y, "descriptions back at their top");

            GameObject previous = bench.Child("prev key");
            previous.AddComponentOfType<PageButtonKey>().key = PageButtonKey.Previous;
            for (int i = 0; i < 13; i++)
                book.OnPageButton(previous);
            Assert.AreEqual(0, book.currentPage);
            Assert.IsFalse(book.prevButton.IsEnabled);
            Assert.IsTrue(book.nextButton.IsEnabled);
            Assert.IsTrue(book.pages[0].GameObjectGetter().activeSelf);
        }

        [Test]
        public void ABookWithFewerPagesThanLevelsStaysInItsPages()
        {
            Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.ClaimedLevelBitsCounter, value = 0 });
            GameEventHub.SetLevelProgress(0, 9);
            LevelRewardBook book = Book(6);
            Assert.AreEqual("open,open,open,open,open,open", States(book, 6));
            book.ShowLevelPage();
            Assert.AreEqual(5, book.currentPage);
            Assert.IsFalse(book.nextButton.IsEnabled);
        }

        [Test]
        public void CellsShowTheirValueByTypeAndClass()
        {
            // The sample's item tables, under the fixture texts.
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            FixtureTexts.SetRow(LevelRewardPage.RequirementTextId, "T9529|{0}", 0);
            Hub.selfInfo = new SocketStruct102 { Field5 = 2 };
            LevelRewardTables.Instance.grantTable = GrantTable(new[] { Grant(1, 1, "500", 0, 1, "250000", 0, 3, "1001,1002,1003", 2, 3, "1004", 1, 10, "7", 0, 3, "99999", 1) });
            LevelRewardPage page = Page(bench.Child("page holder"), 1);
            page.ShowLevel(1);
            ItemCell[] cells = page.slots;
            Assert.AreEqual(new[] { Named(3003, "500"), Named(3003, "250000"), "Cloth Ring x2", "Steel Sword x1", "7" }, cells.Take(5).Select(c => c.countLabel.GetText()).ToArray(),
                            "each reward named with its count as the reward lists name it; a type they do not name its count");
            Assert.AreEqual(LevelRewardPage.IconOf(1), cells[0].iconPath, "the type's icon, which the resources hold");
            Assert.AreEqual(LevelRewardPage.CountDepth, cells[1].countLabel.GetDepth());
            Assert.AreEqual(1003, cells[2].item.GetId(), "the third class value");
            Assert.AreEqual(LevelRewardPage.ItemSourceMode, cells[2].item.sourceMode);
            Assert.AreEqual(1004, cells[3].item.GetId(), "a single value serves every class");
            Assert.IsNull(cells[5].item, "no item row, nothing shown");
            Assert.IsNull(cells[6].iconPath);
            Assert.AreEqual(new[] { true, true, true, true, true, false, false }, System.Array.ConvertAll(cells, c => c.GameObjectGetter().activeSelf),
                            "the cells with nothing to show are put away");
            Assert.AreEqual(new[] { -150f, -75f, 0f, 75f, 150f }, cells.Take(5).Select(c => ScreenBench.LocalPosition(c.GameObjectGetter()).x).ToArray(),
                            "the shown cells centred on the row, as far apart as it has room for");
            LevelRewardTables.Instance.grantTable = GrantTable(new[] { Grant(1, 7, "900", 0, 3, "1004", 1) });
            page.ShowLevel(1);
            Assert.AreEqual(new[] { Named(3004, "900"), "Steel Sword x1" }, cells.Take(2).Select(c => c.countLabel.GetText()).ToArray(), "the page's type 7 is gold");
            Assert.AreEqual(new[] { -50f, 50f }, cells.Take(2).Select(c => ScreenBench.LocalPosition(c.GameObjectGetter()).x).ToArray(),
                            "two cells a name's width apart, from the row's first places");

            page.iconPath = "kept";
            page.SelectIcon(10);
            Assert.AreEqual("kept", page.iconPath, "a type without an icon keeps the last one");
            page.SelectIcon(4);
            Assert.AreEqual("icon/currency/diamond", page.iconPath);

            Hub.selfInfo = new SocketStruct102 { Field5 = 7 };
            page.ShowSlot(2, 3, "1001,1002,1003", 1);
            Assert.AreEqual(1001, cells[2].item.GetId(), "a class outside the three takes the first value");
        }

        [Test]
        public void AClaimOnOneScreenShowsClaimedOnTheOther()
        {
            Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.ClaimedLevelBitsCounter, value = 0 });
            GameEventHub.SetLevelProgress(300, 4);
            LevelRewardBook book = Book();
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                book.pages[1].claimButton.GetComponent<RewardClaimButton>().OnClick();
                Assert.AreEqual("2", server.WaitFor(11005, 1)[0].Field(1));
                book.pages[0].levelLabel.SetText("0");
                book.pages[0].claimButton.GetComponent<RewardClaimButton>().OnClick();
                server.Trigger(911650);
                Assert.IsTrue(server.Pump(() => Hub.IsLevelRewardClaimed(2)), "the reply marks level 2");
                Assert.AreEqual(1, server.Requests().Count(r => r.id == 11005), "a page of level 0 sends nothing");
            }
            Assert.AreEqual("open,claimed,open,open", States(book, 4));
            ToastPopup notice = book.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Single();
            Assert.AreEqual("T9174|title 2", notice.GetText());
            Assert.AreEqual(T(LevelRewardBook.NoticeTitleTextId), notice.titleLabel.GetText());

            Singleton<ExlTableSet>.instance.configTable019 = RewardWidgets.Table(new[] { "id", "level", "reward" }, new object[] { 1, 2, "reward 2" });
            ExlColumnIndexes.Resolve(19);
            GameObject holder = bench.Child("level rewards");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<LevelRewardPanel>();
            panel.rowPrefab = bench.Child("row prefab");
            var row = panel.rowPrefab.AddComponentOfType<LevelRewardRow>();
            GameObject claim = UIKitTools.AddChild(panel.rowPrefab);
            row.claimButton = RewardWidgets.Button(claim);
            row.stateText = RewardWidgets.TextUnder(panel.rowPrefab, "state");
            row.titleText = RewardWidgets.TextUnder(panel.rowPrefab, "title");
            panel.rowParent = bench.Child("rows");
            holder.SetActiveRecursively(true);
            LevelRewardRow shown = panel.rows.Single().GetComponent<LevelRewardRow>();
            Assert.IsFalse(shown.claimButton.IsEnabled, "the panel shows level 2 claimed");
            StringAssert.Contains(T(LevelRewardRow.ClaimedTextId), shown.stateText.GetText());
            Singleton<ExlTableSet>.instance.configTable019 = null;
        }
    
        [Test]
        public void TheHeaderShowsTheCurrencyIconAndItsTip()
        {
            ExlTable items = Singleton<ExlTableSet>.instance.LoadTableByName("tables/table007");
            ExlRow_kx orb = items.GetRow(1004);
            var coin = (object[])orb.cells.Clone();
            coin[items.columns["id"]] = LevelRewardBook.CurrencyItemId;
            coin[items.columns["icon"]] = "item/orb";
            items = new ExlTable(items.rows.Concat(new[] { new ExlRow_kx(coin) }).ToArray(), items.columns);
            items.BuildIdIndex();
            LevelRewardBook book = Book();
            var icon = bench.Child("currency").AddComponentOfType<UITextureWidget>();
            book.currencyIcon = icon;
            var tip = book.GameObjectGetter().AddComponentOfType<GameScripts.Screens.Items.ItemTipTrigger>();

            book.SetupCurrencyIcon();
            Assert.IsNull(icon.GetMaterial(), "without the item's row the header keeps no icon");
            Assert.AreEqual(0, tip.itemId);

            Singleton<ExlTableSet>.instance.configTable007 = items;
            ExlColumnIndexes.Resolve(7);
            book.SetupCurrencyIcon();
            Assert.IsNotNull(icon.GetMaterial());
            Assert.AreEqual("icon item orb", icon.GetMaterial().MainTextureGetter().name);
            Assert.AreEqual(LevelRewardBook.CurrencyItemId, tip.itemId);
            ClientItemSeed shown = null;
            Hub.Signal146 += (sender, data, position, size) => shown = data;
            Assert.IsTrue(tip.OnPress());
            Assert.AreEqual(LevelRewardBook.CurrencyItemId, shown.GetId());
        }

        [Test]
        public void TheSampleTablesOfTheRewardScreensLoadByName()
        {
            LevelRewardTables.Instance.levelTable = null;
            LevelRewardTables.Instance.grantTable = null;
            StagedGiftTable.Instance.table = null;
            ExlTable levels = LevelRewardTables.Instance.Levels, grants = LevelRewardTables.Instance.Grants;
            Assert.AreEqual(8000, LevelRewardTables.Int(levels, levels.GetRow(12), LevelRewardTables.ThresholdColumn));
            Assert.AreEqual("1001,1002,1003", LevelRewardTables.Text(grants, grants.GetRow(3), LevelRewardTables.ValueColumn(1)));
            StagedGiftTable gifts = StagedGiftTable.Instance;
            Assert.AreEqual(10, gifts.Int(gifts.Row(20), StagedGiftTable.LevelColumn));
            Assert.AreEqual("panel:ui/rooms/lobby", gifts.Text(gifts.Row(30), StagedGiftTable.ActionColumn));
            StagedGiftTable.Instance.table = null;
        }
    }
}
