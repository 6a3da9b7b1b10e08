// The achievement window: a tab per category (80 apart downwards, each with the count badge of its
// claimable achievements) and a list panel per category, the first shown; a tab shows its panel.
// The points line sums the points of every achievement against the player's.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Achievements
{
    public class AchievementDetailScreen : MonoBehaviour
    {
        public const int PointsTextId = 9707;
        public const float TabStep = 80f;
        public const string TabMethodFormat = "SelectTab{0}";
        public const string TabNameFormat = "tab {0}";
        public const string PanelNameFormat = "panel {0}";
        public static readonly Vector3 PanelPosition = new Vector3(121.5004f, 120.6253f, 0f);

        public GameObject panelPrefab;
        public GameObject tabPrefab;
        public GameObject tabContainer;
        public GameObject panelContainer;
        public UITextWidget pointsLabel;
        public GameObject noticeParent;
        public List<GameObject> panels = new List<GameObject>();
        public List<GameObject> tabs = new List<GameObject>();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static AchievementBook Book { get { return Hub.achievementBook; } }

        void Start()
        {
            BuildTabs();
            BuildPanels();
            ShowPoints();
        }

        void OnEnable()
        {
            Book.PointsChanged += OnPointsChanged;
            Book.RewardsReceived += OnRewardsReceived;
            Hub.AchieveInfoReceived += OnAchievement;
        }

        void OnDisable()
        {
            Book.PointsChanged -= OnPointsChanged;
            Book.RewardsReceived -= OnRewardsReceived;
            Hub.AchieveInfoReceived -= OnAchievement;
        }

        void OnAchievement(S2CStructAchieveInfo info) { RefreshTabBadges(); }

        static string Numbered(string format, int n) { return string.Format(CultureInfo.InvariantCulture, format, n); }

        public void BuildTabs()
        {
            List<AchievementCategory> categories = Book.categories ?? new List<AchievementCategory>();
            for (int i = 0; i < categories.Count; i++)
            {
                GameObject tab = UIKitTools.AddChild(tabContainer, tabPrefab);
                tab.transform.LocalPositionSetter(new Vector3(0f, -TabStep * i, 0f));
                var label = tab.SearchComponentInChildren<UITextWidget>();
                if (label != null)
                    label.SetText(categories[i].name);
                var message = tab.GetComponent(typeof(UIButtonMessage)) as UIButtonMessage;
                if (message != null)
                {
                    message.targets = new[] { GameObjectGetter() };
                    message.functionName = Numbered(TabMethodFormat, i + 1);
                }
                tab.name = Numbered(TabNameFormat, i + 1);
                UIKitTools.PointDragAt(tab, tabContainer.transform);
                var toggle = tab.GetComponent(typeof(ToggleViewState)) as ToggleViewState;
                if (toggle != null && i == 0)
                    toggle.SetChecked(true);
                tabs.Add(tab);
            }
            var grid = tabContainer.GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            if (grid != null)
                grid.Reposition();
            RefreshTabBadges();
        }

        public void BuildPanels()
        {
            int count = Book.CategoryCount;
            for (int i = 0; i < count; i++)
            {
                GameObject panel = UIKitTools.AddChild(panelContainer, panelPrefab);
                panel.name = Numbered(PanelNameFormat, i + 1);
                var list = panel.GetComponent(typeof(AchievementListScreen)) as AchievementListScreen;
                if (list != null)
                {
                    list.parent = panel;
                    list.category = i + 1;
                }
                panel.transform.LocalPositionSetter(PanelPosition);
                panel.SetActive(i == 0);
                panels.Add(panel);
            }
        }

        public void SelectTab1() { SelectTab(0); }
        public void SelectTab2() { SelectTab(1); }
        public void SelectTab3() { SelectTab(2); }
        public void SelectTab4() { SelectTab(3); }
        public void SelectTab5() { SelectTab(4); }
        public void SelectTab6() { SelectTab(5); }
        public void SelectTab7() { SelectTab(6); }

        // Every panel goes (its spring stopped at the panel place), then the chosen one comes back
        // there and builds its list.
        public void SelectTab(int index)
        {
            foreach (GameObject panel in panels)
            {
                panel.SetActive(false);
                var spring = panel.GetComponent(typeof(SpringMover)) as SpringMover;
                if (spring != null)
                {
                    spring.targetPosition = PanelPosition;
                    spring.enabled = false;
                }
            }
            if (index < 0 || index >= panels.Count)
                return;
            panels[index].transform.LocalPositionSetter(PanelPosition);
            panels[index].SetActive(true);
        }

        public void RefreshTabBadges()
        {
            if (Book.CategoryCount == 0)
                return;
            for (int a = 0; a < tabs.Count; a++)
            {
                var badge = tabs[a].SearchComponentInChildren<CountBadge>();
                if (badge != null)
                    badge.SetCount(Book.ClaimableCount(a + 1));
            }
        }

        // The player's achievement points as the player record holds them.
        public void ShowPoints() { ShowPointsOf(Hub.Player != null ? Hub.Player.Field41 : 0); }

        public void OnPointsChanged(int points) { ShowPointsOf(points); }

        void ShowPointsOf(int points)
        {
            int sum = 0;
            foreach (AchvDetailDataModuel model in Book.AllModels())
                sum += model.Points;
            pointsLabel.SetText(AchievementItem.Format(PointsTextId, points, sum));
        }

        public void OnRewardsReceived(List<StructReward> rewards) { RewardListNotice.Show("", noticeParent, rewards, 0); }
    }
}
