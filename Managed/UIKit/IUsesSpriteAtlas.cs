// A widget that draws sprites of an atlas: the atlas makes it look its sprites up again whenever the
// atlas it names changes its effective content.
namespace UIKit
{
    public interface IUsesSpriteAtlas
    {
        UISpriteAtlas GetAtlas();
        void SetAtlas(UISpriteAtlas atlas);
    }
}
