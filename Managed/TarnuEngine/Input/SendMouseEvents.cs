// Mouse messages to game objects: each frame the engine asks which object is under the pointer,
// through each camera's GUI layer and a physics ray cast, and the objects' scripts hear when the
// pointer enters, stays over and leaves them and when the button is pressed, dragged and released.
namespace TarnuEngine
{
    /// <summary>A game object under the mouse pointer and the camera through which it was found; the empty record has both null.</summary>
    public struct MouseHitRecord
    {
        /// <summary>The game object under the pointer, or null.</summary>
        public GameObject target;
        /// <summary>The camera through which the target was found, or null.</summary>
        public Camera camera;

        /// <summary>A record of the target and the camera.</summary>
        public MouseHitRecord(GameObject target, Camera camera)
        {
            this.target = target;
            this.camera = camera;
        }

        /// <summary>Sends the named message to the target's script components (those without such a method are skipped).</summary>
        public void SendMessage(string name) { target.SendMessage(name, null, 1); }

        /// <summary>Whether both the target and the camera are live objects.</summary>
        public static bool IsSet(MouseHitRecord hit) { return hit.target != null && hit.camera != null; }

        /// <summary>Whether the two records hold the same target and camera (two destroyed objects count as the same).</summary>
        public static bool Same(MouseHitRecord a, MouseHitRecord b) { return a.target == b.target && a.camera == b.camera; }
    }

    /// <summary>Sends the mouse messages (OnMouseEnter, OnMouseOver, OnMouseExit, OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton) to the game objects under the pointer; the engine calls it once per frame.</summary>
    public class SendMouseEvents
    {
        const int kGUIHit = 0;
        const int kPhysicsHit = 1;
        // Layer 2 never takes part in mouse ray casts.
        const int kIgnoreRaycastLayerBit = 4;

        const string kMouseDown = "OnMouseDown";
        const string kMouseUpAsButton = "OnMouseUpAsButton";
        const string kMouseUp = "OnMouseUp";
        const string kMouseDrag = "OnMouseDrag";
        const string kMouseOver = "OnMouseOver";
        const string kMouseExit = "OnMouseExit";
        const string kMouseEnter = "OnMouseEnter";

        static MouseHitRecord[] m_LastHit;
        static MouseHitRecord[] m_MouseDownHit;

        /// <summary>Does nothing: the class's members are static.</summary>
        public SendMouseEvents() {}

        static SendMouseEvents()
        {
            m_LastHit = new MouseHitRecord[2];
            m_MouseDownHit = new MouseHitRecord[2];
        }

        /// <summary>Called by the engine each frame: finds the GUI element and the collider under the pointer through every camera (none when mouseUsed is not 0, as the GUI took the mouse) and sends the messages; skipRenderTextureCameras not 0 leaves out cameras that draw into a texture.</summary>
        public static void DoSendMouseEvents(int mouseUsed, int skipRenderTextureCameras)
        {
            MouseHitRecord[] hits = new MouseHitRecord[2];
            Vector3 mousePosition = Input.mousePosition;
            Camera[] cameras = Camera.allCameras;
            if (mouseUsed == 0)
            {
                foreach (Camera camera in cameras)
                    FindHits(camera, mousePosition, skipRenderTextureCameras != 0, hits);
            }
            for (int kind = 0; kind < 2; ++kind)
                DispatchForKind(kind, hits[kind]);
        }

        static void FindHits(Camera camera, Vector3 mousePosition, bool skipRenderTextureCameras, MouseHitRecord[] hits)
        {
            if (skipRenderTextureCameras && camera.targetTexture != null)
                return;
            if (!camera.PixelRectGetter().ContainsPoint(mousePosition))
                return;
            GUILayer layer = (GUILayer)camera.GetComponent(typeof(GUILayer));
            if (layer != null)
            {
                GUIElement element = layer.HitTest(mousePosition);
                if (element != null)
                    hits[kGUIHit] = new MouseHitRecord(element.GameObjectGetter(), camera);
            }
            if (camera.eventMask == 0)
                return;
            float far = camera.farClipPlane;
            if (far > 0)
            {
                Ray ray = camera.ScreenPointToRay(mousePosition);
                RaycastHit hit;
                int mask = camera.cullingMask & camera.eventMask & ~kIgnoreRaycastLayerBit;
                if (Physics.RaycastRay(ray, out hit, far, mask))
                {
                    Collider collider = hit.ColliderGetter();
                    Rigidbody body = collider.attachedRigidbody;
                    GameObject target = body != null ? body.GameObjectGetter() : collider.GameObjectGetter();
                    hits[kPhysicsHit] = new MouseHitRecord(target, camera);
                    return;
                }
            }
            int clearFlags = camera.clearFlags;
            if (clearFlags == 1 || clearFlags == 2)
                hits[kPhysicsHit] = new MouseHitRecord();
        }

        /// <summary>Sends the button and hover messages of one kind of hit (0 GUI element, 1 collider) for this frame's hit.</summary>
        public static void DispatchForKind(int kind, MouseHitRecord hit)
        {
            bool down = Input.GetMouseButtonDown(0);
            bool held = Input.GetMouseButton(0);
            MouseHitRecord pressed = m_MouseDownHit[kind];
            if (down)
            {
                if (MouseHitRecord.IsSet(hit))
                {
                    m_MouseDownHit[kind] = hit;
                    hit.SendMessage(kMouseDown);
                }
            }
            else if (!held)
            {
                if (MouseHitRecord.IsSet(pressed))
                {
                    if (MouseHitRecord.Same(hit, pressed))
                        pressed.SendMessage(kMouseUpAsButton);
                    pressed.SendMessage(kMouseUp);
                    m_MouseDownHit[kind] = new MouseHitRecord();
                }
            }
            else if (MouseHitRecord.IsSet(pressed))
                pressed.SendMessage(kMouseDrag);

            MouseHitRecord last = m_LastHit[kind];
            if (MouseHitRecord.Same(hit, last))
            {
                if (MouseHitRecord.IsSet(hit))
                    hit.SendMessage(kMouseOver);
            }
            else
            {
                if (MouseHitRecord.IsSet(last))
                    last.SendMessage(kMouseExit);
                if (MouseHitRecord.IsSet(hit))
                {
                    hit.SendMessage(kMouseEnter);
                    hit.SendMessage(kMouseOver);
                }
            }
            m_LastHit[kind] = hit;
        }
    }
}
