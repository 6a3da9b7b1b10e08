// One of the growth board's nine slots: its stage image (level, openable or locked), countdown,
// kind icon of a placed item, the action bar of a place or collect, the marks that say what a tap
// does (open the slot, plant in it while it is idle, harvest what it holds), and its state:
// -2 openable, -1 cooling down, 0 locked, 1 to 3 idle at that level, 5 as -1, 6 to 8 holding an
// item of kind 1 to 3.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthSlot : MonoBehaviour
    {
        public const int Openable = -2;
        public const int Cooling = -1;
        public const int Locked = 0;
        public const int CoolingToo = 5;
        public const int HoldingBase = 5;
        public static readonly string[] LevelSprites = { "growth level 1", "growth level 2", "growth level 3" };
        public const string OpenableSprite = "growth openable";
        public const string LockedSprite = "growth locked";
        // The placed-kind icons, also the kind panel's and the collect dialog's.
        public static readonly string[] KindIcons = { "growth kind 1", "growth kind 2", "growth kind 3" };
        public static readonly Vector3 OpenablePosition = new Vector3(0f, 15f, 0f);
        public static readonly Vector3 OpenableScale = new Vector3(216f, 145f, 1f);
        public static readonly Vector3 OpenedScale = new Vector3(216f, 123f, 1f);
        public static readonly Vector3 HoldingCentre = new Vector3(0f, 50f, 0f);
        public static readonly Vector3 HoldingSize = new Vector3(140f, 150f, 0f);
        public static readonly Vector3 IdleCentre = new Vector3(0f, 4f, 0f);
        public static readonly Vector3 IdleSize = new Vector3(140f, 73f, 0f);

        public UIImageWidget stageImage;
        public GameObject effectAnchor;
        public UITextWidget countdownText;
        public Component countdownMarker;
        public UIImageWidget kindIcon;
        public UIValueSlider actionSlider;
        public GameObject openMark;
        public GameObject plantMark;
        public GameObject harvestMark;
        public int state;
        public int index;
        public int level;
        public int placedKind;
        public int serverDone;
        public int actionDone;

        public static bool IsLevel(int value) { return value >= 1 && value <= 3; }

        public static bool IsHolding(int value) { return value > HoldingBase && value <= HoldingBase + KindIcons.Length; }

        public static string KindIcon(int kind) { return kind >= 1 && kind <= KindIcons.Length ? KindIcons[kind - 1] : ""; }

        public void ShowStage(string sprite)
        {
            WidgetSetters.Sprite(stageImage, sprite);
        }

        // The level's sprite, level and state for levels 1 to 3; any other level changes nothing.
        public bool ShowLevel(int value, int newState)
        {
            if (!IsLevel(value))
                return false;
            ShowStage(LevelSprites[value - 1]);
            level = value;
            SetState(newState);
            return true;
        }

        public void MakeOpenable()
        {
            ShowStage(OpenableSprite);
            PlaceStage(OpenablePosition, OpenableScale);
            SetState(Openable);
        }

        // The state and the mark of what a tap on the slot then does.
        public void SetState(int value)
        {
            state = value;
            WidgetSetters.Active(openMark, state == Openable);
            WidgetSetters.Active(plantMark, IsLevel(state));
            WidgetSetters.Active(harvestMark, IsHolding(state));
        }

        public void PlaceStage(Vector3 position, Vector3 scale)
        {
            if (stageImage == null)
                return;
            stageImage.TransformGetter().LocalPositionSetter(position);
            stageImage.TransformGetter().LocalScaleSetter(scale);
        }

        public void HideCountdown()
        {
            WidgetSetters.TextOrKeep(countdownText, GrowthBoard.EmptyCountdown);
            WidgetSetters.Active(countdownMarker, false);
            WidgetSetters.Active(actionSlider, false);
        }

        public void ShowKindIcon(int kind)
        {
            if (kindIcon == null)
                return;
            if (!kindIcon.GameObjectGetter().activeSelf)
                kindIcon.GameObjectGetter().SetActive(true);
            kindIcon.SetSpriteName(KindIcon(kind));
        }

        public void ShowActionBar()
        {
            if (actionSlider == null)
                return;
            // The bar says the slot is busy: no mark offers a tap while it plays.
            WidgetSetters.Active(plantMark, false);
            WidgetSetters.Active(harvestMark, false);
            actionSlider.GameObjectGetter().SetActive(true);
            actionSlider.SetValue(0f);
        }

        public GrowthActionBar ActionBar() { return actionSlider != null ? actionSlider.GameObjectGetter().GetComponent<GrowthActionBar>() : null; }

        public BoxCollider Collider() { return GameObjectGetter().GetComponent<BoxCollider>(); }

        public void ShapeCollider(Vector3 centre, Vector3 size, bool enabled)
        {
            BoxCollider box = Collider();
            if (box == null)
                return;
            box.CenterSetter(centre);
            box.SizeSetter(size);
            box.enabled = enabled;
        }

        public void EnableCollider(bool enabled)
        {
            BoxCollider box = Collider();
            if (box != null)
                box.enabled = enabled;
        }
    }
}
