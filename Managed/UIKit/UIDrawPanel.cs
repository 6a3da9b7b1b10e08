// The component at the root of an interface tree: its widgets register with it, and it watches
// every transform between itself and them through one node each, so it can tell which widgets moved.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UIDrawPanel : MonoBehaviour
    {
        // Hide flags of the batch objects: hidden in the hierarchy, not saved, not editable; shown
        // in the hierarchy while the debug info asks for geometry.
        const int HiddenBatchFlags = 13;
        const int ShownBatchFlags = 12;
        const string BatchNamePrefix = "_Batch of (";
        const string BatchNameSuffix = ")";
        // 16-bit indices: a mesh holds fewer than 65,536 vertices, so a batch at most this many
        // (whole quads).
        const int MaxBatchVertices = 65532;
        // The spring that pulls content back inside the clip area.
        const float ConstrainSpringStrength = 13.0f;

        Camera layerCamera;
        readonly Dictionary<Transform, PanelNode> nodes = new Dictionary<Transform, PanelNode>(EngineObjectIdentity<Transform>.Instance);
        // The same nodes in an array (each at its listIndex), walked every frame without an enumerator.
        readonly GrowList<PanelNode> nodeList = new GrowList<PanelNode>();
        readonly GrowList<Color> colorBuffer = new GrowList<Color>();
        readonly List<UIDrawBatch> drawCalls = new List<UIDrawBatch>();
        readonly List<Transform> removedTransforms = new List<Transform>();
        Transform cachedTransform;
        readonly GrowList<Vector2> uvBuffer = new GrowList<Vector2>();
        readonly GrowList<Vector3> vertexBuffer = new GrowList<Vector3>();
        readonly List<UIWidget> widgets = new List<UIWidget>();
        // Handed to the batch at the next upload (a fresh set of materials), then cleared.
        public bool recreateMeshOnce;
        // Handed to every batch on each batch update.
        public bool drawCallOption;
        // Handed to every widget's geometry rebuild.
        public bool geometryOption;
        [SerializeField] ClipMode clipping;
        [SerializeField] Vector4 clipRange;
        [SerializeField] Vector2 clipSoftness = new Vector2(40.0f, 40.0f);
        [SerializeField] UIDebugInfo debugInfo;
        // The widget list must be re-sorted.
        bool sortNeeded;
        int lastLayer = -1;
        float matrixTime;
        Vector2 clipMax;
        Vector2 clipMin;
        // Forces the visibility pass of the next update.
        bool checkVisibility;
        // The mesh must be rebuilt.
        bool rebuildNeeded;
        Matrix4x4 worldToLocal = Matrix4x4.IdentityGetter();
        // Widgets keep this panel's object at a fixed depth in front (UIWidget.PinPanelDepth).
        public bool pinDepth = true;
        // Whether the vertex limit was reported (once per panel).
        bool overflowReported;

        // Shared by all panels, used only within one call.
        static readonly List<PanelNode> scratchNodes = new List<PanelNode>();
        static readonly Comparison<UIWidget> DrawOrder = UIWidget.CompareDrawOrder;

        // Reused from rebuild to rebuild: the material of each run and the vertex offset where it
        // starts (one more entry, the total), the material array last handed to the batch, and one
        // index array per sub-mesh.
        readonly List<Material> runMaterials = new List<Material>();
        readonly List<int> runOffsets = new List<int>();
        Material[] uploadedMaterials;
        readonly List<int[]> subMeshIndices = new List<int[]>();

        public List<UIWidget> GetWidgets() { return widgets; }

        public bool IsRebuildNeeded() { return rebuildNeeded; }

        public bool IsSortNeeded() { return sortNeeded; }

        public Transform GetCachedTransform()
        {
            if (ReferenceEquals(cachedTransform, null))
                cachedTransform = TransformGetter();
            return cachedTransform;
        }

        // The node watching the transform, or none.
        public PanelNode GetNode(Transform transform)
        {
            PanelNode node;
            return transform != null && nodes.TryGetValue(transform, out node) ? node : null;
        }

        // The first panel on the transform or one of its ancestors.
        public static UIDrawPanel Find(Transform transform)
        {
            for (; transform != null; transform = transform.parent)
            {
                UIDrawPanel found = transform.GetComponent<UIDrawPanel>();
                if (found != null)
                    return found;
            }
            return null;
        }

        // Registers the widget under the node of its transform; a widget on the panel's own object has
        // no node and is refused.
        public void AddWidget(UIWidget widget)
        {
            if (widget == null)
                return;
            PanelNode node = GetOrCreateNode(widget.GetCachedTransform());
            if (node == null)
            {
                Debug.LogErrorMessage("A widget cannot sit on its draw panel's own object: " + widget.GameObjectGetter().name);
                return;
            }
            node.widget = widget;
            widget.panelNode = node;
            widget.panelNodeOwner = this;
            if (!widgets.Contains(widget))
            {
                widgets.Add(widget);
                rebuildNeeded = true;
                sortNeeded = true;
            }
            widget.RefreshImageSprite();
        }

        // Also called by a widget being destroyed, which already compares equal to none.
        public void RemoveWidget(UIWidget widget)
        {
            if (ReferenceEquals(widget, null))
                return;
            PanelNode node = GetNode(widget.GetCachedTransform());
            if (node != null)
            {
                if (node.VisibleFlag == 1)
                    rebuildNeeded = true;
                RemoveTransform(widget.GetCachedTransform());
            }
            int index = widgets.FindIndex(listed => ReferenceEquals(listed, widget));
            if (index >= 0)
                widgets.RemoveAt(index);
        }

        // A batch of the material changed: rebuild, and re-sort when asked.
        public void MarkMaterialChanged(Material material, bool sort)
        {
            if (material == null)
                return;
            rebuildNeeded = true;
            if (sort)
                sortNeeded = true;
        }

        public bool WatchesTransform(Transform transform)
        {
            return transform == GetCachedTransform() || GetNode(transform) != null;
        }

        // Creates the nodes from the transform up to the first watched one (or the panel); returns the
        // transform's own node, none for the panel's own transform.
        PanelNode GetOrCreateNode(Transform transform)
        {
            PanelNode first = null;
            Transform panelTransform = GetCachedTransform();
            for (; transform != null && transform != panelTransform; transform = transform.parent)
            {
                PanelNode existing = GetNode(transform);
                if (existing != null)
                    return first ?? existing;
                PanelNode created = new PanelNode(transform);
                nodes.Add(transform, created);
                created.listIndex = nodeList.count;
                nodeList.Add(created);
                if (first == null)
                    first = created;
            }
            return first;
        }

        // Removes the transform's node; false when it had none.
        bool DropNode(Transform transform)
        {
            PanelNode node;
            if (!nodes.TryGetValue(transform, out node))
                return false;
            nodes.Remove(transform);
            // The last node takes the dropped one's place.
            int last = nodeList.count - 1;
            PanelNode moved = nodeList.items[last];
            nodeList.items[node.listIndex] = moved;
            moved.listIndex = node.listIndex;
            nodeList.items[last] = null;
            nodeList.count = last;
            ForgetWidgetNode(node);
            return true;
        }

        // The widget of a node being dropped no longer keeps it as its own.
        static void ForgetWidgetNode(PanelNode node)
        {
            if (!ReferenceEquals(node.widget, null) && ReferenceEquals(node.widget.panelNode, node))
            {
                node.widget.panelNode = null;
                node.widget.panelNodeOwner = null;
            }
        }

        // Drops the transform's node and those of its ancestors that only led to it, up to the panel
        // or a transform that carries a widget of its own.
        void RemoveTransform(Transform transform)
        {
            Transform panelTransform = GetCachedTransform();
            while (transform != null && DropNode(transform))
            {
                transform = transform.parent;
                if (transform == null || transform == panelTransform || transform.GetComponent<UIWidget>() != null)
                    break;
            }
        }

        // --- Settings ---

        public ClipMode GetClipping() { return clipping; }

        public void SetClipping(ClipMode mode)
        {
            if (clipping == mode)
                return;
            clipping = mode;
            UpdateDrawCalls();
        }

        public Vector4 GetClipRange() { return clipRange; }

        public void SetClipRange(Vector4 range)
        {
            if (clipRange == range)
                return;
            clipRange = range;
            UpdateDrawCalls();
        }

        public Vector2 GetClipSoftness() { return clipSoftness; }

        public void SetClipSoftness(Vector2 softness)
        {
            if (clipSoftness == softness)
                return;
            clipSoftness = softness;
            UpdateDrawCalls();
        }

        public UIDebugInfo GetDebugInfo() { return debugInfo; }

        public void SetDebugInfo(UIDebugInfo value)
        {
            if (debugInfo == value)
                return;
            debugInfo = value;
            int flags = value == UIDebugInfo.Geometry ? ShownBatchFlags : HiddenBatchFlags;
            foreach (UIDrawBatch batch in GetDrawCalls())
            {
                GameObject holder = batch.GameObjectGetter();
                holder.SetActive(false);
                holder.hideFlags = flags;
                holder.SetActive(true);
            }
        }

        // The batches, after dropping those whose object was destroyed.
        public List<UIDrawBatch> GetDrawCalls()
        {
            for (int i = drawCalls.Count - 1; i >= 0; --i)
                if (drawCalls[i] == null)
                    drawCalls.RemoveAt(i);
            return drawCalls;
        }

        // The lower and upper corner of the clip rectangle in panel space, as last computed.
        public Vector2 GetClipMin() { return clipMin; }

        public Vector2 GetClipMax() { return clipMax; }

        public Matrix4x4 GetWorldToLocal() { return worldToLocal; }

        // --- Content constraints ---

        // The offset that moves the content (panel space) inside the clip area less its soft edges.
        public Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max)
        {
            Vector4 area = SoftClipArea();
            Vector2 offset = UIKitMath.ConstrainRect(new Vector4(min.x, min.y, max.x, max.y), area);
            return new Vector3(offset.x, offset.y, 0.0f);
        }

        // Pulls content whose top lies below the soft top edge up to it; nothing else.
        public Vector3 CalculateTopConstrainOffset(Vector2 min, Vector2 max)
        {
            float top = SoftClipArea().w;
            return max.y < top ? new Vector3(0.0f, top - max.y, 0.0f) : Vector3.Zero;
        }

        // Moves the target (its local position, and the bounds with it) so that its bounds lie
        // inside the soft clip area: at once, or by a spring in real time. True when it had to move.
        public bool ConstrainTargetToBounds(Transform target, ref Bounds bounds, bool immediate)
        {
            return MoveTargetBy(target, ref bounds, CalculateConstrainOffset(Corner(bounds.MinGetter()), Corner(bounds.MaxGetter())), immediate);
        }

        // The same over the bounds of the target's widgets in panel space.
        public bool ConstrainTargetToBounds(Transform target, bool immediate)
        {
            Bounds bounds = UIKitMath.CalculateRelativeWidgetBounds(GetCachedTransform(), target);
            return ConstrainTargetToBounds(target, ref bounds, immediate);
        }

        // Pulls a target whose top lies below the soft top edge up to it.
        public bool ConstrainTargetToTop(Transform target, ref Bounds bounds, bool immediate)
        {
            return MoveTargetBy(target, ref bounds, CalculateTopConstrainOffset(Corner(bounds.MinGetter()), Corner(bounds.MaxGetter())), immediate);
        }

        public bool ConstrainTargetToTop(Transform target, bool immediate)
        {
            Bounds bounds = UIKitMath.CalculateRelativeWidgetBounds(GetCachedTransform(), target);
            return ConstrainTargetToTop(target, ref bounds, immediate);
        }

        static Vector2 Corner(Vector3 point) { return new Vector2(point.x, point.y); }

        bool MoveTargetBy(Transform target, ref Bounds bounds, Vector3 offset, bool immediate)
        {
            if (Vector3.SquaredLength(offset) == 0.0f)
                return false;
            if (immediate)
            {
                target.LocalPositionSetter(target.LocalPositionGetter() + offset);
                bounds.CentreSetter(bounds.CentreGetter() + offset);
                SpringMover spring = target.GetComponent<SpringMover>();
                if (spring != null)
                    spring.enabled = false;
            }
            else
            {
                SpringMover spring = SpringMover.Begin(target.GameObjectGetter(), target.LocalPositionGetter() + offset, ConstrainSpringStrength);
                spring.ignoreTimeScale = true;
                spring.worldSpace = false;
            }
            return true;
        }

        // The clip rectangle shrunk by the softness on every side: (minX, minY, maxX, maxY).
        Vector4 SoftClipArea()
        {
            float halfWidth = clipRange.z * 0.5f, halfHeight = clipRange.w * 0.5f;
            return new Vector4(clipRange.x - halfWidth + clipSoftness.x, clipRange.y - halfHeight + clipSoftness.y,
                               clipRange.x + halfWidth - clipSoftness.x, clipRange.y + halfHeight - clipSoftness.y);
        }

        // --- Queries ---

        public static bool IsWidgetVisible(UIWidget widget)
        {
            return widget.enabled && widget.GameObjectGetter().activeInHierarchy && widget.GetMaterial() != null &&
                   widget.GetColor().a >= 0.001f;
        }

        // Whether a world-space quad overlaps the clip rectangle.
        public bool IsVisible(Vector3 a, Vector3 b, Vector3 c, Vector3 d)
        {
            UpdateTransformMatrix();
            a = worldToLocal.TransformPointAffine(a);
            b = worldToLocal.TransformPointAffine(b);
            c = worldToLocal.TransformPointAffine(c);
            d = worldToLocal.TransformPointAffine(d);
            float minX = Math.Min(Math.Min(a.x, b.x), Math.Min(c.x, d.x));
            float maxX = Math.Max(Math.Max(a.x, b.x), Math.Max(c.x, d.x));
            float minY = Math.Min(Math.Min(a.y, b.y), Math.Min(c.y, d.y));
            float maxY = Math.Max(Math.Max(a.y, b.y), Math.Max(c.y, d.y));
            return !(maxX < clipMin.x || maxY < clipMin.y || clipMax.x < minX || clipMax.y < minY);
        }

        // The batch drawing the material; with create, the first batch (made when there is none)
        // when no batch draws it yet.
        public UIDrawBatch GetDrawCall(Material material, bool create)
        {
            foreach (UIDrawBatch batch in GetDrawCalls())
                if (batch.DrawsMaterial(material))
                    return batch;
            return create ? GetFirstDrawCall() : null;
        }

        // --- Engine messages ---

        protected void Start() { Initialize(); }

        // After every widget's own update of the frame.
        protected void LateUpdate() { FrameUpdate(); }

        public void Initialize()
        {
            lastLayer = GameObjectGetter().layer;
            layerCamera = UIKitTools.FindCameraForLayer(lastLayer);
        }

        protected void OnEnable()
        {
            for (int i = 0; i < widgets.Count; ++i)
                AddWidget(widgets[i]);
            checkVisibility = true;
        }

        protected void OnDisable()
        {
            for (int i = drawCalls.Count - 1; i >= 0; --i)
                if (drawCalls[i] != null)
                    DestroyImmediate(drawCalls[i].GameObjectGetter(), false);
            drawCalls.Clear();
            rebuildNeeded = false;
            foreach (PanelNode node in nodes.Values)
                ForgetWidgetNode(node);
            nodes.Clear();
            nodeList.Release();
        }

        // --- The frame ---

        public void FrameUpdate()
        {
            UpdateTransformMatrix();
            UpdateTransforms();
            int layer = GameObjectGetter().layer;
            if (layer != lastLayer)
            {
                lastLayer = layer;
                layerCamera = UIKitTools.FindCameraForLayer(layer);
                SetChildLayer(GetCachedTransform(), layer);
                foreach (UIDrawBatch batch in GetDrawCalls())
                    batch.GameObjectGetter().layer = layer;
            }
            UpdateWidgets();
            if (sortNeeded)
            {
                sortNeeded = false;
                widgets.Sort(DrawOrder);
            }
            if (rebuildNeeded)
            {
                Fill();
                rebuildNeeded = false;
            }
            checkVisibility = false;
            UpdateDrawCalls();
        }

        // The world-to-panel matrix and the clip corners, at most once per real-time value.
        public void UpdateTransformMatrix()
        {
            float time = Time.realtimeSinceStartup;
            if (time != 0.0f && time == matrixTime)
                return;
            matrixTime = time;
            worldToLocal = GetCachedTransform().WorldToLocalMatrixGetter();
            if (clipping == ClipMode.None)
                return;
            var size = new Vector2(clipRange.z, clipRange.w);
            if (size.x == 0.0f)
                size.x = layerCamera != null ? layerCamera.pixelWidth : Screen.width;
            if (size.y == 0.0f)
                size.y = layerCamera != null ? layerCamera.pixelHeight : Screen.height;
            var half = new Vector2(size.x * 0.5f, size.y * 0.5f);
            clipMin = new Vector2(clipRange.x - half.x, clipRange.y - half.y);
            clipMax = new Vector2(clipRange.x + half.x, clipRange.y + half.y);
        }

        // Marks the nodes that moved, drops those of destroyed transforms, and re-evaluates the
        // visibility of the widgets at or below a moved node.
        void UpdateTransforms()
        {
            bool moved = false;
            PanelNode[] watched = nodeList.items;
            int count = nodeList.count;
            for (int i = 0; i < count; ++i)
            {
                PanelNode node = watched[i];
                bool changed;
                if (!node.ReadChange(out changed))
                    removedTransforms.Add(node.transform);
                else if (changed)
                {
                    node.changeFlag = 1;
                    moved = true;
                }
                else
                    node.changeFlag = -1;
            }
            for (int i = 0; i < removedTransforms.Count; ++i)
                DropNode(removedTransforms[i]);
            removedTransforms.Clear();
            if (!moved && !checkVisibility)
                return;
            watched = nodeList.items;
            count = nodeList.count;
            for (int i = 0; i < count; ++i)
            {
                PanelNode node = watched[i];
                if (ReferenceEquals(node.widget, null))
                    continue;
                if (node.changeFlag == -1)
                    node.changeFlag = ResolveChangeState(node);
                if (node.changeFlag != 1)
                    continue;
                // A node just seen active has its widget enabled, on an active object, with alpha
                // above 0.001: only the material remains to be asked.
                bool shown = node.lastActive ? node.widget.GetMaterial() != null : node.widget != null && IsWidgetVisible(node.widget);
                int visible = shown ? 1 : 0;
                if (visible == 1 || node.VisibleFlag != 0)
                {
                    node.VisibleFlag = visible;
                    rebuildNeeded = true;
                }
            }
        }

        // A node whose own transform did not move takes the state of the nearest watched ancestor
        // that knows its state (0 at the first unwatched one); the ancestors passed take it too.
        int ResolveChangeState(PanelNode node)
        {
            if (node.changeFlag != -1)
                return node.changeFlag;
            int state = 0;
            for (Transform t = node.transform.parent; t != null; t = t.parent)
            {
                PanelNode above = GetNode(t);
                if (above == null)
                    break;
                if (above.changeFlag != -1)
                {
                    state = above.changeFlag;
                    break;
                }
                scratchNodes.Add(above);
            }
            for (int i = 0; i < scratchNodes.Count; ++i)
                scratchNodes[i].changeFlag = state;
            scratchNodes.Clear();
            return state;
        }

        void UpdateWidgets()
        {
            PanelNode[] watched = nodeList.items;
            int count = nodeList.count;
            for (int i = 0; i < count; ++i)
            {
                PanelNode node = watched[i];
                if (node.VisibleFlag != 1 || node.widget == null)
                    continue;
                if (node.widget.RebuildGeometry(worldToLocal, node.changeFlag == 1, geometryOption))
                    rebuildNeeded = true;
            }
        }

        // Rebuilds the batch mesh from the visible widgets in draw order, one sub-mesh per run of
        // one material. The buffers are emptied on every way out, so no rebuild appends to the last.
        void Fill()
        {
            for (int i = widgets.Count - 1; i >= 0; --i)
                if (widgets[i] == null)
                    widgets.RemoveAt(i);
            CollectRuns();
            if (vertexBuffer.count == 0)
            {
                if (drawCalls.Count > 0 && drawCalls[0] != null)
                    DestroyImmediate(drawCalls[0].GameObjectGetter(), false);
                if (drawCalls.Count > 0)
                    drawCalls.RemoveAt(0);
                return;
            }
            UIDrawBatch batch = GetFirstDrawCall();
            if (batch == null)
            {
                drawCalls.RemoveAt(0);
                ClearBuffers();
                return;
            }
            Upload(batch);
            ClearBuffers();
        }

        // Appends the visible widgets' geometry and records where each material run starts.
        void CollectRuns()
        {
            runMaterials.Clear();
            runOffsets.Clear();
            runOffsets.Add(0);
            Material current = null;
            for (int i = 0; i < widgets.Count; ++i)
            {
                UIWidget widget = widgets[i];
                if (widget.VisibleFlag != 1)
                    continue;
                // The widget's own node as the panel registered it (dropped nodes are forgotten), else
                // the lookup, which finds none for a widget no longer watched.
                PanelNode node = ReferenceEquals(widget.panelNodeOwner, this) ? widget.panelNode : GetNode(widget.GetCachedTransform());
                // A node seen active by this frame's transform pass is on an active object; only the
                // others ask the engine.
                if (node != null && !node.lastActive && !node.gameObject.activeInHierarchy)
                    continue;
                if (node == null)
                {
                    if (widget.GameObjectGetter().activeInHierarchy)
                        Debug.LogErrorWithContext("A widget of the draw panel is no longer watched by it: " +
                                                  UIKitTools.GetHierarchyPath(widget.GameObjectGetter()), this);
                    continue;
                }
                Material material = widget.GetMaterial();
                if (vertexBuffer.count + widget.GetGeometry().panelPositions.count > MaxBatchVertices)
                {
                    ReportOverflow();
                    break;
                }
                if (!ReferenceEquals(current, null) && !ReferenceEquals(current, material))
                {
                    runMaterials.Add(current);
                    runOffsets.Add(vertexBuffer.count);
                }
                current = material;
                widget.AppendGeometry(vertexBuffer, uvBuffer, colorBuffer);
            }
            if (vertexBuffer.count > 0)
            {
                runMaterials.Add(current);
                runOffsets.Add(vertexBuffer.count);
            }
        }

        void ReportOverflow()
        {
            if (overflowReported)
                return;
            overflowReported = true;
            Debug.LogErrorWithContext("The draw panel's widgets need more than " + MaxBatchVertices +
                                      " vertices; the widgets beyond are not drawn", this);
        }

        void Upload(UIDrawBatch batch)
        {
            Mesh mesh = batch.Set(UploadMaterials(), recreateMeshOnce);
            recreateMeshOnce = false;
            mesh.vertices = vertexBuffer.ToArray();
            mesh.uv = uvBuffer.ToArray();
            mesh.colors = colorBuffer.ToArray();
            int subMeshes = runMaterials.Count;
            mesh.subMeshCount = subMeshes;
            for (int i = 0; i < subMeshes; ++i)
            {
                int first = runOffsets[i];
                int n = runOffsets[i + 1] - first;
                int[] indices = SubMeshIndexArray(i, n / 2 * 3);
                int k = 0;
                for (int v = first; v + 3 < first + n; v += 4)
                {
                    indices[k++] = v;
                    indices[k++] = v + 1;
                    indices[k++] = v + 2;
                    indices[k++] = v + 2;
                    indices[k++] = v + 3;
                    indices[k++] = v;
                }
                mesh.SetTriangles(indices, i);
            }
            mesh.RecalculateBounds();
        }

        // The material array of the runs: the one handed to the batch last time while the runs keep
        // their materials, so an unchanged panel allocates none.
        Material[] UploadMaterials()
        {
            bool same = uploadedMaterials != null && uploadedMaterials.Length == runMaterials.Count;
            for (int i = 0; same && i < runMaterials.Count; ++i)
                same = ReferenceEquals(uploadedMaterials[i], runMaterials[i]);
            if (!same)
                uploadedMaterials = runMaterials.ToArray();
            return uploadedMaterials;
        }

        int[] SubMeshIndexArray(int subMesh, int length)
        {
            while (subMeshIndices.Count <= subMesh)
                subMeshIndices.Add(null);
            int[] indices = subMeshIndices[subMesh];
            if (indices == null || indices.Length != length)
                subMeshIndices[subMesh] = indices = new int[length];
            return indices;
        }

        void ClearBuffers()
        {
            vertexBuffer.Clear();
            uvBuffer.Clear();
            colorBuffer.Clear();
        }

        // The first batch, made on its own hidden object at the scene root when there is none; none
        // when the first one was destroyed from outside.
        UIDrawBatch GetFirstDrawCall()
        {
            if (drawCalls.Count == 0)
            {
                var holder = new GameObject(BatchNamePrefix + GameObjectGetter().name + BatchNameSuffix);
                holder.hideFlags = debugInfo == UIDebugInfo.Geometry ? ShownBatchFlags : HiddenBatchFlags;
                holder.layer = GameObjectGetter().layer;
                drawCalls.Add(holder.AddComponentOfType<UIDrawBatch>());
            }
            return drawCalls[0];
        }

        // Hands the clip settings to the batches and keeps their pose on the panel's, each batch a
        // tenth of a unit further back per depth index.
        void UpdateDrawCalls()
        {
            Vector4 range = Vector4.Zero;
            if (clipping != ClipMode.None)
                range = new Vector4(clipRange.x, clipRange.y, clipRange.z * 0.5f, clipRange.w * 0.5f);
            if (range.z == 0.0f)
                range.z = Screen.width * 0.5f;
            if (range.w == 0.0f)
                range.w = Screen.height * 0.5f;
            Transform panel = GetCachedTransform();
            Vector3 position = panel.PositionGetter();
            Quaternion rotation = panel.RotationGetter();
            Vector3 scale = panel.LossyScaleGetter();
            foreach (UIDrawBatch batch in GetDrawCalls())
            {
                batch.SetClipMode(clipping);
                batch.SetClipRange(range);
                batch.SetClipSoftness(clipSoftness);
                batch.SetExtraPass(drawCallOption);
                Transform placed = batch.TransformGetter();
                placed.PositionSetter(new Vector3(position.x, position.y, position.z - 0.1f * batch.depthIndex * scale.z));
                placed.RotationSetter(rotation);
                placed.LocalScaleSetter(scale);
            }
        }

        // Gives every descendant the layer, except nested panels and what lies below them.
        public static void SetChildLayer(Transform parent, int layer)
        {
            for (int i = 0; i < parent.childCount; ++i)
            {
                Transform child = parent.GetChild(i);
                if (child.GetComponent<UIDrawPanel>() != null)
                    continue;
                child.GameObjectGetter().layer = layer;
                SetChildLayer(child, layer);
            }
        }
    }
}
