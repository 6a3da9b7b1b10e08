// The material of an icon texture named relative to the icon folder; a name (or value) that names
// no texture falls back to the default icon.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Copies
{
    public static class CopyIcons
    {
        public const string DefaultIconName = "default";

        public static string NameOrDefault(object name)
        {
            var text = name as string;
            if (string.IsNullOrEmpty(text) || !(Resources.LoadByPath(TextureMaterialCache.FolderPrefix + text) is Texture))
                return DefaultIconName;
            return text;
        }

        public static Material MaterialFor(object name)
        {
            return Singleton<TextureMaterialCache>.instance.GetMaterial(NameOrDefault(name), null, false);
        }
    }
}
