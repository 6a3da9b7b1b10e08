// The window in which the player picks a game server: a button per server group along a grid and,
// for the chosen group, an entry per server in two columns. It asks for the list once (10119),
// builds the group buttons whenever the hub stores a new group list, reopens the group and server
// used last (player preferences) and stores a picked server's address as the selected server. An
// address is taken only whole: one that is not "host:port" with a port of 1-65535 changes nothing.
// Group buttons and entries are named after their group and server, so a path names each.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Menu;
using GameScripts.Screens.SignIn;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class ServerListWindow : SlidingMenuPanel
    {
        public const string LastGroupKey = GameEventHub.LastGroupKey;
        public const string LastServerKey = GameEventHub.LastServerKey;
        public const string GroupBadgeKey = "serverGroupBadge";
        public const string ShowGroupMessage = "ShowGroup";
        public const string ServerPickedMessage = "OnServerPicked";
        public const string ClickMessage = "OnClick";
        public const string QuickStartKey = SignInPanel.QuickStartKey;
        public const float EntryColumnX = 430f;
        public const float EntryRowHeight = 110f;

        public GameObject[] groupObjects;
        public Transform groupGrid;
        public GameObject groupTemplate;
        public Transform serverGrid;
        public GameObject serverTemplate;
        public UIStateButton enterButton;
        public UIGridLayout groupGridLayout;
        public GameObject[] groupButtons;
        public StartWindow startWindow;
        public bool listRequested;

        readonly MainThreadSignal connected = new MainThreadSignal();
        bool subscribed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Start() { SetUp(); }

        public void OnDestroy() { TearDown(); }

        public void Update()
        {
            if (connected.Take())
                SendRequest();
        }

        public override bool IsShown() { return GameObjectGetter().active; }

        public override void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        public void SetUp()
        {
            if (groupGrid != null)
                groupGridLayout = groupGrid.GameObjectGetter().GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            WidgetSetters.Enabled(enterButton, false);
            BuildGroups();
        }

        public void RequestServerList()
        {
            if (listRequested)
                return;
            listRequested = true;
            if (Hub.secondWindowWanted)
            {
                connected.Clear();
                ServerLink.Reconnect(ServerAddressConfig.GameHost, ServerAddressConfig.GamePort, connected.Raise);
            }
            else
                SendRequest();
            if (!subscribed)
                Hub.ServerListReplaced += BuildGroups;
            subscribed = true;
        }

        public void TearDown()
        {
            if (subscribed)
                Hub.ServerListReplaced -= BuildGroups;
            subscribed = false;
        }

        static void SendRequest() { MsgSender.Send10119(Hub.serverListId64, ClientConfig.GetInt(MsgSender.SignInChannelKey)); }

        public void BuildGroups()
        {
            if (groupGridLayout != null)
                UIKitTools.DestroyChildrenImmediate(groupGridLayout.TransformGetter());
            List<ServerGroup> groups = Hub.serverGroups;
            if (groups == null || groups.Count == 0)
                return;
            groupObjects = new GameObject[groups.Count];
            groupButtons = new GameObject[groups.Count];
            for (int i = 0; i < groups.Count; i++)
                groupButtons[i] = MakeGroupButton(groups[i], i);
            ShowRememberedGroup();
        }

        GameObject MakeGroupButton(ServerGroup group, int i)
        {
            if (groupGrid == null || groupTemplate == null || group == null)
                return null;
            var clone = CloneAt(groupTemplate, groupTemplate.transform.PositionGetter(), TransformGetter().RotationGetter()) as GameObject;
            groupObjects[i] = clone;
            clone.name = group.name ?? "";
            UIKitTools.PointDragAt(clone, groupGrid);
            clone.transform.parent = groupGrid;
            clone.transform.LocalScaleSetter(groupTemplate.transform.LocalScaleGetter());
            if (groupGridLayout != null)
                groupGridLayout.repositionNow = true;
            var badge = clone.GetComponent(typeof(BadgeLabel)) as BadgeLabel;
            if (badge != null)
            {
                badge.SetTextAndBadge(group.name, group.badgeCount);
                badge.count = group.badgeCount;
            }
            PlayerPrefs.StoreInt(GroupBadgeKey, group.badgeCount);
            ChoiceButton button = ButtonOf(clone);
            if (button != null)
            {
                button.parameter = group;
                button.targets = new[] { GameObjectGetter() };
                button.functionName = ShowGroupMessage;
            }
            return clone;
        }

        void ShowRememberedGroup()
        {
            List<ServerGroup> groups = Hub.serverGroups;
            int lastGroup = PlayerPrefs.GetInt(LastGroupKey, 0);
            for (int i = 0; i < groups.Count; i++)
            {
                if (groups[i] == null || groups[i].groupId != lastGroup)
                    continue;
                if (i < groupButtons.Length && groupButtons[i] != null)
                {
                    ChoiceButton button = ButtonOf(groupButtons[i]);
                    if (button != null)
                        button.parameter = groups[i];
                    groupButtons[i].SendMessageNoArg(ClickMessage, UIMessages.DontRequireReceiver);
                }
                return;
            }
            if (groupButtons.Length > 0 && groupButtons[0] != null)
                groupButtons[0].SendMessageNoArg(ClickMessage, UIMessages.DontRequireReceiver);
            int chosenId = 0;
            string chosenAddress = "";
            FillEntries(groups[0], ref chosenId, ref chosenAddress);
        }

        public void ShowGroup(object argument)
        {
            var group = argument as ServerGroup;
            if (group == null)
                return;
            int lastServer = PlayerPrefs.GetInt(LastServerKey, 0);
            string chosenAddress = "";
            foreach (StructServerInfo server in group.servers)
                if (server != null && ServerInfoFields.Id(server) == lastServer)
                {
                    chosenAddress = ServerInfoFields.Address(server);
                    break;
                }
            FillEntries(group, ref lastServer, ref chosenAddress);
            Select(lastServer, chosenAddress);
            PlayerPrefs.StoreInt(LastGroupKey, group.groupId);
            PlayerPrefs.StoreInt(LastServerKey, lastServer);
            PlayerPrefs.Save();
        }

        // The group's entries; the remembered server is marked chosen, else the first one, which
        // then becomes the chosen id and address.
        void FillEntries(ServerGroup group, ref int chosenId, ref string chosenAddress)
        {
            if (serverGrid == null)
                return;
            UIKitTools.DestroyChildrenImmediate(serverGrid);
            if (group == null || serverTemplate == null)
                return;
            int position = 0;
            foreach (StructServerInfo server in group.servers)
            {
                if (server == null)
                    continue;
                GameObject entryObject = UIKitTools.AddChild(serverGrid.GameObjectGetter(), serverTemplate);
                entryObject.name = ServerInfoFields.Name(server);
                LayoutEntry(entryObject, position);
                UIKitTools.PointDragAt(entryObject, serverGrid);
                var entry = entryObject.GetComponent(typeof(ServerEntry)) as ServerEntry;
                if (entry != null)
                    entry.Setup(ServerInfoFields.Name(server), ServerInfoFields.Count(server), ServerInfoFields.NumberText(server),
                                ServerInfoFields.State(server), ServerInfoFields.FlagValue(server), position, ServerInfoFields.Id(server),
                                ServerInfoFields.Address(server), GameObjectGetter());
                ChoiceButton button = ButtonOf(entryObject);
                if (button != null)
                {
                    button.parameter = server;
                    button.targets = new[] { GameObjectGetter() };
                    button.functionName = ServerPickedMessage;
                    if (ServerInfoFields.Address(server) == chosenAddress && ServerInfoFields.Id(server) == chosenId)
                        button.chosen = true;
                    else if (chosenAddress.Length == 0)
                    {
                        button.chosen = true;
                        chosenAddress = ServerInfoFields.Address(server);
                        chosenId = ServerInfoFields.Id(server);
                    }
                }
                if (button != null && button.chosen)
                    ShowChosen(entryObject);
                position++;
            }
        }

        // The chosen entry's frame (a tap on another entry moves it there).
        static void ShowChosen(GameObject entry)
        {
            var frame = entry.GetComponent(typeof(UIObjectToggle)) as UIObjectToggle;
            if (frame != null)
                frame.Set(true);
        }

        // Two columns 110 apart: positions 0 and 1 on the first row, 2 and 3 on the next.
        public static Vector3 EntryPosition(int i)
        {
            int n = i + 1;
            if (n % 2 == 1)
                return new Vector3(0f, -EntryRowHeight * (n / 2), 0f);
            return new Vector3(EntryColumnX, EntryRowHeight - EntryRowHeight * (n / 2), 0f);
        }

        static void LayoutEntry(GameObject entry, int i) { entry.transform.LocalPositionSetter(EntryPosition(i)); }

        public void OnServerPicked(object argument)
        {
            var server = argument as StructServerInfo;
            if (server == null)
                return;
            Pick(ServerInfoFields.Id(server), ServerInfoFields.Address(server));
            if (ClientConfig.GetInt(QuickStartKey) >= 1)
                ConnectSelected();
        }

        public void PickServer(int serverId, string address)
        {
            Pick(serverId, address);
            ConnectSelected();
        }

        void Pick(int serverId, string address)
        {
            Select(serverId, address);
            PlayerPrefs.StoreInt(LastServerKey, serverId);
            PlayerPrefs.Save();
        }

        // The selected address and server id, only when the whole address reads.
        static void Select(int serverId, string address)
        {
            string host;
            ushort port;
            if (!ServerInfoFields.TryParseAddress(address, out host, out port))
                return;
            ServerAddressConfig.SelectedHost = host;
            ServerAddressConfig.SelectedPort = port;
            Hub.selectedServerId = serverId;
        }

        void ConnectSelected()
        {
            if (startWindow != null)
                startWindow.ConnectSelectedServer();
        }

        static ChoiceButton ButtonOf(GameObject target) { return target.GetComponent(typeof(ChoiceButton)) as ChoiceButton; }
    }
}
