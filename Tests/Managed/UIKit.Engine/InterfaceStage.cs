// The scene the dispatcher tests share: two orthographic interface cameras over the 256 x 256
// screen (one world unit a pixel, world (0, 0) at screen (128, 128)), the higher one drawing layer
// 8 and the lower one layer 9, and box-collider objects on those layers that record the interface
// messages they receive.
using System.Collections.Generic;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    public class InterfaceStage
    {
        public const int HighLayer = 8;
        public const int LowLayer = 9;
        public readonly KitScene scene = new KitScene();
        public readonly UICamera high;
        public readonly UICamera low;

        public InterfaceStage()
        {
            ResetDispatcher();
            MessageRecorder.log.Clear();
            ScriptedInput.Start();
            high = MakeCamera("high camera", 2.0f, HighLayer);
            low = MakeCamera("low camera", 1.0f, LowLayer);
            // The mouse rests outside every object until a test moves it.
            ScriptedInput.MouseTo(new Vector3(250.0f, 250.0f, 0.0f));
        }

        public UICamera MakeCamera(string name, float depth, int layer)
        {
            GameObject holder = scene.Make(name, null);
            holder.transform.PositionSetter(new Vector3(0.0f, 0.0f, -10.0f));
            var camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.depth = depth;
            camera.cullingMask = 1 << layer;
            return holder.AddComponentOfType<UICamera>();
        }

        // Every input kind on, as on a desktop with a controller.
        public void EnableAllInput()
        {
            foreach (UICamera camera in new[] { high, low })
                camera.mouseInput = camera.keyboardInput = camera.controllerInput = camera.touchInput = true;
        }

        // Keys and the controller on beside the touches (touches also move the emulated mouse, so
        // the mouse stays off where touches drive a test).
        public void EnableKeys()
        {
            foreach (UICamera camera in new[] { high, low })
                camera.keyboardInput = camera.controllerInput = true;
        }

        // A recording object whose collider covers the rectangle centred at (x, y).
        public GameObject MakeTarget(string name, float x, float y, float width, float height, int layer)
        {
            GameObject target = scene.Make(name, null);
            target.layer = layer;
            target.transform.PositionSetter(new Vector3(x, y, 0.0f));
            var box = (BoxCollider)target.AddComponent("BoxCollider");
            box.SizeSetter(new Vector3(width, height, 1.0f));
            MessageRecorder.On(target);
            return target;
        }

        public static Vector3 Screen(float x, float y) { return new Vector3(128.0f + x, 128.0f + y, 0.0f); }

        public List<string> Log { get { return MessageRecorder.log; } }

        public void Dispose()
        {
            ScriptedInput.ReleaseAll();
            scene.Dispose();
            ResetDispatcher();
            ScriptedInput.MouseTo(new Vector3(250.0f, 250.0f, 0.0f));
            ScriptedInput.Frame();
            ScriptedInput.Stop();
        }

        // The dispatcher's shared state lives as long as the process: each test starts it afresh.
        static void ResetDispatcher()
        {
            UICamera.selection = null;
            UICamera.ClearHighlights();
            UICamera.mouseRecord = new UICamera.MouseOrTouch();
            UICamera.keyRecord = new UICamera.MouseOrTouch();
            UICamera.nextAxisEventTime = 0.0f;
            UICamera.releaseTextureCache = null;
        }
    }
}
