// The battle interface's views that the set-up, the start and the fight drive: the goal display,
// the hit-chain counter, the floating hit numbers (overlays, reached on the object its scene
// reference holds) and the two intro popups (told through the popup events). Each does nothing when
// the scene has no such object or view; each is virtual so that a test registry can record the
// calls.
using System;
using GameScripts.Overlays;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        FloatingNumberPool HitNumbers { get { return PartOf<FloatingNumberPool>(ui.floatingTextPanel); } }

        // The goal display counts down from the time (seconds) and shows the kill target.
        public virtual void ShowGoalTimeAndKills(float seconds, int kills) { WithGoal(goal => goal.ShowTimeAndKills(seconds, kills)); }
        // The goal display shows the kill target.
        public virtual void ShowGoalKills(int kills) { WithGoal(goal => goal.ShowKills(kills)); }
        // The goal display shows the loss limit.
        public virtual void ShowLossCount(int losses) { WithGoal(goal => goal.ShowLosses(losses)); }
        // The goal display shows the remaining time (minutes, seconds and hundredths).
        public virtual void ShowGoalTime(float seconds) { WithGoal(goal => goal.ShowTime(seconds)); }
        // The goal display shows the time with its sprites hidden.
        public virtual void ShowGoalTimeBare(float seconds) { WithGoal(goal => goal.ShowTimeBare(seconds)); }

        // The goal display shows the loss count (win condition 4) or else the kill count.
        public virtual void ShowGoalCount(int count)
        {
            WithGoal(goal =>
            {
                if (state.winCondition == 4)
                    goal.ShowLossCount(count);
                else
                    goal.ShowKillCount(count);
            });
        }

        void WithGoal(Action<GoalDisplay> show)
        {
            GoalDisplay goal = PartOf<GoalDisplay>(ui.goalDisplay);
            if (goal != null)
                show(goal);
        }

        // The hit-chain counter shows the count (0 hides it, 1 starts its animation).
        public virtual void ShowComboCount(int count)
        {
            SpriteCountPulse combo = PartOf<SpriteCountPulse>(ui.comboDisplay);
            if (combo != null)
                combo.Show(count);
        }

        // The floating text panel makes count hit numbers ready.
        public virtual void PreloadHitNumbers(int count)
        {
            FloatingNumberPool numbers = HitNumbers;
            if (numbers != null)
                numbers.Prewarm(count);
        }

        // The floating text panel shows one hit number over the object in the two colours, the big
        // red one when the flag is set; the panel places, sizes and times its numbers itself.
        public virtual void ShowHitNumber(GameObject over, float amount, int kind, Color first, Color second, float x, float y,
            float scale, float rise, float duration, int style, bool flag)
        {
            SpawnHitNumber(over, amount, first, second, flag);
        }

        // A damage number over the actor's object.
        public virtual void ShowDamageNumber(GameObject over, float amount, Color first, Color second, bool flag)
        {
            SpawnHitNumber(over, amount, first, second, flag);
        }

        // The floating text panel shows the amount above the actor in two colours.
        public virtual void ShowFloatingNumber(ActorObjectPojo_kx actor, int amount, Color first, Color second)
        {
            if (actor != null)
                SpawnHitNumber(actor.rootObject, amount, first, second, false);
        }

        void SpawnHitNumber(GameObject over, float amount, Color first, Color second, bool big)
        {
            FloatingNumberPool numbers = HitNumbers;
            if (numbers != null)
                numbers.Spawn((int)amount, over, first, second, big);
        }

        // The start popup calls the callback when it is answered.
        public virtual void SetPopupCallback(GameObject popup, Action callback)
        {
            BattlePopupEvents.GiveStartAnswer(popup, callback);
        }

        // The notice popup reports to the receiver and plays its opening animation.
        public virtual void PlayNotice(GameObject popup, GameObject receiver)
        {
            BattlePopupEvents.CallNotice(popup, new NoticeCall { receiver = receiver });
        }
    }
}
