// One socketed gem on the gem socket page: its icon at 24 units, its value line and its attributes.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class GemDetailEntry : ItemIcon
    {
        public const int ValueTextId = 1005;
        public const string ValueLineFormat = "[FFD700]{0}[-]";
        public static readonly Vector3 GemIconScale = new Vector3(24f, 24f, 1f);

        public UITextWidget attributesLabel;
        public UITextWidget valueLabel;

        public void Show(ClientItem gem)
        {
            iconScale = emptyScale = defaultScale = GemIconScale;
            SetIcon(gem.GetIconName());
            string value = GameEventHub.FormatOrRaw(GameEventHub.GetTextOrEmpty(ValueTextId) ?? "", new[] { GemValueTable.FindValue(gem.GetId()) });
            WidgetSetters.TextOrKeep(valueLabel, string.Format(CultureInfo.InvariantCulture, ValueLineFormat, value));
            WidgetSetters.TextOrKeep(attributesLabel, gem.GetGemAttrText());
        }
    }
}
