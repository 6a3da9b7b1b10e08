// Three face-down cards after a team battle: the player picks one within ten seconds (or one is
// picked at random when the time runs out), the choice is sent once, and the reward the server
// reports appears on the chosen card.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamRewardCards : MonoBehaviour
    {
        public const string TimeUpText = "0";
        public const int CardCount = 3;
        public const int ItemKind = 3;

        static readonly Dictionary<int, string> ResourceSprites = new Dictionary<int, string>
        {
            { 1, "reward_gold" }, { 2, "reward_gem" }, { 4, "reward_exp" }, { 5, "reward_energy" },
        };

        public UITextWidget timerLabel;
        public GameObject rewardPrefab;
        public GameObject revealObject;
        public List<TeamRewardCard> cards = new List<TeamRewardCard>();
        public int chosenIndex;
        public float countdown;

        public TeamRewardCards()
        {
            chosenIndex = -1;
            countdown = 10f;
        }

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        void OnEnable() { State.On11116 += OnReward; }

        void OnDisable() { State.On11116 -= OnReward; }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float delta)
        {
            if (countdown <= 0f)
                return;
            countdown -= delta;
            WidgetSetters.Text(timerLabel, countdown.ToString(CultureInfo.InvariantCulture));
            if (countdown > 0f)
                return;
            if (revealObject != null && !revealObject.activeSelf)
                revealObject.SetActive(true);
            WidgetSetters.Text(timerLabel, TimeUpText);
            if (chosenIndex == -1)
            {
                chosenIndex = Random.RangeInt(0, CardCount);
                MsgSender.Send11114();
            }
        }

        public void OnCardClicked(int index)
        {
            if (chosenIndex != -1)
                return;
            chosenIndex = index;
            MsgSender.Send11114();
        }

        public void OnReward(int kind, long item, int amount)
        {
            int chosen = chosenIndex == -1 ? 0 : chosenIndex;
            TeamRewardCard card = chosen < cards.Count ? cards[chosen] : null;
            if (card != null)
                WidgetSetters.Active(card.face, false);
            if (revealObject != null && !revealObject.activeSelf)
                revealObject.SetActive(true);
            string sprite;
            if (ResourceSprites.TryGetValue(kind, out sprite))
                ShowResource(card, sprite, amount);
            else if (kind == ItemKind)
                ShowItem(card, (int)item, amount);
        }

        GameObject Clone(TeamRewardCard card)
        {
            if (card == null || rewardPrefab == null)
                return null;
            var clone = Object.Clone(rewardPrefab) as GameObject;
            if (clone == null)
                return null;
            clone.transform.parent = card.TransformGetter();
            clone.transform.LocalPositionSetter(new Vector3(0f, 0f, 0f));
            clone.transform.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            return clone;
        }

        void ShowResource(TeamRewardCard card, string sprite, int amount)
        {
            GameObject clone = Clone(card);
            if (clone == null)
                return;
            RoomScreens.SetSprite(clone.SearchComponentInChildren<UIImageWidget>(), sprite);
            WidgetSetters.Text(clone.SearchComponentInChildren<UITextWidget>(), RoomScreens.Decimal(amount));
            clone.transform.LocalScaleSetter(new Vector3(1.5f, 1.5f, 1f));
        }

        void ShowItem(TeamRewardCard card, int itemId, int amount)
        {
            GameObject clone = Clone(card);
            ItemSlot slot = clone != null ? clone.GetComponent<ItemSlot>() : null;
            if (slot == null)
                return;
            var seed = new ClientItemSeed();
            if (seed.Load(itemId))
                slot.Show(seed);
            WidgetSetters.Text(slot.countLabel, RoomScreens.Decimal(amount));
            UIImageWidget icon = clone.SearchComponentInChildren<UIImageWidget>();
            if (icon != null)
                icon.TransformGetter().LocalScaleSetter(new Vector3(1.5f, 1.5f, 1f));
        }

        public void HideAll()
        {
            foreach (TeamRewardCard card in cards)
                if (card != null)
                    card.GameObjectGetter().SetActive(false);
            WidgetSetters.Active(revealObject, false);
        }
    }
}
