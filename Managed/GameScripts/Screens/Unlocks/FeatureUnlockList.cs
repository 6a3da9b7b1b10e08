// The list of every feature with the level that opens it: one row per row of the feature table
// under the grid, locked while the player's level is below the feature's.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureUnlockList : MonoBehaviour
    {
        public GameObject rowPrefab;
        public GameObject rowGrid;

        void Start() { Build(); }

        public void Build()
        {
            if (rowPrefab == null || rowGrid == null)
            {
                Debug.LogWarningMessage("FeatureUnlockList " + name + ": no row prefab or grid");
                return;
            }
            int level = GameEventHub.GetPlayerLevel();
            for (int position = 0; position < FeatureTable.RowCount; ++position)
            {
                ExlRow_kx row = FeatureTable.RowAt(position);
                if (row == null)
                    continue;
                GameObject made = UIKitTools.AddChild(rowGrid, rowPrefab);
                var shown = made.GetComponent<FeatureUnlockRow>();
                if (shown == null)
                    continue;
                int state = level < FeatureTable.Int(row, FeatureTable.RequiredLevelColumn) ? FeatureUnlockRow.LockedState : FeatureUnlockRow.OpenState;
                shown.Show(row, state, rowGrid);
                shown.listOwner = GameObjectGetter();
            }
            var grid = rowGrid.GetComponent<UIGridLayout>();
            if (grid != null)
                grid.Reposition();
        }
    }
}
