// The team battle hall's wiring: while enabled it hands the team room state's events and two hub
// events to the hall panel, the room panel and itself; it switches between the hall page and the
// room-list page and carries the hall's request buttons. In the hall's window the hall page, the room
// panel and the create dialog are made from their own prefabs under the window's page parent when it
// wakes, the room panel and the dialog hidden until a room is entered or a room is to be opened.
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Rooms
{
    public class TeamHallController : MonoBehaviour
    {
        public const string CleanupEventName = "TeamHallCleanup";
        public const int BagFullText = 2104;
        public const int NoAttemptsText = 4042;
        public const int MainBag = 0;
        public const int AttemptsCountId = 1;

        public GameObject listPage;
        public GameObject hallPage;
        public TeamHallPanel hallPanel;
        public TeamRoomPanel roomPanel;
        public TeamRoomCreateDialog createDialog;
        public GameObject pageParent;
        public string hallPagePrefab = "";
        public string roomPanelPrefab = "";
        public string createDialogPrefab = "";

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        void Awake()
        {
            if (hallPanel == null)
                hallPanel = MakePage<TeamHallPanel>(hallPagePrefab, true);
            if (roomPanel == null)
                roomPanel = MakePage<TeamRoomPanel>(roomPanelPrefab, false);
            if (createDialog == null)
                createDialog = MakePage<TeamRoomCreateDialog>(createDialogPrefab, false);
            if (hallPanel != null)
            {
                if (hallPage == null)
                    hallPage = hallPanel.GameObjectGetter();
                if (hallPanel.roomPanel == null)
                    hallPanel.roomPanel = roomPanel;
            }
            if (roomPanel != null && roomPanel.returnObject == null)
                roomPanel.returnObject = hallPage;
            if (createDialog != null)
                createDialog.controller = this;
        }

        T MakePage<T>(string prefab, bool shown) where T : Component
        {
            if (string.IsNullOrEmpty(prefab) || pageParent == null)
                return null;
            GameObject page = ScreenResources.AddPrefab(prefab, pageParent);
            T script = page != null ? page.GetComponent<T>() : null;
            if (page != null && !shown)
                page.SetActive(false);
            return script;
        }

        // The create dialog's button on the hall page.
        public void OpenCreateDialog()
        {
            if (createDialog != null)
                createDialog.GameObjectGetter().SetActive(true);
        }

        void OnEnable()
        {
            GameEventHub hub = RoomScreens.Hub;
            PvaiModel state = State;
            hub.Signal070 += OnPendingRecords;
            hub.CleanupRequested += OnCleanup;
            state.FirstCountChanged += OnAttemptsChanged;
            state.On11102 += OnRoomList;
            state.On11103 += OnRoomCreated;
            state.On11115 += OnRoomEntered;
            state.On11104 += OnRoomShown;
            state.On11105 += OnLeaderLeft;
            state.On11107 += OnMemberMoved;
            state.On11108 += OnReadyChanged;
            state.On11106 += OnMemberRemoved;
        }

        void OnDisable()
        {
            GameEventHub hub = RoomScreens.Hub;
            PvaiModel state = State;
            hub.Signal070 -= OnPendingRecords;
            hub.CleanupRequested -= OnCleanup;
            state.FirstCountChanged -= OnAttemptsChanged;
            state.On11102 -= OnRoomList;
            state.On11103 -= OnRoomCreated;
            state.On11115 -= OnRoomEntered;
            state.On11104 -= OnRoomShown;
            state.On11105 -= OnLeaderLeft;
            state.On11107 -= OnMemberMoved;
            state.On11108 -= OnReadyChanged;
            state.On11106 -= OnMemberRemoved;
        }

        // The server's room players as the panels' member entries.
        public static List<TeamMemberEntry> Entries(object players)
        {
            var entries = new List<TeamMemberEntry>();
            var list = players as IEnumerable;
            if (list != null)
                foreach (object player in list)
                {
                    TeamMemberEntry entry = player as TeamMemberEntry ?? TeamMemberEntry.From(player as StructBattleRoomPlayer);
                    if (entry != null)
                        entries.Add(entry);
                }
            return entries;
        }

        void OnPendingRecords(int value, List<StructKeyValue> records, List<StructReward> rewards, int amount)
        {
            if (hallPanel != null)
                hallPanel.OnPendingRecords(value, records, rewards, amount);
        }

        void OnAttemptsChanged(int value)
        {
            if (hallPanel != null)
                hallPanel.OnAttemptsChanged(value);
        }

        void OnRoomList(int value, object rooms)
        {
            if (hallPanel != null)
                hallPanel.OnRoomList(rooms as List<StructPvpBattleRoom>);
        }

        // The creator is in the room it opened: the room panel takes the hall page's place, as when a
        // room is entered.
        void OnRoomCreated(int capacity, int roomNumber)
        {
            if (roomPanel == null)
                return;
            if (hallPanel != null)
                hallPanel.OnRoomEntered(null);
            roomPanel.CreateRoom(capacity, roomNumber);
        }

        void OnRoomEntered(object room, IList players)
        {
            if (hallPanel != null)
                hallPanel.OnRoomEntered(Entries(players));
        }

        void OnRoomShown(object members, int capacity, int roomNumber)
        {
            ShowHallPage();
            if (roomPanel != null)
                roomPanel.ShowRoom(Entries(members), capacity, roomNumber);
        }

        void OnLeaderLeft(long leftId, long newLeaderId)
        {
            if (roomPanel != null)
                roomPanel.LeaderLeft(leftId, newLeaderId);
        }

        void OnMemberMoved(long memberId, int position)
        {
            if (roomPanel != null)
                roomPanel.MoveMember(memberId, position);
        }

        void OnReadyChanged(bool ready, long memberId)
        {
            if (roomPanel != null)
                roomPanel.SetReady(ready, memberId);
        }

        void OnMemberRemoved(long memberId)
        {
            if (roomPanel != null)
                roomPanel.RemoveMember(memberId);
        }

        void OnCleanup() { ScreenResources.CleanUp(CleanupEventName); }

        public void ShowListPage()
        {
            WidgetSetters.ActiveTree(listPage, true);
            WidgetSetters.ActiveTree(hallPage, false);
            MsgSender.Send11116();
        }

        public void ShowHallPage()
        {
            if (listPage != null && listPage.activeSelf)
                listPage.SetActive(false);
            if (hallPage != null && !hallPage.activeSelf)
                hallPage.SetActive(true);
        }

        public void ForwardAndShowList(int a, int b)
        {
            GameEventHub.RaiseSignal227(a, b);
            ShowListPage();
        }

        // No free cell in the main bag, or no attempt left, refuses with a text; nothing is sent.
        public static bool CanEnterRoom()
        {
            Inventory inventory = RoomScreens.Hub.inventory;
            if (inventory == null || inventory.GetFreeSlotCount(MainBag) <= 0)
            {
                RoomScreens.TextMessage(BagFullText);
                return false;
            }
            if (RoomScreens.Hub.GetPlayerCount(AttemptsCountId) <= 0)
            {
                RoomScreens.TextMessage(NoAttemptsText);
                return false;
            }
            return true;
        }

        public void OnJoin() { QuickJoin(); }

        // The quick join: into any room of the hall that has a place, once the bag and the attempts allow.
        public static void QuickJoin()
        {
            if (CanEnterRoom())
                MsgSender.Send11105();
        }

        public void OnRoomListButton() { MsgSender.Send11116(); }

        public void OnBuy() { MsgSender.Send11115(); }

        public void OnReady() { SendReady(); }

        // Ready or not ready again, by the room state's ready flag.
        public static void SendReady()
        {
            if (State.secondFlag)
                MsgSender.Send11110();
            else
                MsgSender.Send11109();
        }

        public void OnCancel() { MsgSender.Send11110(); }

        public void OnLast() { MsgSender.Send11111(); }
    }
}
