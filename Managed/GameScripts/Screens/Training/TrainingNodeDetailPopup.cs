// The detail window of one training stage node: its title, info, icon, the bonus it grants (the
// percentage attributes in hundredths), whether it is the next node, and the stage it belongs to.
using System;
using System.Globalization;
using GameScripts.GameData.Achievements;
using GameScripts.GameData.Training;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Training
{
    public class TrainingNodeDetailPopup : MonoBehaviour
    {
        public const int StageTextId = 9523;
        public const string Separator = " +";
        public const string PercentSuffix = "%";
        // The attributes whose values are hundredths of a percent.
        public static readonly int[] PercentAttributes = { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 };
        public static readonly Color NextVeil = new Color(1f, 1f, 1f, 0.8f);
        public static readonly Color ReachedVeil = new Color(1f, 1f, 1f, 0f);

        public UITextWidget titleLabel;
        public Component nextMarker;
        public UITextWidget infoLabel;
        public UITextWidget bonusLabel;
        public UITextWidget stageLabel;
        public UIImageWidget icon;
        public UIWidget veil;
        public string percentText;
        public int nodeId;
        public int kind;
        public int stage;

        void Start() { Show(); }

        public void Show()
        {
            TrainingTables tables = TrainingTables.Instance;
            ExlTable nodes = tables.Nodes;
            if (nodes != null && nodes.HasRow(nodeId))
            {
                titleLabel.SetText(TrainingTables.Text("Training node", nodes, nodeId, "title") ?? "");
                infoLabel.SetText(TrainingTables.Text("Training node", nodes, nodeId, "info") ?? "");
                string sprite = TrainingTables.Text("Training node", nodes, nodeId, "icon");
                if (sprite != null)
                    icon.SetSpriteName(sprite);
            }
            ShowBonus(tables);
            bool isNext = kind != 0;
            nextMarker.GameObjectGetter().SetActive(isNext);
            veil.SetColor(isNext ? NextVeil : ReachedVeil);
            TrainingStage shown = tables.Stage(stage);
            stageLabel.SetText(GameEventHub.FormatOrRaw(ExlTableSet.GetText(StageTextId) ?? "", new object[] { shown != null ? shown.name : "" }));
        }

        void ShowBonus(TrainingTables tables)
        {
            ExlTable bonuses = tables.NodeBonuses;
            ExlRow_kx row = bonuses != null ? bonuses.GetRow(nodeId) : null;
            if (row == null)
                return;
            var cells = new CheckedRow("Training node bonus", bonuses, row);
            int attribute = cells.Int("attribute");
            int value = cells.Int("value");
            if (!cells.Ok)
                return;
            string name = TrainingTables.Text("Attribute name", tables.Attributes, attribute, "name") ?? "";
            string shownValue = value.ToString(CultureInfo.InvariantCulture);
            if (Array.IndexOf(PercentAttributes, attribute) >= 0)
                shownValue = percentText = (value / 100).ToString(CultureInfo.InvariantCulture) + PercentSuffix;
            bonusLabel.SetText(name + Separator + shownValue);
        }
    }
}
