// The owned items that have an expiry time: tells the server once when one has run out, and shows
// one dialog listing the items the server reports as expired. Items are kept by unique id, so a
// placement of an item already watched replaces it and a removed item is dropped.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.GameData.Items
{
    // One expiry report of the server: the item id and a number the dialog does not use.
    public struct ExpiredReport
    {
        public int itemId;
        public int number;

        public ExpiredReport(int itemId, int number)
        {
            this.itemId = itemId;
            this.number = number;
        }
    }

    public class ExpiringItemWatch
    {
        public const string NameOpening = "\n";
        public const string NameClosing = "";
        public const string UnknownItemFormat = "Item {0}";

        public readonly List<ClientItem> watchedItems = new List<ClientItem>();
        public readonly List<ExpiredReport> expiredReports = new List<ExpiredReport>();
        public List<ClientItem> expiredItems;

        // The unique ids already reported to the server; an item is reported once.
        readonly HashSet<long> reported = new HashSet<long>();
        readonly Func<long> serverTimeMs;

        // The two-text message dialog: the text, an empty second text, the parent and option -200.
        public Action<string, GameObject> showDialog = (text, parent) => OverlayRequests.ShowMessage(text, string.Empty, parent, DialogOptions.MessageDialog);
        // The client-time synchronisation and the expired-item request with the packed position.
        public Action sendClientTime = () => Singleton<GameEventHub>.instance.serverClock.GetClock().SendClientTime();
        public Action<int> sendExpired = value => MsgSender.Send10211Int(value);

        public ExpiringItemWatch() : this(GameEventHub.GetServerTimeMs) {}

        public ExpiringItemWatch(Func<long> serverTimeMs) { this.serverTimeMs = serverTimeMs; }

        // Replaces a watched item of the same unique id (a move places the item again).
        public void AddItem(ClientItem item)
        {
            if (item == null)
                return;
            int index = IndexOf(item.uniqueId);
            if (index >= 0)
                watchedItems[index] = item;
            else
                watchedItems.Add(item);
        }

        public void RemoveItem(ClientItem item)
        {
            if (item == null)
                return;
            int index = IndexOf(item.uniqueId);
            if (index >= 0)
                watchedItems.RemoveAt(index);
            reported.Remove(item.uniqueId);
        }

        int IndexOf(long uniqueId) { return watchedItems.FindIndex(watched => watched.uniqueId == uniqueId); }

        // An item whose expiry second equals the server's second is not yet expired.
        public void CheckExpired()
        {
            expiredItems = new List<ClientItem>();
            foreach (ClientItem item in watchedItems)
            {
                long now = serverTimeMs() / 1000;
                if ((long)item.expiryTime >= now)
                    continue;
                expiredItems.Add(item);
                if (!reported.Add(item.uniqueId))
                    continue;
                sendClientTime();
                sendExpired(item.position);
            }
        }

        public void ShowExpiredReports(GameObject parent)
        {
            if (expiredReports.Count > 0)
            {
                string names = ReportedNames();
                if (names.Length > 0)
                    showDialog(GameDataText.Format(GameDataTextIds.ExpiredItems, names), parent);
                expiredReports.Clear();
            }
            if (expiredItems != null)
            {
                foreach (ClientItem item in expiredItems)
                    RemoveItem(item);
                expiredItems = null;
            }
        }

        string ReportedNames()
        {
            var text = new StringBuilder();
            foreach (ExpiredReport report in expiredReports)
                text.Append(NameOpening).Append(ColoredName(report.itemId)).Append(NameClosing);
            return text.ToString();
        }

        static string ColoredName(int itemId)
        {
            var info = new ClientItemInfo();
            if (ItemTables.Items != null && info.Load(itemId))
                return info.GetColoredName();
            return string.Format(CultureInfo.InvariantCulture, UnknownItemFormat, itemId);
        }
    }
}
