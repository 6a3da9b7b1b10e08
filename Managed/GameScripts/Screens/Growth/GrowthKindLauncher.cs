// One of the kind choice's three buttons, bound to the clicked slot: with stock of its kind it opens
// the kind panel for the slot (title, remembered page, kind icons, the board for its place button),
// otherwise it says the stock is empty.
using GameScripts.GameState;
using GameScripts.Screens.Upgrades;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthKindLauncher : MonoBehaviour
    {
        public static readonly string[] ModeLiterals = { "kind1", "kind2", "kind3" };
        static readonly int[] TitleTextIds = { 9182, 9183, 9113 };
        public const int NoStockTextId = 9177;

        public GameObject panelPrefab;
        public GameObject cleanupTarget;
        public GameObject panelParent;
        public string kindMode = "";
        public GameObject boardObject;
        public GameObject slotObject;
        public GrowthKindPanel openedPanel;
        public ModeSwitchedCleaner companion;

        public void OnClick()
        {
            GrowthBoard board = boardObject != null ? boardObject.GetComponent<GrowthBoard>() : null;
            for (int k = 1; k <= ModeLiterals.Length; k++)
                if (kindMode == ModeLiterals[k - 1])
                    Launch(board, k);
        }

        void Launch(GrowthBoard board, int k)
        {
            if (board == null || board.stockCounts[k - 1] <= 0)
            {
                GameEventHub.RaiseTextMessage(NoStockTextId, null);
                return;
            }
            if (panelPrefab == null || panelParent == null)
                return;
            openedPanel = UIKitTools.AddChild(panelParent, panelPrefab).GetComponent<GrowthKindPanel>();
            if (openedPanel == null)
                return;
            openedPanel.slotObject = slotObject;
            openedPanel.mode = k;
            WidgetSetters.Text(openedPanel.titleText, ScreenText.Get(TitleTextIds[k - 1]));
            var record = Singleton<GameEventHub>.instance.growthRecord;
            if (k == 1)
                openedPanel.pageOfKind1 = record.pageOfKind1;
            else
                openedPanel.pageOfKind2 = record.pageOfKind2;
            openedPanel.ShowRememberedPage();
            SetKindIcons(GrowthSlot.KindIcon(k));
            if (openedPanel.boardReceiver != null)
                openedPanel.boardReceiver.SetBoard(boardObject);
            SwitchCompanion();
            if (cleanupTarget != null)
                Object.DestroyImmediateDefault(cleanupTarget);
        }

        public void SetKindIcons(string sprite)
        {
            if (openedPanel == null || openedPanel.pageButtons == null)
                return;
            foreach (GrowthPageButton button in openedPanel.pageButtons)
                if (button != null)
                    WidgetSetters.Sprite(button.image, sprite);
        }

        public void SwitchCompanion()
        {
            companion = NamedObjects.Component<ModeSwitchedCleaner>(ModeSwitchedCleaner.ObjectName);
            if (companion != null)
                companion.mode = ModeSwitchedCleaner.SecondMode;
        }
    }
}
