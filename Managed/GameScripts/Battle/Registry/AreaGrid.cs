// The spawn grid of a stage area of the scene data: its row and column counts, each at least 1,
// or no grid at all. An area that names a count without a whole grid is refused.
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public struct AreaGrid
    {
        public const string RowsKey = GuideSceneController.RowsKey;
        public const string ColumnsKey = GuideSceneController.ColumnsKey;
        public const string BadGridText = "A stage area has a grid of no rows or columns; the area is refused: ";

        public readonly int rows, columns;

        AreaGrid(int rows, int columns)
        {
            this.rows = rows;
            this.columns = columns;
        }

        public bool Present { get { return rows >= 1 && columns >= 1; } }

        // No grid (both counts 0) when a count is absent, no number or below 1.
        public static AreaGrid Of(ParamMap area)
        {
            int rows, columns;
            if (SceneDataDocument.TryInt(area, RowsKey, out rows) && SceneDataDocument.TryInt(area, ColumnsKey, out columns)
                && rows >= 1 && columns >= 1)
                return new AreaGrid(rows, columns);
            return new AreaGrid();
        }

        // An area with neither count has no grid and is taken; one with a count but no whole grid is
        // refused, logged.
        public static bool Refused(ParamMap area)
        {
            if (area == null || (!area.ContainsKey(RowsKey) && !area.ContainsKey(ColumnsKey)) || Of(area).Present)
                return false;
            PeerLog.Warning(BadGridText, BadGridText + area);
            return true;
        }
    }
}
