// The upgrade page on the screen bench: slots and the tree and list layouts, the effect values, the
// next tier panel, the tier-list spawner, the entry detail with its requests on the wire, and the
// three-tab panel.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.GameData.Items;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Upgrades;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class UpgradeScreensTests
    {
        static GameEventHub Hub { get { return UpgradeBench.Hub; } }

        static UpgradeSlot Slot(UpgradeBench bench, string name)
        {
            var slot = bench.Add<UpgradeSlot>(name);
            slot.icon = UpgradeBench.Image(slot.GameObjectGetter());
            slot.lockMarker = UIKitTools.AddChild(slot.GameObjectGetter()).transform;
            slot.readyHint = UIKitTools.AddChild(slot.GameObjectGetter());
            return slot;
        }

        [Test]
        public void ASlotShowsItsEntryLockedOrReadyAndDimmedAtLevelZero()
        {
            using (var bench = new UpgradeBench())
            {
                UpgradeSlot slot = Slot(bench, "slot");
                // upgradable, player level, base level, shown level -> ready hint
                var cases = new[]
                {
                    new object[] { true, 10, 10, 4, true },
                    new object[] { true, 10, 3, 11, false },
                    new object[] { true, 10, 12, 1, false },
                    new object[] { false, 10, 1, 1, false },
                };
                foreach (object[] c in cases)
                {
                    bench.Player.Field3 = (int)c[1];
                    UpgradeEntry e = UpgradeBench.Entry(5, 1, 0, (bool)c[0]);
                    e.baseRequiredLevel = (int)c[2];
                    e.shownRequiredLevel = (int)c[3];
                    slot.SetEntry(e);
                    string what = string.Join(",", System.Array.ConvertAll(c, o => o.ToString()));
                    Assert.AreEqual((bool)c[4], slot.readyHint.activeSelf, what);
                    Assert.AreEqual((bool)c[0] ? "icon 5" : UpgradeSlot.LockedSprite, slot.icon.GetSpriteName(), what);
                    Assert.AreEqual(!(bool)c[0], slot.lockMarker.GameObjectGetter().activeSelf, what);
                    Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 1f), slot.icon.GetColor(), "level 0 dims");
                }
                slot.SetEntry(UpgradeBench.Entry(5, 1, 2, true));
                Assert.AreEqual(Color.White, slot.icon.GetColor());
            }
        }

        [Test]
        public void TheTreeBindsItsNodesKeepsUnknownIdsAndSelectsTheFirstOnEnable()
        {
            using (var bench = new UpgradeBench())
            {
                Hub.upgradeEntryManager.Put(UpgradeBench.Entry(7, 1, 1, false));
                Hub.upgradeEntryManager.Put(UpgradeBench.Entry(8, 2, 3, true));
                var detail = bench.Add<UpgradeDetailPanel>("detail");
                UpgradeSlot first = Slot(bench, "first"), unknown = Slot(bench, "unknown"), none = Slot(bench, "none");
                first.detailPanel = detail;
                unknown.icon.SetSpriteName("as before");
                none.icon.SetSpriteName("as before");
                var connector = UpgradeBench.Image(bench.Child("connector"));
                GameObject holder = bench.Child("tree");
                holder.SetActive(false);
                var tree = holder.AddComponentOfType<UpgradeTreePanel>();
                tree.detailPanel = detail;
                tree.branches = new[]
                {
                    new UpgradeTreeBranch { nodes = new[] { new UpgradeTreeNode { slot = first, entryId = 8, connector = connector } } },
                    new UpgradeTreeBranch { nodes = new[] { new UpgradeTreeNode { slot = unknown, entryId = 99 }, new UpgradeTreeNode { slot = none } } },
                };
                holder.SetActive(true);
                Assert.AreEqual(8, detail.entry.GetId(), "the first node's slot was selected");
                Assert.AreEqual(Color.White, connector.GetColor(), "upgradable");
                Assert.AreEqual("as before", unknown.icon.GetSpriteName());
                Assert.AreEqual("as before", none.icon.GetSpriteName(), "entry id -1");
                tree.branches[0].nodes[0].entryId = 7;
                GameEventHub.RaiseSignal140(false);
                Assert.AreEqual("icon 8", first.icon.GetSpriteName(), "a false experience flag refreshes nothing");
                Hub.RaiseUpgradeEntryChanged(3);
                Assert.AreEqual(UpgradeSlot.LockedSprite, first.icon.GetSpriteName());
                Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 1f), connector.GetColor());
            }
        }

        [Test]
        public void AnEmptyTreeRefreshesAndSaysItHasNothingToSelect()
        {
            using (var bench = new UpgradeBench())
            {
                var tree = bench.Add<UpgradeTreePanel>("tree");
                tree.branches = new[] { new UpgradeTreeBranch() };
                tree.RefreshAndSelect();
                Assert.IsTrue(bench.bench.HubLogged.Exists(line => line.Contains("no branch with a node")), string.Join("|", bench.bench.HubLogged.ToArray()));
            }
        }

        [Test]
        public void TheListBindsByKeyShowsTheQueueAndSelectsByKeyMinusOne()
        {
            using (var bench = new UpgradeBench())
            {
                UpgradeEntryManager manager = Hub.upgradeEntryManager;
                manager.Put(UpgradeBench.Entry(11, 1, 1, true));
                UpgradeEntry queued = UpgradeBench.Entry(12, 2, 1, true);
                queued.queueSlot = 1;
                manager.Put(queued);
                var detail = bench.Add<UpgradeDetailPanel>("detail");
                var slots = new List<UpgradeSlot>();
                for (int i = 0; i < 3; i++)
                {
                    UpgradeSlot s = Slot(bench, "item " + i);
                    s.detailPanel = detail;
                    slots.Add(s);
                }
                UpgradeSlot untouched = Slot(bench, "untouched");
                untouched.icon.SetSpriteName("mine");
                UpgradeSlot q0 = Slot(bench, "queue 0"), q1 = Slot(bench, "queue 1");
                var list = bench.Add<UpgradeListPanel>("list");
                list.detailPanel = detail;
                list.items = new[]
                {
                    new UpgradeListItem { slot = slots[0], key = 1 }, new UpgradeListItem { slot = slots[1], key = 2 },
                    new UpgradeListItem { slot = slots[2], key = 3 }, new UpgradeListItem { slot = untouched },
                };
                list.queueSlots = new[] { q0, q1 };
                list.Refresh();
                Assert.AreEqual("icon 11", slots[0].icon.GetSpriteName());
                Assert.AreEqual(UpgradeSlot.LockedSprite, slots[2].icon.GetSpriteName(), "no entry of key 3");
                Assert.AreEqual("mine", untouched.icon.GetSpriteName(), "key -1 is never touched");
                Assert.AreEqual(UpgradeSlot.LockedSprite, q0.icon.GetSpriteName(), "an empty queue place");
                Assert.IsFalse(q0.readyHint.activeSelf, "an empty queue place is not offered as ready");
                Assert.AreSame(queued, q1.GetEntry());
                Assert.AreEqual(1, list.IndexOf(12));
                Assert.AreEqual(-1, list.IndexOf(99));
                list.OnEntryApplied(12);
                Assert.AreSame(queued, detail.entry, "key 2 selects item 1");
                list.OnEntryApplied(99);
                Assert.AreSame(queued, detail.entry, "an entry no slot shows selects nothing");
            }
        }

        static UpgradeEffectInfo EffectInfo(UpgradeBench bench, UpgradeEntry entry)
        {
            var detail = bench.Add<UpgradeDetailPanel>("detail");
            detail.entry = entry;
            GameObject child = UIKitTools.AddChild(detail.GameObjectGetter());
            var info = child.AddComponentOfType<UpgradeEffectInfo>();
            GameObject viewObject = UIKitTools.AddChild(child);
            var view = viewObject.AddComponentOfType<UpgradeEffectView>();
            view.effectLines = new[] { UpgradeBench.Text(viewObject), UpgradeBench.Text(viewObject), UpgradeBench.Text(viewObject) };
            view.levelText = UpgradeBench.Text(viewObject);
            info.viewObject = viewObject;
            return info;
        }

        [Test]
        public void ComputeValuesGrowsFixedAndPerLevelAmountsAndTheThirdAsAPercentage()
        {
            // amount1, mode1, mode3, amount3, level -> value1, value3
            var cases = new[]
            {
                new object[] { 30, 1, -1, 500, 2, 30f, 110f },
                new object[] { 30, -1, 1, 500, 2, 60f, 105f },
                new object[] { -5, 1, 0, 0, 2, 9f, 9f },
                new object[] { -5, -1, 0, 0, 3, 9f, 9f },
                new object[] { 4, 7, -1, 250, 4, 9f, 110f },
            };
            using (var bench = new UpgradeBench())
            {
                UpgradeEffectInfo info = bench.Add<UpgradeEffectInfo>("info");
                foreach (object[] c in cases)
                {
                    info.effectValue1 = info.effectValue3 = 9f;
                    info.amount1 = (int)c[0];
                    info.mode1 = (int)c[1];
                    info.mode3 = (int)c[2];
                    info.amount3 = (int)c[3];
                    info.level = (int)c[4];
                    info.ComputeValues();
                    Assert.AreEqual((float)c[5], info.effectValue1, 1e-4f, "value 1 of " + c[0] + "/" + c[1]);
                    Assert.AreEqual((float)c[6], info.effectValue3, 1e-4f, "value 3 of " + c[2] + "/" + c[3]);
                }
            }
        }

        [Test]
        public void TheEffectLinesComeFromTheEntrysTablesAndAttribute20000ReadsEffectTable1()
        {
            using (var bench = new UpgradeBench())
            {
                string[] effects = { "id", "attribute1", "amount1", "mode1", "attribute2", "amount2", "mode2", "attribute3", "amount3", "mode3" };
                UpgradeTables tables = UpgradeTables.Instance;
                tables.upgradeTable = UpgradeBench.Table(new[] { "id", "name", "description", "kind", "type" },
                    new object[] { 21, "Forge", "hotter", 2, 1 });
                tables.effectTable2 = UpgradeBench.Table(effects, new object[] { 21, 1, 10, 1, null, null, null, 20000, 300, 1 });
                tables.effectTable1 = UpgradeBench.Table(effects, new object[] { 300, 2, 5, -1, 9, 1, 1, 3, 200, -1 });
                tables.attributeNameTable = UpgradeBench.Table(new[] { "id", "name" },
                    new object[] { 1, "Attack" }, new object[] { 2, "Defence" }, new object[] { 3, "Speed" });
                UpgradeEffectInfo info = EffectInfo(bench, UpgradeBench.Entry(21, 1, 3, true));
                info.Show();
                Assert.AreEqual("Forge", info.displayName);
                Assert.AreEqual(2, info.attribute1, "the linked row of effect table 1");
                Assert.AreEqual(15f, info.effectValue1, 1e-4f, "5 per level at level 3");
                Assert.AreEqual(106f, info.effectValue3, 1e-4f, "(1 + 200 / 10000 x 3) x 100");
                Assert.AreEqual("Defence", info.effectName1);
                Assert.AreEqual("", info.effectName2, "attribute 9 has no name row");
                Assert.AreEqual("", info.view.effectLines[1].GetText());
                Assert.AreEqual("Speed +106%", info.view.effectLines[2].GetText());
                Assert.AreEqual("3", info.view.levelText.GetText());
            }
        }

        static ExlTable Ladder(params int[] thresholds)
        {
            var rows = new object[thresholds.Length][];
            for (int i = 0; i < thresholds.Length; i++)
                rows[i] = new object[] { i + 1, thresholds[i].ToString(), "tier " + (i + 1), i + 1, "about " + (i + 1), 0 };
            return UpgradeBench.Table(new[] { "id", "threshold", "label", "pips", "description", "column1" }, rows);
        }

        [Test]
        public void TheNextTierIsTheFirstThresholdAboveTheRankAndThePipsAreHalfTheTierCount()
        {
            ExlTable previous = Singleton<ExlTableSet>.instance.configTable063;
            try
            {
                using (var bench = new UpgradeBench())
                {
                    Singleton<ExlTableSet>.instance.configTable063 = Ladder(100, 200, 300);
                    ExlColumnIndexes.Resolve(63);
                    // rank -> next tier shown, tier count -> current pips
                    var cases = new[] { new[] { 50, 1, 5, 2 }, new[] { 100, 2, 0, 0 }, new[] { 250, 3, 1, 0 }, new[] { 999, 3, 6, 3 } };
                    foreach (int[] c in cases)
                    {
                        NextTierPanel panel = TierPanel(bench, 2);
                        Hub.upgradeProgress.rankValue = c[0];
                        Hub.upgradeProgress.tierCount = c[2];
                        panel.Begin();
                        Assert.AreEqual("about " + c[1], panel.descriptionText.GetText(), "rank " + c[0]);
                        Assert.AreEqual(UpgradeBench.T(3802, "tier " + c[1]), panel.nextLabelText.GetText());
                        Assert.AreEqual(UpgradeBench.T(3802, c[2].ToString()), panel.currentText.GetText(), "the tier count, not a ladder row");
                        Assert.AreEqual(new[] { c[3] >= 1, c[3] >= 2, c[3] >= 3 }, System.Array.ConvertAll(panel.currentPips, p => p.activeSelf), c[2] + " tiers, half as many pips");
                        Assert.AreEqual(c[1] >= 2, panel.nextPips[1].activeSelf, "rank " + c[0]);
                    }
                    Assert.IsTrue(bench.bench.HubLogged.Exists(line => line.Contains("3 next pips asked of 2")), "a short pip array is said so");
                }
            }
            finally
            {
                Singleton<ExlTableSet>.instance.configTable063 = previous;
                if (previous != null)
                    ExlColumnIndexes.Resolve(63);
            }
        }

        static NextTierPanel TierPanel(UpgradeBench bench, int nextPipCount)
        {
            var panel = bench.Add<NextTierPanel>("tiers");
            panel.nextLabelText = UpgradeBench.Text(panel.GameObjectGetter());
            panel.descriptionText = UpgradeBench.Text(panel.GameObjectGetter());
            panel.currentText = UpgradeBench.Text(panel.GameObjectGetter());
            panel.currentPips = new[] { bench.Child("c0"), bench.Child("c1"), bench.Child("c2") };
            panel.nextPips = new GameObject[nextPipCount];
            for (int i = 0; i < nextPipCount; i++)
                panel.nextPips[i] = bench.Child("n" + i);
            return panel;
        }

        [Test]
        public void SetShownSwitchesTheContentAndTheHubFlagOnlyOnAChange()
        {
            using (var bench = new UpgradeBench())
            {
                var panel = bench.Add<NextTierPanel>("tiers");
                panel.contentHolder = bench.Add<PanelContentHolder>("holder");
                panel.contentHolder.content = bench.Child("content");
                GameEventHub.tierPanelHidden = false;
                panel.SetShown(false);
                Assert.IsFalse(GameEventHub.tierPanelHidden, "unchanged");
                Assert.IsTrue(panel.contentHolder.content.activeSelf);
                panel.SetShown(true);
                Assert.IsFalse(GameEventHub.tierPanelHidden);
                panel.SetShown(false);
                Assert.IsTrue(GameEventHub.tierPanelHidden);
                Assert.IsFalse(panel.contentHolder.content.activeSelf);
                GameEventHub.tierPanelHidden = false;
            }
        }

        [Test]
        public void TheSpawnerOpensAPanelPerMessageWithContentAndNoneWhenAOrEIsZero()
        {
            using (var bench = new UpgradeBench())
            {
                GameObject prefab = bench.Child("tier panel");
                var prefabPanel = prefab.AddComponentOfType<TierListPanel>();
                prefabPanel.titleText = UpgradeBench.Text(prefab);
                var spawner = bench.Add<TierListPopupSpawner>("spawner");
                spawner.panelPrefab = prefab;
                var tiers = new List<TierRecord> { new TierRecord { value = 3 }, new TierRecord { value = 4 } };
                Hub.RaiseTierListReceived(new TierListMessage { a = 0, e = 5, d = 2, tiers = tiers });
                Hub.RaiseTierListReceived(new TierListMessage { a = 1, e = 0, d = 2, tiers = tiers });
                Assert.AreEqual(0, spawner.TransformGetter().childCount);
                Hub.RaiseTierListReceived(new TierListMessage { a = 1, b = 2, e = 5, d = 2, tiers = tiers });
                Hub.RaiseTierListReceived(new TierListMessage { a = 1, b = 2, e = 7, d = 0, tiers = tiers });
                Assert.AreEqual(2, spawner.TransformGetter().childCount);
                var opened = spawner.TransformGetter().GetChild(0).GameObjectGetter().GetComponent<TierListPanel>();
                Assert.AreEqual(new[] { 1, 2, 2, 5, 1 }, new[] { opened.valueA, opened.valueB, opened.countD, opened.valueE, opened.remainder });
                Assert.IsTrue(opened.flag);
                Assert.AreEqual(UpgradeBench.T(6016), opened.titleText.GetText());
                Assert.AreEqual(-50f, ScreenBench.LocalPosition(opened.GameObjectGetter()).z);
                Assert.IsTrue(bench.bench.HubLogged.Exists(line => line.Contains("count of 0")), "a count of 0 divides nothing");
            }
        }

        // The detail panel with its widgets and two buttons, enabled.
        static UpgradeDetailPanel Detail(UpgradeBench bench)
        {
            GameObject root = bench.Child("detail");
            root.SetActive(false);
            var panel = root.AddComponentOfType<UpgradeDetailPanel>();
            panel.levelText = UpgradeBench.Text(root);
            panel.requiredLevelText = UpgradeBench.Text(root);
            panel.primaryCostText = UpgradeBench.Text(root);
            panel.secondaryCostText = UpgradeBench.Text(root);
            panel.secondaryAmountText = UpgradeBench.Text(root);
            panel.countdownText = UpgradeBench.Text(root);
            panel.upgradeButton = Button(root, "upgrade");
            panel.queueButton = Button(root, "queue");
            panel.donePopup = UIKitTools.AddChild(root);
            panel.donePopup.AddComponentOfType<DonePopup>().shown = true;
            root.SetActive(true);
            return panel;
        }

        static Component Button(GameObject parent, string name)
        {
            GameObject button = UIKitTools.AddChild(parent);
            button.name = name;
            button.AddComponentOfType<BoxCollider>();
            button.AddComponentOfType<UIStateButton>().image = UpgradeBench.Image(button);
            var setter = button.AddComponentOfType<UITextSetter>();
            setter.textWidget = UpgradeBench.Text(button);
            return button.transform;
        }

        static string Label(Component button) { return button.GameObjectGetter().GetComponent<UITextSetter>().textWidget.GetText(); }

        [Test]
        public void TheCostsArePlainWhenMetAndInTheDeficitFormatBelow()
        {
            using (var bench = new UpgradeBench())
            {
                UpgradeDetailPanel panel = Detail(bench);
                UpgradeEntry e = UpgradeBench.Entry(3, 1, 2, true);
                e.baseRequiredLevel = 10;
                e.primaryCost = 500;
                e.secondaryCost = 41;
                panel.Show(e, new Vector3(1f, 2f, 3f));
                Assert.AreEqual(UpgradeBench.T(1005, 10), panel.requiredLevelText.GetText(), "level 10 reached");
                Assert.AreEqual("500", panel.primaryCostText.GetText(), "a balance equal to the cost");
                Assert.AreEqual(string.Format(UpgradeDetailPanel.DeficitFormat, "41"), panel.secondaryCostText.GetText(), "40 of 41");
                Assert.AreEqual("40", panel.secondaryAmountText.GetText());
                e.level = 10;
                panel.RefreshCosts();
                Assert.AreEqual(UpgradeDetailPanel.MaxLevelMark, panel.primaryCostText.GetText());
                bench.Player.Field16 = 100;
                e.level = 2;
                Hub.selfInfo = null;
                panel.RefreshCosts();
                Assert.AreEqual(string.Format(UpgradeDetailPanel.DeficitFormat, "500"), panel.primaryCostText.GetText(), "no player record");
            }
        }

        [Test]
        public void TheCountdownTakesTheSecondsUpAndItsConfirmationNamesTheMinutes()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                UpgradeDetailPanel panel = Detail(bench);
                UpgradeTables.Instance.upgradeTable = UpgradeBench.Table(new[] { "id", "name", "description", "kind", "type" },
                    new object[] { 3, "Forge", "", 1, 1 });
                panel.Show(UpgradeBench.Entry(3, 1, 0, true), Vector3.Zero);
                TimerRecord timer = Hub.timerList.GetTimer(UpgradeEntryManager.CountdownIndex);
                timer.remainingSeconds = 61.2;
                timer.state = TimerRecord.Running;
                panel.UpdateCountdown();
                Assert.AreEqual(UpgradeBench.T(301, 1, 2), panel.countdownText.GetText());
                Assert.AreEqual(Color.Red, panel.countdownText.GetColor());
                Assert.AreEqual(UpgradeBench.T(303), Label(panel.upgradeButton));
                panel.OnUpgradeClick();
                ToastPopup offer = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual(UpgradeBench.T(310, 2), offer.GetText());
                offer.OnSecondButton();
                BenchRequest clear = server.WaitFor(10213, 1)[0];
                Assert.AreEqual(new[] { "3", null }, new[] { clear.Field(1), clear.Field(2) }, "the upgrade countdown kind and 0");
                timer.remainingSeconds = 0;
                timer.state = 0;
                panel.UpdateCountdown();
                Assert.AreEqual("", panel.countdownText.GetText());
                Assert.AreEqual(UpgradeBench.T(1108), Label(panel.upgradeButton), "level 0 learns");
                Assert.IsFalse(panel.queueButton.GameObjectGetter().GetComponent<UIStateButton>().IsEnabled, "nothing to queue at level 0");
            }
        }

        [Test]
        public void TheServersWordOnAnEntryFillsItByTheUpgradeTablesRules()
        {
            using (var bench = new UpgradeBench())
            {
                UpgradeTables.Instance.upgradeTable = UpgradeBench.Table(
                    new[] { "id", "name", "description", "kind", "type", "icon", "maxLevel", "prerequisite", "requiredLevel", "levelStep", "cost" },
                    new object[] { 1, "Forge", "", 1, 1, "upgrade 1", 5, 0, 1, 2, 100 },
                    new object[] { 2, "Armoury", "", 2, 1, "upgrade 2", 5, 1, 4, 2, 150 });
                bench.Player.Field3 = 3;
                UpgradeEntryManager manager = Hub.upgradeEntryManager;
                manager.Apply(2, 0, UpgradeEntry.NotQueued);
                manager.Apply(1, 0, UpgradeEntry.NotQueued);
                UpgradeEntry forge = manager.FindInGrid(1), armoury = manager.FindInGrid(2);
                Assert.AreEqual(new object[] { "upgrade 2", 5, 4, 4, 150, 0, false },
                                new object[] { armoury.iconName, armoury.maxLevel, armoury.GetBaseRequiredLevel(), armoury.GetShownRequiredLevel(),
                                               armoury.GetPrimaryCost(), armoury.GetSecondaryCost(), armoury.CanUpgrade() },
                                "the Armoury waits for the Forge and for level 4");
                Assert.AreEqual(armoury, manager.FindByKey(2), "an entry's list key is its id");

                manager.Apply(1, 1, 0);
                Assert.AreEqual(new object[] { 1, 0, 3, 3, 200, true }, new object[] { forge.level, forge.queueSlot, forge.GetNextRequiredLevel(),
                                                                                        forge.GetShownRequiredLevel(), forge.GetPrimaryCost(), forge.CanUpgrade() });
                Assert.AreEqual(forge, manager.GetQueued(0));
                Assert.IsFalse(armoury.CanUpgrade(), "the player is below the Armoury's level");
                bench.Player.Field3 = 4;
                manager.Apply(1, 1, 0);
                Assert.IsTrue(armoury.CanUpgrade(), "the raised Forge opens the Armoury");

                manager.Apply(9, 0, UpgradeEntry.NotQueued);
                UpgradeEntry unknown = manager.FindInGrid(9);
                Assert.IsTrue(unknown.IsMaxLevel() && !unknown.CanUpgrade(), "an entry the table lacks is never raised");
            }
        }

        [Test]
        public void TheFourRequestsTravelAndAFullQueueIsRefused()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                UpgradeDetailPanel panel = Detail(bench);
                UpgradeEntry e = UpgradeBench.Entry(31, 1, 1, true);
                panel.Show(e, Vector3.Zero);
                panel.OnUpgradeClick();
                panel.OnQueueClick();
                e.queueSlot = 2;
                panel.OnQueueClick();
                Assert.AreEqual("31", server.WaitFor(10703, 1)[0].Field(1), "upgrade");
                Assert.AreEqual("31", server.WaitFor(10706, 1)[0].Field(1), "enqueue");
                Assert.AreEqual("2", server.WaitFor(10707, 1)[0].Field(1), "dequeue the slot");
                e.queueSlot = UpgradeEntry.NotQueued;
                for (int slot = 0; slot < UpgradeEntryManager.QueueSize; slot++)
                {
                    UpgradeEntry q = UpgradeBench.Entry(40 + slot, 2 + slot, 1, true);
                    q.queueSlot = slot;
                    Hub.upgradeEntryManager.Put(q);
                }
                panel.OnQueueClick();
                e.nextRequiredLevel = 11;
                panel.OnUpgradeClick();
                CollectionAssert.AreEqual(new[] { -21013, 1100 }, bench.texts);
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10706).Count, "nothing more queued");
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10703).Count, "nothing more upgraded");
            }
        }

        [Test]
        public void TheDoneNoticeFollowsOnlyTheUpgradeOfTheBoundEntry()
        {
            using (var bench = new UpgradeBench())
            {
                UpgradeDetailPanel panel = Detail(bench);
                Assert.IsFalse(panel.donePopup.GetComponent<DonePopup>().shown, "cleared on enable");
                Assert.IsFalse(panel.donePopup.activeSelf);
                UpgradeEntry e = UpgradeBench.Entry(3, 1, 2, true);
                e.secondaryCost = 50;
                panel.Show(e, new Vector3(10f, 20f, 30f));
                bench.Player.Field16 = 60;
                GameEventHub.RaiseSignal133();
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("60", panel.secondaryAmountText.GetText());
                Assert.AreEqual("50", panel.secondaryCostText.GetText(), "the costs follow the balance");
                Assert.IsFalse(panel.donePopup.activeSelf, "a currency change or a reload is no upgrade");
                Assert.AreEqual(0, Notices(panel), "no rising text");
                Hub.RaiseUpgradeEntryApplied(4);
                Assert.IsFalse(panel.donePopup.activeSelf, "another entry");
                e.level = 3;
                Hub.RaiseUpgradeEntryApplied(3);
                Assert.IsTrue(panel.donePopup.activeSelf);
                Assert.AreEqual(new Vector3(10f, 20f, 25f), ScreenBench.LocalPosition(panel.donePopup));
                Assert.AreEqual(1, Notices(panel));
                Assert.AreEqual(UpgradeBench.T(1005, 3), panel.levelText.GetText());
            }
        }

        static int Notices(UpgradeDetailPanel panel) { return panel.upgradeButton.GameObjectGetter().ComponentsInChildren<RisingTextPopup>(true).Length; }

        static ThreeTabPanel Tabs(UpgradeBench bench, int gated)
        {
            GameObject root = bench.Child("tabs");
            root.SetActive(false);
            var tabs = root.AddComponentOfType<ThreeTabPanel>();
            tabs.tab0Page = bench.Child("page 0");
            tabs.tab1Page = bench.Child("page 1");
            tabs.tab2Page = bench.Child("page 2");
            tabs.tab2Page.AddComponentOfType<RecordPagePanel>();
            tabs.tab2Page.SetActive(false);
            tabs.gatedObjects = new GameObject[gated];
            for (int i = 0; i < gated; i++)
                tabs.gatedObjects[i] = bench.Child("gated " + i);
            return tabs;
        }

        [Test]
        public void TheThirdTabIsSetUpOnceAndAnUnknownTabChangesNothing()
        {
            using (var bench = new UpgradeBench())
            {
                Hub.upgradeProgress.pageValueA = 4;
                ThreeTabPanel tabs = Tabs(bench, 0);
                var page = tabs.tab2Page.GetComponent<RecordPagePanel>();
                tabs.ShowTab(2);
                tabs.ShowTab(2);
                Assert.AreEqual(1, page.initCount, "initialised once");
                tabs.ShowTab(3);
                Assert.AreEqual(2, tabs.currentTab);
                Assert.IsTrue(tabs.tab2Page.activeSelf);
                tabs.ShowTab(1);
                Assert.AreEqual(new[] { false, true, false }, new[] { tabs.tab0Page.activeSelf, tabs.tab1Page.activeSelf, tabs.tab2Page.activeSelf });
                Hub.upgradeProgress.pageDone = true;
                tabs.ShowTab(2);
                Assert.AreEqual(1, page.initCount, "a done page is not initialised");
            }
        }

        [Test]
        public void TheGatesOfTheNextRankShowFourAllOrNone()
        {
            // gate A, gate B, gated objects -> shown count
            var cases = new[] { new[] { 1, 0, 6, 4 }, new[] { 0, 1, 6, 6 }, new[] { 0, 0, 6, 0 }, new[] { 1, 0, 3, 3 } };
            foreach (int[] c in cases)
            {
                using (var bench = new UpgradeBench())
                {
                    Hub.upgradeProgress.rankValue = 2;
                    UpgradeTables.Instance.rankGateTable = UpgradeBench.Table(new[] { "id", "gateA", "gateB" }, new object[] { 3, c[0], c[1] });
                    ThreeTabPanel tabs = Tabs(bench, c[2]);
                    tabs.GameObjectGetter().SetActive(true);
                    tabs.SetupGates();
                    int shown = System.Array.FindAll(tabs.gatedObjects, o => o.activeSelf).Length;
                    Assert.AreEqual(c[3], shown, "gates " + c[0] + "," + c[1] + " of " + c[2]);
                    Assert.AreEqual(c[2] < 4, bench.bench.HubLogged.Exists(line => line.Contains("gated objects")), "a short array is said so");
                    Assert.AreEqual(2, tabs.currentTab);
                }
            }
        }
    }
}
