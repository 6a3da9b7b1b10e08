// Follows a counter of the player's role record: a rise pops a floating label up that counts from
// the shown value to the new one and then floats away.
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class RoleValueCounter : MonoBehaviour
    {
        public const string BeginCountMessage = "BeginCount";
        // The attribute record's field that both role-value scripts show.
        public const int CounterField = 19;

        public GameObject popupPrefab;
        public UITextWidget popupLabel;
        public GameObject popupInstance;
        public TweenPopup popup;
        public int shown;
        public int target;
        public float holdTime = 1.0f;
        public int stepDivisor = 1;
        public bool animating;
        public float current;
        public int started;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The low 32 bits of the role record's counter; 0 before the record arrives.
        public static int RoleCounter()
        {
            return Hub.AttributeRecord != null ? (int)AttributeBlock.Get(Hub.AttributeRecord, CounterField) : 0;
        }

        void OnEnable() { Hub.Signal134 += OnRoleChanged; }

        void OnDisable() { Hub.Signal134 -= OnRoleChanged; }

        public void Init() { shown = RoleCounter(); }

        public void OnRoleChanged()
        {
            target = RoleCounter();
            Advance(target);
        }

        public void Advance(int value)
        {
            if (popupPrefab == null)
                return;
            if (value <= shown)
            {
                shown = target;
                return;
            }
            if (popupInstance == null)
            {
                popupInstance = UIKitTools.AddChild(GameObjectGetter(), popupPrefab);
                SetUpPopup();
                popup.StepOut();
                return;
            }
            popupInstance.SetActive(true);
            SetUpPopup();
            if (popup.closing || popup.opened)
                popup.StepOut();
        }

        void SetUpPopup()
        {
            holdTime = 1.0f;
            started = 0;
            popupLabel = popupInstance.SearchComponentInChildren<UITextWidget>();
            popup = popupInstance.GetComponent<TweenPopup>();
            popup.receiver = GameObjectGetter();
            if (popup.label != null)
                popup.label.SetText(shown.ToString(CultureInfo.InvariantCulture));
        }

        public void BeginCount()
        {
            current = shown;
            animating = true;
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            if (!animating)
                return;
            if (started == 0)
            {
                current = shown;
                started += 1;
            }
            // A divisor of 0 counts in one unit step instead of dividing by zero.
            current += frameTime * ((target - shown) / (stepDivisor != 0 ? stepDivisor : 1));
            ShowOnPopup((int)current);
            if (current < target)
                return;
            shown = target;
            ShowOnPopup(target);
            if (popup != null && popup.instance == null)
                popup.Spawn();
            holdTime -= frameTime;
            if (holdTime > 0f)
                return;
            shown = target;
            if (popup != null)
                popup.StepRise();
            animating = false;
        }

        void ShowOnPopup(int value)
        {
            if (popup != null && popup.label != null)
                popup.label.SetText(value.ToString(CultureInfo.InvariantCulture));
        }
    }
}
