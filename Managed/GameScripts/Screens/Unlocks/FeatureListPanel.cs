// The features of one type that the player's level has opened, one entry each; a tapped entry
// carries out its action: a panel action opens the panel ("name[,argument]") in the home scene, or
// records it and goes home first; a scene action enters the scene. Actions name only the allowed
// panels and scenes.
using System;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureListPanel : MonoBehaviour
    {
        public const int MarkerLength = 6;
        public const int SceneKind = 10;
        public const string Owner = "FeatureListPanel";

        // The scene now loaded; tests stand in for the engine's.
        public static Func<string> loadedScene = () => Application.loadedLevelName;

        public GameObject parent;
        public GameObject entryPrefab;
        public GameObject lastEntryObject;
        public int listType = 1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Build(); }

        public void Build()
        {
            if (parent == null || entryPrefab == null)
            {
                Debug.LogWarningMessage(Owner + " " + name + ": no entry parent or prefab");
                return;
            }
            int level = GameEventHub.GetPlayerLevel();
            int rows = FeatureTable.RowCount;
            for (int id = 1; id <= rows; ++id)
            {
                ExlRow_kx row = FeatureTable.RowById(id);
                if (row == null || FeatureTable.Int(row, FeatureTable.KindColumn) != listType
                    || FeatureTable.Int(row, FeatureTable.RequiredLevelColumn) >= level)
                    continue;
                lastEntryObject = UIKitTools.AddChild(parent, entryPrefab);
                var entry = lastEntryObject.GetComponent<FeatureEntry>();
                if (entry == null)
                    continue;
                WidgetSetters.TextOrKeep(entry.titleLabel, FeatureTable.Text(row, FeatureTable.NameColumn));
                WidgetSetters.TextOrKeep(entry.infoLabel, FeatureTable.Text(row, FeatureTable.Description1Column));
                entry.featureId = FeatureTable.Int(row, FeatureTable.IdColumn);
                var drag = lastEntryObject.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = parent.transform;
                var message = entry.entryButton != null ? entry.entryButton.GetComponent<UIButtonMessage>() : null;
                if (message != null)
                    message.targets = new[] { GameObjectGetter() };
            }
        }

        public void OnEntryTap(GameObject tapped)
        {
            Hub.featureState.featureListOpen = false;
            Transform holder = tapped != null ? tapped.transform.parent : null;
            var entry = holder != null ? holder.GameObjectGetter().GetComponent<FeatureEntry>() : null;
            if (entry == null)
            {
                Debug.LogWarningMessage(Owner + ": the tapped object is no feature entry's button");
                return;
            }
            string action = FeatureTable.Text(FeatureTable.RowById(entry.featureId), FeatureTable.ActionColumn);
            string value = action.Length > MarkerLength ? action.Substring(MarkerLength) : "";
            if (action.Contains(ActionTargets.PanelMarker))
                OpenPanel(value);
            else if (action.Contains(ActionTargets.SceneMarker) && ActionTargets.EnterScene(value, SceneKind, Owner))
                TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }

        public void Close()
        {
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
            Hub.featureState.featureListOpen = false;
        }

        // In the home scene the panel opens at once; elsewhere it waits as the pending window that
        // the home scene opens once it is up.
        void OpenPanel(string value)
        {
            string[] parts = value.Split(',').Where(p => p.Length > 0).ToArray();
            if (parts.Length == 0 || !ActionTargets.IsPanel(parts[0]))
            {
                Debug.LogWarningMessage(Owner + ": refused panel action " + value);
                return;
            }
            if (GameEventHub.IsHomeScene(loadedScene()))
            {
                if (ActionTargets.OpenPanel(value, Owner))
                    TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
                return;
            }
            PendingWindow pending = Hub.pendingWindow;
            pending.windowName = parts[0];
            pending.arguments = parts.Cast<object>().ToArray();
            Hub.EnterScene(GameEventHub.HomeSceneName, GameEventHub.HomeEntryKind);
        }
    }
}
