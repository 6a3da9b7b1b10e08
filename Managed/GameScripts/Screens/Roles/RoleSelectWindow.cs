// The role selection: the account's roles on a fixed set of cards (empty cards where there is no
// role), the role used last preselected and named under the enter button with the server it is on,
// the enter request (10109) for the selected role, and a confirmed further action on it (10106).
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Menu;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class RoleSelectWindow : SlidingMenuPanel
    {
        public const float EnterWaitSeconds = MsgDispatcher.RoleWaitSeconds;
        public const int ChoiceTextId = 4029;
        public const int NoRoleTextId = 4030;

        public RoleCard[] cards;
        public UITextWidget choiceLabel;
        public SocketStruct093 selectedRole;
        public bool cardsFilled;

        bool subscribed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // A window opened after the role list came fills itself from it.
        public void Start()
        {
            SetUp();
            RefreshIfEmpty();
        }

        public void OnDestroy() { TearDown(); }

        public override bool IsShown() { return GameObjectGetter().active; }

        public override void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        public void SetUp()
        {
            if (!subscribed)
            {
                Hub.Signal185 += OnRoleListEvent;
                Hub.ServerListReplaced += ShowChoice;
            }
            subscribed = true;
            selectedRole = null;
            cardsFilled = false;
        }

        public void TearDown()
        {
            if (subscribed)
            {
                Hub.Signal185 -= OnRoleListEvent;
                Hub.ServerListReplaced -= ShowChoice;
            }
            subscribed = false;
            selectedRole = null;
            cardsFilled = false;
        }

        void OnRoleListEvent(int ignored) { OnRoleList(); }

        public void RefreshIfEmpty()
        {
            if (!cardsFilled)
                OnRoleList();
        }

        public void OnRoleList()
        {
            var roles = Hub.refH as List<SocketStruct093>;
            if (roles == null)
            {
                if (cards != null)
                    foreach (RoleCard card in cards)
                        if (card != null)
                            card.SetShown(false);
                return;
            }
            if (cards == null)
                return;
            for (int i = 0; i < cards.Length; i++)
            {
                if (cards[i] == null)
                    continue;
                cards[i].Setup(i < roles.Count ? roles[i] : null);
                if (i < roles.Count)
                    cardsFilled = true;
            }
            SelectRememberedCard();
        }

        void SelectRememberedCard()
        {
            if (cards == null)
                return;
            foreach (RoleCard card in cards)
            {
                if (card != null && RoleFields.IsLastRole(card.role))
                {
                    card.SetSelected(true);
                    PickCard(card);
                    return;
                }
            }
            if (cards.Length > 0 && cards[0] != null)
            {
                cards[0].SetSelected(true);
                PickCard(cards[0]);
            }
        }

        public void PickCard(object argument)
        {
            var picked = argument as RoleCard;
            if (picked == null)
                return;
            selectedRole = picked.role;
            foreach (RoleCard card in cards ?? new RoleCard[0])
                if (card != null && card != picked)
                    card.SetSelected(false);
            if (selectedRole != null)
                RoleFields.StoreLastRoleId(RoleFields.Id(selectedRole));
            ShowChoice();
        }

        // "Role on Server"; the role alone while the chosen server is not in the list (it is named
        // once the list comes).
        public void ShowChoice()
        {
            if (choiceLabel == null)
                return;
            if (selectedRole == null)
            {
                choiceLabel.SetText("");
                return;
            }
            string role = RoleFields.Name(selectedRole), server = ServerInfoFields.SelectedServerName();
            choiceLabel.SetText(server != null ? GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(ChoiceTextId, "{0} {1}"), new object[] { role, server }) : role);
        }

        // Without a chosen role (a server the account has none on) the player is told to choose one.
        public void EnterGame()
        {
            if (selectedRole == null)
            {
                GameEventHub.RaiseTextMessage(NoRoleTextId, null);
                return;
            }
            MsgSender.Send10109(RoleFields.Id(selectedRole));
            WaitMask.Show(EnterWaitSeconds, true);
        }

        public void ConfirmRoleAction() { RoleCard.ConfirmRoleAction(selectedRole, GameObjectGetter()); }

        public void ConfirmRoleActionAgain() { ConfirmRoleAction(); }
    }
}
