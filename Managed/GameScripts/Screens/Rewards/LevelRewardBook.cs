// The level reward book: one page per level with its rewards and claim button, turned with a
// previous and a next button, under a header of the current level, the points still missing for
// the next one and its benefits. Claimed levels come from the claimed-level bits (counter 14) and
// from the server's claim confirmations.
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardBook : MonoBehaviour
    {
        public const int ClaimTextId = 3030;
        public const int ClaimedTextId = 3029;
        public const int NextLevelTextId = 9143;
        public const int MissingTextId = 9075;
        public const int NoticeBodyTextId = 9174;
        public const int NoticeTitleTextId = 9175;
        public const int HintTextId = 9173;
        public const int NoticeDepth = -500;
        public const int CurrencyItemId = 30009;
        public const string LevelPrefix = "Lv.";
        public const string EnabledSprite = "green";
        public const string DisabledSprite = "blue disabled";
        public const string FloatingTextPrefab = LevelRewardPanel.FloatingTextPrefab;

        public GameObject content;
        public GameObject loadingMark;
        public UITextWidget benefitLine1;
        public UITextWidget benefitLine2;
        public UITextWidget levelLabel;
        public UITextWidget nextLevelLabel;
        public UITextWidget missingLabel;
        public UIWidget currencyIcon;
        public UIValueSlider progressBar;
        public UIStateButton prevButton;
        public UIStateButton nextButton;
        public LevelRewardPage[] pages = new LevelRewardPage[0];
        public int level;
        public int threshold;
        public int points;
        public int currentPage;
        public int pageCount = 12;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static ExlTable Levels { get { return T.Instance.Levels; } }

        void OnEnable()
        {
            Hub.Signal045 += OnRewardClaimed;
            Hub.LevelProgressChanged += Refresh;
            Init();
            Refresh();
            ShowLevelPage();
        }

        void OnDisable()
        {
            Hub.Signal045 -= OnRewardClaimed;
            Hub.LevelProgressChanged -= Refresh;
        }

        public void Init()
        {
            if (content != null)
                content.SetActive(true);
            foreach (LevelRewardPage page in pages)
                WidgetSetters.Text(page.claimLabel, ExlTableSet.GetText(ClaimTextId));
            WidgetSetters.Enabled(prevButton, false);
            RefreshTitles();
            FillPages();
        }

        void RefreshTitles()
        {
            ExlTable grants = T.Instance.Grants;
            foreach (LevelRewardPage page in pages)
                WidgetSetters.Text(page.titleLabel, T.Text(grants, T.Row(grants, page.Level()), T.TitleColumn));
        }

        void FillPages()
        {
            ExlTable table = Levels;
            for (int i = 0; i < pages.Length; i++)
            {
                ExlRow_kx row = T.Row(table, i + 1);
                ExlRow_kx next = T.Row(table, i + 2);
                if (row != null)
                {
                    WidgetSetters.Text(pages[i].descriptionLabel, T.Text(table, row, T.DescriptionColumn));
                    if (next != null)
                        pages[i].requirement = T.Int(table, next, T.ThresholdColumn);
                    pages[i].ShowLevel(i + 1);
                }
            }
            WidgetSetters.Active(loadingMark, false);
        }

        public void Refresh()
        {
            points = Hub.levelRecord.points;
            level = Hub.levelRecord.level;
            UpdateClaimStates();
            ExlTable table = Levels;
            ExlRow_kx nextRow;
            if (level >= pageCount)
            {
                nextRow = T.Row(table, pageCount - 1);
                Hide(missingLabel);
                Hide(nextLevelLabel);
            }
            else
                nextRow = T.Row(table, level + 2);
            threshold = T.Int(table, nextRow, T.ThresholdColumn);
            WidgetSetters.Text(levelLabel, LevelPrefix + level.ToString(CultureInfo.InvariantCulture));
            WidgetSetters.Text(nextLevelLabel, GameDataText.Format(NextLevelTextId, level + 1));
            WidgetSetters.Text(missingLabel, GameDataText.Format(MissingTextId, threshold - points, level + 1));
            // A level step without a threshold shows an empty bar rather than dividing by zero.
            if (progressBar != null)
                progressBar.SetValue(threshold > 0 ? (float)points / threshold : 0f);
            ShowNextBenefits();
        }

        void ShowNextBenefits()
        {
            ExlTable table = Levels;
            string[] parts = T.Text(table, T.Row(table, level + 1), T.DescriptionColumn).Split('@');
            WidgetSetters.Text(benefitLine1, parts[0]);
            WidgetSetters.Text(benefitLine2, parts.Length > 1 ? parts[1] : "");
        }

        // Bit i of counter 14 (from the least significant end) marks level i + 1 claimed; -1 (no
        // counter) sets every bit. Pages beyond the array are skipped.
        public void UpdateClaimStates()
        {
            int bits = GameEventHub.GetBagCounter(GameEventHub.ClaimedLevelBitsCounter);
            ExlTable table = Levels;
            int last = (table != null ? table.RowCount : 0) - 2;
            for (int i = 0; i <= last && i < pages.Length; i++)
            {
                LevelRewardPage page = pages[i];
                bool reached = i + 1 <= level;
                SetClaimable(page, reached);
                if (reached && i < 32 && ((uint)bits >> i & 1u) != 0)
                    MarkClaimed(page);
            }
        }

        public void OnRewardClaimed(int claimedLevel)
        {
            foreach (LevelRewardPage page in pages)
            {
                if (page.Level() != claimedLevel)
                    continue;
                MarkClaimed(page);
                string title = page.titleLabel != null ? page.titleLabel.GetText() : "";
                MessageBox.Show(GameDataText.Format(NoticeBodyTextId, title), ExlTableSet.GetText(NoticeTitleTextId), GameObjectGetter(), NoticeDepth);
            }
        }

        public void ShowLevelPage()
        {
            foreach (LevelRewardPage page in pages)
                page.GameObjectGetter().SetActive(false);
            int last = LastPage();
            currentPage = level > 0 ? System.Math.Min(level - 1, last) : 0;
            if (currentPage >= 0 && currentPage < pages.Length)
                pages[currentPage].GameObjectGetter().SetActive(true);
            SetButtons(currentPage > 0, currentPage < last);
        }

        public void OnPageButton(GameObject pressed)
        {
            foreach (LevelRewardPage page in pages)
                if (page.descriptionLabel != null)
                    page.descriptionLabel.GameObjectGetter().transform.LocalPositionSetter(new Vector3(0, 0, 0));
            PageButtonKey key = pressed != null ? pressed.GetComponent<PageButtonKey>() : null;
            int last = LastPage();
            if (key == null)
                return;
            if (key.key == PageButtonKey.Previous)
            {
                currentPage--;
                WidgetSetters.Enabled(nextButton, true);
                if (currentPage <= 0)
                {
                    currentPage = 0;
                    WidgetSetters.Enabled(prevButton, false);
                }
            }
            else if (key.key == PageButtonKey.Next)
            {
                currentPage++;
                WidgetSetters.Enabled(prevButton, true);
                if (currentPage >= last)
                {
                    currentPage = last;
                    WidgetSetters.Enabled(nextButton, false);
                }
            }
            else
                return;
            for (int i = 0; i < pages.Length; i++)
                pages[i].GameObjectGetter().SetActive(i == currentPage);
        }

        // The header's currency icon: the icon of item 30009 on the icon widget, and the item's tip on
        // this object's tip trigger.
        public void SetupCurrencyIcon()
        {
            var item = new ClientItem();
            if (ItemTables.Items == null || !ItemTables.Items.HasRow(CurrencyItemId) || !item.Load(CurrencyItemId))
                return;
            if (currencyIcon != null)
                currencyIcon.SetMaterial(ItemIcon.Materials.GetMaterial(item.GetIconName(), currencyIcon, false));
            ItemTipTrigger tip = GetComponent<ItemTipTrigger>();
            if (tip != null)
                tip.SetItemId(CurrencyItemId);
        }

        public void ShowHint(GameObject at)
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, at, ExlTableSet.GetText(HintTextId), LevelRewardPanel.Green, LevelRewardPanel.FloatOffset);
        }

        // The last page the book can show: pageCount - 1, or the array's end when it holds fewer pages.
        int LastPage() { return System.Math.Max(0, System.Math.Min(pageCount, pages.Length) - 1); }

        void SetButtons(bool previous, bool next)
        {
            WidgetSetters.Enabled(prevButton, previous);
            WidgetSetters.Enabled(nextButton, next);
        }

        static void SetClaimable(LevelRewardPage page, bool claimable)
        {
            if (page.claimSprite != null)
                page.claimSprite.SetSpriteName(claimable ? EnabledSprite : DisabledSprite);
            Collider collider = page.claimButton != null ? page.claimButton.GetComponent<Collider>() : null;
            if (collider != null)
                collider.enabled = claimable;
        }

        static void MarkClaimed(LevelRewardPage page)
        {
            SetClaimable(page, false);
            WidgetSetters.Text(page.claimLabel, ExlTableSet.GetText(ClaimedTextId));
        }

        static void Hide(Component element)
        {
            if (element != null)
                element.GameObjectGetter().SetActive(false);
        }
    }
}
