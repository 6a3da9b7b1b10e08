// The engine script on a draw panel's hidden batch object: it owns the mesh the panel fills (two,
// used in turn, so the engine can still draw last frame's while the panel fills the other), the
// mesh filter and renderer, and the materials, with clipped copies over the clipping variant of
// each shader that receive the panel's clip rectangle before every rendering. The panel's draw
// call (UIDrawCall).
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKit
{
    public class UIDrawBatch : MonoBehaviour
    {
        // Shader-name suffixes of the clipping variants, by clip mode.
        static readonly string[] ClipSuffixes = { " (hard edge clip)", " (alpha mask clip)", " (soft edge clip)" };
        const string MeshNamePrefix = "Batch mesh of ";
        // The clipped shaders' edge sharpness: (x, y, 0, 0).
        public const string SharpnessProperty = "_ClipSharpness";
        // Hide flag: not saved with the scene.
        const int DontSave = 4;

        Material[] clippedMaterials;
        // The shared materials the clipped array was made from: an entry equal to its source is a
        // widget's material standing in (no variant) and is never destroyed here.
        Material[] clippedSources;
        Mesh meshA;
        Mesh meshB;
        MeshFilter meshFilter;
        Mesh currentMesh;
        Renderer meshRenderer;
        Material[] sharedMaterials;
        ClipMode clipMode;
        Vector4 clipRange;
        Vector2 clipSoftness;
        bool extraPass;
        bool useSecondMesh;
        bool dirty = true;
        // The batch's place among its panel's batches: each one lies 0.1 units further back.
        public int depthIndex;

        public ClipMode GetClipMode() { return clipMode; }

        public void SetClipMode(ClipMode mode)
        {
            if (clipMode == mode)
                return;
            clipMode = mode;
            dirty = true;
        }

        // ClipRange and ClipSoftness: plain get/set pairs, no dirty flag (read every frame).
        // Centre x, centre y, width, height of the clip rectangle, in panel units.
        public Vector4 GetClipRange() { return clipRange; }

        public void SetClipRange(Vector4 range) { clipRange = range; }

        public Vector2 GetClipSoftness() { return clipSoftness; }

        public void SetClipSoftness(Vector2 softness) { clipSoftness = softness; }

        public bool GetExtraPass() { return extraPass; }

        public void SetExtraPass(bool value)
        {
            if (extraPass == value)
                return;
            extraPass = value;
            dirty = true;
        }

        public int TriangleCount() { return currentMesh != null ? currentMesh.vertexCount >> 1 : 0; }

        // The renderer's materials: the clipped copies while clipping, else the shared ones.
        public Material[] GetClippedMaterials() { return clippedMaterials; }

        public bool DrawsMaterial(Material material)
        {
            return sharedMaterials != null && System.Array.IndexOf(sharedMaterials, material) >= 0;
        }

        public Mesh GetCurrentMesh() { return currentMesh; }

        public Renderer GetRenderer() { return meshRenderer; }

        // Hands out the next mesh to fill; the materials are rebuilt only when forced or changed.
        public Mesh Set(Material[] materials, bool force)
        {
            if (meshFilter == null)
                meshFilter = GetComponent<MeshFilter>() ?? GameObjectGetter().AddComponentOfType<MeshFilter>();
            currentMesh = NextMesh();
            meshFilter.mesh = currentMesh;
            if (meshRenderer == null)
                meshRenderer = (GameObjectGetter().GetComponent("MeshRenderer") ?? GameObjectGetter().AddComponent("MeshRenderer")) as Renderer;
            if (force || !SameMaterials(sharedMaterials, materials))
            {
                sharedMaterials = materials;
                UpdateMaterials();
            }
            return currentMesh;
        }

        static bool SameMaterials(Material[] kept, Material[] given)
        {
            if (kept == null || given == null || kept.Length != given.Length)
                return false;
            for (int i = 0; i < kept.Length; ++i)
                if (kept[i] != given[i])
                    return false;
            return true;
        }

        Mesh NextMesh()
        {
            useSecondMesh = !useSecondMesh;
            Mesh chosen = useSecondMesh ? meshA : meshB;
            if (chosen != null)
            {
                chosen.Clear();
                return chosen;
            }
            chosen = new Mesh();
            chosen.hideFlags = DontSave;
            chosen.name = MeshNamePrefix + GameObjectGetter().name;
            if (useSecondMesh)
                meshA = chosen;
            else
                meshB = chosen;
            return chosen;
        }

        void UpdateMaterials()
        {
            if (clipMode != ClipMode.None && sharedMaterials != null)
            {
                DestroyClippedMaterials(true);
                clippedMaterials = new Material[sharedMaterials.Length];
                clippedSources = sharedMaterials;
                for (int i = 0; i < sharedMaterials.Length; ++i)
                    clippedMaterials[i] = ClippedCopy(sharedMaterials[i]);
            }
            else
            {
                DestroyClippedMaterials(false);
                clippedMaterials = null;
                clippedSources = null;
            }
            if (meshRenderer != null)
                meshRenderer.sharedMaterials = clippedMaterials ?? sharedMaterials ?? new Material[0];
        }

        // A copy of the material over its shader's variant for the current mode, or the material
        // itself when the shader has no such variant.
        Material ClippedCopy(Material shared)
        {
            if (shared == null || shared.shader == null)
                return shared;
            string baseName = shared.shader.name;
            foreach (string suffix in ClipSuffixes)
                baseName = baseName.Replace(suffix, "");
            Shader variant = Shader.Find(baseName + ClipSuffixes[(int)clipMode - 1]);
            if (variant == null)
                return shared;
            var copy = new Material(shared);
            copy.shader = variant;
            return copy;
        }

        // Destroys the copies this batch made (never a shared material standing in for one), deferred
        // while rebuilding, else as UIKitTools.Destroy does.
        void DestroyClippedMaterials(bool deferred)
        {
            if (clippedMaterials == null)
                return;
            for (int i = 0; i < clippedMaterials.Length; ++i)
            {
                Material copy = clippedMaterials[i];
                if (copy == null || IsShared(copy, i))
                    continue;
                if (deferred)
                    Object.Destroy(copy, 0.0f);
                else
                    UIKitTools.Destroy(copy);
            }
        }

        bool IsShared(Material material, int index)
        {
            return ReferenceEquals(clippedSources[index], material);
        }

        protected void OnWillRenderObject()
        {
            if (dirty)
            {
                dirty = false;
                UpdateMaterials();
            }
            if (clippedMaterials == null)
                return;
            float width = clipRange.z, height = clipRange.w;
            var offset = new Vector2(-clipRange.x / width, -clipRange.y / height);
            var scale = new Vector2(1.0f / width, 1.0f / height);
            var sharpness = new Vector2(1000.0f, 1000.0f);
            if (clipSoftness.x > 0.0f)
                sharpness.x = width / clipSoftness.x;
            if (clipSoftness.y > 0.0f)
                sharpness.y = height / clipSoftness.y;
            foreach (Material clipped in clippedMaterials)
            {
                if (clipped == null)
                    continue;
                clipped.MainTextureOffsetSetter(offset);
                clipped.MainTextureScaleSetter(scale);
                clipped.SetVectorAsColor(SharpnessProperty, new Vector4(sharpness.x, sharpness.y, 0.0f, 0.0f));
            }
        }

        protected void OnDestroy()
        {
            DestroyNow(meshA);
            DestroyNow(meshB);
            DestroyNow(currentMesh);
            if (clippedMaterials == null)
                return;
            for (int i = 0; i < clippedMaterials.Length; ++i)
                if (!IsShared(clippedMaterials[i], i))
                    DestroyNow(clippedMaterials[i]);
        }

        static void DestroyNow(Object owned)
        {
            if (owned != null)
                Object.DestroyImmediate(owned, false);
        }
    }
}
