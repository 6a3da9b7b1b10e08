// The guide's steps, run as a coroutine stopped by its name: kind 1 makes the walking figure from a
// goods row (the step's value), kind 2 walks it to a grid cell of the map (value = row x 100 +
// column), kind 3 waits the value in milliseconds. The last step enters the target scene.
using System.Collections;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class GuideSceneController
    {
        public const string GuideRoutineName = "GuideRoutine";
        public const string KindCell = "kind";
        public const int FigureStep = 1, WalkStep = 2, WaitStep = 3;
        public const float FigureSpeed = 200f;

        public IEnumerator GuideRoutine()
        {
            ExlTable table = SharedSceneTables.Instance.GuideSteps;
            foreach (ExlRow_kx step in guideSteps)
            {
                int value = SharedSceneTables.Int(table, step, ValueCell);
                switch (SharedSceneTables.Int(table, step, KindCell))
                {
                case FigureStep:
                    GoodsPojo_kx record = SpawnFigure(value);
                    if (record != null && record.figureObject != null)
                        figure = record.figureObject;
                    break;
                case WalkStep:
                    if (figure == null)
                        break;
                    WalkFigureTo(CellCentre(value / 100, value % 100));
                    while (moving)
                        yield return null;
                    break;
                case WaitStep:
                    countdown = value / 1000f;
                    while (countdown > 0f)
                        yield return null;
                    break;
                }
            }
            EnterTargetScene();
        }

        Vector3 CellCentre(int row, int column)
        {
            float left = mapArea != null ? mapArea.left : 0f, bottom = mapArea != null ? mapArea.bottom : 0f;
            return new Vector3(left + (column + 0.5f) * scaleX, bottom + (row + 0.5f) * scaleY, 0f);
        }

        void WalkFigureTo(Vector3 target)
        {
            Vector3 from = figure.transform.PositionGetter();
            Vector3 delta = new Vector3(target.x - from.x, target.y - from.y, 0f);
            float length = delta.LengthGetter();
            if (length <= 0f)
                return;
            moveDirection = delta * (1f / length);
            moveTarget = target;
            moveSpeed = FigureSpeed;
            moving = true;
        }
    }
}
