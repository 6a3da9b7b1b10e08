// The guide's hint window: a title, a text and an icon or an item; a pointer revealed after a short
// delay that travels to a target object of the interface; then, once the travel was started on
// purpose, a queue of actions run one per check (every MinFrameStep frames): taps on named
// objects, the guide's reward step, or a scene switch. With nothing left to do the window destroys
// itself. A name that is not found is tried again at each check, MaxChecks times at most: then it
// is logged and dropped, so a missing object cannot keep the window for ever.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Items;
using GameScripts.Screens.TeamBattles;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Dialogs
{
    public class GuidePointer : MonoBehaviour
    {
        public static int MinFrameStep = 15;
        public const int MaxChecks = 40;
        // The name that means no target: the clock pad of the team detail panel.
        public const string NoTargetName = TeamDetailPanel.Pad;
        // Its tap is skipped while its state button is disabled.
        public const string SpecialTargetName = "CopyEntryButton";
        public const string SceneMarker = ActionTargets.SceneMarker;
        public const string RewardStepName = "GuideReward";
        public const int SceneKind = 10;
        public const int DefaultSpeed = 450;
        public const int TargetSpeed = 250;
        public const float PointerDelay = 0.3f;
        public const float FadeSeconds = 0.01f;
        public const string LogOwner = "GuidePointer";

        public GameObject target;
        public Queue<string> actions = new Queue<string>();
        public ItemSlotEx itemSlot;
        public UIImageWidget iconImage;
        public GameObject pointerObject;
        public GameObject travelObject;
        public GameObject restObject;
        public UITextWidget titleLabel;
        public UITextWidget bodyLabel;
        public int speed = DefaultSpeed;
        public bool ready = true;
        public bool sceneMode;
        public bool started;
        public int itemId;
        public float pointerDelay;
        public float travelDelay = 3.5f;
        public int failedChecks;

        void Start() { ResetWidgets(); }

        public void Setup(string title, string body, string iconName, string actionText, int shownItemId, string targetName)
        {
            if (titleLabel != null)
                titleLabel.SetText(title ?? "");
            if (bodyLabel != null)
                bodyLabel.SetText(body ?? "");
            itemId = shownItemId;
            if (itemId > 0)
                ShowItem();
            else
                ShowIcon(iconName);
            pointerDelay = PointerDelay;
            string text = actionText ?? "";
            if (text.Contains(SceneMarker))
            {
                actions.Enqueue(text.Length > SceneMarker.Length ? text.Substring(SceneMarker.Length) : "");
                sceneMode = true;
            }
            else
                foreach (string part in text.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries))
                    actions.Enqueue(part);
            if (targetName == NoTargetName)
                return;
            if (targetName != SpecialTargetName)
                speed = TargetSpeed;
            target = string.IsNullOrEmpty(targetName) ? null : GameObject.Find(targetName);
        }

        void ShowItem()
        {
            WidgetSetters.ActiveTree(iconImage != null ? iconImage.GameObjectGetter() : null, false);
            if (itemSlot == null)
                return;
            itemSlot.GameObjectGetter().SetActiveRecursively(true);
            var item = new ClientItem();
            item.Load(itemId);
            itemSlot.Show(item);
        }

        void ShowIcon(string iconName)
        {
            if (iconImage != null)
            {
                iconImage.GameObjectGetter().SetActiveRecursively(true);
                iconImage.SetSpriteName(iconName);
                iconImage.SnapToPixels();
            }
            WidgetSetters.ActiveTree(itemSlot != null ? itemSlot.GameObjectGetter() : null, false);
        }

        public void ResetWidgets()
        {
            WidgetSetters.ActiveTree(pointerObject, false);
            Guides.GuideFade.FadeOutWidgets(GameObjectGetter(), false, FadeSeconds);
        }

        void Update() { Step(Time.deltaTime, Time.frameCount); }

        public void Step(float dt, int frame)
        {
            if (pointerDelay > 0f)
            {
                pointerDelay -= dt;
                if (pointerDelay <= 0f)
                    WidgetSetters.ActiveTree(pointerObject, true);
            }
            else if (travelDelay > 0f && target != null && !started)
            {
                travelDelay -= dt;
                if (travelDelay <= 0f)
                    StartTravel();
            }
            if (frame % MinFrameStep == 0 && ready && target == null)
                RunQueue();
        }

        void RunQueue()
        {
            if (!started)
            {
                Close();
                return;
            }
            if (sceneMode)
            {
                if (!ActionTargets.EnterScene(actions.Count > 0 ? actions.Peek() : null, SceneKind, LogOwner))
                {
                    Close();
                    return;
                }
                GameObjectGetter().SetActiveRecursively(false);
                return;
            }
            if (actions.Count == 0)
            {
                Close();
                return;
            }
            string name = actions.Peek();
            if (name == RewardStepName)
            {
                Singleton<GameEventHub>.instance.guidePopUpManager.OnRewardStep(itemId);
                actions.Dequeue();
                return;
            }
            GameObject found = AwaitedNames.TakeFound(actions, ref failedChecks, MaxChecks, LogOwner, out name);
            if (found == null)
                return;
            if (name == SpecialTargetName && IsDisabledButton(found))
                return;
            found.SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
        }

        static bool IsDisabledButton(GameObject found)
        {
            var button = found.GetComponent<UIStateButton>();
            return button != null && !button.isEnabled;
        }

        public void TravelNow()
        {
            if (target == null)
                return;
            started = true;
            StartTravel();
        }

        // The target's position summed up its parents to the root (scale and rotation ignored), in
        // the time its distance takes at the speed.
        void StartTravel()
        {
            WidgetSetters.ActiveTree(restObject, false);
            WidgetSetters.ActiveTree(travelObject, true);
            Vector3 end = target.transform.LocalPositionGetter();
            for (Transform parent = target.transform.parent; parent != null; parent = parent.parent)
            {
                end += parent.LocalPositionGetter();
                target = parent.GameObjectGetter();
            }
            float distance = Vector3.Distance(TransformGetter().LocalPositionGetter(), end);
            ready = false;
            UIPositionTransition.Begin(GameObjectGetter(), distance / speed, end, GameObjectGetter(), "OnArrived", EasingMethod.Linear);
        }

        public void OnArrived()
        {
            ready = true;
            WidgetSetters.ActiveTree(travelObject, false);
            target = null;
        }

        public void HidePointer()
        {
            if (pointerObject != null)
            {
                var bounce = pointerObject.GetComponent<UITransition>();
                if (bounce != null)
                    bounce.enabled = false;
            }
            WidgetSetters.ActiveTree(pointerObject, false);
            WidgetSetters.ActiveTree(travelObject, false);
        }

        public void Close() { UIKitTools.Destroy(GameObjectGetter()); }
    }
}
