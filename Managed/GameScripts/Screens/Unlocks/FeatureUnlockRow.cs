// One row of the feature unlock list: the feature's title, descriptions, icon and required level,
// and its button drawn locked (red level, lock sprite, no button) while the player's level is too
// low. The button leads to the feature: kind 0 enters a scene, kind 1 opens a panel.
using System.Globalization;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureUnlockRow : MonoBehaviour
    {
        public const int OpenState = 0;
        public const int LockedState = 1;
        public const int ThirdState = 2;
        public const string ButtonPrefix = "feature button ";
        public const string LockedSprite = "locked";
        public const string ThirdSprite = "framed";
        public const int SceneKind = 10;

        public UITextWidget titleText;
        public UIWidget iconWidget;
        public UITextWidget firstDescription;
        public UITextWidget secondDescription;
        public UITextWidget levelText;
        public GameObject goButton;
        public UIImageWidget stateImage;
        public GameObject listOwner;
        public int rowState = -1;

        public void Show(ExlRow_kx row, int state, GameObject grid)
        {
            rowState = state;
            WidgetSetters.TextOrKeep(titleText, FeatureTable.Text(row, FeatureTable.NameColumn));
            WidgetSetters.TextOrKeep(firstDescription, FeatureTable.Text(row, FeatureTable.Description1Column));
            WidgetSetters.TextOrKeep(secondDescription, FeatureTable.Text(row, FeatureTable.Description2Column));
            WidgetSetters.TextOrKeep(levelText, FeatureTable.Int(row, FeatureTable.RequiredLevelColumn).ToString(CultureInfo.InvariantCulture));
            if (iconWidget != null)
                iconWidget.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(FeatureTable.Text(row, FeatureTable.IconColumn), iconWidget, false));
            if (goButton != null)
                goButton.name = ButtonPrefix + FeatureTable.Int(row, FeatureTable.IdColumn).ToString(CultureInfo.InvariantCulture);
            ShowState(state);
            var drag = GetComponent<UIDragObject>();
            if (drag != null && grid != null)
                drag.target = grid.transform;
            SetButtonTarget(row);
        }

        void ShowState(int state)
        {
            if (state == LockedState)
            {
                if (levelText != null)
                    levelText.SetColor(Color.Red);
                SetStateSprite(LockedSprite);
                HideButton();
            }
            else if (state == OpenState)
            {
                if (stateImage != null)
                    stateImage.GameObjectGetter().SetActiveRecursively(false);
            }
            else if (state == ThirdState)
            {
                SetStateSprite(ThirdSprite);
                HideButton();
            }
        }

        void SetButtonTarget(ExlRow_kx row)
        {
            if (goButton == null)
                return;
            string target = FeatureTable.Text(row, FeatureTable.ActionParamColumn);
            int kind = FeatureTable.Int(row, FeatureTable.ActionKindColumn);
            if (kind == 0)
            {
                var scene = goButton.GetComponent<FeatureSceneLink>();
                if (scene != null)
                    scene.Set(target, true, SceneKind);
            }
            else if (kind == 1)
            {
                var panel = goButton.GetComponent<FeaturePanelLink>();
                if (panel != null)
                    panel.target = target;
            }
        }

        void SetStateSprite(string sprite)
        {
            WidgetSetters.Sprite(stateImage, sprite);
        }

        void HideButton()
        {
            if (goButton != null)
                goButton.SetActiveRecursively(false);
        }
    }
}
