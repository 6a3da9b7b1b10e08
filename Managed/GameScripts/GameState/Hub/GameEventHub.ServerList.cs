// The server list: stored as received and put into its shown order per group: the marked server,
// the server used last (or an empty entry), then the others by server number, highest first.
using System;
using System.Collections.Generic;
using System.Globalization;
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // Player preferences of the last used group and server; 0 when absent.
        public const string LastGroupKey = "lastServerGroup";
        public const string LastServerKey = "lastServerNumber";
        public const string GroupNameFormat = "Zone {0}";

        public static void SetServerList(long value, string textForB, string textForA, List<ServerGroup> groups)
        {
            GameEventHub hub = Hub;
            hub.serverListId64 = value;
            hub.serverListTextB = textForB;
            hub.serverListTextA = textForA;
            hub.StoreServerGroups(groups);
            if (hub.ServerListReceived != null)
                hub.InvokeServerListReceived();
        }

        public static void ReplaceServerGroups(List<ServerGroup> groups)
        {
            GameEventHub hub = Hub;
            hub.StoreServerGroups(groups);
            hub.InvokeServerListReplaced();
        }

        // The old list is emptied unless it is the one given again.
        void StoreServerGroups(List<ServerGroup> groups)
        {
            if (serverGroups != null && !ReferenceEquals(serverGroups, groups))
                serverGroups.Clear();
            serverGroups = groups;
            OrderServerGroups(serverGroups);
        }

        // Orders the groups of the last used group (all groups while none is stored) in place. No
        // list, and groups without servers, are left as they are.
        public static void OrderServerGroups(List<ServerGroup> groups)
        {
            if (groups == null)
                return;
            int lastGroup = PlayerPrefs.GetInt(LastGroupKey, 0);
            int lastServer = PlayerPrefs.GetInt(LastServerKey, 0);
            foreach (ServerGroup group in groups)
                if (group != null && group.servers != null && (lastGroup == 0 || group.groupId == lastGroup))
                    OrderServers(group.servers, lastServer);
        }

        static void OrderServers(List<StructServerInfo> servers, int lastServer)
        {
            StructServerInfo marked = null, last = null;
            foreach (StructServerInfo server in servers)
            {
                if (server == null)
                    continue;
                if (ContractFields.ServerMark(server) > 0 && marked == null)
                    marked = server;
                else if (ContractFields.ServerNumber(server) == lastServer)
                    last = server;
            }
            if (marked != null)
                servers.Remove(marked);
            if (last != null)
                servers.Remove(last);
            servers.Sort(CompareServersDescending);
            servers.Insert(0, last);
            if (marked != null)
                servers.Insert(0, marked);
        }

        // The shown groups of the received ones: each holds the same server records (so role counts
        // changed in one show in the other), is named by its number and badged with the account's
        // roles in it.
        public static List<ServerGroup> ServerGroupsOf(List<StructServerGroup> received)
        {
            var groups = new List<ServerGroup>();
            foreach (StructServerGroup record in received ?? new List<StructServerGroup>())
            {
                if (record == null)
                    continue;
                var group = new ServerGroup { groupId = record.Field1, name = string.Format(CultureInfo.InvariantCulture, GroupNameFormat, record.Field1) };
                foreach (StructServerInfo server in record.Field2)
                {
                    if (server == null)
                        continue;
                    group.servers.Add(server);
                    group.badgeCount += Math.Max(0, server.Field5);
                }
                groups.Add(group);
            }
            return groups;
        }

        public static int CompareServersDescending(StructServerInfo a, StructServerInfo b)
        {
            int left = a != null ? ContractFields.ServerNumber(a) : int.MinValue;
            int right = b != null ? ContractFields.ServerNumber(b) : int.MinValue;
            return left > right ? -1 : left < right ? 1 : 0;
        }
    }
}
