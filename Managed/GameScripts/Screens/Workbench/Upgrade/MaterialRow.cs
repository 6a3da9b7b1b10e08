// One row of the item upgrade panel: the item's icon and coloured name, the owned and needed counts
// (red while too few are owned), and a source button (not for sub-kind 20) named after the row; for
// the satchel kind (41) the row's label text shows instead of the source button.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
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
            WorkbenchIcons.SetText(nameLabel, shown != null ? shown.GetColoredName() : "");
            WorkbenchIcons.SetText(countLabel, CountText(have, need));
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
            if (sourceButton != null)
                sourceButton.SetActiveRecursively(false);
        }

        public void SetupWithTarget(GameObject target, ClientItem shown, int have, int need, string text, int mode)
        {
            if (sourceLink != null)
                sourceLink.targets = new[] { target };
            SetupWithText(shown, have, need, text, mode);
        }
    }
}
