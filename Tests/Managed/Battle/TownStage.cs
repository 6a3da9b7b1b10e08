// The sample town (its roster, walkable map 0..1000 by 100..500, actor parents and move marker)
// made from its prefab as the tests' shared scene 10003, with a signed-in local player of class 0
// and a pixel camera at (500, 300) for the roster's touches, on the sample tables; the hub's scene
// state put back afterwards.
using System;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public sealed class TownStage : IDisposable
    {
        public const int TownScene = 10003;
        public const long LocalId = 5001;
        public static readonly Vector3 CameraAt = new Vector3(500f, 300f, -10f);

        readonly SampleTables tables = new SampleTables();
        public readonly ActorStage stage = new ActorStage(false);
        public readonly GameObject town;
        public readonly PlayerRoster roster;
        public readonly Camera camera;

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // beforeStart runs between the roster's creation and its start.
        public TownStage(Action<PlayerRoster> beforeStart = null)
        {
            Hub.currentScene = TownScene;
            Hub.localPlayerInfo = new LocalPlayerInfo(LocalId, 7, "Local", 0);
            GameObject holder = stage.Keep(new GameObject("SceneCamera"));
            camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = Screen.height * 0.5f;
            camera.enabled = false;
            holder.transform.PositionSetter(CameraAt);
            town = stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("shared/town")));
            roster = PlayerRoster.current;
            roster.sceneCamera = camera;
            if (beforeStart != null)
                beforeStart(roster);
            stage.Frames(1);
        }

        // The screen point the camera shows the world point at.
        public static Vector3 ScreenOf(float x, float y)
        {
            return new Vector3(x - CameraAt.x + Screen.width * 0.5f, y - CameraAt.y + Screen.height * 0.5f, 0f);
        }

        // A mouse press and release at the world point, a frame each.
        public void Touch(float x, float y, bool release = true)
        {
            ScriptedInput.MouseTo(ScreenOf(x, y));
            ScriptedInput.MouseButton(0, true);
            stage.Frames(1);
            if (!release)
                return;
            ScriptedInput.MouseButton(0, false);
            stage.Frames(1);
        }

        public static SocketStruct093 Listed(long id, int classNumber = 0)
        {
            return new SocketStruct093 { Field1 = id, Field4 = classNumber, Field12 = new SocketStruct087 { Field1 = 0f, Field2 = 200f, Field3 = 300f } };
        }

        public void Dispose()
        {
            ScriptedInput.ReleaseAll();
            if (town != null)
                Object.DestroyImmediateDefault(town);
            // The released actors' objects go at the end of this frame.
            stage.Frames(1);
            Hub.sceneMembers.Clear();
            Hub.localPlayerInfo = null;
            Hub.currentScene = 0;
            Hub.skipNotice = false;
            GameEventHub.ClearPendingRoute();
            GameEventHub.shownPlayerLimit = 0;
            UICamera.pointerHitThisFrame = false;
            stage.Dispose();
            tables.Dispose();
        }
    }
}
