// One land war's log: the lines from the last list element to the first, and lines that arrive for
// the same log while it is open.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class LandWarLog : MonoBehaviour
    {
        // The text and argument count of line types 1-4.
        static readonly int[] LineTexts = { 0, 20054, 20055, 20056, 20057 };
        static readonly int[] LineArguments = { 0, 4, 4, 3, 3 };

        public GameObject lineGrid;
        public GameObject linePrefab;
        public int logId;

        public LandWarLog() { logId = -1; }

        void OnEnable() {}

        void OnDisable() {}

        // The line's text formatted with its texts in order (as many as its type takes); empty for
        // an unknown type.
        public static string FormatLine(StructLandWarLogLine line)
        {
            if (line == null || line.Field1 < 1 || line.Field1 >= LineTexts.Length)
                return "";
            var args = new object[LineArguments[line.Field1]];
            for (int i = 0; i < args.Length; i++)
                args[i] = i < line.Field2.Count ? UnionTexts.Shown(line.Field2[i]) : "";
            return GameEventHub.FormatOrRaw(ExlTableSet.GetText(LineTexts[line.Field1]) ?? "", args);
        }

        public void Show(S2CStructLandWarLog data)
        {
            if (data == null || data.Field2 == null)
                return;
            logId = data.Field1;
            UnionScreens.ClearRows(lineGrid);
            List<StructLandWarLogLine> lines = data.Field2;
            for (int i = lines.Count - 1; i >= 0; i--)
                AddLine(lines[i]);
            UnionScreens.Reposition(lineGrid);
        }

        void AddLine(StructLandWarLogLine line)
        {
            UITextWidget label = UnionScreens.AddRow<UITextWidget>(lineGrid, linePrefab);
            if (label == null)
                return;
            label.GameObjectGetter().transform.LocalScaleSetter(Vector3.One);
            label.SetText(FormatLine(line));
            UnionScreens.Reposition(lineGrid);
        }

        public void OnLogLine(S2CStructLandWarLogLine message)
        {
            if (message != null && message.Field1 == logId)
                AddLine(message.Field2);
        }

        public void Close() { this.GameObjectGetter().SetActive(false); }
    }
}
