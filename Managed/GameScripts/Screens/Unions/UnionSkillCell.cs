// One union skill: icon, name, level and the level's text, the learn or upgrade caption with the
// next level's cost, and the upgrade request (10202) on a tap; a floating text confirms an upgrade.
using System.Globalization;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionSkillCell : MonoBehaviour
    {
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const int LevelText = 4027;
        public const int LevelTextFormat = 3281;
        public const int UpgradeText = 1501;
        public const int LearnText = 1108;
        public const int UpgradedText = 312;
        public const int CostText = 3288;
        public const int HighestLevelText = 3289;
        public const int IconDepth = 10;
        public const string LevelFormat = "{0} {1}";
        public static readonly Vector3 FloatOffset = new Vector3(0f, 20f, -20f);

        public UITextWidget nameLabel;
        public UITextWidget levelLabel;
        public UITextWidget levelTextLabel;
        public UITextSetter actionCaption;
        // What the button's next level costs in contribution, so that a refusal comes as no surprise.
        public UITextWidget costLabel;
        public UIWidget iconWidget;
        public GameObject effectAnchor;
        public int skillId;

        public void Setup(int skillId, string icon, int level, string name, string levelText, string nextCost)
        {
            this.skillId = skillId;
            UnionScreens.Show(nameLabel, name);
            if (iconWidget != null)
            {
                iconWidget.SetMaterial(ItemIcon.Materials.GetMaterial(icon, iconWidget, true));
                iconWidget.SetDepth(IconDepth);
            }
            UnionScreens.Show(levelLabel, string.Format(CultureInfo.InvariantCulture, LevelFormat, ExlTableSet.GetText(LevelText) ?? "",
                                                        level.ToString(CultureInfo.InvariantCulture)));
            // A skill not learned yet has no rank: its line stays empty rather than read "Rank:" alone.
            UnionScreens.Show(levelTextLabel, string.IsNullOrEmpty(levelText) ? "" : UnionTexts.Text(LevelTextFormat, levelText));
            UnionScreens.Show(actionCaption, ExlTableSet.GetText(level > 0 ? UpgradeText : LearnText));
            UnionScreens.Show(costLabel, string.IsNullOrEmpty(nextCost) ? ExlTableSet.GetText(HighestLevelText) : UnionTexts.Text(CostText, nextCost));
        }

        public void PlayUpgradeEffect()
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, effectAnchor, ExlTableSet.GetText(UpgradedText) ?? "", Color.Green, FloatOffset);
        }

        public void OnTap() { MsgSender.Send10202(skillId); }

        public void Refresh() {}
    }
}
