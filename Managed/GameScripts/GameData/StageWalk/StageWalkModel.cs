// The stage walk's state in the hub: seven stages (1000-1006), each a path of at most nine steps
// over a board of 9 x 5 cells, walked step by step as the server confirms. The stage walk table
// gives each stage's name, portrait and path ("c1,c2,..."; cells 0-44); the server's data fills
// the progress, the step states and records and the current step index.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.StageWalk
{
    public class StageWalkModel
    {
        public const int FirstStage = 1000;
        public const int StageCount = 7;
        public const int NotPlaced = -1;
        public const int MaxPathSteps = 9;
        public const int CellCount = 45;
        public const int NoProgress = -1;
        public const int DoneState = 1;
        public const string TableAsset = "tables/stage_walk";
        public const string NameColumn = "name";
        public const string PortraitColumn = "portrait";
        public const string PathColumn = "path";
        public const string WalkSceneName = "StageWalk";
        public const int WalkSceneNumber = 8;

        public int currentStageId = FirstStage;
        public int highestStageId = FirstStage;
        public int currentStep;
        public int currentStepIndex = NotPlaced;
        public bool autoMode;
        public bool canContinue;
        public bool requested;
        public readonly List<int> stepStates = new List<int>();
        public readonly List<StageWalkStep> stepRecords = new List<StageWalkStep>();
        // Per stage: (stage, -1 without progress, the last step reached).
        public readonly Dictionary<int, int[]> progress = new Dictionary<int, int[]>();
        public StageWalkStep currentStepRecord;
        public ExlTable table;
        // A battle of the walk is under way: its end returns to the walk.
        public bool walking;
        public string walkSceneName = WalkSceneName;

        readonly NamedTables named = new NamedTables("Stage walk");

        public ExlTable Table { get { return named.Loaded(ref table, TableAsset); } }

        // Back to the walk's scene, unless it has no name.
        public void ReturnToWalk()
        {
            if (!string.IsNullOrEmpty(walkSceneName))
                Singleton<GameEventHub>.instance.EnterScene(walkSceneName, WalkSceneNumber);
        }

        public bool HasProgress(int stage)
        {
            int[] entry;
            return progress.TryGetValue(stage, out entry) && entry[1] != NoProgress;
        }

        public int LastStepReached(int stage)
        {
            int[] entry;
            return progress.TryGetValue(stage, out entry) ? entry[2] : 0;
        }

        // The current step is the last one the stage reached (0 without progress).
        public void SelectStage(int stage) { currentStep = HasProgress(stage) ? LastStepReached(stage) : 0; }

        public StageWalkStep FindCurrentStep()
        {
            return currentStep >= 0 && currentStep < stepRecords.Count ? stepRecords[currentStep] : null;
        }

        // The stage's cells in walking order; entries that are no cell are left out (logged).
        public List<int> BuildPath(int stage)
        {
            var path = new List<int>();
            string cell = Text(stage, PathColumn);
            if (string.IsNullOrEmpty(cell))
                return path;
            foreach (string part in cell.Split(','))
            {
                int index;
                if (path.Count == MaxPathSteps)
                    break;
                if (int.TryParse(part.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out index) && index >= 0 && index < CellCount)
                    path.Add(index);
                else
                    ExlTableLog.Warning("Stage walk " + stage + ": the path entry \"" + part + "\" is no board cell");
            }
            return path;
        }

        public string StageName(int stage) { return Text(stage, NameColumn) ?? ""; }
        public string StagePortrait(int stage) { return Text(stage, PortraitColumn) ?? ""; }

        string Text(int stage, string column)
        {
            ExlTable t = Table;
            return t != null && t.GetRow(stage) != null ? t.GetCellByColumnName(stage, column) as string : null;
        }
    }
}
