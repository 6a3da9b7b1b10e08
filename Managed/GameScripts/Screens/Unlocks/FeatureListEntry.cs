// One entry of the feature list: the feature's name, required level (red while locked) and icon,
// its highlight while it is the described one, and a count badge whose source is its badge kind. A
// tap has the list describe it.
using System.Globalization;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureListEntry : MonoBehaviour
    {
        public const string LevelPrefix = "Lv.";

        public UITextWidget badgeLabel;
        public GameObject badge;
        public UITextWidget levelLabel;
        public UITextWidget nameLabel;
        public UITextureWidget icon;
        public GameObject highlight;
        public int entryId;
        public int locked = -1;
        public int id = -1;

        public void Setup(ExlRow_kx row, bool isLocked, GameObject pageContainer)
        {
            locked = isLocked ? 1 : 0;
            id = FeatureTable.Int(row, FeatureTable.IdColumn);
            int required = FeatureTable.Int(row, FeatureTable.RequiredLevelColumn);
            WidgetSetters.TextOrKeep(nameLabel, FeatureTable.Text(row, FeatureTable.NameColumn));
            WidgetSetters.TextOrKeep(levelLabel, LevelPrefix + required.ToString(CultureInfo.InvariantCulture));
            if (icon != null)
                icon.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(FeatureTable.Text(row, FeatureTable.IconColumn), icon, false));
            if (isLocked && levelLabel != null)
                levelLabel.SetColor(Color.Red);
            string shown = FeatureBadges.Label(FeatureTable.Int(row, FeatureTable.BadgeKindColumn), required);
            WidgetSetters.TextOrKeep(badgeLabel, shown ?? "");
            if (badge != null)
                badge.SetActive(shown != null);
        }

        public void SetHighlight(bool shown)
        {
            if (highlight != null)
                highlight.SetActive(shown);
        }

        public void OnClick()
        {
            GameObject list = GameObject.Find(FeatureListView.ObjectName);
            if (list != null)
                list.SendMessage(FeatureListView.SelectMessage, entryId, UIMessages.DontRequireReceiver);
        }
    }
}
