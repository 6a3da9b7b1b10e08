// The battle's goal counter and timer: the timer and counter display in the goal's own terms. Kill
// goals count on counter A, loss limits on counter B, every number two digits at least.
using GameScripts.Overlays;

namespace GameScripts.Overlays
{
    public class GoalDisplay : TimerCounterDisplay
    {
        // The countdown from the time limit, the kill target kept for the counter.
        public void ShowTimeAndKills(float seconds, int kills) { ShowTimerAndCountA(seconds, kills); }
        public void ShowKills(int kills) { ShowCountA(kills); }
        public void ShowLosses(int losses) { ShowCountB(losses); }
        public void ShowKillCount(int count) { SetCountA(count); }
        public void ShowLossCount(int count) { SetCountB(count); }
        public void ShowTime(float seconds) { SetTime(seconds); }
        // The time alone, the counter and its label hidden.
        public void ShowTimeBare(float seconds) { PlayWithHiddenSprites(seconds); }
    }
}
