// The data layer's interface scripts inside the engine: the request slot row and its button modes,
// the player pop-up's actions, the entries notice shown once, the event relay's forwarding and the
// text-table label.
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameDataEngineTests
{
    public class RelayListener : MonoBehaviour
    {
        public readonly List<object> results = new List<object>();

        public void OnRelayResult(object result) { results.Add(result); }
    }

    public class RewardListListener : MonoBehaviour
    {
        public object shown;

        public void ShowRewards(object list) { shown = list; }
    }

    [TestFixture]
    public class InterfaceScriptTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> log = new List<string>();
        readonly List<GameObject> made = new List<GameObject>();

        GameObject Make(string name)
        {
            var made_ = new GameObject(name);
            made.Add(made_);
            return made_;
        }

        // An item table of ids 5001 and 5002, resolved for the item records.
        static void InstallItems()
        {
            var columns = new Dictionary<string, int> { { "id", 0 }, { "name", 1 }, { "quality", 2 } };
            var table = new ExlTable(new[] { new ExlRow_kx(new object[] { 5001, "Potion", 1 }), new ExlRow_kx(new object[] { 5002, "Scroll", 2 }) }, columns);
            table.BuildIdIndex();
            Singleton<ExlTableSet>.instance.configTable007 = table;
            ExlColumnIndexes.ResolveAll();
        }

        [SetUp]
        public void Prepare()
        {
            log.Clear();
            GameDataLog.infoSink = log.Add;
            InstallItems();
            Hub.selfInfo = new SocketStruct102 { Field1 = 77, Field6 = 3 };
        }

        [TearDown]
        public void Remove()
        {
            foreach (GameObject gameObject in made)
                Object.DestroyNoDelay(gameObject);
            made.Clear();
            Singleton<ExlTableSet>.instance.configTable007 = null;
            Hub.selfInfo = null;
        }

        ItemRequestSlot Slot(GameObject parent, string name)
        {
            GameObject child = Make(name);
            child.transform.parent = parent.transform;
            var slot = (ItemRequestSlot)child.AddComponentOfType(typeof(ItemRequestSlot));
            slot.label = (UITextWidget)child.AddComponentOfType(typeof(UITextWidget));
            return slot;
        }

        [Test]
        public void AFillBeyondTheSlotsFillsOnlyTheSlots()
        {
            GameObject row = Make("row");
            var list = (ItemRequestSlotList)row.AddComponentOfType(typeof(ItemRequestSlotList));
            ItemRequestSlot first = Slot(row, "first"), second = Slot(row, "second");
            list.Fill(new[] { new ItemRequestEntry(5001, 2), new ItemRequestEntry(5002, 4), new ItemRequestEntry(5001, 9) });
            Assert.AreEqual(new[] { first, second }, list.GetSlots());
            Assert.AreEqual(new[] { 5001, 5002 }, new[] { first.item.GetId(), second.item.GetId() });
            Assert.AreEqual(new[] { "2", ItemRequestSlot.ShortPrefix + "4" }, new[] { first.label.GetText(), second.label.GetText() },
                            "the player's stat value 3 does not reach 4");

            list.Fill(new[] { new ItemRequestEntry(5002, 1) });
            Assert.AreEqual(new[] { 5002, 5002 }, new[] { first.item.GetId(), second.item.GetId() }, "the second slot keeps its item");
        }

        [Test]
        public void TheButtonRequestsInModeZeroAndOnlyLogsTheUniqueIdInModeOne()
        {
            var requested = new List<int>();
            System.Action<int> saved = ItemRequestSlot.sendRequest;
            ItemRequestSlot.sendRequest = requested.Add;
            try
            {
                ItemRequestSlot slot = Slot(Make("row"), "slot");
                slot.SetData(5001, 5, 0);
                slot.OnButton();
                var item = new ClientItem { uniqueId = 123456789012L };
                item.Load(5002);
                slot.SetItem(item, 1, 1);
                slot.OnButton();
                Assert.AreEqual(new[] { 5001 }, requested.ToArray());
                Assert.AreEqual(2, log.Count);
                StringAssert.EndsWith("5001", log[0]);
                StringAssert.EndsWith("123456789012", log[1]);
            }
            finally
            {
                ItemRequestSlot.sendRequest = saved;
            }
        }

        [Test]
        public void EveryPopUpActionHidesBeforeItsRequestAndTheOwnIdSendsNothing()
        {
            var sent = new List<string>();
            GameObject shown = Make("popup");
            var popup = (PlayerActionPopup)shown.AddComponentOfType(typeof(PlayerActionPopup));
            System.Action<string> savedName = PlayerActionPopup.sendByName;
            System.Action<long> savedId = PlayerActionPopup.sendById, savedOther = PlayerActionPopup.sendIfOther;
            PlayerActionPopup.sendByName = name => sent.Add(name + " " + shown.activeSelf);
            PlayerActionPopup.sendById = id => sent.Add("id " + id + " " + shown.activeSelf);
            PlayerActionPopup.sendIfOther = id => sent.Add("other " + id);
            try
            {
                popup.Init("Cora", 77);
                popup.SendIfOther();
                Assert.IsFalse(shown.activeSelf, "hidden also without a request");
                shown.SetActive(true);
                popup.SendByName();
                shown.SetActive(true);
                popup.SendById();
                popup.Init("Bram", 78);
                shown.SetActive(true);
                popup.SendIfOther();
                Assert.AreEqual(new[] { "Cora False", "id 77 False", "other 78" }, sent.ToArray());
                Assert.IsFalse(shown.activeSelf);
            }
            finally
            {
                PlayerActionPopup.sendByName = savedName;
                PlayerActionPopup.sendById = savedId;
                PlayerActionPopup.sendIfOther = savedOther;
            }
        }

        [Test]
        public void TheEntriesNoticeIsShownOnce()
        {
            Make(CallbackRecord.NoticeParentName);
            var record = new CallbackRecord();
            var shown = new List<string>();
            record.showNotice = (text, parent, confirm, cancel, offset) => shown.Add(text + " " + parent.name + " " + offset);
            record.ShowEntriesNotice();
            record.entries.Add("Potion");
            record.entries.Add(3);
            record.ShowEntriesNotice();
            record.ShowEntriesNotice();
            Assert.AreEqual(new[] { "Potion, 3 " + CallbackRecord.NoticeParentName + " -99999" }, shown.ToArray());
        }

        [Test]
        public void TheRelayForwardsTheRequestsAnswerUntilUnsubscribed()
        {
            GameObject target = Make("target");
            var listener = (RelayListener)target.AddComponentOfType(typeof(RelayListener));
            System.Func<string, object, object> answer = (text, value) => text + ":" + value;
            Hub.Requested += answer;
            try
            {
                EventRelay.Subscribe(target);
                EventRelay.Subscribe(target);
                Hub.RaiseRelayed(21);
                EventRelay.Unsubscribe(target);
                Hub.RaiseRelayed(22);
                Assert.AreEqual(new object[] { EventRelay.RequestText + ":21" }, listener.results.ToArray());
            }
            finally
            {
                Hub.Requested -= answer;
            }
        }
        [Test]
        public void TheTextTableLabelTakesItsTextAndKeepsItsOwnForAMissingRow()
        {
            var columns = new Dictionary<string, int> { { "id", 0 }, { "text", 1 }, { "targets", 2 }, { "kind", 3 } };
            var texts = new ExlTable(new[] { new ExlRow_kx(new object[] { 5, "Five", 0, 0 }) }, columns);
            texts.BuildIdIndex();
            ExlTable saved = ExlTableSet.MessageTable;
            Singleton<ExlTableSet>.instance.messageTable = texts;
            ExlColumnIndexes.Resolve(1);
            try
            {
                var labels = new List<UITextWidget>();
                foreach (int textId in new[] { 5, 6 })
                {
                    GameObject labelled = Make("label " + textId);
                    var widget = (UITextWidget)labelled.AddComponentOfType(typeof(UITextWidget));
                    widget.SetText("before");
                    labelled.SetActive(false);
                    ((TextTableLabel)labelled.AddComponentOfType(typeof(TextTableLabel))).textId = textId;
                    labelled.SetActive(true);
                    labels.Add(widget);
                }
                Assert.AreEqual(new[] { "Five", "before" }, labels.ConvertAll(label => label.GetText()).ToArray());
            }
            finally
            {
                Singleton<ExlTableSet>.instance.messageTable = saved;
                ExlColumnIndexes.Resolve(1);
            }
        }
        [Test]
        public void TheRewardPanelGetsItsTitleAndItsListIsShown()
        {
            var catalog = new RewardCatalog();
            var list = new System.Collections.ArrayList { "reward" };
            catalog.ShowPanel(list);
            Assert.AreSame(list, catalog.shownList, "kept also without a panel");
            Assert.IsNull(catalog.panel);

            var title = (UITextWidget)Make(RewardCatalog.PanelObjectName).AddComponentOfType(typeof(UITextWidget));
            var view = (RewardListListener)Make(RewardCatalog.ListObjectName).AddComponentOfType(typeof(RewardListListener));
            catalog.ShowPanel(list);
            Assert.AreSame(title, catalog.panel);
            Assert.AreEqual(RewardCatalog.PanelTitle, title.GetText());
            Assert.AreSame(list, view.shown);
        }

        [Test]
        public void TheItemNoticeNamesTheItemAtTheMessageOffset()
        {
            var shown = new List<string>();
            System.Action<string, GameObject, int> saved = CallbackRecord.showItemNotice;
            CallbackRecord.showItemNotice = (text, parent, offset) => shown.Add(text + " " + (parent != null) + " " + offset);
            try
            {
                Make(CallbackRecord.NoticeParentName);
                var item = new ClientItem();
                item.Load(5002);
                CallbackRecord.ShowItemNotice(item);
                Assert.AreEqual(new[] { " [Scroll] True -200" }, shown.ToArray(), "text 9122 is absent here");
            }
            finally
            {
                CallbackRecord.showItemNotice = saved;
            }
        }
    }
}
