// The sign-in road, in the order a connection meets it: the account result (10102), the game-server
// address (10103), the role list (10104), the server time that starts the game sign-in (10105),
// roles created and deleted (10107, 10108), the time-sync answer (10111), the server list (10126),
// two notices (10119, 10124) and the empty message 10000.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const float RoleWaitSeconds = 25f;
        const string BadAddressText = "Message dispatcher: the game-server address \"{0}\" is not host[|host]:port; the old address is kept";

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [MsgIds(10000)]
        void On10000(Message_kx message) { }

        [MsgIds(10102)]
        void On10102(Message_kx message)
        {
            MsgSender.SendDeviceModel();
            var account = message.GetBody<SocketStruct285>();
            GameEventHub.signInFlag = false;
            GameEventHub.accountText5 = account.Field5;
            GameEventHub.accountText6 = account.Field6;
            GameEventHub.SetAccount(account.Field1, account.Field2, account.Field4, account.Field3);
        }

        [MsgIds(10103)]
        void On10103(Message_kx message)
        {
            string text = message.GetBody<SocketStruct090>().Field1;
            if (string.IsNullOrEmpty(text))
                return;
            string host;
            ushort port;
            if (!TryParseGameAddress(text, ResourceModeConfig.LineIndex, out host, out port))
            {
                int heldBack = repeatedLog.Admit(BadAddressText, message.messageId);
                if (heldBack >= 0)
                    Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, BadAddressText, LogText.Clip(text)) +
                                            RepeatedLogLimiter.HeldBackSuffix(heldBack));
                return;
            }
            ServerAddressConfig.GameHost = host;
            ServerAddressConfig.GamePort = port;
            GameEventHub.RaiseSignal037();
        }

        // "host:port" or "host|host:port": one host is used as it is; of two, the line index picks
        // (0 the first, 1 the second, any other the first). Nothing is stored unless all of it parses,
        // each host an IPv4 address or a well-formed ASCII name (the link resolves what it is given).
        public static bool TryParseGameAddress(string text, int lineIndex, out string host, out ushort port)
        {
            host = null;
            port = 0;
            string[] parts = text.Split(':');
            if (parts.Length != 2 || !ushort.TryParse(parts[1], NumberStyles.None, CultureInfo.InvariantCulture, out port) || port == 0)
                return false;
            string[] hosts = parts[0].Split('|');
            if (hosts.Length > 2)
                return false;
            foreach (string name in hosts)
                if (!IsHostText(name))
                    return false;
            host = hosts.Length == 2 && lineIndex == 1 ? hosts[1] : hosts[0];
            return true;
        }

        static bool IsHostText(string name)
        {
            foreach (char c in name)
                if (c >= 0x80)
                    return false;
            UriHostNameType kind = Uri.CheckHostName(name);
            return kind == UriHostNameType.IPv4 || kind == UriHostNameType.Dns;
        }

        // The role list of the game sign-in: kept as the account's roles; the sign-in is ready. The
        // player enters from the role selection, which preselects the role used last.
        [MsgIds(10104)]
        void On10104(Message_kx message)
        {
            var list = message.GetBody<SocketStruct215>();
            OverlayRequests.HideWait();
            GameEventHub hub = Hub;
            // Reset first: the reset empties refH, which would drop the list just received.
            hub.ResetState();
            hub.refH = list.Field1;
            GameEventHub.RaiseSignal185(1);
            GameEventHub.RaiseSignal038();
            GameEventHub.RaiseLoginReady(true);
        }

        [MsgIds(10105)]
        void On10105(Message_kx message)
        {
            long stamp = message.GetBody<SocketStruct084>().Field1;
            if (stamp <= 0)
                return;
            GameEventHub hub = Hub;
            hub.serverClock.SetServerStamp(stamp);
            hub.serverClock.GetClock().SendClientTime();
            MsgSender.Send10104();
        }

        [MsgIds(10107)]
        void On10107(Message_kx message)
        {
            var role = message.GetBody<SocketStruct093>();
            GameEventHub hub = Hub;
            hub.Roles.Add(role);
            int last = PlayerPrefs.GetInt(GameEventHub.LastServerKey, 0);
            foreach (StructServerGroup group in GroupsOf(hub))
                ChangeRoleCount(group, last, 1);
            PlayerPrefs.StoreString(GameEventHub.LastRoleKey, role.Field1.ToString(CultureInfo.InvariantCulture));
            MsgSender.Send10109(role.Field1);
            OverlayRequests.ShowWait(RoleWaitSeconds, true);
        }

        [MsgIds(10108)]
        void On10108(Message_kx message)
        {
            long id = message.GetBody<SocketStruct084>().Field1;
            GameEventHub hub = Hub;
            List<SocketStruct093> roles = hub.Roles;
            for (int i = 0; i < roles.Count; i++)
            {
                if (roles[i] != null && roles[i].Field1 == id)
                {
                    roles.RemoveAt(i);
                    break;
                }
            }
            GameEventHub.RaiseSignal185(0);
            int last = PlayerPrefs.GetInt(GameEventHub.LastServerKey, 0);
            foreach (StructServerGroup group in GroupsOf(hub))
                if (ChangeRoleCount(group, last, -1))
                    return;
        }

        static IEnumerable<StructServerGroup> GroupsOf(GameEventHub hub)
        {
            if (hub.accountServers == null)
                yield break;
            foreach (StructServerGroup group in hub.accountServers)
                if (group != null)
                    yield return group;
        }

        // The role count of the group's first server of the id whose address names the configured
        // server text.
        static bool ChangeRoleCount(StructServerGroup group, int serverId, int change)
        {
            foreach (StructServerInfo server in group.Field2)
            {
                if (server == null || server.Field1 != serverId || server.Field3 == null)
                    continue;
                string[] parts = server.Field3.Split(new[] { ':' }, System.StringSplitOptions.RemoveEmptyEntries);
                if (parts.Length == 2 && parts[0] == ServerAddressConfig.ServerText)
                {
                    server.Field5 += change;
                    return true;
                }
            }
            return false;
        }

        [MsgIds(10111)]
        void On10111(Message_kx message)
        {
            var answer = message.GetBody<SocketStruct054>();
            Hub.serverClock.GetClock().OnSyncResponse(answer.Field1, answer.Field2);
        }

        [MsgIds(10119)]
        void On10119(Message_kx message) { GameEventHub.noticeText = message.GetBody<SocketStruct090>().Field1 ?? ""; }

        [MsgIds(10124)]
        void On10124(Message_kx message)
        {
            if (GlobalController.Instance != null)
                GlobalController.Instance.ResetProgress();
        }

        [MsgIds(10126)]
        void On10126(Message_kx message) { GameEventHub.SetAccountServers(message.GetBody<SocketStruct286>().Field1); }
    }
}
