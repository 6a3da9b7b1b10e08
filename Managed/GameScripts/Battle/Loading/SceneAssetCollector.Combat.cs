// The collectors of what fights show: effects, emitters and their bullets, skills and action steps.
// Each ends at once for an id below 1 or an id without a row.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        // A hit kind whose value is an effect id; a link kind whose skill uses two further skills.
        public const int EffectHitKind = 10000;
        public const int LinkedSkillKind = 20000;

        public const string EffectNameCell = "name";
        public static readonly string[] EmitterBulletCells = { "bulletid1", "bulletid2" };
        public static readonly string[] BulletEffectCells = { "flighteffectid", "endeffectid", "hiteffectid" };
        public const string BulletEmitterCell = "followupemitterid";
        public static readonly string[] BulletHitKindCells = { "effect1kind", "effect2kind", "effect3kind" };
        public const string BulletHitValueCell = "effect1value1";
        public const string SkillKindCell = "animkind", SkillEffectCell = "effectid", SkillEmitterCell = "emitterid";
        public const string SkillHitKindCell = "hitkind", SkillHitValueCell = "hitvalue";
        public const string SkillLinkKindCell = "linkkind", SkillLinkACell = "linka", SkillLinkBCell = "linkb";
        public const string StepEmitterCell = "emitterid";

        public void AddEffectAssets(int id)
        {
            object name = Cell(tables.Effects, id, EffectNameCell);
            if (name != null)
                AddAssetPath(Text(name));
        }

        // An emitter already walked in this collection is not walked again.
        public void AddEmitterAssets(int id)
        {
            ExlTable table = tables.Emitters;
            if (id < 1 || table == null || !table.HasRow(id) || !visitedEmitters.Add(id))
                return;
            foreach (string column in EmitterBulletCells)
            {
                object bullet = Cell(table, id, column);
                if (bullet != null)
                    AddBulletAssets(Number(bullet));
            }
        }

        public void AddBulletAssets(int id)
        {
            ExlTable table = tables.Bullets;
            if (id < 1 || table == null || !table.HasRow(id) || !visitedBullets.Add(id))
                return;
            foreach (string column in BulletEffectCells)
            {
                object effect = Cell(table, id, column);
                if (effect != null)
                    AddEffectAssets(Number(effect));
            }
            object emitter = Cell(table, id, BulletEmitterCell);
            if (emitter != null)
                AddEmitterAssets(Number(emitter));
            // The three kinds share the row's one value cell; the first kind of 10000 names its effect.
            int kind = 0, value = 0;
            foreach (string column in BulletHitKindCells)
            {
                object kindCell = Cell(table, id, column);
                if (kindCell == null)
                    continue;
                kind = Number(kindCell);
                object valueCell = Cell(table, id, BulletHitValueCell);
                if (valueCell != null)
                    value = Number(valueCell);
                if (kind == EffectHitKind)
                    break;
            }
            if (kind == EffectHitKind)
                AddEffectAssets(value);
        }

        public void AddSkillEffects(int id)
        {
            ExlTable table = tables.ClassSkills;
            if (id < 1 || table == null || !table.HasRow(id))
                return;
            AddEffectAssets(Number(Cell(table, id, SkillEffectCell)));
            AddEmitterAssets(Number(Cell(table, id, SkillEmitterCell)));
            if (Number(Cell(table, id, SkillHitKindCell)) == EffectHitKind)
                AddEffectAssets(Number(Cell(table, id, SkillHitValueCell)));
        }

        public void AddSkillList(string text)
        {
            if (text == null)
                return;
            foreach (int id in SplitIds(text))
                AddSkillEffects(id);
        }

        public void AddActionStepAssets(int id)
        {
            object emitter = Cell(tables.ActionSteps, id, StepEmitterCell);
            if (emitter != null)
                AddEmitterAssets(Number(emitter));
        }

        public void AddActionStepList(string text)
        {
            if (text == null)
                return;
            foreach (int id in SplitIds(text))
                AddActionStepAssets(id);
        }
    }
}
