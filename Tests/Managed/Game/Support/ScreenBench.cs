// The screen bench: assets from the built-in resources, the fixture text table, the hub with its log
// recorded and an injected server clock, the stepped frame clock of scripted input, and the
// interface root under which screens are put with the dialog root beside it; every object made under
// the roots and every hub subscriber goes when the bench is disposed. StartServer connects the
// screens to the loopback test server (BenchServer).
// One bench per test:
//   using (var bench = new ScreenBench()) { ... }
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Notices;
using GameStateTests;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class ScreenBench : IDisposable
    {
        readonly HubScope hubScope = new HubScope();
        public readonly BenchClock clock = new BenchClock();
        public readonly GameObject root;
        public readonly GameObject dialogRoot;
        readonly ServerClock previousClock;

        public ScreenBench()
        {
            // The sample data runs from the built-in resources.
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            FixtureTexts.Install();
            clock.UtcTicks = clock.LocalTicks = new DateTime(2026, 12, 16, 12, 0, 0, DateTimeKind.Utc).Ticks;
            previousClock = Hub.serverClock;
            Hub.serverClock = new ServerClock(clock, stamp => {});
            root = new GameObject(ScreenNames.InterfaceRoot);
            dialogRoot = new GameObject(ScreenNames.DialogRoot);
            ResetWaitMask();
            ScreenServices.Install();
            ScriptedInput.Start();
        }

        public static GameEventHub Hub { get { return HubScope.Hub; } }

        // What the hub's operations logged during the test.
        public List<string> HubLogged { get { return hubScope.logged; } }

        // The boot scene's interface camera under the dialog root: a pixel camera with the kit's input, in
        // front of the windows, which stack towards it from z -101.
        public Camera AddInterfaceCamera()
        {
            Camera camera = BenchScreen.AddPixelCamera(dialogRoot, ScreenNames.CameraObject);
            camera.GameObjectGetter().AddComponentOfType<UICamera>();
            camera.TransformGetter().LocalPositionSetter(new Vector3(0f, 0f, -500f));
            return camera;
        }

        // A new object under the interface root.
        public GameObject Child(string name)
        {
            GameObject child = UIKitTools.AddChild(root);
            child.name = name;
            return child;
        }

        // The test server on the bench's scenario; the caller disposes it before the bench.
        public BenchServer StartServer() { return new BenchServer(); }

        // The test server on another scenario of the bench's folder.
        public BenchServer StartServer(string scenario) { return new BenchServer(scenario); }

        public static Vector3 LocalPosition(GameObject target) { return target.transform.LocalPositionGetter(); }

        public void Dispose()
        {
            ScriptedInput.Stop();
            ResetWaitMask();
            TarnuEngine.Object.DestroyImmediateDefault(root);
            TarnuEngine.Object.DestroyImmediateDefault(dialogRoot);
            Hub.serverClock = previousClock;
            hubScope.Dispose();
        }

        // The mask is one for the program: each test starts without one.
        static void ResetWaitMask()
        {
            if (WaitMask.maskObject != null)
                TarnuEngine.Object.DestroyImmediateDefault(WaitMask.maskObject);
            WaitMask.maskObject = null;
            WaitMask.spinner = null;
            WaitMask.maskPrefab = null;
            WaitMask.counting = false;
            WaitMask.remaining = 3f;
        }
    }
}
