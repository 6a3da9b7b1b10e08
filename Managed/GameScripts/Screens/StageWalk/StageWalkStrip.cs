// The strip of the seven stage buttons: the stages reached show their portraits and take taps,
// the others the locked picture; connectors light between reached stages, and a marker stands
// below the current stage.
using System.Collections.Generic;
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.StageWalk
{
    public class StageWalkStrip : MonoBehaviour
    {
        public const int PortraitDepth = 4;
        public static readonly Vector3 MarkerOffset = new Vector3(-1.7f, -4f, 0f);

        public GameObject[] stageButtons = new GameObject[0];
        public UITextWidget[] nameLabels = new UITextWidget[0];
        public UIImageWidget[] connectors = new UIImageWidget[0];
        public string activeConnectorSprite = "connector on";
        public string inactiveConnectorSprite = "connector off";
        public string lockedTexture = "stage locked";
        public List<string> portraitNames = new List<string>();
        public GameObject currentMarker;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static TextureMaterialCache Materials { get { return Singleton<TextureMaterialCache>.instance; } }

        void Start() { Build(); }

        public void Build()
        {
            StageWalkModel model = Hub.stageWalkModel;
            portraitNames.Clear();
            for (int c = StageWalkModel.FirstStage; c - StageWalkModel.FirstStage < stageButtons.Length; c++)
            {
                portraitNames.Add(model.StagePortrait(c));
                int i = c - StageWalkModel.FirstStage;
                if (i < nameLabels.Length && nameLabels[i] != null)
                    nameLabels[i].SetText(model.StageName(c));
            }
        }

        public void Refresh(int reached)
        {
            foreach (GameObject button in stageButtons)
            {
                EnableCollider(button, false);
                UIWidget widget = button.GetComponent<UIWidget>();
                if (widget != null)
                    widget.SetMaterial(Materials.GetMaterial(lockedTexture, null, false));
            }
            foreach (UIImageWidget connector in connectors)
                WidgetSetters.Sprite(connector, inactiveConnectorSprite);
            for (int i = 0; i < reached && i < stageButtons.Length; i++)
            {
                GameObject button = stageButtons[i];
                button.SetActiveRecursively(true);
                EnableCollider(button, true);
                UIWidget widget = button.GetComponent<UIWidget>();
                if (widget != null && i < portraitNames.Count)
                {
                    widget.SetMaterial(Materials.GetMaterial(portraitNames[i], null, false));
                    widget.SetDepth(PortraitDepth);
                }
                if (i > 0 && i - 1 < connectors.Length && connectors[i - 1] != null)
                    connectors[i - 1].SetSpriteName(activeConnectorSprite);
            }
            int current = Hub.stageWalkModel.currentStageId - StageWalkModel.FirstStage;
            if (currentMarker != null && current >= 0 && current < stageButtons.Length)
                currentMarker.transform.LocalPositionSetter(stageButtons[current].transform.LocalPositionGetter() + MarkerOffset);
        }

        static void EnableCollider(GameObject button, bool on)
        {
            Collider collider = button.GetComponent<Collider>();
            if (collider != null)
                collider.enabled = on;
        }
    }
}
