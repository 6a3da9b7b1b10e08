// A small panel of the current training stage's points against the points it needs, closed by its
// button or left for the training scene.
using System.Globalization;
using GameScripts.GameData.Training;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Training
{
    public class TrainingProgressPanel : MonoBehaviour
    {
        public const string TrainingScene = "MainCity";
        public const int TrainingSceneId = 1;

        public UIValueSlider pointsSlider;
        public UITextWidget stateLabel;
        public UITextWidget pointsLabel;

        void Start() { Show(); }

        public void Show()
        {
            RoleTrainingState state = Singleton<GameEventHub>.instance.roleTraining;
            TrainingStage stage = TrainingTables.Instance.Stage(state.stage);
            if (stage == null)
                return;
            pointsLabel.SetText(state.points.ToString(CultureInfo.InvariantCulture));
            bool shortOfPoints = state.points < stage.pointsRequired;
            stateLabel.SetText(ExlTableSet.GetText(shortOfPoints ? RoleTrainingPanel.PointsShortTextId : RoleTrainingPanel.PointsEnoughTextId) ?? "");
            pointsSlider.SetValue(shortOfPoints ? (float)state.points / stage.pointsRequired : 1f);
        }

        public void Close() { Destroy(GameObjectGetter(), 0f); }

        public void GoToScene() { Singleton<GameEventHub>.instance.EnterScene(TrainingScene, TrainingSceneId); }
    }
}
