// The kind panel the launcher opens for an idle slot: the player's avatar, name and level, a header
// and one of five offer pages of the kind (from the growth reward row for the player's level), and
// two paid requests for another page.
using System;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Upgrades;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthKindPanel : MonoBehaviour
    {
        public const int PageCount = 5;
        public const int TopPage = 5;
        public const int RollTextId = 9158;
        public const int RollPrice = 200;
        public const int BoostTextId = 9181;
        // The player counter of today's page boosts.
        public const int BoostCounter = 20;
        public const int AvatarDepth = 14;
        public static readonly string[] AvatarSprites = { "avatar 0", "avatar 1", "avatar 2" };
        static readonly int[] LevelTextIds = { 9227, 9228, 9229 };
        static readonly string[] PagePrefixes = { "", "[ffd700]", "[00ff00]", "[00bfff]", "[ff00ff]" };
        public const string PageSuffix = "[-]";

        public UIImageWidget avatarIcon;
        public UITextWidget titleText, nameText, levelText, pageTitleText, descriptionText, headerText;
        public GrowthBoardReceiver boardReceiver;
        public GameObject extraOffer;
        public GameObject pageFiveHidden;
        public GrowthPageButton[] pageButtons;
        public GameObject slotObject;
        public int mode;
        public int currentPage;
        public int pageOfKind1 = 1;
        public int pageOfKind2 = 1;
        public int boostCount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { RefreshHeader(); }

        void OnEnable()
        {
            WidgetSetters.ActiveTree(extraOffer, GrowthTables.PrivilegeInt(Hub.privilegeLevel, GrowthTables.ExtraOfferColumn) != 0);
            ShowRememberedPage();
            Hub.GrowthPageChanged += OnPageChanged;
            Hub.GrowthPageTop += OnPageTop;
        }

        void OnDisable()
        {
            Hub.GrowthPageChanged -= OnPageChanged;
            Hub.GrowthPageTop -= OnPageTop;
        }

        // The page the kind was left on (kind 3 has none). The launcher calls it again once it has
        // set the mode and the page: the panel is enabled while it is created, before either is set.
        public void ShowRememberedPage()
        {
            if (mode == 1)
                ShowPage(pageOfKind1);
            else if (mode == 2)
                ShowPage(pageOfKind2);
        }

        public void RefreshHeader()
        {
            SocketStruct102 player = Hub.Player;
            if (player == null)
                return;
            if (avatarIcon != null)
                SetAvatar(PlayerFields.CharacterKind(player));
            WidgetSetters.Text(nameText, PlayerFields.Name(player));
            WidgetSetters.Text(levelText, ScreenText.Decimal(PlayerFields.Level(player)));
        }

        public void SetAvatar(int type)
        {
            if (type >= 0 && type < AvatarSprites.Length)
                avatarIcon.SetSpriteName(AvatarSprites[type]);
            avatarIcon.SetDepth(AvatarDepth);
        }

        public void ShowPage(int page)
        {
            Hub.growthRecord.SetPage(mode, page);
            if (page == TopPage)
            {
                WidgetSetters.ActiveTree(extraOffer, false);
                WidgetSetters.ActiveTree(pageFiveHidden, false);
            }
            ExlTable table = GrowthTables.Instance.Rewards;
            if (table == null)
                return;
            int level = GameEventHub.GetPlayerLevel();
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                int kind = UpgradeTables.Int(table, row, GrowthTables.KindColumn);
                if ((kind == 1 || kind == 2) && kind == mode && UpgradeTables.Int(table, row, GrowthTables.LevelColumn) == level)
                {
                    currentPage = page;
                    ShowPageFromRow(page, row);
                }
            }
        }

        public void ShowPageFromRow(int page, ExlRow_kx row)
        {
            if (page < 1 || page > PageCount)
            {
                HubLog.Warning("Growth kind panel: page " + page + " outside 1-" + PageCount);
                return;
            }
            HidePageMarkers();
            if (pageButtons != null && page <= pageButtons.Length && pageButtons[page - 1] != null)
                WidgetSetters.ActiveTree(pageButtons[page - 1].marker, true);
            WidgetSetters.Text(headerText, ScreenText.Get(mode == 1 ? 9107 : 9176));
            WidgetSetters.Text(pageTitleText, ScreenText.Get((mode == 1 ? 9147 : 9152) + page));
            GrowthSlot slot = slotObject != null ? slotObject.GetComponent<GrowthSlot>() : null;
            int slotLevel = slot != null ? slot.level : 0;
            if (!GrowthSlot.IsLevel(slotLevel))
                return;
            string reward = UpgradeTables.Text(GrowthTables.Instance.Rewards, row, GrowthTables.RewardColumns[page - 1]);
            string text = reward + ScreenText.Get(LevelTextIds[slotLevel - 1]);
            WidgetSetters.Text(descriptionText, page >= 2 ? PagePrefixes[page - 1] + text + PageSuffix : text);
        }

        public void HidePageMarkers()
        {
            if (pageButtons != null)
                foreach (GrowthPageButton button in pageButtons)
                    if (button != null)
                        WidgetSetters.ActiveTree(button.marker, false);
        }

        public void OnRollClick()
        {
            int kindMode = mode;
            Confirm(ScreenText.Format(RollTextId, RollPrice), () => MsgSender.SendGrowthPageRoll(kindMode));
        }

        // An absent counter means no boost yet today: priced as the first.
        public void OnBoostClick()
        {
            int count = Hub.GetPlayerCount(BoostCounter);
            boostCount = count < 0 ? 0 : count;
            int kindMode = mode;
            Confirm(ScreenText.Format(BoostTextId, (boostCount + 1) * 2), () => MsgSender.SendGrowthPageBoost(kindMode));
        }

        void Confirm(string text, Action confirmed) { new Toast().ShowWithOptions(text, GameObjectGetter(), confirmed, null, Toast.NoDepth); }

        public void OnPageChanged(int page) { ShowPage(page); }
        public void OnPageTop() { ShowPage(TopPage); }
    }
}
