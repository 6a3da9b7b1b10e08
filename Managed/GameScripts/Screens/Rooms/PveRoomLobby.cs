// The dungeon lobby: the dungeons of one group as rows, the room list (mode 1), the room the player
// is in (mode 3) and the battle start (mode 4); the server's room messages arrive through the hub's
// events while the lobby is enabled. It shows no attempts: the server counts no entries of the room
// dungeons (their rows say so).
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Host;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Shop;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public partial class PveRoomLobby : MonoBehaviour
    {
        public const int ListMode = 1;
        public const int RoomMode = 3;
        public const int StartingMode = 4;
        public const int FirstGroup = 500;
        public const int HomeScene = 1;
        public const string HomeSceneName = "MainCity";
        public const string CleanupEventName = "RoomLobbyCleanup";
        public const string MemberSeparator = " ";
        public const string CountSeparator = "/";
        public const int NoticeStyle = 4;
        public const int MemberLineText = 4004;

        public GameObject rowPrefab;
        public PveRoomView roomView;
        public PveRoomList roomList;
        public TextMessagePopup noticePanel;
        public UIGridLayout dungeonGrid;
        public List<PveDungeonRecord> records;
        public UITextWidget titleLabel;
        public PveDungeonRecord firstLocked;
        public int mode;
        public int groupId;
        public int bonusA;
        public int bonusB;

        public PveRoomLobby()
        {
            bonusA = 100;
            bonusB = 100;
        }

        static GameEventHub Hub { get { return RoomScreens.Hub; } }

        void Start()
        {
            mode = ListMode;
            if (roomList != null)
                roomList.Init(this);
            if (roomView != null)
                roomView.GameObjectGetter().SetActive(false);
            LoadGroup(FirstGroup);
            // The first enabling came before the records were loaded: the rows are made now.
            FillDungeonRows();
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.PveRoomListReceived += OnRoomList;
            hub.PveRoomCreateReceived += OnRoomCreated;
            hub.PveRoomEnterReceived += OnRoomEntered;
            hub.PveEnterRoomPlaceReceived += OnPlaceEntered;
            hub.PveOperateRoomPlaceReceived += OnPlaceOperated;
            hub.PveRoomStartReceived += OnRoomStarted;
            hub.PveBonusChanged += OnBonusChanged;
            hub.NoticeRequested += OnNotice;
            hub.CleanupRequested += OnCleanup;
            FillDungeonRows();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.PveRoomListReceived -= OnRoomList;
            hub.PveRoomCreateReceived -= OnRoomCreated;
            hub.PveRoomEnterReceived -= OnRoomEntered;
            hub.PveEnterRoomPlaceReceived -= OnPlaceEntered;
            hub.PveOperateRoomPlaceReceived -= OnPlaceOperated;
            hub.PveRoomStartReceived -= OnRoomStarted;
            hub.PveBonusChanged -= OnBonusChanged;
            hub.NoticeRequested -= OnNotice;
            hub.CleanupRequested -= OnCleanup;
        }

        public void LoadGroup(int group)
        {
            ExlTable table = RoomTables.Instance.Dungeons;
            if (group < 1 || table == null)
                return;
            groupId = group;
            ExlRow_kx own = table.GetRow(group);
            if (own == null || RoomTables.Int(table, own, RoomTables.GroupColumn) == 0)
                return;
            bool matched = false;
            foreach (ExlRow_kx row in RoomTables.Rows(table))
            {
                if (RoomTables.Int(table, row, RoomTables.GroupColumn) == group)
                {
                    matched = true;
                    AddRecord(table, row);
                }
                else if (matched)
                    break;
            }
        }

        public void AddRecord(ExlTable table, ExlRow_kx row)
        {
            if (records == null)
                records = new List<PveDungeonRecord>();
            if (row == null)
                return;
            var record = new PveDungeonRecord();
            PojoBase.FillRecordFromRow(record, table, row);
            records.Add(record);
        }

        public void LoadOne(int id)
        {
            ExlTable table = RoomTables.Instance.Dungeons;
            if (id < 1 || table == null)
                return;
            AddRecord(table, table.GetRow(id));
        }

        public PveDungeonRecord FindRecord(int dungeonId)
        {
            if (dungeonId <= 0 || records == null)
                return null;
            return records.Find(r => r.id == dungeonId);
        }

        public void ShowListOrRoom(int which)
        {
            if (which != 0 && which != 1)
                return;
            if (roomList != null)
                roomList.GameObjectGetter().SetActive(which == 0);
            if (roomView != null)
                roomView.GameObjectGetter().SetActive(which == 1);
        }

        public void BackToList()
        {
            mode = ListMode;
            ShowListOrRoom(0);
        }

        public void SetMode(int m)
        {
            mode = m;
            if (m == RoomMode)
                ShowListOrRoom(1);
        }

        public void OnBack()
        {
            if (mode == ListMode)
                Hub.EnterScene(HomeSceneName, HomeScene);
            else if (mode == RoomMode)
            {
                if (roomView != null && roomView.roomId > 0)
                    MsgSender.Send42(roomView.roomId);
                BackToList();
            }
        }

        // The buy button's purchase (request 10205) is the energy refill, which the dungeons' entries
        // take: offered as the energy button offers it.
        public void OnBuyAttempts() { EnergyPurchaseButton.Offer(GameObjectGetter()); }
    }
}
