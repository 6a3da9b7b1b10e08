// The control pad's faces: the skin's pad pictures (textures of their own, drawn whole by the
// immediate-mode GUI) loaded by resource path when the pad wakes, since a scene's script fields
// cannot name textures of another data file. A button takes touches within its face's size, so a
// picture that is missing is logged and leaves its control untouchable rather than faceless.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class PadFaces : MonoBehaviour
    {
        public VirtualJoystick joystick;
        public SkillButton attackButton;
        public SkillButton[] skillButtons = new SkillButton[0];
        public string basePath = "ui/pad base";
        public string knobPath = "ui/pad knob";
        public string arrowPath = "ui/pad arrow";
        public string attackPath = "ui/pad attack";
        public string skillPath = "ui/pad skill";

        void Awake()
        {
            if (joystick != null)
            {
                joystick.baseTexture = Load(basePath);
                joystick.knobTexture = Load(knobPath);
                joystick.arrowTexture = Load(arrowPath);
            }
            if (attackButton != null)
                attackButton.frameTexture = Load(attackPath);
            Texture skill = Load(skillPath);
            foreach (SkillButton button in skillButtons)
                if (button != null)
                    button.frameTexture = skill;
        }

        static Texture Load(string path)
        {
            var texture = Resources.LoadByPath(path) as Texture;
            if (texture == null)
                Debug.LogErrorMessage("The control pad has no picture at " + path);
            return texture;
        }
    }
}
