// The collectors of the scenes other than the battle, of the battle's map and of the new-player
// guide: the stage's map and gate bundles, the current scene's backdrop and actors, fixed bundle
// sets, the three classes' looks and the assets the guide's steps show.
using System.Collections.Generic;
using System.Text;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        public static readonly string FixedBundle1 = AssetBundleManager.BundleKey("shared/town");
        public static readonly string FixedBundle2 = AssetBundleManager.BundleKey("shared/player");
        public static readonly string FixedBundle3 = AssetBundleManager.BundleKey("shared/scene actor");
        public static readonly string FixedBundle4 = AssetBundleManager.BundleKey("shared/pet");
        public static readonly string[] FixedBundleSet =
        {
            AssetBundleManager.BundleKey("shared/table actor"), FixedBundle3, AssetBundleManager.BundleKey("battle/effects/event"),
            FixedBundle2, AssetBundleManager.BundleKey("shared/guide figure"),
        };
        public const string GateBundleSuffix = "_gate" + BundleSuffix;
        public const string GateIdCell = "gate", GateKeyCell = "key", GateBundleCell = "bundle";
        public const string ModelEffectMiddle = "effect", ModelEffectPrefixA = "hit", ModelEffectPrefixB = "death";
        public const int ClassPairA = 9, ClassPairB = 6;
        public const int GuideTrigger = 1, GuideEffectStep = 1, GuideGoodsStep = 3, GuideClassEffectStep = 5;
        public const string GuideStepValueCell = "value";

        static int StageId { get { return Hub.battleInfo.stageId; } }

        // The screen object is named after the map.
        public void AddMapBundle(GameObject screen)
        {
            ExlTable stages = tables.Stages;
            object map = Cell(stages, StageId, GuideSceneController.MapCell);
            if (map == null)
                return;
            if (screen == null)
            {
                AddBundleIfNamed(Text(map));
                return;
            }
            screen.name = Text(map);
            AddBundleIfNamed(screen.name);
        }

        public void AddGateBundles()
        {
            int gate = GuideGateOfStage();
            ExlTable conditions = tables.GateConditions, bundles = tables.GateBundles;
            if (gate == -1 || conditions == null || bundles == null)
                return;
            for (int r = 0; r < conditions.RowCount; r++)
            {
                ExlRow_kx row = conditions.GetRowAt(r);
                if (!Equals(SharedSceneTables.Cell(conditions, row, GateIdCell), gate)
                    || !Equals(SharedSceneTables.Cell(conditions, row, GateKeyCell), Hub.gateKeyValue))
                    continue;
                for (int b = 0; b < bundles.RowCount; b++)
                    AppendPath(BundlePrefix + Text(SharedSceneTables.Cell(bundles, bundles.GetRowAt(b), GateBundleCell)) + GateBundleSuffix);
            }
        }

        // The guide gate of the stage's scene data; -1 without a stage row, a scene data text or a
        // gate entry that is a number.
        int GuideGateOfStage()
        {
            string name = Text(Cell(tables.Stages, StageId, GuideSceneController.SceneDataCell));
            var text = name != null ? Singleton<AssetSource>.instance.Load(GuideSceneController.SceneDataPrefix + name) as TextAsset : null;
            byte[] bytes = text != null ? text.bytes : null;
            ParamMap data = bytes != null && bytes.Length > 0 ? ParamText.ParseMap(Encoding.UTF8.GetString(bytes)) : null;
            return data != null ? Number(data.GetValue(SceneDataDocument.GuideGateKey)) : -1;
        }

        public void AddBackdropBundle()
        {
            string name = Text(Cell(sceneTables.Scenes, Hub.currentScene, PlayerRoster.BackdropCell));
            if (!IsEmptyName(name))
                AppendPath(BundlePathOf(name));
        }

        // The rows and the stop rule of the roster's table actors.
        public void AddTableActorAssets()
        {
            ExlTable objects = sceneTables.SceneObjects;
            for (int r = 0; objects != null && r < objects.RowCount; r++)
            {
                ExlRow_kx row = objects.GetRowAt(r);
                if ((int)SharedSceneTables.Cell(objects, row, PlayerRoster.SceneCell) != Hub.currentScene)
                    continue;
                if ((int)SharedSceneTables.Cell(objects, row, PlayerRoster.IdCell) < 1)
                    return;
                string clipA = (string)SharedSceneTables.Cell(objects, row, PlayerRoster.ClipACell);
                string clipB = (string)SharedSceneTables.Cell(objects, row, PlayerRoster.ClipBCell);
                if (IsEmptyName(clipA) || IsEmptyName(clipB))
                    continue;
                AddAssetPath(clipA);
                AddAssetPath(clipB);
            }
        }

        public void AddSceneActorAssets(int scene)
        {
            ExlTable links = sceneTables.SceneLinks;
            for (int r = 0; links != null && r < links.RowCount; r++)
            {
                ExlRow_kx row = links.GetRowAt(r);
                if ((int)SharedSceneTables.Cell(links, row, PlayerRoster.OwnerCell) == scene
                    && (int)SharedSceneTables.Cell(links, row, PlayerRoster.LinkedCell) != scene)
                    AddAssetPath((string)SharedSceneTables.Cell(links, row, PlayerRoster.ClipCell));
            }
        }

        public void AddFixedBundle1() { AppendPath(FixedBundle1); }
        public void AddFixedBundle2() { AppendPath(FixedBundle2); }
        public void AddFixedBundle3() { AppendPath(FixedBundle3); }
        public void AddFixedBundle4() { AppendPath(FixedBundle4); }

        public void AddFixedBundleSet()
        {
            foreach (string path in FixedBundleSet)
                AppendPath(path);
        }

        public PlayerPojo_kx CreateClassRecord(int rowId) { return rowId > 0 ? ConfigRecordCaches.Filled<PlayerPojo_kx>(tables.Players, rowId) : null; }

        public void AddModelEffectColumns(int modelId, string prefix)
        {
            ExlTable models = tables.Models, effects = tables.Effects;
            for (int n = 1; n <= 3 && models != null; n++)
            {
                object effect = modelId > 0 && models.HasRow(modelId) ? models.GetCellByColumnName(modelId, prefix + ModelEffectMiddle + n) : null;
                if (effect != null && effects != null && effects.HasRow((int)effect))
                    AddAssetPath(Text(effects.GetCell((int)effect, 1)));
            }
        }

        // A class row or model row that is missing adds nothing for that class.
        public void AddAllClassAssets()
        {
            for (int rowId = 1; rowId <= 3; rowId++)
            {
                PlayerPojo_kx record = CreateClassRecord(rowId);
                if (record == null)
                    continue;
                int model = record.appearanceNumber;
                AddModelEffectColumns(model, ModelEffectPrefixA);
                AddModelEffectColumns(model, ModelEffectPrefixB);
                ExlTable models = tables.Models;
                AddAssetPath(Text(Cell(models, model, Column(PairNameFormat, ClassPairA))));
                AddAssetPath(Text(Cell(models, model, Column(PairNameFormat, ClassPairB))));
                AddAssetPath(record.textureSetA1);
                AddAssetPath(record.textureSetB1);
            }
        }

        public void AddGuideAssets()
        {
            int first = GuideSceneController.FindGuide(GuideTrigger, StageId);
            if (first == GuideSceneController.NoStep)
                return;
            var steps = new List<ExlRow_kx>();
            GuideSceneController.CollectSteps(first, steps);
            ExlTable table = sceneTables.GuideSteps;
            foreach (ExlRow_kx step in steps)
            {
                object value = SharedSceneTables.Cell(table, step, GuideStepValueCell);
                switch ((int)SharedSceneTables.Cell(table, step, GuideSceneController.KindCell))
                {
                    case GuideEffectStep:
                        AddEffectAssets(Number(value));
                        break;
                    case GuideGoodsStep:
                        AddGuideGoods(Number(value));
                        break;
                    case GuideClassEffectStep:
                        int effect = GuideSceneController.FindClassValue(Text(value));
                        if (effect == -1)
                            return;
                        // A class effect without a row shows nothing: nothing to fetch.
                        string name = Text(Cell(tables.Effects, effect, EffectNameCell));
                        if (name != null)
                            AppendPath(AssetPathOf(name));
                        break;
                }
            }
        }

        void AddGuideGoods(int id)
        {
            ExlTable goods = tables.Goods;
            if (id < 0 || goods == null || !goods.HasRow(id))
                return;
            object modelCell = Cell(goods, id, GoodsModelCell);
            int model = modelCell != null ? Number(modelCell) : -1;
            AddAssetPath(Text(Cell(goods, id, GoodsSpriteCellA)));
            AddAssetPath(Text(Cell(goods, id, GoodsSpriteCellB)));
            if (model >= 1 && tables.Models != null)
                AddModelAssetsForId(model, true, null, null);
        }
    }
}
