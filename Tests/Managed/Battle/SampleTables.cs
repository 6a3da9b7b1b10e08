// The sample's configuration tables that the shared scenes read, loaded from the built-in resources
// into the table sets for the test's time and put back afterwards (a set tries its assets once per
// run, which may have been before the resource mode was on).
using System;
using GameScripts;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.Tables;

namespace BattleTests
{
    public sealed class SampleTables : IDisposable
    {
        readonly int modeBefore;
        readonly ExlTable[] before;

        static BattleTableSet Battle { get { return BattleTableSet.Instance; } }
        static SharedSceneTables Shared { get { return SharedSceneTables.Instance; } }

        public SampleTables()
        {
            modeBefore = Singleton<ResourceModeConfig>.instance.resourceMode;
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            before = Current();
            Battle.playerTable = Load(BattleTableSet.PlayerAsset);
            Battle.appearanceNameTable = Load(BattleTableSet.AppearanceNameAsset);
            Battle.stageTable = Load(BattleTableSet.StageAsset);
            Battle.goodsTable = Load(BattleTableSet.GoodsAsset);
            Shared.sceneTable = Load(SharedSceneTables.SceneAsset);
            Shared.sceneObjectTable = Load(SharedSceneTables.SceneObjectAsset);
            Shared.sceneLinkTable = Load(SharedSceneTables.SceneLinkAsset);
            Shared.petModelTable = Load(SharedSceneTables.PetModelAsset);
            Shared.storyTable = Load(SharedSceneTables.StoryAsset);
            Shared.storySlideTable = Load(SharedSceneTables.StorySlideAsset);
            Shared.guideTable = Load(SharedSceneTables.GuideAsset);
            Shared.guideStepTable = Load(SharedSceneTables.GuideStepAsset);
            Follower.table = Load(Follower.FollowerAsset);
        }

        static ExlTable Load(string asset)
        {
            ExlTable table = Singleton<ExlTableSet>.instance.LoadTableByName(asset);
            if (table != null && table.idIndex == null)
                table.BuildIdIndex();
            return table;
        }

        static ExlTable[] Current()
        {
            return new[] { Battle.playerTable, Battle.appearanceNameTable, Battle.stageTable, Battle.goodsTable, Shared.sceneTable,
                           Shared.sceneObjectTable, Shared.sceneLinkTable, Shared.petModelTable, Shared.storyTable, Shared.storySlideTable,
                           Shared.guideTable, Shared.guideStepTable, Follower.table };
        }

        public void Dispose()
        {
            Battle.playerTable = before[0];
            Battle.appearanceNameTable = before[1];
            Battle.stageTable = before[2];
            Battle.goodsTable = before[3];
            Shared.sceneTable = before[4];
            Shared.sceneObjectTable = before[5];
            Shared.sceneLinkTable = before[6];
            Shared.petModelTable = before[7];
            Shared.storyTable = before[8];
            Shared.storySlideTable = before[9];
            Shared.guideTable = before[10];
            Shared.guideStepTable = before[11];
            Follower.table = before[12];
            Singleton<ResourceModeConfig>.instance.resourceMode = modeBefore;
        }
    }
}
