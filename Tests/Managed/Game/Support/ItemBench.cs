// The screen bench for the item screens: the sample's item tables (texts from the fixture table), a
// fresh inventory and a player of level 10, items made from the item table, and the hub's client
// connected to the loopback test game server when a test needs to see the requests it sends.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.Linq;
using System.Threading;
using GameNetTests;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class ItemBench : IDisposable
    {
        public readonly ScreenBench bench = new ScreenBench();
        TestServerProcess server;

        public ItemBench()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            foreach (int id in OneArgument)
                SetText(id, "T" + id.ToString(CultureInfo.InvariantCulture) + "|{0}", 0);
            foreach (int id in NoArgument)
                SetText(id, "T" + id.ToString(CultureInfo.InvariantCulture), GameEventHub.GeneralBit);
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 10 };
            ItemScreens.current = new SceneItemScreens();
        }

        // The fixture texts that the item screens format with one argument (the unlock offer, the
        // tip's level, classes and value lines) or with none (the pick cells' texts).
        public static readonly int[] OneArgument = { 309, 107, 108, 109, 111, 4000, 8012 };
        public static readonly int[] NoArgument = { 8016, 8017 };

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        public static void SetText(int id, string text, int targets)
        {
            ExlTable table = ExlTableSet.MessageTable;
            table.rows[id - 1] = new ExlRow_kx(new object[] { id, text, targets, 0 });
            table.BuildIdIndex();
        }

        public GameObject Child(string name) { return bench.Child(name); }

        // An item of the item table, with its stack count and unique id.
        public static ClientItem Item(int id, int count = 1, long uid = 0)
        {
            var item = new ClientItem();
            Assert.IsTrue(item.Init(id, count, 0, "", true), "item {0} is in the table", id);
            item.uniqueId = uid;
            return item;
        }

        // An item slot of type T on the cell, with its icon and count label.
        public static T Slot<T>(GameObject cell) where T : GameScripts.Screens.Items.ItemSlot
        {
            UIKitTools.AddChild(cell).AddComponentOfType<GameScripts.Widgets.ItemIcon>();
            UIKitTools.AddWidget<UITextWidget>(cell);
            return cell.AddComponentOfType<T>();
        }

        // Puts the item into the bag cell (the inventory grows the bag to it).
        public static ClientItem Put(int bag, int cell, ClientItem item)
        {
            Assert.IsTrue(Hub.inventory.PutItem(ItemBag.Pack(bag, cell), item));
            return item;
        }

        public void Connect()
        {
            server = new TestServerProcess("default");
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(PumpHub(() => Hub.GetConnectionState() == NetState.Connected), "connected");
        }

        static bool PumpHub(Func<bool> until, int milliseconds = 3000)
        {
            var clock = Stopwatch.StartNew();
            while (!until())
            {
                if (clock.ElapsedMilliseconds > milliseconds)
                    return false;
                Hub.Update();
                Thread.Sleep(2);
            }
            return true;
        }

        // The requests of the ids that the server received, once count of them arrived or the wait is over.
        public List<string> Requests(int count, params int[] ids)
        {
            var marks = ids.Select(id => " id=" + id + " ").ToArray();
            List<string> lines = new List<string>();
            PumpHub(() =>
            {
                lines = server.Transcript().Where(l => marks.Any(l.Contains))
                    .Select(Request).ToList();
                return lines.Count >= count;
            });
            return lines;
        }

        // "<id> <decoded body>", or "<id> bytes=<n>" for a request that the server does not decode.
        static string Request(string line)
        {
            string id = line.Substring(line.IndexOf(" id=") + 4, 5);
            int body = line.IndexOf(" SocketStruct");
            if (body >= 0)
                return id + " " + line.Substring(body + 1);
            int bytes = line.IndexOf(" bytes=");
            return id + " " + line.Substring(bytes + 1).Split(' ')[0];
        }

        public void Dispose()
        {
            if (Hub.netClient != null)
                Hub.netClient.Disconnect();
            if (server != null)
                server.Dispose();
            Hub.selfInfo = null;
            bench.Dispose();
        }
    }
}
