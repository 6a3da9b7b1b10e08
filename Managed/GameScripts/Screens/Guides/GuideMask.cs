// The guide's touch-catching mask over the step's target: its collider is sized and placed over the
// target, the touches it catches are forwarded to the target, and a tap acts by the step's action
// and completes the step. A copy of the target is drawn above the mask while the mask follows it:
// made on the first frame after a show, trimmed to the target's shown widgets on the second. Steps
// of the await name are completed only by the player roster's event or by OnAwaitDone.
// A step's pieces go with its window: while a window of the stack that does not hold the target
// stands open, the mask and the pointer are hidden, and they come back when it closes; once the
// target's own window is gone the step goes on as its tap would. A completed step takes its arrow.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuideMask : MonoBehaviour
    {
        // Step names of the fixed area's two placements and of the step that waits for the roster.
        public const string NameLeft = "GuideAreaLeft";
        public const string NameRight = "GuideAreaRight";
        public const string NameAwait = "GuideAwait";
        // The fixed area is the object whose presence lets the guide manager raise fixed-area steps.
        public const string FixedAreaName = GuidePopUpManager.StepObjectName;
        public const string TapMessage = UIMessages.ClickMessage;
        public const string LeftTapMessage = "OnGuideLeftTap";
        public const string RightTapMessage = "OnGuideRightTap";
        public const float FollowZ = -560f;
        public static readonly Vector3 FixedAreaSize = new Vector3(400f, 300f, 0f);
        public static readonly Vector3 LeftPosition = new Vector3(-240f, 160f, 0f);
        public static readonly Vector3 RightPosition = new Vector3(250f, -160f, 0f);

        public GameObject targetCopy;
        public GameObject extraMarker;
        public GameObject probeObject;
        public GuidePointer pointer;
        public MonoBehaviour tapBehaviour;
        public Camera firstCamera;
        public Camera secondCamera;
        public GuidePopUp_kx step;
        public Transform maskTransform;
        public GameObject target;
        public BoxCollider maskCollider;
        public int copyState;

        PlayerRoster subscribedRoster;
        // The shown step points at a named target, and is not completed yet.
        bool followsWindow;
        bool piecesHidden;

        static GuidePopUpManager Guides { get { return Singleton<GameEventHub>.instance.guidePopUpManager; } }

        void Awake() { Init(); }

        void OnDestroy() { Release(); }

        void Update() { FollowTarget(); }

        // Again, it moves the subscription to the current roster.
        public void Init()
        {
            LookUpOwnParts();
            Release();
            subscribedRoster = PlayerRoster.current;
            if (subscribedRoster != null)
                subscribedRoster.AddRosterEvent(OnRosterEvent);
        }

        public void Release()
        {
            if (subscribedRoster != null)
                subscribedRoster.RemoveRosterEvent(OnRosterEvent);
            subscribedRoster = null;
        }

        void LookUpOwnParts()
        {
            maskCollider = GetComponent<BoxCollider>();
            maskTransform = TransformGetter();
        }

        // The kit's touch messages, forwarded to the target.
        void OnPress(bool pressed) { ForwardPress(pressed); }
        void OnSelect(bool selected) { ForwardSelect(selected); }
        void OnDrop(GameObject dropped) { ForwardDrop(dropped); }
        void OnDrag(Vector2 delta) { ForwardDrag(delta); }
        void OnHover(bool over) { ForwardHover(over); }
        void OnClick() { HandleTap(); }

        public void ForwardPress(bool pressed) { Forward(UIMessages.PressMessage, pressed); }
        public void ForwardSelect(bool selected) { Forward(UIMessages.SelectMessage, selected); }
        public void ForwardDrop(GameObject dropped) { Forward(UIMessages.DropMessage, dropped); }
        public void ForwardDrag(Vector2 delta) { Forward(UIMessages.DragMessage, delta); }
        public void ForwardHover(bool over) { Forward(UIMessages.HoverMessage, over); }

        void Forward(string message, object argument)
        {
            if (target != null)
                target.SendMessage(message, argument, UIMessages.DontRequireReceiver);
        }

        public void ShowOnNamedTarget(GuidePopUp_kx shown)
        {
            GameObject found = string.IsNullOrEmpty(shown.targetPath) ? null : GameObject.Find(shown.targetPath);
            if (found == null)
                return;
            target = found;
            if (targetCopy != null)
                UIKitTools.DestroyChildrenImmediate(TransformGetter());
            targetCopy = null;
            copyState = 0;
            step = shown;
            followsWindow = true;
            piecesHidden = false;
            ShowMask();
            Vector3 size;
            if (maskCollider != null && GuideColliders.TryScaledSize(target, out size))
                maskCollider.SizeSetter(size);
            if (pointer != null)
                pointer.Show(shown, target.transform);
            if (tapBehaviour != null)
                tapBehaviour.enabled = false;
            GuidePopUpManager guides = Guides;
            if (extraMarker != null && guides.highlightValue > 0 && !guides.guideWindowOpen)
                extraMarker.SetActive(true);
        }

        public void ShowOnFixedArea(GuidePopUp_kx shown)
        {
            GameObject found = GameObject.Find(FixedAreaName);
            if (found == null)
                return;
            target = found;
            step = shown;
            followsWindow = false;
            ShowMask();
            if (maskCollider != null)
                maskCollider.SizeSetter(FixedAreaSize);
            if (shown.targetPath == NameLeft)
                maskTransform.LocalPositionSetter(LeftPosition);
            else if (shown.targetPath == NameRight)
                maskTransform.LocalPositionSetter(RightPosition);
            if (pointer != null)
                pointer.Show(shown, maskTransform);
        }

        // An area of the object's own local frame (x, y from its top-left corner), seen through the
        // first camera and placed through the second.
        public void ShowOnRect(GuidePopUp_kx shown, GuideRect rect)
        {
            target = rect.target;
            step = shown;
            followsWindow = false;
            ShowMask();
            if (maskCollider != null)
                maskCollider.SizeSetter(new Vector3(rect.width, rect.height, 0f));
            Vector3 p = target.transform.LocalPositionGetter();
            p = new Vector3(p.x + rect.x + rect.width / 2f, p.y + rect.y - rect.height / 2f, p.z);
            if (firstCamera != null && secondCamera != null)
                maskTransform.PositionSetter(secondCamera.ScreenToWorldPoint(firstCamera.WorldToScreenPoint(p)));
            Vector3 local = maskTransform.LocalPositionGetter();
            maskTransform.LocalPositionSetter(new Vector3(local.x, local.y, 0f));
            if (pointer != null)
                pointer.Show(shown, maskTransform);
        }

        public void Hide()
        {
            if (pointer != null)
                pointer.GameObjectGetter().SetActiveRecursively(false);
            GameObjectGetter().SetActiveRecursively(false);
            step = null;
            followsWindow = false;
            WidgetSetters.Active(extraMarker, false);
        }

        // Every frame, from the main interface: the named target's step follows its window.
        public void KeepWithWindow()
        {
            if (step == null || !followsWindow)
                return;
            bool covered = CoveredByOtherWindow();
            if (target == null || !target.activeInHierarchy || covered)
            {
                HidePieces();
                if (target == null && !covered)
                {
                    if (pointer != null)
                        pointer.HideBubbles();
                    CompleteStep(step.nextId);
                }
                return;
            }
            if (piecesHidden)
                ShowOnNamedTarget(step);
        }

        // An open window of the stack that the target is not part of.
        bool CoveredByOtherWindow()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack == null)
                return false;
            foreach (GameObject window in stack.windows)
                if (window != null && window.activeSelf && (target == null || !target.transform.IsChildOf(window.transform)))
                    return true;
            return false;
        }

        void HidePieces()
        {
            if (piecesHidden)
                return;
            if (pointer != null)
                pointer.GameObjectGetter().SetActiveRecursively(false);
            GameObjectGetter().SetActiveRecursively(false);
            piecesHidden = true;
        }

        public void HandleTap()
        {
            if (targetCopy != null)
            {
                UIKitTools.DestroyChildrenImmediate(TransformGetter());
                targetCopy = null;
            }
            if (step == null)
                return;
            switch (step.kind)
            {
            case 1:
                Forward(TapMessage, null);
                return;
            case 2:
                Forward(TapMessage, target);
                break;
            case 5:
                if (step.targetPath == NameLeft)
                    Forward(LeftTapMessage, null);
                else if (step.targetPath == NameRight)
                    Forward(RightTapMessage, null);
                break;
            }
            if (tapBehaviour != null)
                tapBehaviour.enabled = true;
            GuidePopUp_kx tapped = step;
            if (pointer != null && tapped.value5 != 1)
                pointer.HideFrame();
            if (tapped.targetPath == NameAwait)
                return;
            if (pointer != null)
                pointer.HideBubbles();
            CompleteStep(tapped.nextId);
        }

        public void OnRosterEvent()
        {
            if (step == null || step.targetPath != NameAwait)
                return;
            if (pointer != null)
                pointer.HideBubbles();
            CompleteStep(step.nextId);
        }

        public void OnAwaitDone()
        {
            if (step == null || step.targetPath != NameAwait)
                return;
            if (pointer != null)
                pointer.GameObjectGetter().SetActiveRecursively(false);
            CompleteStep(step.nextId);
        }

        public void EndGuide() { Guides.ShowGuide(-1); }

        public void CompleteStep(int id)
        {
            followsWindow = false;
            if (pointer != null)
                WidgetSetters.Active(pointer.finger, false);
            Guides.ShowGuide(id);
        }

        public void FollowTarget()
        {
            if (step == null || (step.kind != 1 && step.kind != 2) || target == null)
                return;
            maskTransform.PositionSetter(target.transform.PositionGetter());
            Vector3 p = maskTransform.LocalPositionGetter();
            maskTransform.LocalPositionSetter(new Vector3(p.x, p.y, FollowZ));
            if (copyState == 0)
                MakeCopy();
            else if (copyState == 1)
                TrimCopy();
        }

        void MakeCopy()
        {
            targetCopy = UIKitTools.AddChild(GameObjectGetter(), target);
            targetCopy.transform.LocalPositionSetter(Vector3.Zero);
            var copyCollider = targetCopy.GetComponent<Collider>();
            if (copyCollider != null)
                copyCollider.enabled = false;
            var button = targetCopy.GetComponent<UIStateButton>();
            WidgetSetters.Enabled(button, true);
            copyState = 1;
        }

        // The copy keeps shown only the widget objects that are shown themselves in the target.
        void TrimCopy()
        {
            var shownNames = new HashSet<string>();
            foreach (UIWidget widget in target.ComponentsInChildren<UIWidget>(true))
                if (widget.GameObjectGetter().activeSelf)
                    shownNames.Add(widget.GameObjectGetter().name);
            foreach (UIWidget widget in targetCopy.ComponentsInChildren<UIWidget>(true))
            {
                GameObject part = widget.GameObjectGetter();
                if (part != targetCopy && !shownNames.Contains(part.name))
                    part.SetActive(false);
            }
            copyState = 2;
        }

        void ShowMask()
        {
            if (maskCollider == null)
                LookUpOwnParts();
            GameObjectGetter().SetActiveRecursively(true);
        }
    }
}
