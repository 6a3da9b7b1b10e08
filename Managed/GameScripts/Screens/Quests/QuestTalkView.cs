// The quest window's talk view of a quality quest (one to three stars): title, goal line coloured by
// the quality, the stars with the reward multiplier, the two rewards of the player's level, the free
// quest places out of ten, and the buttons that accept with a choice, refresh the quality after a
// confirmation, take the further options and claim the reward (its button shown only while the
// quest is done). The server's answers come back as hub events.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public class QuestTalkView : MonoBehaviour
    {
        public const int PlaceCount = 10;
        public const int ConfirmRefresh = -1;
        public const int ChooseFirst = 0;
        public const int ChooseSecond = 1;
        public const int TakeOption = 2;
        public const int ClaimReward = 3;
        public const int DialogDepth = -500;
        public const string RewardPrefix = " ";
        public const string RewardSuffix = "";
        public const string GoalSuffix = "[-]";
        public const string SpriteX = "quest button a";
        public const string SpriteY = "quest button b";
        public const string LitStar = "star on";
        public const string UnlitStar = "star off";
        public const string NumberSpritePrefix = "quest number ";
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public static readonly string[] QualityColours = { "", "[ffffff]", "[40ff40]", "[ffc040]" };
        public static readonly Color Green = new Color(0f, 1f, 0f, 1f);
        public static readonly Vector3 FloatOffset = new Vector3(0f, 20f, 0f);

        public GameObject noticeParent;
        public UITextWidget slotCountLabel;
        public UITextWidget goalLabel;
        public UITextWidget secondRewardLabel;
        public UITextWidget firstRewardLabel;
        public Component detailPartA;
        public UITextWidget titleLabel;
        public Component detailPartB;
        public UITextWidget actionLabel;
        public GameObject optionButtonA;
        public GameObject optionButtonB;
        public GameObject optionButtonC;
        public GameObject optionButtonD;
        public GameObject activePanel;
        public GameObject offerPanel;
        public GameObject owner;
        public GameObject confirmParent;
        public UIStateButton claimButton;
        public UIImageWidget starImage1;
        public UIImageWidget starImage2;
        public UIImageWidget starImage3;
        public UIImageWidget iconImage;
        public UIImageWidget multiplierImage;
        public QuestPojo_kx currentQuest;
        public int rewardAmount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static QuestManager Quests { get { return Hub.questManager; } }
        static QuestRewardTable Rewards { get { return QuestRewardTable.Instance; } }
        static string Text(int id) { return ExlTableSet.GetText(id) ?? ""; }

        void Start()
        {
            Hub.Signal151 += OnQuestFinished;
            Hub.Signal152 += OnQualityResult;
            Hub.QuestTalkRefresh += Show;
            Hub.RewardsReceived += OnRewardsArrived;
        }

        void OnDestroy()
        {
            Hub.Signal151 -= OnQuestFinished;
            Hub.Signal152 -= OnQualityResult;
            Hub.QuestTalkRefresh -= Show;
            Hub.RewardsReceived -= OnRewardsArrived;
        }

        public void Show(int questId)
        {
            QuestPojo_kx quest = Quests.FindRecordById(questId);
            if (quest == null)
                return;
            quest.PrepareTitle();
            WidgetSetters.Text(titleLabel, quest.titleText);
            ExlRow_kx row = Rewards.Row(GameEventHub.GetPlayerLevel());
            WidgetSetters.Text(firstRewardLabel, row != null ? Text(3004) + RewardPrefix + Rewards.Base(row).ToString(CultureInfo.InvariantCulture) + RewardSuffix : "");
            WidgetSetters.Text(secondRewardLabel, row != null ? Text(3003) + RewardPrefix + Rewards.Second(row).ToString(CultureInfo.InvariantCulture) + RewardSuffix : "");
            ShowPlaces();
            currentQuest = quest;
            // The claim is offered only for a quest done and not yet handed in.
            WidgetSetters.Active(claimButton, quest.state == QuestManager.Completed);
            switch (quest.state)
            {
                case QuestManager.Acceptable:
                    WidgetSetters.Active(activePanel, false);
                    WidgetSetters.Active(offerPanel, true);
                    ShowQuality(quest.GetGoalText(), true, quest.quality, 2);
                    foreach (GameObject option in new[] { optionButtonA, optionButtonB, optionButtonC, optionButtonD })
                        Enable(option, false);
                    break;
                case QuestManager.InProgress:
                    ShowActive(ConfirmRefresh, 9533, SpriteX, SpriteY);
                    ShowQuality(quest.GetGoalText(), true, quest.quality, 0);
                    break;
                case QuestManager.Completed:
                    ShowActive(ChooseFirst, 9534, SpriteY, SpriteX);
                    ShowQuality(quest.GetGoalText(), true, quest.quality, 1);
                    break;
                case QuestManager.Submitted:
                    WidgetSetters.Active(activePanel, true);
                    WidgetSetters.Active(offerPanel, false);
                    foreach (GameObject part in DetailObjects())
                        WidgetSetters.Active(part, false);
                    break;
            }
        }

        // An accepted or finished quest: the main button's action and label, the detail parts shown,
        // the two first option buttons given their sprites and the two others enabled.
        void ShowActive(int action, int labelText, string spriteA, string spriteB)
        {
            WidgetSetters.Active(activePanel, true);
            WidgetSetters.Active(offerPanel, false);
            QuestActionTag tag = actionLabel != null ? ParentTag(actionLabel) : null;
            if (tag != null)
                tag.action = action;
            WidgetSetters.Text(actionLabel, Text(labelText));
            foreach (GameObject part in DetailObjects())
                WidgetSetters.Active(part, true);
            Enable(optionButtonA, true);
            SetSprites(optionButtonA, spriteA);
            Enable(optionButtonB, true);
            SetSprites(optionButtonB, spriteB);
            Enable(optionButtonC, true);
            Enable(optionButtonD, true);
        }

        public void ShowQuality(string goal, bool append, int quality, int mode)
        {
            if (quality < 1 || quality > 3)
                return;
            ExlRow_kx row = Rewards.Row(GameEventHub.GetPlayerLevel());
            int multiplier = row != null ? Rewards.Multiplier(row, quality) : 0;
            rewardAmount = row != null ? multiplier * Rewards.Base(row) : 0;
            string line = QualityColours[quality] + goal + GoalSuffix;
            if (append)
                line += Text(mode == 0 ? 3019 : mode == 1 ? 3012 : 9545);
            WidgetSetters.Text(goalLabel, line);
            WidgetSetters.Sprite(multiplierImage, NumberSpritePrefix + multiplier.ToString(CultureInfo.InvariantCulture));
            WidgetSetters.Sprite(iconImage, NumberSpritePrefix + (row != null ? Rewards.Icon(row, quality) : 0).ToString(CultureInfo.InvariantCulture));
            WidgetSetters.Sprite(starImage1, LitStar);
            WidgetSetters.Sprite(starImage2, quality >= 2 ? LitStar : UnlitStar);
            WidgetSetters.Sprite(starImage3, quality >= 3 ? LitStar : UnlitStar);
            Enable(optionButtonC, quality < 3);
            Enable(optionButtonD, quality < 3);
        }

        public void HideDetails(bool hide)
        {
            if (!hide)
                return;
            foreach (Component part in new Component[] { goalLabel, firstRewardLabel, secondRewardLabel, detailPartA })
                if (part != null)
                    part.GameObjectGetter().SetActive(false);
        }

        public void OnActionButton(GameObject tapped)
        {
            QuestActionTag tag = tapped != null ? tapped.GetComponent<QuestActionTag>() : null;
            if (tag == null || currentQuest == null)
                return;
            int id = currentQuest.GetId();
            switch (tag.action)
            {
                case ConfirmRefresh:
                    new Toast().ShowWithOptions(GameEventHub.FormatOrRaw(Text(9659), new object[0]), confirmParent,
                        () => Quests.RequestListedSubmit(id, 0), null, Toast.NoDepth);
                    break;
                case ChooseFirst:
                case ChooseSecond:
                    Quests.RequestQuestTalk(id, tag.action);
                    break;
                case TakeOption:
                    Quests.RequestListedDrop(id, 0);
                    break;
                case ClaimReward:
                    Quests.RequestListedRefresh(id, 0);
                    break;
            }
        }

        public void QueryQuest()
        {
            if (currentQuest != null)
                Quests.RequestListedAccept(currentQuest.GetId());
        }

        public void QueryTalk() { Quests.RequestListedQuests(); }

        public void OnQuestFinished()
        {
            ShowPlaces();
            Quests.openListedCount = Quests.CountOpenListed();
        }

        public void OnQualityResult(object questId, int quality, int result)
        {
            if (result == 0)
            {
                RisingTextPopup.Spawn(FloatingTextPrefab, noticeParent, Text(9542), Green, FloatOffset);
                return;
            }
            if (result != QuestManager.QualityRefreshed || !(questId is int))
                return;
            QuestPojo_kx quest = Quests.FindRecordById((int)questId);
            if (quest == null)
                return;
            if (quest.state == QuestManager.InProgress)
                ShowQuality(quest.GetGoalText(), true, quality, 0);
            else if (quest.state == QuestManager.Completed)
                ShowQuality(quest.GetGoalText(), true, quality, 1);
        }

        public void OnRewardsArrived(List<StructReward> rewards)
        {
            RewardText.ShowRewards(Text(3612), GameObjectGetter(), rewards, DialogDepth);
            if (claimButton == null)
                return;
            claimButton.SetEnabled(false);
            UITextWidget label = claimButton.GetComponent<UITextWidget>();
            if (label != null)
                label.SetText(ExlTableSet.LookupText(3404) ?? "");
        }

        void ShowPlaces()
        {
            WidgetSetters.Text(slotCountLabel, GameEventHub.FormatOrRaw(Text(9538), new object[] { PlaceCount - Quests.CountOpenListed(), PlaceCount }));
        }

        IEnumerable<GameObject> DetailObjects()
        {
            foreach (Component part in new Component[] { goalLabel, firstRewardLabel, secondRewardLabel, detailPartA, titleLabel, detailPartB })
                if (part != null)
                    yield return part.GameObjectGetter();
        }

        static QuestActionTag ParentTag(Component label)
        {
            Transform parent = label.TransformGetter().parent;
            return parent != null ? parent.GameObjectGetter().GetComponent<QuestActionTag>() : null;
        }

        static void Enable(GameObject holder, bool enabled)
        {
            UIStateButton button = holder != null ? holder.GetComponent<UIStateButton>() : null;
            WidgetSetters.Enabled(button, enabled);
        }

        static void SetSprites(GameObject holder, string sprite)
        {
            UIStateButton button = holder != null ? holder.GetComponent<UIStateButton>() : null;
            if (button == null)
                return;
            button.normalSprite = sprite;
            button.hoverSprite = sprite;
            button.pressedSprite = sprite;
        }
    }
}
