// The simplest controls of the GUI: labels, textures, boxes, push and repeat buttons, toggles.
// Labels, push buttons and toggles are handled and drawn natively; textures, boxes and repeat
// buttons are computed here. Overloads without a style take the family's style from the skin.
using System;

namespace TarnuEngine
{
    public partial class GUI
    {
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, string text) { LabelControl(position, GUIContent.TempText(text), s_Skin.LabelStyleGetter()); }
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, Texture image) { LabelControl(position, GUIContent.TempImage(image), s_Skin.LabelStyleGetter()); }
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, GUIContent content) { LabelControl(position, content, s_Skin.LabelStyleGetter()); }
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, string text, GUIStyle style) { LabelControl(position, GUIContent.TempText(text), style); }
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, Texture image, GUIStyle style) { LabelControl(position, GUIContent.TempImage(image), style); }
        /// <summary>Draws a text or image label (GUI.Label).</summary>
        public static void LabelControl(Rect position, GUIContent content, GUIStyle style) { DoLabel(position, content, style.m_Ptr); }

        internal static void DoLabel(Rect position, GUIContent content, IntPtr style) { INTERNAL_CALL_DoLabel(ref position, content, style); }

        /// <summary>Draws a texture inside the rectangle, scaled as the scale mode says.</summary>
        public static void TextureControl(Rect position, Texture image) { TextureControl(position, image, TextureScaleMode.StretchToFill, true, 0.0f); }
        /// <summary>Draws a texture inside the rectangle, scaled as the scale mode says.</summary>
        public static void TextureControl(Rect position, Texture image, TextureScaleMode scaleMode) { TextureControl(position, image, scaleMode, true, 0.0f); }
        /// <summary>Draws a texture inside the rectangle, scaled as the scale mode says.</summary>
        public static void TextureControl(Rect position, Texture image, TextureScaleMode scaleMode, bool alphaBlend) { TextureControl(position, image, scaleMode, alphaBlend, 0.0f); }

        // Draws in the repaint event only. An imageAspect of 0 takes the texture's own; a NaN
        // aspect falls to the second branch of crop and fit.
        /// <summary>Draws a texture inside the rectangle, scaled as the scale mode says.</summary>
        public static void TextureControl(Rect position, Texture image, TextureScaleMode scaleMode, bool alphaBlend, float imageAspect)
        {
            if (Event.CurrentGetter().type != EventType.Repaint)
                return;
            if (image == null)
            {
                Debug.LogWarningMessage("GUI texture control: the texture is null, nothing is drawn.");
                return;
            }
            if (imageAspect == 0.0f)
                imageAspect = (float)image.WidthGetter() / (float)image.HeightGetter();
            Graphics.InternalDrawTextureArguments arguments = TextureArguments(image, alphaBlend);
            float x = position.XGetter(), y = position.YGetter(), width = position.WidthGetter(), height = position.HeightGetter();
            float destAspect = width / height;
            switch (scaleMode)
            {
                case TextureScaleMode.StretchToFill:
                    arguments.screenRect = position;
                    arguments.sourceRect = new Rect(0, 0, 1, 1);
                    break;
                case TextureScaleMode.ScaleAndCrop:
                    arguments.screenRect = position;
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        arguments.sourceRect = new Rect(0, (1 - s) * 0.5f, 1, s);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        arguments.sourceRect = new Rect(0.5f - s * 0.5f, 0, s, 1);
                    }
                    break;
                case TextureScaleMode.ScaleToFit:
                    arguments.sourceRect = new Rect(0, 0, 1, 1);
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        arguments.screenRect = new Rect(x + width * (1 - s) * 0.5f, y, s * width, height);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        arguments.screenRect = new Rect(x, y + height * (1 - s) * 0.5f, width, s * height);
                    }
                    break;
                default:
                    return;
            }
            Graphics.DrawTexture(ref arguments);
        }

        /// <summary>Draws part of a texture, given in texture coordinates, into the rectangle.</summary>
        public static void TextureRegionControl(Rect position, Texture image, Rect texCoords) { TextureRegionControl(position, image, texCoords, true); }

        // No null check: the engine reports a missing texture.
        /// <summary>Draws part of a texture, given in texture coordinates, into the rectangle.</summary>
        public static void TextureRegionControl(Rect position, Texture image, Rect texCoords, bool alphaBlend)
        {
            if (Event.CurrentGetter().type != EventType.Repaint)
                return;
            Graphics.InternalDrawTextureArguments arguments = TextureArguments(image, alphaBlend);
            arguments.screenRect = position;
            arguments.sourceRect = texCoords;
            Graphics.DrawTexture(ref arguments);
        }

        // The record of a GUI texture draw: no borders, the tint colour, blended or plain.
        static Graphics.InternalDrawTextureArguments TextureArguments(Texture image, bool alphaBlend)
        {
            Graphics.InternalDrawTextureArguments arguments = new Graphics.InternalDrawTextureArguments();
            arguments.texture = image;
            arguments.color = ColorGetter();
            arguments.mat = alphaBlend ? blendMaterial : blitMaterial;
            return arguments;
        }

        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, string text) { BoxControl(position, GUIContent.TempText(text), s_Skin.BoxStyleGetter()); }
        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, Texture image) { BoxControl(position, GUIContent.TempImage(image), s_Skin.BoxStyleGetter()); }
        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, GUIContent content) { BoxControl(position, content, s_Skin.BoxStyleGetter()); }
        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, string text, GUIStyle style) { BoxControl(position, GUIContent.TempText(text), style); }
        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, Texture image, GUIStyle style) { BoxControl(position, GUIContent.TempImage(image), style); }

        // Drawn only; takes no input.
        /// <summary>Draws a box with a text or image (GUI.Box).</summary>
        public static void BoxControl(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.RequireGUIPass();
            int id = GUIUtility.GetControlID(s_BoxHint, ControlFocusKind.Passive);
            if (Event.CurrentGetter().type == EventType.Repaint)
                style.DrawForControl(position, content, id);
        }

        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, string text) { return ButtonControl(position, GUIContent.TempText(text), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, Texture image) { return ButtonControl(position, GUIContent.TempImage(image), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, GUIContent content) { return ButtonControl(position, content, s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, string text, GUIStyle style) { return ButtonControl(position, GUIContent.TempText(text), style); }
        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, Texture image, GUIStyle style) { return ButtonControl(position, GUIContent.TempImage(image), style); }

        // True once: on the release inside of a press that began on the button.
        /// <summary>Draws a button; true in the frame it is clicked (GUI.Button).</summary>
        public static bool ButtonControl(Rect position, GUIContent content, GUIStyle style) { return DoButton(position, content, style.m_Ptr); }

        internal static bool DoButton(Rect position, GUIContent content, IntPtr style) { return INTERNAL_CALL_DoButton(ref position, content, style); }

        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, string text) { return RepeatButtonControl(position, GUIContent.TempText(text), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, Texture image) { return RepeatButtonControl(position, GUIContent.TempImage(image), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, GUIContent content) { return RepeatButtonControl(position, content, s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, string text, GUIStyle style) { return RepeatButtonControl(position, GUIContent.TempText(text), style); }
        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, Texture image, GUIStyle style) { return RepeatButtonControl(position, GUIContent.TempImage(image), style); }
        /// <summary>Draws a button; true in every frame it is held down.</summary>
        public static bool RepeatButtonControl(Rect position, GUIContent content, GUIStyle style) { return RepeatButtonCore(position, content, style, ControlFocusKind.Pointer); }

        // True in every repaint while held with the pointer on it, and on a release inside it.
        internal static bool RepeatButtonCore(Rect position, GUIContent content, GUIStyle style, ControlFocusKind focusType)
        {
            GUIUtility.RequireGUIPass();
            int id = GUIUtility.ControlIdForHintRect(s_RepeatButtonHint, focusType, position);
            Event current = Event.CurrentGetter();
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.ContainsPoint(current.MousePositionGetter()))
                    {
                        GUIUtility.HotControlSetter(id);
                        current.Use();
                    }
                    return false;
                case EventType.MouseUp:
                    if (GUIUtility.HotControlGetter() != id)
                        return false;
                    GUIUtility.HotControlSetter(0);
                    current.Use();
                    return position.ContainsPoint(current.MousePositionGetter());
                case EventType.Repaint:
                    style.DrawForControl(position, content, id);
                    return id == GUIUtility.HotControlGetter() && position.ContainsPoint(current.MousePositionGetter());
                default:
                    return false;
            }
        }

        /// <summary>A toggle of the text in the skin's toggle style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, string text) { return ToggleControl(position, value, GUIContent.TempText(text), s_Skin.ToggleStyleGetter()); }
        /// <summary>A toggle of the image in the skin's toggle style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, Texture image) { return ToggleControl(position, value, GUIContent.TempImage(image), s_Skin.ToggleStyleGetter()); }
        /// <summary>A toggle of the content in the skin's toggle style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, GUIContent content) { return ToggleControl(position, value, content, s_Skin.ToggleStyleGetter()); }
        /// <summary>A toggle of the text in the style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, string text, GUIStyle style) { return ToggleControl(position, value, GUIContent.TempText(text), style); }
        /// <summary>A toggle of the image in the style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, Texture image, GUIStyle style) { return ToggleControl(position, value, GUIContent.TempImage(image), style); }

        /// <summary>A toggle of the content in the style; the value, flipped by a completed click.</summary>
        public static bool ToggleControl(Rect position, bool value, GUIContent content, GUIStyle style)
        {
            int id = GUIUtility.ControlIdForHintRect(s_ToggleHint, ControlFocusKind.Pointer, position);
            return DoToggle(position, id, value, content, style.m_Ptr);
        }

        internal static bool DoToggle(Rect position, int id, bool value, GUIContent content, IntPtr style)
        {
            return INTERNAL_CALL_DoToggle(ref position, id, value, content, style);
        }
    }
}
