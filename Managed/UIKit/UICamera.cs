// The interface's input dispatcher: one of these sits on every camera that draws interface objects.
// Each frame the handler (the highest-depth enabled and active one) reads touches, mouse buttons,
// keys and controller axes, finds the object under each pointer by casting through the interface
// cameras highest first, and tells objects what happened with the messages of UIMessages. It also
// keeps the selection, per-object hover-highlight counts and a delayed tooltip.
using System;
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKit
{
    public class UICamera : MonoBehaviour
    {
        // The state of one pointer: a mouse (one record for its three buttons), a finger, or the
        // keyboard and controller submit keys.
        public class MouseOrTouch
        {
            public Camera pressCamera;
            public GameObject under;
            public GameObject hovered;
            public GameObject pressedObject;
            public Vector3 position;
            public Vector2 delta;
            public Vector2 totalDelta;
            public bool stillClick;
        }

        // How many reasons (hovering pointers, being the selection) keep an object highlighted.
        public class HighlightCount
        {
            public GameObject target;
            public int count;
        }

        // Key codes of the engine.
        const int KeyTab = 9;
        const int KeyReturn = 13;
        const int KeyEscape = 27;
        const int KeySpace = 32;
        const int KeyDelete = 127;
        const int KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;
        const int KeyW = 119, KeyS = 115, KeyD = 100, KeyA = 97;
        const int ControllerSubmit = 330;
        const int ControllerBack = 331;
        const char DeletionCharacter = '\b';

        // Pointer ids of the mouse buttons (-1 - button) and of the key record.
        const int KeyPointerId = -100;
        const float MouseClickThreshold = 5.0f;
        const float TouchClickThreshold = 30.0f;
        const float AxisThreshold = 0.75f;
        const float AxisRepeatDelay = 0.25f;

        // Touch phases that begin and end a touch.
        const int PhaseBegan = 0;
        const int PhaseEnded = 3;
        const int PhaseCanceled = 4;

        // Platform codes of Application.platform.
        const int PlatformIPhone = 8;
        const int PlatformAndroid = 11;
        const int PlatformConsoleA = 9;
        const int PlatformConsoleB = 10;
        const int PlatformDesktopA = 0;
        const int PlatformDesktopB = 7;

        Camera cachedCamera;
        readonly Dictionary<int, MouseOrTouch> pointerRecords = new Dictionary<int, MouseOrTouch>();
        public GameObject tooltipTarget;
        public string scrollAxis = UIMessages.ScrollAxis;
        public float tooltipDueTime;
        public bool mouseStandsInForTouch;
        public float tooltipDelay = 1.0f;
        public bool controllerInput = true;
        public int receiverMask = -1;
        public bool touchInput = true;
        public bool keyboardInput = true;
        public bool mouseInput = true;

        public static bool pointerHitThisFrame;
        public static long lastResetFrame;
        public static MouseOrTouch keyRecord = new MouseOrTouch();
        public static float nextAxisEventTime;
        static GameObject selectedObject;
        public static MouseOrTouch mouseRecord = new MouseOrTouch();
        public static List<UICamera> cameras = new List<UICamera>();
        public static List<HighlightCount> highlightEntries = new List<HighlightCount>();
        public static int activePointerId = -1;
        public static RaycastHit lastRaycastHit;
        public static Vector3 lastPointerPosition;
        public static Camera activeCamera;

        // Installed by the game: releases the textures of its material texture cache. Called when a
        // level load destroys an interface camera, so that a popup's own camera coming and going
        // leaves textures still in use alone.
        public static Action releaseTextureCache;

        // --- Static queries ---

        public static GameObject selection
        {
            get { return selectedObject; }
            set
            {
                if (selectedObject == value)
                    return;
                if (selectedObject != null)
                {
                    UICamera found = FindForLayer(selectedObject.layer);
                    if (found != null)
                    {
                        activeCamera = found.cameraComponent;
                        selectedObject.SendMessage(UIMessages.SelectMessage, false, UIMessages.DontRequireReceiver);
                        SetHighlight(selectedObject, false);
                    }
                }
                selectedObject = value;
                if (value != null)
                {
                    UICamera found = FindForLayer(value.layer);
                    if (found != null)
                    {
                        activeCamera = found.cameraComponent;
                        SetHighlight(value, true);
                        value.SendMessage(UIMessages.SelectMessage, true, UIMessages.DontRequireReceiver);
                    }
                }
            }
        }

        public static UICamera handler
        {
            get
            {
                foreach (UICamera camera in cameras)
                    if (camera != null && camera.enabled && camera.GameObjectGetter().activeInHierarchy)
                        return camera;
                return null;
            }
        }

        public static Camera handlerCamera
        {
            get
            {
                UICamera found = handler;
                return found != null ? found.cameraComponent : null;
            }
        }

        public static GameObject mouseObject { get { return mouseRecord.under; } }

        public static UICamera FindForLayer(int layer)
        {
            int bit = 1 << (layer & 31);
            foreach (UICamera camera in cameras)
            {
                Camera engineCamera = camera.cameraComponent;
                if (engineCamera != null && (engineCamera.cullingMask & bit) != 0)
                    return camera;
            }
            return null;
        }

        public static int CompareDepthDescending(UICamera a, UICamera b)
        {
            float depthA = DepthOf(a), depthB = DepthOf(b);
            if (depthA < depthB)
                return 1;
            return depthA > depthB ? -1 : 0;
        }

        static float DepthOf(UICamera camera)
        {
            Camera engineCamera = camera.cameraComponent;
            return engineCamera != null ? engineCamera.depth : 0.0f;
        }

        // The first camera (highest depth first) whose viewport holds the point and whose ray hits
        // a collider of its culling mask and receiver mask.
        public static bool RaycastInterface(Vector3 screenPosition, ref RaycastHit hit)
        {
            foreach (UICamera camera in cameras)
            {
                if (!camera.enabled || !camera.GameObjectGetter().activeInHierarchy)
                    continue;
                Camera engineCamera = camera.cameraComponent;
                if (engineCamera == null)
                    continue;
                activeCamera = engineCamera;
                Vector3 viewport = engineCamera.ScreenToViewportPoint(screenPosition);
                if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f)
                    continue;
                Ray ray = engineCamera.ScreenPointToRay(screenPosition);
                float length = engineCamera.farClipPlane - engineCamera.nearClipPlane;
                int mask = engineCamera.cullingMask & camera.receiverMask;
                RaycastHit found;
                if (Physics.RaycastRay(ray, out found, length, mask))
                {
                    hit = found;
                    lastRaycastHit = found;
                    return true;
                }
            }
            return false;
        }

        public static void SetHighlight(GameObject target, bool on)
        {
            if (target == null)
                return;
            for (int i = highlightEntries.Count - 1; i >= 0; --i)
            {
                HighlightCount entry = highlightEntries[i];
                if (entry == null || entry.target == null)
                {
                    highlightEntries.RemoveAt(i);
                    continue;
                }
                if (entry.target != target)
                    continue;
                if (on)
                    ++entry.count;
                else if (--entry.count < 1)
                {
                    highlightEntries.RemoveAt(i);
                    target.SendMessage(UIMessages.HoverMessage, false, UIMessages.DontRequireReceiver);
                }
                return;
            }
            if (!on)
                return;
            highlightEntries.Add(new HighlightCount { target = target, count = 1 });
            target.SendMessage(UIMessages.HoverMessage, true, UIMessages.DontRequireReceiver);
        }

        public static int KeyDirection(int up1, int up2, int down1, int down2)
        {
            if (Input.GetKeyDownInt(up1) || Input.GetKeyDownInt(up2))
                return 1;
            if (Input.GetKeyDownInt(down1) || Input.GetKeyDownInt(down2))
                return -1;
            return 0;
        }

        // +1 or -1 while the axis is held past the threshold, at most once per repeat delay; the one
        // pacing time serves both axes.
        public static int AxisDirection(string axisName)
        {
            float now = Time.realtimeSinceStartup;
            if (nextAxisEventTime >= now)
                return 0;
            float value = Input.GetAxis(axisName);
            if (value > AxisThreshold)
            {
                nextAxisEventTime = now + AxisRepeatDelay;
                return 1;
            }
            if (value < -AxisThreshold)
            {
                nextAxisEventTime = now + AxisRepeatDelay;
                return -1;
            }
            return 0;
        }

        public static void ClearHighlights() { highlightEntries.Clear(); }

        // --- Instance ---

        public Camera cameraComponent
        {
            get
            {
                if (cachedCamera == null)
                    cachedCamera = GetComponent<Camera>();
                return cachedCamera;
            }
        }

        public bool isHandler { get { return handler == this; } }

        public MouseOrTouch GetPointerRecord(int id)
        {
            MouseOrTouch record;
            if (!pointerRecords.TryGetValue(id, out record))
            {
                record = new MouseOrTouch();
                pointerRecords.Add(id, record);
            }
            return record;
        }

        public void ForgetPointer(int id) { pointerRecords.Remove(id); }

        public void SetTooltipVisible(bool show)
        {
            tooltipDueTime = 0.0f;
            if (tooltipTarget == null)
                return;
            tooltipTarget.SendMessage(UIMessages.TooltipMessage, show, UIMessages.DontRequireReceiver);
            if (!show)
                tooltipTarget = null;
        }

        void HideTooltip()
        {
            if (tooltipTarget != null)
                SetTooltipVisible(false);
        }

        void Awake()
        {
            ApplyPlatformSettings(Application.platform);
            mouseRecord.position = Input.mousePosition;
            cameras.Add(this);
            cameras.Sort(CompareDepthDescending);
            if (receiverMask == -1)
                receiverMask = cameraComponent.cullingMask;
        }

        void ApplyPlatformSettings(int platform)
        {
            switch (platform)
            {
                case PlatformAndroid:
                case PlatformIPhone:
                    mouseInput = false;
                    touchInput = true;
                    keyboardInput = false;
                    controllerInput = false;
                    break;
                case PlatformConsoleA:
                case PlatformConsoleB:
                    mouseInput = false;
                    touchInput = false;
                    keyboardInput = false;
                    controllerInput = true;
                    break;
                case PlatformDesktopA:
                case PlatformDesktopB:
                    mouseStandsInForTouch = true;
                    break;
            }
        }

        void OnDestroy()
        {
            if (Application.isLoadingLevel && releaseTextureCache != null)
                releaseTextureCache();
            cameras.Remove(this);
        }

        void Update()
        {
            if (!Application.isPlaying || !isHandler)
                return;
            long frame = Time.frameCount;
            if (frame != lastResetFrame)
            {
                lastResetFrame = frame;
                pointerHitThisFrame = false;
            }
            if (mouseInput || (touchInput && mouseStandsInForTouch))
                PollMouse();
            if (touchInput)
                PollTouches();
            if (keyboardInput && selectedObject != null && Input.GetKeyDownInt(KeyEscape))
                selection = null;
            if (selectedObject != null)
            {
                DispatchTypedText();
                DispatchKeys();
            }
            if (mouseInput && mouseRecord.hovered != null)
            {
                float scroll = Input.GetAxis(scrollAxis);
                if (scroll != 0.0f)
                    mouseRecord.hovered.SendMessage(UIMessages.ScrollMessage, scroll, UIMessages.DontRequireReceiver);
                if (tooltipDueTime != 0.0f && tooltipDueTime < Time.realtimeSinceStartup)
                {
                    tooltipTarget = mouseRecord.hovered;
                    SetTooltipVisible(true);
                }
            }
        }

        void FixedUpdate()
        {
            if (!mouseInput || !Application.isPlaying || !isHandler)
                return;
            RaycastHit hit = new RaycastHit();
            mouseRecord.under = RaycastInterface(Input.mousePosition, ref hit) ? hit.ColliderGetter().GameObjectGetter() : null;
        }

        // The object under the point, or none; notes whether any pointer hit one this frame.
        static GameObject CastForPointer(Vector3 position)
        {
            RaycastHit hit = new RaycastHit();
            GameObject under = RaycastInterface(position, ref hit) ? hit.ColliderGetter().GameObjectGetter() : null;
            pointerHitThisFrame |= under != null;
            return under;
        }

        // A press pins the camera of its start for the rest of the press.
        static void PinPressCamera(MouseOrTouch record, bool pressed)
        {
            if (pressed)
                record.pressCamera = activeCamera;
            else if (record.pressedObject != null)
                activeCamera = record.pressCamera;
        }

        public void PollMouse()
        {
            for (int button = 0; button < 3; ++button)
            {
                bool pressed = Input.GetMouseButtonDown(button);
                bool released = Input.GetMouseButtonUp(button);
                activePointerId = -1 - button;
                lastPointerPosition = Input.mousePosition;
                Vector3 moved = lastPointerPosition - mouseRecord.position;
                mouseRecord.delta = new Vector2(moved.x, moved.y);
                if (pressed || released || Time.timeScale == 0.0f)
                    mouseRecord.under = CastForPointer(lastPointerPosition);
                PinPressCamera(mouseRecord, pressed);
                if (mouseRecord.position != lastPointerPosition)
                {
                    if (tooltipDueTime != 0.0f)
                        tooltipDueTime = Time.realtimeSinceStartup + tooltipDelay;
                    else
                        HideTooltip();
                    mouseRecord.position = lastPointerPosition;
                }
                DispatchPointer(mouseRecord, pressed, released);
            }
        }

        public void PollTouches()
        {
            int count = Input.touchCount;
            for (int i = 0; i < count; ++i)
            {
                Touch touch = Input.GetTouch(i);
                int finger = touch.IdGetter();
                activePointerId = finger;
                MouseOrTouch record = GetPointerRecord(finger);
                int phase = touch.StateGetter();
                bool pressed = phase == PhaseBegan;
                bool released = phase == PhaseEnded || phase == PhaseCanceled;
                Vector2 position = touch.PositionGetter();
                record.position = new Vector3(position.x, position.y, 0.0f);
                record.delta = touch.DeltaGetter();
                lastPointerPosition = record.position;
                if (pressed || released)
                    record.under = CastForPointer(record.position);
                PinPressCamera(record, pressed);
                DispatchPointer(record, pressed, released);
                if (released)
                    ForgetPointer(finger);
            }
        }

        void DispatchTypedText()
        {
            string typed = Input.inputString;
            if (keyboardInput && Input.GetKeyDownInt(KeyDelete))
                typed += DeletionCharacter;
            if (string.IsNullOrEmpty(typed))
                return;
            HideTooltip();
            selectedObject.SendMessage(UIMessages.InputMessage, typed, UIMessages.DontRequireReceiver);
        }

        public void DispatchKeys()
        {
            bool submitDown = (keyboardInput && (Input.GetKeyDownInt(KeyReturn) || Input.GetKeyDownInt(KeySpace))) ||
                              (controllerInput && Input.GetKeyDownInt(ControllerSubmit));
            bool submitUp = (keyboardInput && (Input.GetKeyUpInt(KeyReturn) || Input.GetKeyUpInt(KeySpace))) ||
                            (controllerInput && Input.GetKeyUpInt(ControllerSubmit));
            if (submitDown || submitUp)
            {
                activePointerId = KeyPointerId;
                keyRecord.under = selectedObject;
                keyRecord.hovered = selectedObject;
                DispatchPointer(keyRecord, submitDown, submitUp);
            }

            int vertical = (keyboardInput ? KeyDirection(KeyW, KeyUp, KeyS, KeyDown) : 0) +
                           (controllerInput ? AxisDirection(UIMessages.VerticalAxis) : 0);
            int horizontal = (keyboardInput ? KeyDirection(KeyD, KeyRight, KeyA, KeyLeft) : 0) +
                             (controllerInput ? AxisDirection(UIMessages.HorizontalAxis) : 0);
            if (vertical != 0)
                SendKey(vertical > 0 ? KeyUp : KeyDown);
            if (horizontal != 0)
                SendKey(horizontal > 0 ? KeyRight : KeyLeft);
            if (keyboardInput && Input.GetKeyDownInt(KeyTab))
                SendKey(KeyTab);
            if (controllerInput && Input.GetKeyUpInt(ControllerBack))
                SendKey(KeyEscape);
        }

        // A key message to the selection; a message handler may have cleared it meanwhile.
        static void SendKey(int key)
        {
            if (selectedObject != null)
                selectedObject.SendMessage(UIMessages.KeyMessage, key, UIMessages.DontRequireReceiver);
        }

        public void DispatchPointer(MouseOrTouch record, bool pressed, bool released)
        {
            if (record.pressedObject == null && record.hovered != record.under && record.hovered != null)
            {
                HideTooltip();
                SetHighlight(record.hovered, false);
            }

            if (record.pressedObject != null && record.delta.LengthGetter() != 0.0f)
            {
                HideTooltip();
                record.totalDelta += record.delta;
                record.pressedObject.SendMessage(UIMessages.DragMessage, record.delta, UIMessages.DontRequireReceiver);
                float threshold = record == mouseRecord ? MouseClickThreshold : TouchClickThreshold;
                if (record.totalDelta.LengthGetter() > threshold)
                    record.stillClick = false;
            }

            if (pressed)
                Press(record);
            if (released)
                Release(record);

            if (mouseInput && record.pressedObject == null && record.hovered != record.under)
            {
                tooltipDueTime = Time.realtimeSinceStartup + tooltipDelay;
                record.hovered = record.under;
                SetHighlight(record.hovered, true);
            }
        }

        void Press(MouseOrTouch record)
        {
            HideTooltip();
            record.pressedObject = record.under;
            record.stillClick = true;
            record.totalDelta = Vector2.Zero;
            if (record.pressedObject != null)
                record.pressedObject.SendMessage(UIMessages.PressMessage, true, UIMessages.DontRequireReceiver);
            if (record.pressedObject != selectedObject)
            {
                HideTooltip();
                selection = null;
            }
        }

        void Release(MouseOrTouch record)
        {
            HideTooltip();
            GameObject pressedObject = record.pressedObject;
            if (pressedObject != null)
            {
                pressedObject.SendMessage(UIMessages.PressMessage, false, UIMessages.DontRequireReceiver);
                if (pressedObject == record.hovered)
                    pressedObject.SendMessage(UIMessages.HoverMessage, true, UIMessages.DontRequireReceiver);
                if (pressedObject == record.under)
                {
                    if (pressedObject != selectedObject)
                    {
                        selectedObject = pressedObject;
                        pressedObject.SendMessage(UIMessages.SelectMessage, true, UIMessages.DontRequireReceiver);
                    }
                    if (record.stillClick)
                        pressedObject.SendMessage(UIMessages.ClickMessage, pressedObject, UIMessages.DontRequireReceiver);
                }
                else
                {
                    if (record.under != null)
                        record.under.SendMessage(UIMessages.DropMessage, pressedObject, UIMessages.DontRequireReceiver);
                    SetHighlight(pressedObject, false);
                }
            }
            record.pressedObject = null;
        }
    }
}
