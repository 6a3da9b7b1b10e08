// Where a transform stands for a renderer that draws it flat: the world position and rotation, the
// product of its local scale and its ancestors' (this transform's first, then each parent's in
// turn) and its game object's layer. Filled by Transform.GetPlacement in one engine call.
namespace TarnuEngine
{
    /// <summary>Where a transform stands for a renderer that draws it flat: world position and rotation, the product of its and its ancestors' local scales, and its game object's layer (see Transform.GetPlacement).</summary>
    public struct TransformPlacement
    {
        /// <summary>The world position.</summary>
        public Vector3 position;
        /// <summary>The world rotation.</summary>
        public Quaternion rotation;
        /// <summary>The local scale multiplied by each ancestor's local scale in turn.</summary>
        public Vector3 scaleProduct;
        /// <summary>The game object's layer.</summary>
        public int layer;
    }
}
