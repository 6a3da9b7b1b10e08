// The configuration tables of the shared scenes, the stories and the guides, each loaded from its
// table asset on first use and kept for the session. A table without an asset stays null (logged
// once) and its lookups find no rows; tests set the fields directly. Cells are read by column name.
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class SharedSceneTables
    {
        public const string SceneAsset = "tables/shared_scene";
        public const string SceneObjectAsset = "tables/shared_scene_object";
        public const string SceneLinkAsset = "tables/shared_scene_link";
        public const string PetModelAsset = "tables/battle_pet_model";
        public const string StoryAsset = "tables/story";
        public const string StorySlideAsset = "tables/story_slide";
        public const string GuideAsset = "tables/guide";
        public const string GuideStepAsset = "tables/guide_step";

        public ExlTable sceneTable;
        public ExlTable sceneObjectTable;
        public ExlTable sceneLinkTable;
        public ExlTable petModelTable;
        public ExlTable storyTable;
        public ExlTable storySlideTable;
        public ExlTable guideTable;
        public ExlTable guideStepTable;

        readonly NamedTables named = new NamedTables("Shared scene");

        public static SharedSceneTables Instance { get { return Singleton<SharedSceneTables>.instance; } }

        public ExlTable Scenes { get { return named.Loaded(ref sceneTable, SceneAsset); } }
        public ExlTable SceneObjects { get { return named.Loaded(ref sceneObjectTable, SceneObjectAsset); } }
        public ExlTable SceneLinks { get { return named.Loaded(ref sceneLinkTable, SceneLinkAsset); } }
        public ExlTable PetModels { get { return named.Loaded(ref petModelTable, PetModelAsset); } }
        public ExlTable Stories { get { return named.Loaded(ref storyTable, StoryAsset); } }
        public ExlTable StorySlides { get { return named.Loaded(ref storySlideTable, StorySlideAsset); } }
        public ExlTable Guides { get { return named.Loaded(ref guideTable, GuideAsset); } }
        public ExlTable GuideSteps { get { return named.Loaded(ref guideStepTable, GuideStepAsset); } }

        // The cell of a row under a column name; null without the column or the cell.
        public static object Cell(ExlTable table, ExlRow_kx row, string column)
        {
            int position;
            if (table == null || row == null || !table.TryGetColumnIndex(column, out position))
                return null;
            return row.GetCell(position);
        }

        // An integer cell; a cell of another type is a fault of the game data.
        public static int Int(ExlTable table, ExlRow_kx row, string column) { return (int)Cell(table, row, column); }

        // The text form of a cell; null for a missing cell.
        public static string Text(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = Cell(table, row, column);
            return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
        }

        // A number written as text (or stored as one); 0 for a missing or unreadable cell.
        public static float Seconds(ExlTable table, ExlRow_kx row, string column)
        {
            float value;
            string text = Text(table, row, column);
            return text != null && float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out value) ? value : 0f;
        }
    }
}
