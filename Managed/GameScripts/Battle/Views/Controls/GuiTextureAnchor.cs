// Places its object's GUI texture at a position anchored to the screen's edges, in pixels times the
// interface scale, as normalized screen coordinates.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class GuiTextureAnchor : MonoBehaviour
    {
        public int offsetX, offsetY;
        public int textureWidth, textureHeight;
        public int anchorFlags;

        void Start() { Place(); }

        public void Place()
        {
            GUITexture gui = GameObjectGetter().guiTexture;
            if (gui != null && gui.texture != null)
            {
                textureWidth = gui.texture.WidthGetter();
                textureHeight = gui.texture.HeightGetter();
            }
            Vector2 at = ScreenDrawTools.AnchorToViewport((AnchorFlags)anchorFlags, offsetX, offsetY, textureWidth, textureHeight);
            Transform own = TransformGetter();
            Vector3 p = own.PositionGetter();
            own.PositionSetter(new Vector3(at.x, at.y, p.z));
        }
    }
}
