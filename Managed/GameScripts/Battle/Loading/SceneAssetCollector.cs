// The lists of bundle paths that the loading screen has the asset loader fetch before a scene: the
// path rules shared by every collector and the id lists of the tables. A name becomes an asset path
// (kept once, letter case aside) or a bundle path (kept once as it is written). The walks that
// follow ids from one table to another remember what they visited, so that data in which goods drop
// each other, or a bullet's emitter fires that bullet again, still ends.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        // A name cell naming no asset.
        public const string PlaceholderName = PlayerRoster.PlaceholderClip;
        public const string BundlePrefix = AssetBundleManager.BundleFolderPrefix;
        public const string BundleSuffix = AssetBundleManager.BundleKeySuffix;
        public const string BadIdText = "An id list holds {0}, which is no number; it counts as 0";

        // The paths in collection order; made on the first append.
        public List<string> assetPaths;

        readonly HashSet<int> visitedGoods = new HashSet<int>();
        readonly HashSet<int> visitedEmitters = new HashSet<int>();
        readonly HashSet<int> visitedBullets = new HashSet<int>();

        // The tables the ids are followed through.
        public BattleTableSet tables = BattleTableSet.Instance;
        public SharedSceneTables sceneTables = SharedSceneTables.Instance;

        protected static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static bool IsEmptyName(string name) { return string.IsNullOrEmpty(name) || name == PlaceholderName; }

        public static string AssetPathOf(string name) { return AssetBundleManager.BundleKey(name); }

        public static string BundlePathOf(string name) { return BundlePrefix + name + BundleSuffix; }

        List<string> Paths
        {
            get
            {
                if (assetPaths == null)
                    assetPaths = new List<string>();
                return assetPaths;
            }
        }

        // A new collection forgets what the last one visited.
        public void ResetAssetList()
        {
            Paths.Clear();
            visitedGoods.Clear();
            visitedEmitters.Clear();
            visitedBullets.Clear();
        }

        public void AddAssetPath(string name)
        {
            if (IsEmptyName(name))
                return;
            string path = AssetPathOf(name);
            string lower = path.ToLowerInvariant();
            foreach (string entry in Paths)
                if (entry.ToLowerInvariant() == lower)
                    return;
            Paths.Add(path);
        }

        public void AddBundleByName(string name)
        {
            if (IsEmptyName(name))
                return;
            string path = BundlePathOf(name);
            if (!Paths.Contains(path))
                Paths.Add(path);
        }

        public void AddBundleIfNamed(string name)
        {
            if (!string.IsNullOrEmpty(name))
                AddBundleByName(name);
        }

        // An appended path without the empty-name and duplicate tests.
        public void AppendPath(string path) { Paths.Add(path); }

        static readonly char[] IdSeparators = { IdListText.Separator };

        // Ids separated by ';' as the actors read them; an empty piece gives 0, and so does a piece
        // that is no number (logged). Null for a null text.
        public static int[] SplitIds(string text)
        {
            return IdListText.Parse(text, IdSeparators, piece => ExlTableLog.Warning(string.Format(CultureInfo.InvariantCulture, BadIdText, piece)));
        }

        // The cell of an id's row under a column name; null without the table, the row or the cell.
        public static object Cell(ExlTable table, int id, string column)
        {
            ExlRow_kx row = table != null && id > 0 ? table.GetRow(id) : null;
            return SharedSceneTables.Cell(table, row, column);
        }

        // The text form of a cell; null for a missing cell.
        public static string Text(object cell) { return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null; }

        // A cell read as a number through its text form; -1 for a missing cell or text that is no
        // number (which the data should never hold).
        public static int Number(object cell)
        {
            int value;
            return cell != null && int.TryParse(Text(cell), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : -1;
        }
    }
}
