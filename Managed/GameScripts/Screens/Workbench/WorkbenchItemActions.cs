// The action bar of the workbench's item details: switches the workbench to the gem page (tab 1) or
// the compose page (tab 2), putting the shown item tip away first, and hands the item over. A gem
// tip's socket action (10) and compose action (11) hand their gem over through the hub.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class WorkbenchItemActions : MonoBehaviour
    {
        public const int GemTab = 1;
        public const int ComposeTab = 2;
        public const string ItemTipName = "workbench item tip";

        public UITabGroup tabGroup;
        public ComposePanel composePanel;
        public GemSocketPanel gemPanel;
        // The workbench window's own tabs, where the pages are not a tab group's.
        public WorkbenchTabs workbenchTabs;

        void OnEnable() { Singleton<GameEventHub>.instance.ItemHandedOver += OnItemHandedOver; }
        void OnDisable() { Singleton<GameEventHub>.instance.ItemHandedOver -= OnItemHandedOver; }

        public void OnItemHandedOver(ItemAction action, ClientItem item)
        {
            if (action == ItemAction.Action10)
                ToGemPage(item);
            else if (action == ItemAction.Action11)
                ToComposePage(item);
        }

        public void ToGemPage(ClientItem item)
        {
            ShowTab(GemTab);
            if (gemPanel != null)
                gemPanel.InlayGem(item);
        }

        public void ToComposePage(ClientItem item)
        {
            ShowTab(ComposeTab);
            if (composePanel != null)
                composePanel.AddMaterial(item);
        }

        // The tip goes under this bar's parent, hidden; then the tab is pressed.
        void ShowTab(int tab)
        {
            if (tabGroup == null)
            {
                if (workbenchTabs != null && workbenchTabs.currentTab != tab)
                    workbenchTabs.ShowTab(tab);
                return;
            }
            if (tabGroup.Current == tab)
                return;
            GameObject tip = GameObject.Find(ItemTipName);
            if (tip != null)
            {
                tip.transform.parent = TransformGetter().parent;
                tip.SetActive(false);
            }
            tabGroup.ClickTab(tab);
        }
    }
}
