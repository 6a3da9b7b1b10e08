// The column positions of the step table and the sprite animation table, resolved by column name
// whenever the table is loaded or replaced; a missing column reads as no cell (-1).
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public static class StepColumnIndex
    {
        public const string StepIdName = "step", KindName = "kind", TargetName = "target", ModeName = "mode", TimingName = "timing",
                            MirrorName = "mirror", PositionName = "position", DurationName = "duration", NextStepName = "next";

        public static int stepId = -1, kind = -1, target = -1, mode = -1, timing = -1, mirror = -1, position = -1, duration = -1, nextStep = -1;

        public static void Resolve(ExlTable table)
        {
            stepId = Find(table, StepIdName);
            kind = Find(table, KindName);
            target = Find(table, TargetName);
            mode = Find(table, ModeName);
            timing = Find(table, TimingName);
            mirror = Find(table, MirrorName);
            position = Find(table, PositionName);
            duration = Find(table, DurationName);
            nextStep = Find(table, NextStepName);
        }

        public static int Find(ExlTable table, string name)
        {
            int found;
            return table != null && table.TryGetColumnIndex(name, out found) ? found : -1;
        }
    }

    public static class AnimationColumnIndex
    {
        public const string ResourceName = "resource";

        public static int resource = -1;

        public static void Resolve(ExlTable table) { resource = StepColumnIndex.Find(table, ResourceName); }
    }
}
