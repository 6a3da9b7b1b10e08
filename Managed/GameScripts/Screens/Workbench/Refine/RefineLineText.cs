// The text of a refine line (the attribute's name and the value) and its look on a label: the
// colour of the value's band for the chosen stone, and the maximum's mark at the top of the range;
// a closed line shows the closed text in grey.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public static class RefineLineText
    {
        public const int ClosedTextId = 8013;
        public const int AtMaximumTextId = ClientItemInfo.AtUpperTextId;
        public static readonly Color Grey = ClientItemInfo.tipColorGray;

        public static string Format(RefineLineRecord line)
        {
            return string.Format(CultureInfo.InvariantCulture, ClientItemInfo.ContentAttrFormat, ItemTables.AttributeName(line.attributeId), line.value);
        }

        // An open or locked line on the label, judged against the chosen item's stone.
        public static void Show(UITextWidget label, RefineLineRecord line)
        {
            if (label == null)
                return;
            RefineSlotContext context = Singleton<GameEventHub>.instance.refineSlotContext;
            label.SetText(Format(line));
            label.SetColor(context.GetLineColour(context.chosenItemId, line.attributeId, line.value));
            if (context.IsLineAtMaximum(context.chosenItemId, line.attributeId, line.value))
                label.SetText(label.GetText() + ExlTableSet.GetText(AtMaximumTextId));
        }

        public static void ShowClosed(UITextWidget label)
        {
            if (label == null)
                return;
            label.SetText(ExlTableSet.GetText(ClosedTextId));
            label.SetColor(Grey);
        }

        // The shown lines of a slot record, each on the label object of its line index (the others
        // hidden), in the plain line text.
        public static void ShowOnLabels(GameObject[] labels, RefineSlotRecord record)
        {
            if (labels == null)
                return;
            foreach (GameObject label in labels)
                if (label != null)
                    label.SetActiveRecursively(false);
            if (record != null)
                ShowLinesOnLabels(labels, record.lines);
        }

        public static void ShowLinesOnLabels(GameObject[] labels, List<RefineLineRecord> lines)
        {
            foreach (RefineLineRecord line in lines)
            {
                if (line.state == RefineLineRecord.Closed || line.lineIndex < 0 || line.lineIndex >= labels.Length || labels[line.lineIndex] == null)
                    continue;
                labels[line.lineIndex].SetActiveRecursively(true);
                var text = labels[line.lineIndex].SearchComponentInChildren<UITextWidget>();
                if (text != null)
                    text.SetText(Format(line));
            }
        }
    }
}
