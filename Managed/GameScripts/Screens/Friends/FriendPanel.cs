// The friends screen. The profile tab shows the player's own social record, the code and name box,
// a reward row per reward table row and a card per pending request; the friends tab a card per
// friend, sorted, with the count against the capacity the player's level allows, and the action menu
// slid in beside a chosen card. Everything comes from the hub; ten hub events keep it current.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Tooltips;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public partial class FriendPanel : MonoBehaviour
    {
        public const int NoSignatureTextId = 9624;
        public const int JobTextBase = 1006;
        public const int BonusHintTextId = 9613;
        public const int ChannelA = 110;
        public const int ChannelB = 111;
        public const string RewardRowPrefix = "reward row ";
        public const string RequestCardPrefix = "request card ";
        public const string FriendCardPrefix = "friend card ";
        public static readonly Vector3 ListTop = new Vector3(0f, 35f, 0f);

        public GameObject rewardRowTemp;
        public GameObject requestCardTemp;
        public GameObject friendCardTemp;
        public GameObject noticeParent;
        public GameObject requestCardPrefab;
        public GameObject requestGrid;
        public FriendBonusBox bonusBox;
        public GameObject rewardRowPrefab;
        public GameObject rewardGrid;
        public FriendRewardRow[] rewardRows = new FriendRewardRow[0];
        public List<GameObject> friendsTabObjects = new List<GameObject>();
        public List<GameObject> profileTabObjects = new List<GameObject>();
        public GameObject friendsTabButton;
        public GameObject profileTabButton;
        public UITextWidget signatureText;
        public UITextWidget counterText;
        public UITextWidget counterText2;
        public UITextWidget capacityText;
        public GameObject dialogParent;
        public GameObject signatureDialogPrefab;
        public UITextWidget levelText;
        public UITextWidget nameText;
        public UITextWidget jobText;
        public UITextWidget staticText9021;
        public UITextWidget staticText4026;
        public UITextWidget staticText50;
        public UITextWidget staticText4027;
        public UIImageWidget portrait;
        public GameObject friendGrid;
        public Object friendCardPrefab;
        public GameObject cardMenu;
        public GameObject menuCover;
        public GameObject effectObject;
        public string selectedName = "";
        public List<StructFriend> entries;
        public List<FriendCard> friendCards = new List<FriendCard>();
        public Transform firstCardTransform;
        public Collider friendsTabCollider;
        public Collider profileTabCollider;
        public GameObject noticeObject;
        public GameObject channelObject;
        public float menuX = 5f;
        public long selectedId = -1;
        public bool selectedFlag;
        public int nextCardIndex;
        public int playerLevel;
        public int capacity;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Start()
        {
            friendsTabCollider = ColliderOf(friendsTabButton);
            profileTabCollider = ColliderOf(profileTabButton);
            Enable(friendsTabCollider, false);
            SetAllActive(profileTabObjects, false);
            HideRecursively(cardMenu);
            HideRecursively(menuCover);
            MsgSender.SendFriendListRequest();
            if (channelObject != null)
            {
                channelObject.SetActive(false);
                int channel = ClientConfig.GetInt(PluginMgr.ChannelKey);
                if (channel == ChannelA || channel == ChannelB)
                    channelObject.SetActive(true);
            }
            ShowProfile();
            FriendRewardBook.Rebuild(Hub);
            ShowBoth();
        }

        void ShowProfile()
        {
            SocialProfile profile = Hub.socialProfile;
            WidgetSetters.TextOrKeep(signatureText, string.IsNullOrEmpty(profile.signature) ? GameEventHub.GetTextOrEmpty(NoSignatureTextId) : FriendTexts.Player(profile.signature));
            WidgetSetters.TextOrKeep(counterText, FriendTexts.Number(profile.counter));
            WidgetSetters.TextOrKeep(counterText2, FriendTexts.Number(profile.counter2));
            WidgetSetters.TextOrKeep(levelText, FriendTexts.Level(profile.level));
            WidgetSetters.TextOrKeep(nameText, FriendTexts.Player(profile.name));
            WidgetSetters.TextOrKeep(jobText, GameEventHub.GetTextOrEmpty(JobTextBase + profile.jobNumber));
            if (portrait != null)
                portrait.SetSpriteName(FriendTexts.Portrait(profile.jobNumber));
            WidgetSetters.TextOrKeep(staticText4026, GameEventHub.GetTextOrEmpty(4026));
            WidgetSetters.TextOrKeep(staticText4027, GameEventHub.GetTextOrEmpty(4027));
            WidgetSetters.TextOrKeep(staticText50, GameEventHub.GetTextOrEmpty(50));
            WidgetSetters.TextOrKeep(staticText9021, GameEventHub.GetTextOrEmpty(9021));
        }

        public void ShowBoth()
        {
            ShowProfileTab();
            BuildLists();
            ShowFriendsTab();
        }

        // The open action menu is hidden with the tab switch; the menu itself stays for the next card.
        public void ShowFriendsTab()
        {
            Enable(friendsTabCollider, false);
            Enable(profileTabCollider, true);
            SetAllActive(profileTabObjects, false);
            SetAllActive(friendsTabObjects, true);
            MarkTab(friendsTabButton);
            // A list that came while the other tab showed built no cards: they are built now.
            BuildFriendCards();
            MsgSender.Send11805();
            HideRecursively(cardMenu);
        }

        // The shown tab takes the selected look the kit's tab groups give.
        void MarkTab(GameObject shown) { UITabGroup.HighlightTab(new[] { friendsTabButton, profileTabButton }, shown); }

        public void ShowProfileTab()
        {
            Enable(friendsTabCollider, true);
            Enable(profileTabCollider, false);
            SetAllActive(friendsTabObjects, false);
            SetAllActive(profileTabObjects, true);
            MarkTab(profileTabButton);
            int bonus = Hub.socialProfile.bonusFlag;
            Hub.playerBook.friendBonusFlag = bonus != 0;
            if (bonusBox == null)
                return;
            WidgetSetters.Active(bonusBox.bonusButton, bonus == 0);
            if (bonusBox.codeInput != null)
                bonusBox.codeInput.SetText("");
            if (bonusBox.nameInput != null)
                bonusBox.nameInput.SetText("");
            if (bonusBox.hintText != null)
            {
                bonusBox.hintText.GameObjectGetter().SetActive(true);
                bonusBox.hintText.SetText(GameEventHub.GetTextOrEmpty(BonusHintTextId));
            }
        }

        public void BuildLists()
        {
            foreach (GameObject grid in new[] { rewardGrid, requestGrid })
            {
                if (grid == null)
                    continue;
                UIKitTools.DestroyChildrenImmediate(grid.transform);
                grid.transform.LocalPositionSetter(ListTop);
            }
            BuildRewardRows();
            BuildRequestCards();
        }

        public void BuildRewardRows()
        {
            FriendRewardTable table = FriendRewardTable.Instance;
            int n = table.RowCount;
            rewardRows = new FriendRewardRow[n];
            if (rewardGrid == null || rewardRowPrefab == null)
                return;
            for (int i = 1; i < n; i++)
            {
                rewardRowTemp = UIKitTools.AddChild(rewardGrid, rewardRowPrefab);
                rewardRowTemp.name = RewardRowPrefix + FriendTexts.PadNumber(i, 2);
                FriendRewardRow row = rewardRowTemp.GetComponent<FriendRewardRow>();
                rewardRows[i - 1] = row;
                if (row != null)
                    row.Setup(table.Row(i), i);
                SetDragTarget(rewardRowTemp, rewardGrid);
            }
            Reposition(rewardGrid);
        }

        public void BuildRequestCards()
        {
            if (requestGrid == null || requestCardPrefab == null || entries == null)
                return;
            for (int position = 0; position < entries.Count; position++)
            {
                var entry = new FriendEntry(entries[position]);
                if (!entry.IsRequest)
                    continue;
                requestCardTemp = UIKitTools.AddChild(requestGrid, requestCardPrefab);
                requestCardTemp.name = RequestCardPrefix + FriendTexts.PadNumber(position, 2);
                FriendRequestCard card = requestCardTemp.GetComponent<FriendRequestCard>();
                if (card != null)
                    card.Setup(entry.PlayerId, entry.Name, entry.PortraitNumber, entry.HighlightFlag, entry.Level, entry.OnlineState, entry.Power, entry.RequestValue);
                SetDragTarget(requestCardTemp, requestGrid);
            }
            Reposition(requestGrid);
        }

        public void RefreshList()
        {
            playerLevel = GameEventHub.GetPlayerLevel();
            capacity = FriendCapacity.Read(playerLevel, capacity);
            entries = Hub.playerBook.GetSortedEntries();
            if (entries == null)
            {
                WidgetSetters.TextOrKeep(capacityText, FriendTexts.PadDigit);
                return;
            }
            // A capacity the level table did not give (reported there) is left out, not shown as 0.
            int friends = FriendCapacity.CountFriends(entries);
            WidgetSetters.TextOrKeep(capacityText, capacity > 0 ? FriendTexts.Count(friends, capacity) : FriendTexts.Number(friends));
            // The requests come with the list (often after the panel opened): their cards follow it.
            if (requestGrid != null)
                UIKitTools.DestroyChildrenImmediate(requestGrid.transform);
            BuildRequestCards();
            BuildFriendCards();
        }

        // Cards are built only while the friends tab is shown (its first object is active).
        public void BuildFriendCards()
        {
            if (friendsTabObjects.Count > 0 && friendsTabObjects[0] != null && !friendsTabObjects[0].activeSelf)
                return;
            if (friendGrid == null)
                return;
            if (entries == null || entries.Count == 0)
            {
                UIKitTools.DestroyChildren(friendGrid.transform);
                SortGrid();
                return;
            }
            var prefab = friendCardPrefab as GameObject;
            if (prefab == null)
            {
                Debug.LogWarningMessage("Friend panel: the friend card prefab is no game object; no cards are built.");
                return;
            }
            nextCardIndex = 0;
            friendCards = new List<FriendCard>();
            UIKitTools.DestroyChildrenImmediate(friendGrid.transform);
            entries = Hub.playerBook.GetSortedEntries();
            foreach (StructFriend record in entries)
            {
                var entry = new FriendEntry(record);
                if (!entry.IsFriend)
                    continue;
                friendCardTemp = (GameObject)Object.Clone(prefab);
                friendCardTemp.transform.parent = friendGrid.transform;
                friendCardTemp.transform.LocalScaleSetter(Vector3.One);
                SetDragTarget(friendCardTemp, friendGrid);
                var menuTarget = friendCardTemp.GetComponent<UITargetHider>();
                if (menuTarget != null)
                    menuTarget.target = cardMenu;
                FriendCard card = friendCardTemp.GetComponent<FriendCard>();
                if (card != null)
                {
                    card.panel = this;
                    card.Setup(entry.PlayerId, entry.Name, entry.PortraitNumber, entry.HighlightFlag, entry.Level, entry.OnlineState, entry.Power,
                               entry.Signature, entry.ActionAState, entry.ActionBFlag);
                    card.index = nextCardIndex;
                    friendCards.Add(card);
                }
                friendCardTemp.name = FriendCardPrefix + FriendTexts.PadNumber(nextCardIndex, 4);
                if (nextCardIndex == 0)
                    firstCardTransform = friendCardTemp.transform;
                nextCardIndex++;
            }
            SortGrid();
        }

        void SortGrid()
        {
            UIGridLayout grid = friendGrid.GetComponent<UIGridLayout>();
            if (grid == null)
                return;
            grid.sorted = true;
            grid.Reposition();
        }

        public static string PadNumber(int n, int width) { return FriendTexts.PadNumber(n, width); }

        static Collider ColliderOf(GameObject button) { return button != null ? button.GetComponent<Collider>() : null; }

        static void Enable(Collider collider, bool enabled)
        {
            if (collider != null)
                collider.enabled = enabled;
        }

        static void SetAllActive(List<GameObject> objects, bool active)
        {
            foreach (GameObject shown in objects)
                if (shown != null)
                    shown.SetActive(active);
        }

        static void HideRecursively(GameObject target)
        {
            if (target != null)
                target.SetActiveRecursively(false);
        }

        static void Reposition(GameObject holder)
        {
            UIGridLayout grid = holder != null ? holder.GetComponent<UIGridLayout>() : null;
            if (grid != null)
                grid.Reposition();
        }

        static void SetDragTarget(GameObject dragged, GameObject grid)
        {
            var drag = dragged.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = grid.transform;
        }
    }
}
