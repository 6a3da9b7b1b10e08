// What a batching mesh builder asks of a registered renderer before gathering it: show or hide
// itself (or its visibility areas) for a viewer and a range.
namespace SpriteAnim
{
    public interface ISpriteCullable
    {
        void UpdateVisibility(float viewerX, float viewerY, float viewerZ, float range);
    }
}
