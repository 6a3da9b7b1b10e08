// When a stage's timed spawning acts, on the server clock (ms): the next area's spawn pass runs
// ahead more than 400 ms after the last one; the area's spawn budget grows once per spawn interval;
// a spawn step comes once the wave's step delay has passed since the last spawn and its done delay
// since the wave ran out.
namespace GameScripts.Battle
{
    public static class SpawnTimers
    {
        public const long PassPeriodMs = 400;

        public static bool PassDue(long nowMs, long lastPassMs) { return nowMs - lastPassMs > PassPeriodMs; }

        public static bool BudgetDue(long nowMs, long areaStartMs, float intervalMs) { return (float)(nowMs - areaStartMs) >= intervalMs; }

        public static bool StepDue(long nowMs, long lastSpawnMs, float stepDelayMs, long waveDoneMs, float doneDelayMs)
        {
            return (float)(nowMs - lastSpawnMs) >= stepDelayMs && (float)(nowMs - waveDoneMs) >= doneDelayMs;
        }
    }
}
