// The battle interface's views that the set-up, the start and the fight drive: the goal display,
// the hit-chain counter, the floating hit numbers, the member bar panels and the two intro popups.
// Their views are not in the game yet: each operation here is the one call the battle makes into
// them, does nothing until they are, and is virtual so that a test registry can record the calls.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The goal display counts down from the time (seconds) and shows the kill target.
        public virtual void ShowGoalTimeAndKills(float seconds, int kills) {}
        // The goal display shows the kill target.
        public virtual void ShowGoalKills(int kills) {}
        // The goal display shows the loss limit.
        public virtual void ShowLossCount(int losses) {}
        // The goal display shows the remaining time (minutes, seconds and hundredths).
        public virtual void ShowGoalTime(float seconds) {}
        // The goal display shows the time with its sprites hidden.
        public virtual void ShowGoalTimeBare(float seconds) {}

        // The hit-chain counter shows the count (0 hides it, 1 starts its animation).
        public virtual void ShowComboCount(int count) {}

        // The floating text panel makes count hit numbers ready.
        public virtual void PreloadHitNumbers(int count) {}
        // The floating text panel shows one hit number; the values are the panel's own.
        public virtual void ShowHitNumber(GameObject over, float amount, int kind, Color first, Color second, float x, float y,
            float scale, float rise, float duration, int style, bool flag) {}

        // The right member panel prepares its two member bars hidden.
        public virtual void PrepareMemberBars() {}

        // The start popup calls the callback when it is answered.
        public virtual void SetPopupCallback(GameObject popup, Action callback) {}
        // The notice popup reports to the receiver and plays its opening animation.
        public virtual void PlayNotice(GameObject popup, GameObject receiver) {}
    }
}
