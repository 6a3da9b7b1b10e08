// The casts the dispatcher raycast benchmark times: the interface raycast through two interface
// cameras (the higher one missing, the lower one hitting) against one direct physics ray through
// the hitting camera. Each run reports the managed bytes it allocated.
using System;
using TarnuEngine;
using UIKit;

namespace UIKitBenchmarks
{
    public static class DispatcherCasts
    {
        public const int CastsPerRun = 1000;
        static Camera lower;
        static readonly Vector3 Point = new Vector3(128.0f, 128.0f, 0.0f);

        static Camera MakeCamera(string name, float depth, int layer)
        {
            var holder = new GameObject(name);
            holder.transform.PositionSetter(new Vector3(0.0f, 0.0f, -10.0f));
            var camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.depth = depth;
            camera.cullingMask = 1 << layer;
            holder.AddComponentOfType<UICamera>();
            return camera;
        }

        // A grid of box-collider buttons on layer 9 under the lower camera; nothing on layer 8.
        public static void MakeStage(int buttons)
        {
            MakeCamera("upper", 2.0f, 8);
            lower = MakeCamera("lower", 1.0f, 9);
            for (int i = 0; i < buttons; ++i)
            {
                var button = new GameObject("button" + i);
                button.layer = 9;
                button.transform.PositionSetter(new Vector3(i % 10 * 24 - 120, i / 10 * 24 - 120, 0));
                ((BoxCollider)button.AddComponent("BoxCollider")).SizeSetter(new Vector3(20, 20, 1));
            }
        }

        public static bool Hits()
        {
            RaycastHit hit = new RaycastHit();
            return UICamera.RaycastInterface(Point, ref hit);
        }

        public static long InterfaceCasts()
        {
            long before = GC.GetTotalMemory(false);
            RaycastHit hit = new RaycastHit();
            for (int i = 0; i < CastsPerRun; ++i)
                UICamera.RaycastInterface(Point, ref hit);
            return GC.GetTotalMemory(false) - before;
        }

        public static long DirectCasts()
        {
            long before = GC.GetTotalMemory(false);
            RaycastHit hit;
            for (int i = 0; i < CastsPerRun; ++i)
            {
                Ray ray = lower.ScreenPointToRay(Point);
                Physics.RaycastRay(ray, out hit, lower.farClipPlane - lower.nearClipPlane, lower.cullingMask);
            }
            return GC.GetTotalMemory(false) - before;
        }
    }
}
