// The screen bench for the friends screen: a fresh hub with a player of level 19, the player level
// table (friend capacity by row) and the friend reward table, the own social record, and the panel
// made in code around the sample's card, request card and reward row, with its action menu.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Friends;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class FriendBench : IDisposable
    {
        public const int PlayerLevel = 19;
        public const long OwnId = 7;
        public const string CardPrefab = "ui/friends/friend card";
        public const string RequestCardPrefab = "ui/friends/request card";
        public const string RewardRowPrefab = "ui/friends/reward row";

        public readonly ScreenBench bench = new ScreenBench();
        public readonly GameObject templates;

        public FriendBench()
        {
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = PlayerLevel };
            Hub.socialProfile = new SocialProfile { name = "Tester", ownId = OwnId, level = PlayerLevel, jobNumber = 2, counter = 12345678901L, counter2 = 5 };
            Hub.rosterHolder = new SocketStruct261();
            GameEventHub.FriendListHeld = false;
            // Row level + 1 holds the capacity: 20 at level 19.
            PlayerTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", PlayerTables.LevelColumn, FriendCapacity.CapacityColumn },
                new object[] { 19, 18, 15 }, new object[] { 20, 19, 20 }, new object[] { 21, 20, 25 });
            // Row 0 is no reward: rows 1 to 3 need 1, 5 and 10 friends.
            FriendRewardTable.Instance.table = RewardWidgets.Table(new[] { "id", FriendRewardTable.RequiredColumn, FriendRewardTable.AmountColumn },
                new object[] { 0, 0, 0 }, new object[] { 1, 1, 50 }, new object[] { 2, 5, 100 }, new object[] { 3, 10, 300 });
            templates = bench.Child("templates");
            templates.transform.LocalPositionSetter(new Vector3(0f, 5000f, 0f));
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        public static StructFriend Entry(long id, string name, int level, int online, int kind)
        {
            return new StructFriend { Field1 = id, Field2 = name, Field3 = level, Field4 = online, Field9 = kind };
        }

        public static void SetList(params StructFriend[] entries)
        {
            Hub.rosterHolder = new SocketStruct261();
            Hub.rosterHolder.Field1.AddRange(entries);
        }

        static UITextWidget Text(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        static GameObject Under(GameObject parent, string name)
        {
            GameObject child = UIKitTools.AddChild(parent);
            child.name = name;
            return child;
        }

        static T Widget<T>(GameObject parent, string name) where T : Component { return (T)Under(parent, name).AddComponentOfType(typeof(T)); }

        // The sample's friend card, request card and reward row, made under the templates object (the
        // panel clones its templates from there).
        public GameObject CardTemplate() { return Template(CardPrefab); }
        public GameObject RequestCardTemplate() { return Template(RequestCardPrefab); }
        public GameObject RewardRowTemplate() { return Template(RewardRowPrefab); }

        GameObject Template(string path) { return UIKitTools.AddChild(templates, ScreenResources.LoadPrefab(path)); }

        // The action menu: an object whose first child carries the menu, with a collider and a face
        // on each of the two state buttons.
        public GameObject ActionMenu()
        {
            GameObject holder = bench.Child("card menu");
            GameObject menuObject = Under(holder, "menu");
            var menu = menuObject.AddComponentOfType<FriendActionMenu>();
            GameObject a = Under(menuObject, "action a");
            a.AddComponentOfType<BoxCollider>();
            Widget<UIImageWidget>(a, "face");
            menu.actionAText = Text(a, "label");
            GameObject b = Under(menuObject, "action b");
            b.AddComponentOfType<BoxCollider>();
            Widget<UIImageWidget>(b, "face");
            menu.actionBText = Text(b, "label");
            return holder;
        }

        public FriendPanel Panel()
        {
            GameObject panelObject = bench.Child("friend panel");
            var panel = panelObject.AddComponentOfType<FriendPanel>();
            GameObject friendsTab = Under(panelObject, "friends tab");
            GameObject profileTab = Under(panelObject, "profile tab");
            GameObject profileHead = Under(profileTab, "profile head");
            GameObject profileLists = Under(profileTab, "profile lists");
            GameObject boxObject = Under(profileTab, "bonus box");
            panel.friendsTabObjects = new List<GameObject> { friendsTab };
            panel.profileTabObjects = new List<GameObject> { profileHead, profileLists, boxObject };
            panel.friendsTabButton = Under(panelObject, "friends tab button");
            panel.friendsTabButton.AddComponentOfType<BoxCollider>();
            panel.profileTabButton = Under(panelObject, "profile tab button");
            panel.profileTabButton.AddComponentOfType<BoxCollider>();
            FriendBonusBox box = boxObject.AddComponentOfType<FriendBonusBox>();
            box.codeInput = Input(boxObject, "code");
            box.nameInput = Input(boxObject, "name");
            box.hintText = Text(boxObject, "hint");
            box.bonusButton = Under(boxObject, "bonus button");
            box.floatingTextParent = boxObject;
            panel.bonusBox = box;
            panel.noticeParent = panelObject;
            panel.signatureText = Text(profileHead, "signature");
            panel.counterText = Text(profileHead, "counter");
            panel.counterText2 = Text(profileHead, "counter 2");
            panel.levelText = Text(profileHead, "level");
            panel.nameText = Text(profileHead, "name");
            panel.jobText = Text(profileHead, "job");
            panel.staticText9021 = Text(profileHead, "9021");
            panel.staticText4026 = Text(profileHead, "4026");
            panel.staticText50 = Text(profileHead, "50");
            panel.staticText4027 = Text(profileHead, "4027");
            panel.portrait = Widget<UIImageWidget>(profileHead, "portrait");
            panel.capacityText = Text(friendsTab, "capacity");
            panel.rewardGrid = Under(profileLists, "reward grid");
            panel.rewardGrid.AddComponentOfType<UIGridLayout>();
            panel.requestGrid = Under(profileLists, "request grid");
            panel.requestGrid.AddComponentOfType<UIGridLayout>();
            panel.friendGrid = Under(friendsTab, "friend grid");
            var grid = panel.friendGrid.AddComponentOfType<UIGridLayout>();
            grid.arrangement = UIGridArrangement.Vertical;
            grid.cellHeight = 100f;
            panel.friendCardPrefab = CardTemplate();
            panel.requestCardPrefab = RequestCardTemplate();
            panel.rewardRowPrefab = RewardRowTemplate();
            panel.cardMenu = ActionMenu();
            panel.menuCover = bench.Child("menu cover");
            panel.dialogParent = bench.dialogRoot;
            return panel;
        }

        static UITextInput Input(GameObject parent, string name)
        {
            GameObject field = Under(parent, name);
            var input = field.AddComponentOfType<UITextInput>();
            input.label = Text(field, "label");
            return input;
        }

        public void Dispose()
        {
            PlayerTables.Instance.levelTable = null;
            FriendRewardTable.Instance.table = null;
            GameEventHub.FriendListHeld = false;
            Hub.rosterHolder = new SocketStruct261();
            bench.Dispose();
        }
    }
}
