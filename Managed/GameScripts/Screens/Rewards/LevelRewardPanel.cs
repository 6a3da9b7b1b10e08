// The level reward panel: one row per row of the level reward table in a three-column grid (the
// big rows of levels 30, 45 and 60 at the right, two columns wide), the reward notice of a confirmed
// claim, and the confirmation of the panel's second request, which opens the rewards: its button
// goes, the hint tells them open, as it does whenever the panel opens on opened rewards, and the
// reached rows become claimable.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;
using C = GameScripts.Tables.ExlColumnIndex019;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardPanel : MonoBehaviour
    {
        public const string HintName = "level reward hint";
        public const string SecondRequestAnchorName = "level reward second request";
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const int TitleTextId = 9705;
        public const int NoticeTitleId = 9618;
        public const int NoticeTextId = 9440;
        public const int GreenTextId = 9132;
        public const int HintTextId = 9703;
        public const int SecondRequestTextId = 9746;
        public const int SecondRequestNumber = 200;
        public const int NoticeDepth = -500;
        public const float WaitSeconds = 5f;
        public static readonly int[] BigRowLevels = { 30, 45, 60 };
        public static readonly Color Green = new Color(0, 1, 0, 1);
        public static readonly Vector3 FloatOffset = new Vector3(0, 20, 0);

        public GameObject rowPrefab;
        public GameObject bigRowPrefab;
        public GameObject rowParent;
        public GameObject floatParent;
        public List<GameObject> rows;
        public GameObject openButton;

        static System.Action confirmCallback;
        static System.Action cancelCallback;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            rows = new List<GameObject>();
            Hub.LevelRewardNotice += OnRewardNotice;
            Hub.PlayerCountChanged += OnPlayerCountChanged;
            Build();
        }

        public void Unsubscribe()
        {
            Hub.LevelRewardNotice -= OnRewardNotice;
            Hub.PlayerCountChanged -= OnPlayerCountChanged;
        }

        // Opening the rewards rebuilds the rows, so that the reached ones become claimable.
        void OnPlayerCountChanged(GCPlayerCount_kx kind)
        {
            if ((int)kind == GameEventHub.LevelRewardsOpenedCounter)
                Build();
        }

        void HideOpenButtonWhenOpened()
        {
            if (openButton != null && GameEventHub.GetBagCounter(GameEventHub.LevelRewardsOpenedCounter) > 0)
                openButton.SetActive(false);
        }

        public void Build()
        {
            bool opened = GameEventHub.GetBagCounter(GameEventHub.LevelRewardsOpenedCounter) != 0;
            // Once opened, the hint line says so instead of going blank with the open button.
            if (opened)
                ShowOpenedHint();
            HideOpenButtonWhenOpened();
            foreach (GameObject made in rows)
                if (made != null)
                    Object.DestroyNoDelay(made);
            rows.Clear();
            ExlTable table = ExlTableSet.ConfigTable019;
            if (table == null)
                return;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                int level = (int)row.cells[C.rewardLevel];
                string reward = ExlTableScan.TextForm(row.cells[C.rewardText]);
                GameObject made = UIKitTools.AddChild(rowParent, IsBigRow(level) ? bigRowPrefab : rowPrefab);
                made.transform.LocalPositionSetter(RowPosition(i, level));
                LevelRewardRow script = made.GetComponent<LevelRewardRow>();
                string title = string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(TitleTextId) ?? "", level);
                if (script != null)
                    script.Setup(opened, Hub.IsLevelRewardClaimed(level), reward, title, level, GameObjectGetter());
                rows.Add(made);
            }
        }

        public static bool IsBigRow(int level) { return System.Array.IndexOf(BigRowLevels, level) >= 0; }

        // Three columns 200 apart from -300, rows 110 apart from 20; a big row stands at x 199, over the
        // third column and the width of a fourth.
        public static Vector3 RowPosition(int index, int level)
        {
            float y = 20 - index / 3 * 110;
            return new Vector3(IsBigRow(level) ? 199 : index % 3 * 200 - 300, y, -1);
        }

        public void Claim(int level) { LevelRewardActions.SendClaim(level); }

        public void OnRewardNotice(List<StructReward> rewards)
        {
            RewardText.ShowRewards(ExlTableSet.GetText(NoticeTitleId) ?? "", GameObjectGetter(), rewards, NoticeDepth);
        }

        public void ShowGreenNotice()
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, floatParent, ExlTableSet.GetText(GreenTextId), Green, FloatOffset);
        }

        static void ShowOpenedHint()
        {
            WidgetSetters.TextOrKeep(NamedObjects.Component<UITextWidget>(HintName), ExlTableSet.GetText(HintTextId));
        }

        public void OnAskSecondRequest()
        {
            GameObject anchor = GameObject.Find(SecondRequestAnchorName);
            if (anchor == null)
                return;
            if (confirmCallback == null)
                confirmCallback = ConfirmSecondRequest;
            if (cancelCallback == null)
                cancelCallback = CancelSecondRequest;
            string text = string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(SecondRequestTextId) ?? "", SecondRequestNumber);
            new Toast().ShowWithOptions(text, anchor, confirmCallback, cancelCallback, Toast.NoDepth);
        }

        public static void ConfirmSecondRequest()
        {
            LevelRewardActions.SendSecondRequest();
            WaitMask.Show(WaitSeconds, true);
        }

        public static void CancelSecondRequest() { }
    }
}
