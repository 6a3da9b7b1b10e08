// Switches between three page objects, the shown one's tab button selected. The third page is
// initialised from the hub's page record the first time it is shown; at start-up the gated objects
// follow the player's next rank row of the rank gate table: gates (1, 0) show the first four, gate
// B 1 shows all, anything else none (a page without gated objects gates nothing).
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class ThreeTabPanel : MonoBehaviour
    {
        public const int Tab0 = 0, Tab1 = 1, Tab2 = 2;
        public const int FirstGateCount = 4;

        public GameObject tab0Page, tab1Page, tab2Page;
        // The tabs' button faces: the shown tab's wears the selected tab sprite.
        public UIImageWidget tab0Face, tab1Face, tab2Face;
        public GameObject[] gatedObjects;
        public Vector3 markerA, markerB;
        public int currentTab = -1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void ShowTab(int t)
        {
            if (t >= Tab0 && t <= Tab2)
            {
                WidgetSetters.TabFace(tab0Face, t == Tab0);
                WidgetSetters.TabFace(tab1Face, t == Tab1);
                WidgetSetters.TabFace(tab2Face, t == Tab2);
            }
            switch (t)
            {
                case Tab0:
                    currentTab = Tab0;
                    Pages(true, false, false);
                    break;
                case Tab1:
                    currentTab = Tab1;
                    Pages(false, true, false);
                    break;
                case Tab2:
                    currentTab = Tab2;
                    WidgetSetters.ActiveTree(tab0Page, false);
                    WidgetSetters.ActiveTree(tab1Page, false);
                    if (tab2Page != null && !tab2Page.activeSelf)
                        OpenThirdPage();
                    break;
            }
        }

        void Pages(bool first, bool second, bool third)
        {
            WidgetSetters.ActiveTree(tab0Page, first);
            WidgetSetters.ActiveTree(tab1Page, second);
            WidgetSetters.ActiveTree(tab2Page, third);
        }

        void OpenThirdPage()
        {
            tab2Page.SetActiveRecursively(true);
            // The recursive activation shows every pip of the tier panel: it sets its own anew.
            NextTierPanel tiers = tab2Page.GetComponent<NextTierPanel>();
            if (tiers != null)
                tiers.Begin();
            UpgradeProgress record = Hub.upgradeProgress;
            if (record.pageDone)
                return;
            var page = tab2Page.GetComponent<RecordPagePanel>();
            if (page != null)
                page.Init(ScreenText.Decimal(record.pageValueA), ScreenText.Decimal(record.pageValueB), ScreenText.Decimal(record.pageValueC), record.pageDone);
        }

        public void ShowTab0() { ShowTab(Tab0); }
        public void ShowTab1() { ShowTab(Tab1); }
        // The third tab's button: the page shown after start-up, reached again after the others.
        public void ShowTab2() { ShowTab(Tab2); }

        public void SetupGates()
        {
            ShowTab(Tab2);
            UpgradeTables tables = UpgradeTables.Instance;
            ExlRow_kx row = UpgradeTables.Row(tables.RankGates, Hub.upgradeProgress.rankValue + 1);
            int a = UpgradeTables.Int(tables.RankGates, row, UpgradeTables.GateColumnA);
            int b = UpgradeTables.Int(tables.RankGates, row, UpgradeTables.GateColumnB);
            int length = gatedObjects != null ? gatedObjects.Length : 0;
            if (a == 1 && b == 0)
            {
                if (length > 0 && length < FirstGateCount)
                    HubLog.Warning("Three-tab panel " + GameObjectGetter().name + ": " + length + " gated objects, " + FirstGateCount + " expected");
                for (int i = 0; i < length; i++)
                    WidgetSetters.ActiveTree(gatedObjects[i], i < FirstGateCount);
            }
            else
            {
                for (int i = 0; i < length; i++)
                    WidgetSetters.ActiveTree(gatedObjects[i], b == 1);
            }
        }

        public void SetupMarkers()
        {
            markerA = new Vector3(100f, 41f, 1f);
            markerB = new Vector3(110f, 46f, 1f);
            ShowTab(Tab0);
        }

        // Markers first, gates last: the third tab is the one shown after start-up.
        void Awake() { SetupMarkers(); }
        void Start() { SetupGates(); }
    }
}
