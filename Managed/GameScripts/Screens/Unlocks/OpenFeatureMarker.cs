// A marker on the feature list's button, shown while a feature the server opened is within the
// player's level.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class OpenFeatureMarker : MonoBehaviour
    {
        public GameObject marker;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            SetShown(false);
            Hub.FeatureStateChanged += Refresh;
            Refresh();
        }

        void OnDisable() { Hub.FeatureStateChanged -= Refresh; }

        public void Refresh() { SetShown(AnyOpenWithinLevel()); }

        static bool AnyOpenWithinLevel()
        {
            FeatureState state = Hub.featureState;
            if (state.openFeatureIds == null || state.openFeatureIds.Count == 0)
                return false;
            int level = GameEventHub.GetPlayerLevel();
            for (int position = 0; position < FeatureTable.RowCount; ++position)
            {
                ExlRow_kx row = FeatureTable.RowAt(position);
                if (row != null && state.IsOpen(FeatureTable.Int(row, FeatureTable.IdColumn))
                    && level >= FeatureTable.Int(row, FeatureTable.RequiredLevelColumn))
                    return true;
            }
            return false;
        }

        void SetShown(bool shown)
        {
            if (marker != null)
                marker.SetActive(shown);
        }
    }
}
