// The signed-in account and player: the account's ids and server entries with their role counts,
// the roles (refH), the enter-game values, the unlocks (intListA holds the unlock ids), the notice
// texts, the lists and values server messages replace whole, and the two models the hub keeps
// for the whole run (player-versus-AI state, remaining counts).
using System.Collections.Generic;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The player preference of the last role entered; the last server is LastServerKey.
        public const string LastRoleKey = "lastRoleId";
        public const int NewcomerStateOn = 1;

        PvaiModel pvaiModelMade;

        public PvaiModel pvaiModel { get { return Made(ref pvaiModelMade); } }
        // The player's union, kept for the whole run and emptied by a reset.
        UnionModel unionModelMade;
        public UnionModel unionModel { get { return Made(ref unionModelMade); } }
        RemainingCounts remainingCountsMade;
        public RemainingCounts remainingCounts { get { return Made(ref remainingCountsMade); } }
        BattleRoomState battleRoomStateMade;
        public BattleRoomState battleRoomState { get { return Made(ref battleRoomStateMade); } }
        ProgressBook progressBookMade;
        public ProgressBook progressBook { get { return Made(ref progressBookMade); } }
        ListPanelModel listPanelModelMade;
        public ListPanelModel listPanelModel { get { return Made(ref listPanelModelMade); } }
        GameData.ServerTimedRecord serverTimedRecordMade;
        public GameData.ServerTimedRecord serverTimedRecord { get { return Made(ref serverTimedRecordMade); } }
        SceneChoice sceneChoiceMade;
        public SceneChoice sceneChoice { get { return Made(ref sceneChoiceMade); } }
        PendingNotice pendingNoticeMade;
        public PendingNotice pendingNotice { get { return Made(ref pendingNoticeMade); } }
        PendingPlayerRequest pendingPlayerRequestMade;
        public PendingPlayerRequest pendingPlayerRequest { get { return Made(ref pendingPlayerRequestMade); } }
        GameData.ReturnPoint returnPointMade;
        public GameData.ReturnPoint returnPoint { get { return Made(ref returnPointMade); } }
        // Loaded anew by every enter game.
        KeyedIdLists keyedIdListsMade;
        public KeyedIdLists keyedIdLists { get { return Made(ref keyedIdListsMade); } }
        DailyBook dailyBookMade;
        public DailyBook dailyBook { get { return Made(ref dailyBookMade); } }
        Battle.BattleRoster battleRosterMade;
        public Battle.BattleRoster battleRoster { get { return Made(ref battleRosterMade); } }
        // Made anew by every reset.
        GameData.Slots.SlotLayout slotLayoutMade;
        public GameData.Slots.SlotLayout slotLayout { get { return Made(ref slotLayoutMade); } set { slotLayoutMade = value; } }

        // The account's server groups as received (group id and servers) and the server picked from
        // the remembered last server (the first server when none matches).
        public List<StructServerGroup> accountServers;
        public StructServerInfo currentAccountServer;

        public List<SocketStruct112> unlockStates = new List<SocketStruct112>();
        public int pendingUnlockCount;
        public int enterValue;
        public List<StructKeyValue> recordList16;
        // Entries of (key, first value, second value); null until a message or the snapshot gives them.
        public List<StructItemCount> keyedCounters;
        public List<SocketStruct093> sceneMembers = new List<SocketStruct093>();
        // The members of the battle about to be entered (player-versus-AI slots or a room's list).
        public List<SocketStruct093> battleMembers = new List<SocketStruct093>();
        public SocketStruct088 playerHeader;
        public int newcomerState = NewcomerStateOn;
        public bool entered;
        public int value11909;
        public List<StructKeyValue> list10504 = new List<StructKeyValue>();
        public List<StructKeyValue> list12102 = new List<StructKeyValue>();
        public List<StructKeyValue> list20400 = new List<StructKeyValue>();

        public static string accountText5 = "", accountText6 = "";
        public static bool signInFlag;
        public static string noticeText = "", snapshotText = "";
        public static int sceneEntryValue;
        public static Vector3 sceneEntryPosition;

        public SocketStruct102 Player { get { return selfInfo as SocketStruct102; } }

        // The account's roles (the contract of 10107 and the entries of 10104); made when first used.
        public List<SocketStruct093> Roles
        {
            get
            {
                var roles = refH as List<SocketStruct093>;
                if (roles == null)
                    refH = roles = new List<SocketStruct093>();
                return roles;
            }
        }

        public List<int> UnlockIds { get { return intListA; } }

        public static void SetAccount(long id, string text2, string text4, List<StructServerGroup> servers)
        {
            GameEventHub hub = Hub;
            hub.serverListId64 = id;
            hub.serverListTextB = text2;
            hub.serverListTextA = text4;
            hub.StoreAccountServers(servers);
            hub.StoreServerGroups(ServerGroupsOf(hub.accountServers));
            hub.InvokeServerListReceived();
        }

        // The server list of 10126: the groups replace the shown ones too.
        public static void SetAccountServers(List<StructServerGroup> servers)
        {
            GameEventHub hub = Hub;
            hub.StoreAccountServers(servers);
            ReplaceServerGroups(ServerGroupsOf(hub.accountServers));
        }

        void StoreAccountServers(List<StructServerGroup> servers)
        {
            if (accountServers != null && !ReferenceEquals(accountServers, servers))
                accountServers.Clear();
            accountServers = servers ?? new List<StructServerGroup>();
            int last = PlayerPrefs.GetInt(LastServerKey, 0);
            currentAccountServer = null;
            foreach (StructServerGroup group in accountServers)
                foreach (StructServerInfo server in group != null ? group.Field2 : new List<StructServerInfo>())
                {
                    if (server == null)
                        continue;
                    if (server.Field1 == last)
                    {
                        currentAccountServer = server;
                        selectedServerId = last;
                        return;
                    }
                    if (currentAccountServer == null)
                        currentAccountServer = server;
                }
        }

        // The state of the unlock record with the id; false without one.
        public static bool IsUnlockOpen(int id)
        {
            foreach (SocketStruct112 state in Hub.unlockStates)
                if (state != null && state.Field1 == id)
                    return state.Field2 != 0;
            return false;
        }

        public static void Raise10228(int key) { RaiseSignal124(key); }
    }
}
