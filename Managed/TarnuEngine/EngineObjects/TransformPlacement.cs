// Where a transform stands for a renderer that draws it flat: the world position and rotation, the
// product of its local scale and its ancestors' (this transform's first, then each parent's in
// turn) and its game object's layer. Filled by Transform.GetPlacement in one engine call.
namespace TarnuEngine
{
    public struct TransformPlacement
    {
        public Vector3 position;
        public Quaternion rotation;
        public Vector3 scaleProduct;
        public int layer;
    }
}
