// What the detail panel's entry does at its level: name, icon, level, description and up to three
// effect lines, each an attribute name with a value grown from the entry's level (fixed, or per
// level; the third a percentage). The computed names and values stay in the fields, where the
// detail panel reads its effect rows.
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class UpgradeEffectInfo : MonoBehaviour
    {
        public const string LeftSide = "left";
        public const string RightSide = "right";
        public const string FixedModeText = " +";
        public const string PerLevelText = " +";
        public const string PercentSuffix = "%";
        public const int FixedMode = 1;
        public const int PerLevelMode = -1;
        // An attribute 3 of this id makes amount 3 a row of effect table 1 that replaces the effects.
        public const int LinkedEffectAttribute = 20000;
        public static readonly Vector3 LeftPosition = new Vector3(0f, 0f, -20f);
        public static readonly Vector3 RightPosition = new Vector3(864f, 0f, -20f);

        public GameObject iconSource;
        public GameObject unusedA;
        public GameObject unusedB;
        public GameObject viewObject;
        public string side = "";
        public string effectName1 = "", effectName2 = "", effectName3 = "";
        public GameObject unusedC;
        public string iconName = "";
        public string displayName = "", description = "";
        public string effectLabel1 = "", effectLabel2 = "", effectLabel3 = "";
        public UpgradeEffectView view;
        public float effectValue1, effectValue2, effectValue3;
        public int amount1, amount2, amount3;
        public int level;
        public int kind;
        public int attribute1, attribute2, attribute3;
        public int mode1, mode2, mode3;
        public int entryId;

        public void ComputeValues()
        {
            if (amount1 >= 0)
                effectValue1 = Grown(effectValue1, amount1, mode1);
            if (amount2 >= 0)
                effectValue2 = Grown(effectValue2, amount2, mode2);
            if (mode3 == FixedMode)
                effectValue3 = (float)((1.0 + amount3 / 10000.0) * 100.0);
            else if (mode3 == PerLevelMode)
                effectValue3 = (float)((1.0 + amount3 / 10000.0 * level) * 100.0);
        }

        float Grown(float previous, int amount, int mode)
        {
            if (mode == FixedMode)
                return amount;
            if (mode == PerLevelMode)
                return amount * level;
            return previous;
        }

        public void LoadEffects()
        {
            UpgradeDetailPanel panel = ParentPanel();
            UpgradeEntry entry = panel != null ? panel.entry : null;
            if (entry == null)
            {
                HubLog.Warning("Upgrade effects " + GameObjectGetter().name + ": no entry bound in the parent's detail panel");
                return;
            }
            entryId = entry.GetId();
            UpgradeTables tables = UpgradeTables.Instance;
            ExlRow_kx row = UpgradeTables.Row(tables.Upgrades, entryId);
            if (row != null)
            {
                displayName = UpgradeTables.Text(tables.Upgrades, row, UpgradeTables.NameColumn);
                description = UpgradeTables.Text(tables.Upgrades, row, UpgradeTables.DescriptionColumn);
                kind = UpgradeTables.Int(tables.Upgrades, row, UpgradeTables.KindColumn);
            }
            level = entry.level;
            if (kind == 1)
                ReadEffects(tables.Effects1, entryId);
            else if (kind == 2 || kind == 3)
                ReadEffects(tables.Effects2, entryId);
            ComputeValues();
            if (attribute3 == LinkedEffectAttribute)
            {
                ReadEffects(tables.Effects1, amount3);
                ComputeValues();
            }
            effectName1 = EffectLine(0, attribute1, mode1, effectValue1, "", ref effectLabel1);
            effectName2 = EffectLine(1, attribute2, mode2, effectValue2, "", ref effectLabel2);
            effectName3 = EffectLine(2, attribute3, mode3, effectValue3, PercentSuffix, ref effectLabel3);
        }

        UpgradeDetailPanel ParentPanel()
        {
            Transform parent = TransformGetter().parent;
            return parent != null ? parent.GameObjectGetter().GetComponent<UpgradeDetailPanel>() : null;
        }

        // The first triple always; the second and third only when their attribute cell is there.
        void ReadEffects(ExlTable table, int id)
        {
            ExlRow_kx row = UpgradeTables.Row(table, id);
            if (row == null)
                return;
            string[] c = UpgradeTables.EffectColumns;
            ReadTriple(table, row, c, 0, ref attribute1, ref amount1, ref mode1);
            if (UpgradeTables.Cell(table, row, c[3]) != null)
                ReadTriple(table, row, c, 3, ref attribute2, ref amount2, ref mode2);
            if (UpgradeTables.Cell(table, row, c[6]) != null)
                ReadTriple(table, row, c, 6, ref attribute3, ref amount3, ref mode3);
        }

        static void ReadTriple(ExlTable table, ExlRow_kx row, string[] c, int first, ref int attribute, ref int amount, ref int mode)
        {
            attribute = UpgradeTables.Int(table, row, c[first]);
            amount = UpgradeTables.Int(table, row, c[first + 1]);
            mode = UpgradeTables.Int(table, row, c[first + 2]);
        }

        // The line of the attribute and its name; both empty without an attribute name row.
        string EffectLine(int index, int attribute, int mode, float value, string suffix, ref string label)
        {
            ExlTable names = UpgradeTables.Instance.AttributeNames;
            ExlRow_kx row = UpgradeTables.Row(names, attribute);
            if (row == null)
            {
                if (view != null)
                    view.SetLine(index, "");
                return "";
            }
            label = UpgradeTables.Text(names, row, UpgradeTables.NameColumn);
            if (view != null)
                view.SetLine(index, label + (mode == FixedMode ? FixedModeText : PerLevelText) + ValueText(value) + suffix);
            return label;
        }

        public static string ValueText(float value) { return value.ToString(System.Globalization.CultureInfo.InvariantCulture); }

        public void Show()
        {
            view = viewObject != null ? viewObject.GetComponent<UpgradeEffectView>() : null;
            var source = iconSource != null ? iconSource.GetComponent<UIImageWidget>() : null;
            if (source != null)
                iconName = source.GetSpriteName();
            LoadEffects();
            if (view == null)
                return;
            WidgetSetters.Text(view.nameText, displayName);
            WidgetSetters.Sprite(view.iconImage, iconName);
            WidgetSetters.Text(view.levelText, ScreenText.Decimal(level));
            WidgetSetters.Text(view.descriptionText, description);
        }

        void Place()
        {
            if (side == LeftSide)
                PlaceView(LeftPosition);
            else if (side == RightSide)
                PlaceView(RightPosition);
            if (viewObject != null)
                Show();
        }

        void PlaceView(Vector3 position)
        {
            if (viewObject == null)
                return;
            viewObject.SetActive(true);
            viewObject.transform.LocalPositionSetter(position);
        }

        void Start() { Place(); }
    }
}
