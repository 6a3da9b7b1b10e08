// The stage walk's board: 45 cells (9 rows of 5, named by row and column), the lines between the
// cells of the current stage's path, the step labels beside them (coloured by the step states) and
// the walking marker, which tweens to the current step's cell and then reports its arrival to the
// screen. It also takes the taps of the seven stage buttons.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.StageWalk
{
    public class StageWalkBoard : MonoBehaviour
    {
        public const int Rows = 9;
        public const int Columns = 5;
        public const string CellPrefix = "cell";
        public const string ArrivalMessage = "OnMarkerArrived";
        public const int UnplacedStep = 7;
        public const float MarkerSeconds = 0.15f;
        public const float LabelShift = 60f;
        public static readonly string[] StageButtonNames = { "stage0", "stage1", "stage2", "stage3", "stage4", "stage5", "stage6" };
        public static readonly Color PendingStepColour = new Color(0.705882f, 0.588235f, 0.058824f, 1f);

        public GameObject[] cells;
        public List<int> path = new List<int>();
        public GameObject[] lineObjects = new GameObject[0];
        public UITextWidget[] stepLabels = new UITextWidget[0];
        public StageWalkScreen screen;
        public UITextureWidget markerWidget;
        public int currentRow;

        static Dictionary<string, int> stageButtonIndex;

        static StageWalkModel Model { get { return Singleton<GameEventHub>.instance.stageWalkModel; } }

        void Awake()
        {
            FindCells();
            path = Model.BuildPath(StageWalkModel.FirstStage);
            ShowPath(true);
            DrawPath();
            PlaceStepLabels();
            PlaceMarker();
        }

        // The cells are found among the board's descendants, hidden until a path shows them.
        public void FindCells()
        {
            cells = new GameObject[Rows * Columns];
            var named = new Dictionary<string, GameObject>();
            foreach (Component t in GameObjectGetter().ComponentsInChildren(typeof(Transform), true))
                named[t.GameObjectGetter().name] = t.GameObjectGetter();
            for (int j = 0; j < Rows; j++)
                for (int i = 0; i < Columns; i++)
                {
                    GameObject cell;
                    if (!named.TryGetValue(CellPrefix + j.ToString(CultureInfo.InvariantCulture) + i.ToString(CultureInfo.InvariantCulture), out cell))
                        continue;
                    cell.SetActive(false);
                    cells[j * Columns + i] = cell;
                }
        }

        void Start()
        {
            if (stepLabels.Length > 0 && stepLabels[0] != null)
                stepLabels[0].GameObjectGetter().SetActive(false);
            var self = Singleton<GameEventHub>.instance.selfInfo as socket_struct.SocketStruct102;
            int template = PlayerTemplateForClass(self != null ? self.Field5 : -1);
            PlayerPojo_kx record = ConfigRecordCaches.Filled<PlayerPojo_kx>(BattleTableSet.Instance.Players, template);
            if (record != null)
                LoadMarkerTexture(record.PictureA);
        }

        public static int PlayerTemplateForClass(int classNumber) { return PlayerPojo_kx.TemplateForClass(classNumber); }

        public void LoadMarkerTexture(string path)
        {
            Material material = markerWidget != null ? markerWidget.GetMaterial() : null;
            if (material != null && !string.IsNullOrEmpty(path))
                material.MainTextureSetter(Resources.Load(path, typeof(Texture)) as Texture);
        }

        public void OnStageButton(GameObject button)
        {
            if (stageButtonIndex == null)
            {
                stageButtonIndex = new Dictionary<string, int>();
                for (int i = 0; i < StageButtonNames.Length; i++)
                    stageButtonIndex[StageButtonNames[i]] = i;
            }
            int index;
            int stage = StageWalkModel.FirstStage + (button != null && stageButtonIndex.TryGetValue(button.name, out index) ? index : 0);
            if (screen != null)
                StageWalkScreen.SetText(screen.stateLabel, StageWalkScreen.StateText);
            Refresh(stage);
            if (screen != null)
                screen.ResetButtons();
        }

        public void SelectStage(int stage)
        {
            StageWalkModel model = Model;
            model.currentStageId = stage;
            model.SelectStage(stage);
            model.currentStepRecord = model.FindCurrentStep();
            bool progressed = model.HasProgress(stage);
            model.canContinue = progressed && model.currentStep <= model.LastStepReached(stage);
            if (screen != null)
            {
                if (!progressed)
                {
                    WidgetSetters.Enabled(screen.continueButton, false);
                    WidgetSetters.Enabled(screen.goButton, false);
                }
                else
                    WidgetSetters.Enabled(screen.goButton, true);
            }
            path.Clear();
            path = model.BuildPath(stage);
            currentRow = model.currentStep / Columns;
        }

        public void Refresh(int stage)
        {
            ShowPath(false);
            SelectStage(stage);
            if (screen != null)
            {
                bool resume = Model.canContinue;
                WidgetSetters.Active(screen.continueButton, resume);
                if (resume)
                    WidgetSetters.Enabled(screen.continueButton, true);
                WidgetSetters.Active(screen.goButton, !resume);
                if (!resume)
                    Model.autoMode = false;
            }
            ShowPath(true);
            DrawPath();
            PlaceStepLabels();
            PlaceMarker();
            if (screen != null)
                screen.ShowStepDetail();
            ColourSteps();
        }

        public void ShowPath(bool flag)
        {
            foreach (int index in path)
                if (Cell(index) != null)
                    Cell(index).SetActive(flag);
        }

        GameObject Cell(int index) { return cells != null && index >= 0 && index < cells.Length ? cells[index] : null; }

        static Vector3 LocalPosition(GameObject target) { return target.transform.LocalPositionGetter(); }

        public void DrawPath()
        {
            foreach (GameObject line in lineObjects)
                if (line != null)
                    line.SetActive(false);
            for (int i = 0; i + 1 < path.Count && i < lineObjects.Length; i++)
            {
                GameObject from = Cell(path[i]), to = Cell(path[i + 1]);
                if (lineObjects[i] == null || from == null || to == null)
                    continue;
                lineObjects[i].SetActive(true);
                DrawLine(i, LocalPosition(from), LocalPosition(to));
            }
        }

        // The line spans a to b: as long as their distance, centred between them, turned along them.
        public void DrawLine(int index, Vector3 a, Vector3 b)
        {
            Transform line = lineObjects[index].transform;
            float dx = a.x - b.x, dy = a.y - b.y;
            Vector3 scale = line.LocalScaleGetter();
            line.LocalScaleSetter(new Vector3((float)Math.Sqrt(dx * dx + dy * dy), scale.y, scale.z));
            line.LocalPositionSetter(new Vector3(b.x + dx / 2f, b.y + dy / 2f, b.z + (a.z - b.z) / 2f));
            Vector3 euler = line.LocalEulerAnglesGetter();
            line.LocalEulerAnglesSetter(new Vector3(euler.x, euler.y, (float)(Math.Atan2(dy, dx) * 180.0 / Math.PI)));
        }

        public void PlaceStepLabels()
        {
            foreach (UITextWidget label in stepLabels)
                if (label != null)
                    label.GameObjectGetter().SetActive(false);
            for (int k = 0; k < path.Count && k < stepLabels.Length; k++)
            {
                GameObject cell = Cell(path[k]);
                if (cell == null || stepLabels[k] == null)
                    continue;
                Vector3 p = LocalPosition(cell);
                int column = path[k] % Columns;
                p.x += column == 0 || column == 3 ? LabelShift : -LabelShift;
                stepLabels[k].TransformGetter().LocalPositionSetter(p);
                stepLabels[k].GameObjectGetter().SetActive(true);
                stepLabels[k].SetText(k < Model.stepRecords.Count ? Model.stepRecords[k].text : "");
            }
            if (stepLabels.Length > 0 && stepLabels[0] != null)
                stepLabels[0].GameObjectGetter().SetActive(false);
        }

        // A marker not yet placed stands at step 7; a step beyond a shorter path at its last cell.
        public void PlaceMarker()
        {
            if (markerWidget == null || path.Count == 0)
                return;
            int step = Model.currentStepIndex == StageWalkModel.NotPlaced ? UnplacedStep : Model.currentStepIndex;
            step = Math.Max(0, Math.Min(step, path.Count - 1));
            GameObject cell = Cell(path[step]);
            if (cell != null)
                UIPositionTransition.Begin(markerWidget.GameObjectGetter(), MarkerSeconds, LocalPosition(cell), GameObjectGetter(), ArrivalMessage, EasingMethod.Linear);
        }

        public void ColourSteps()
        {
            for (int i = 1; i < Model.stepStates.Count && i < stepLabels.Length; i++)
            {
                if (stepLabels[i] == null)
                    continue;
                Color c = Model.stepStates[i] == StageWalkModel.DoneState ? new Color(1f, 1f, 1f, 1f) : PendingStepColour;
                c.a = stepLabels[i].GetColor().a;
                stepLabels[i].SetColor(c);
            }
        }

        public void OnMarkerArrived()
        {
            if (screen != null)
                screen.OnMarkerArrived();
        }
    }
}
