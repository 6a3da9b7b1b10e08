// The sixteen sprite material modes; a renderer draws with mode 3 unless told otherwise.
namespace SpriteAnim
{
    public enum SpriteMaterialMode
    {
        Mode0, Mode1, Mode2, Mode3, Mode4, Mode5, Mode6, Mode7,
        Mode8, Mode9, Mode10, Mode11, Mode12, Mode13, Mode14, Mode15,
    }
}
