// The dialogs of a fallen local player, the revive and the continue offers: a dialog prefab made
// under the scene's dialog parent with the prefab's own placement, and the player's setting of the
// automatic revive.
using System;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public static class BattleDialogs
    {
        public const string ParentName = "BattleDialogs";
        public const string RevivePath = "battle/dialogs/revive";
        public const string ContinuePath = "battle/dialogs/continue";
        // The player preference of the automatic revive: 1 buys a revive in automatic battle unasked.
        public const string AutoReviveKey = "BattleAutoRevive";
        public const float AutoReviveSeconds = 3.0f;

        public static bool AutoReviveOn() { return PlayerPrefs.GetInt(AutoReviveKey, 0) == 1; }

        // The prefab at the path is loaded only once the parent is found; none when the parent, the
        // prefab or a game object instance is missing.
        public static GameObject Open(string path, Func<string, Object> load)
        {
            GameObject parent = GameObject.Find(ParentName);
            if (parent == null)
                return null;
            var prefab = load(path) as GameObject;
            if (prefab == null)
                return null;
            Transform placed = prefab.transform;
            var dialog = Object.CloneAt(prefab, placed.PositionGetter(), placed.RotationGetter()) as GameObject;
            if (dialog == null)
                return null;
            Transform made = dialog.transform;
            made.parent = parent.transform;
            made.LocalPositionSetter(placed.PositionGetter());
            made.LocalRotationSetter(placed.RotationGetter());
            made.LocalScaleSetter(placed.LocalScaleGetter());
            return dialog;
        }
    }
}
