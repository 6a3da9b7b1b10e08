// One row of the item upgrade panel: the item's icon and coloured name, the owned and needed counts
// (red while too few are owned), and a source button (not for sub-kind 20) named after the row; for
// the satchel kind (41) the row's label text shows instead of the source button. The source button
// leads to the stage where the item drops (the item source table), through the main interface's
// stage opener, when the stage is open; then the upgrade panel goes.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.SignIn;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class MaterialRow : MonoBehaviour
    {
        public const string ShortFormat = "[FF0000]{0}[-]/{1}";
        public const string EnoughFormat = "{0}/{1}";
        public const string SourceNamePrefix = "source ";
        public const int SourceTextId = 9405;
        public const int NoSourceSubKind = 20;
        public const int LabelMode = 41;
        public const string SourceTableAsset = "tables/item_source";
        public const string StageColumn = "stage";
        public const int ClosedStageTextId = -10002;
        public const int SourceSelectionMode = 2;
        public const string OpenStageMessage = "OpenStage";
        // The window stack's copy of the panel's prefab.
        public const string PanelRootName = "item upgrade panel(Clone)";

        public static ExlTable sourceTable;
        static readonly NamedTables named = new NamedTables("Item source");
        public static ExlTable SourceTable { get { return named.Loaded(ref sourceTable, SourceTableAsset); } }

        public UITextWidget nameLabel;
        public UITextWidget countLabel;
        public UIButtonMessage sourceLink;
        public ItemSlotBase icon;
        public GameObject sourceButton;
        public ClientItem item;
        public UITextWidget extraLabel;

        void Start()
        {
            var text = sourceButton != null ? sourceButton.SearchComponentInChildren<UITextWidget>() : null;
            if (text != null)
                text.SetText(ExlTableSet.GetText(SourceTextId) ?? "");
        }

        public static string CountText(int have, int need)
        {
            return string.Format(CultureInfo.InvariantCulture, have < need ? ShortFormat : EnoughFormat, have, need);
        }

        public void Setup(ClientItem shown, int have, int need)
        {
            if (icon != null)
                icon.SetData(shown);
            WidgetSetters.TextOrKeep(nameLabel, shown != null ? shown.GetColoredName() : "");
            WidgetSetters.TextOrKeep(countLabel, CountText(have, need));
            item = shown;
            if (sourceButton != null)
            {
                sourceButton.SetActiveRecursively(shown == null || shown.GetSubKind() != NoSourceSubKind);
                sourceButton.name = SourceNamePrefix + GameObjectGetter().name;
            }
            if (extraLabel != null)
                extraLabel.GameObjectGetter().SetActiveRecursively(false);
        }

        public void SetupWithText(ClientItem shown, int have, int need, string text, int mode)
        {
            Setup(shown, have, need);
            if (mode != LabelMode)
                return;
            if (extraLabel != null)
            {
                extraLabel.GameObjectGetter().SetActiveRecursively(true);
                extraLabel.SetText(text);
            }
            WidgetSetters.ActiveTree(sourceButton, false);
        }

        // The stage book is the copy catalog: its chosen copy and open mode are the selected stage
        // and the selection mode.
        public void OnSource()
        {
            int stage;
            if (CopyChoice.TryCopyOfRow(SourceTable, item != null ? item.GetId() : 0, StageColumn, out stage))
            {
                if (!CopyChoice.ChooseIfOpen(stage, SourceSelectionMode))
                {
                    new Toast().Show(GameEventHub.GetTextOrEmpty(ClosedStageTextId), GameObject.Find(ScreenNames.DialogRoot));
                    return;
                }
                GameObject main = GameObject.Find(EntryScene.MainInstanceName);
                if (main != null)
                    main.SendMessage(OpenStageMessage, stage, UIMessages.DontRequireReceiver);
            }
            GameObject panel = GameObject.Find(PanelRootName);
            if (panel != null)
                Object.DestroyImmediateDefault(panel);
        }

        public void SetupWithTarget(GameObject target, ClientItem shown, int have, int need, string text, int mode)
        {
            if (sourceLink != null)
                sourceLink.targets = new[] { target };
            SetupWithText(shown, have, need, text, mode);
        }
    }
}
