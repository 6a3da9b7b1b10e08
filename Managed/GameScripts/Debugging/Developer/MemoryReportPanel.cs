#if TARNU_DEVELOPMENT_BUILD
// A development panel over the game: how many engine objects of some kinds are alive, and buttons
// that release unused assets and write reports (loaded textures, asset bundles, objects by type)
// into the persistent data folder.
using System;
using System.Collections.Generic;
using System.IO;
using GameScripts.Net;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Debugging
{
    public class MemoryReportPanel : MonoBehaviour
    {
        public const string TextureReportName = "texture_report.txt";
        public const string BundleReportName = "bundle_report.txt";
        public const string ObjectReportName = "object_report.txt";
        public const string UnloadLabel = "Unload unused assets";
        public const string TextureReportLabel = "Texture report";
        public const string BundleReportLabel = "Bundle report";
        public const string ReleaseBundlesLabel = "Release bundles";
        public const string ObjectReportLabel = "Object report";
        public const string Separator = ", ";
        const string TextureLinePrefix = "Texture: ";
        const string MemoryLinePrefix = "Managed memory (MiB): ";

        public static string ReportPath(string name) { return Path.Combine(Application.persistentDataPath, name); }

        void OnGUI()
        {
            GUIAutoLayout.OpenArea(new Rect(50.0f, 50.0f, 300.0f, 350.0f), GUI.SkinGetter().BoxStyleGetter());
            Count("Objects: ", Object.FindObjectsOfType(typeof(Object)));
            Count("Textures: ", Object.FindObjectsOfType(typeof(Texture)));
            Count("Textures loaded: ", Resources.FindObjectsOfTypeAll(typeof(Texture)));
            Count("Meshes: ", Object.FindObjectsOfType(typeof(Mesh)));
            Count("Materials: ", Object.FindObjectsOfType(typeof(Material)));
            Count("Audio clips: ", Object.FindObjectsOfType(typeof(AudioClip)));
            Count("Game objects: ", Object.FindObjectsOfType(typeof(GameObject)));
            Count("Game objects loaded: ", Resources.FindObjectsOfTypeAll(typeof(GameObject)));
            Count("Components: ", Object.FindObjectsOfType(typeof(Component)));
            Count("Behaviours: ", Object.FindObjectsOfType(typeof(MonoBehaviour)));
            if (GUIAutoLayout.ButtonText(UnloadLabel))
                Resources.UnloadUnusedAssets();
            if (GUIAutoLayout.ButtonText(TextureReportLabel))
                WriteTextureReport();
            if (GUIAutoLayout.ButtonText(BundleReportLabel))
                WriteBundleReport();
            if (GUIAutoLayout.ButtonText(ReleaseBundlesLabel) && GlobalController.Instance != null && GlobalController.Instance.assetManager != null)
                GlobalController.Instance.assetManager.UnloadAllBundles(false);
            if (GUIAutoLayout.ButtonText(ObjectReportLabel))
                WriteObjectReport();
            GUIAutoLayout.CloseArea();
        }

        static void Count(string label, Object[] found) { GUIAutoLayout.LabelText(label + found.Length); }

        public static void WriteTextureReport()
        {
            using (var writer = new StreamWriter(new FileStream(ReportPath(TextureReportName), FileMode.Create)))
            {
                foreach (Object found in Resources.FindObjectsOfTypeAll(typeof(Texture)))
                {
                    var texture = (Texture)found;
                    Vector2 texel = texture.TexelSizeGetter();
                    string line = TextureLinePrefix + texture.name + Separator + texture.WidthGetter() + Separator + texture.HeightGetter() +
                                  Separator + texel.x + "x" + texel.y;
                    Debug.LogMessage(line);
                    writer.WriteLine(line);
                }
            }
        }

        public static void WriteBundleReport()
        {
            using (var writer = new StreamWriter(new FileStream(ReportPath(BundleReportName), FileMode.Create)))
            {
                foreach (Object found in Resources.FindObjectsOfTypeAll(typeof(AssetBundle)))
                {
                    var bundle = (AssetBundle)found;
                    if (bundle.mainAsset != null)
                        writer.WriteLine(bundle.mainAsset.name);
                    writer.WriteLine(bundle.LoadEverything().Length);
                }
            }
        }

        // Every loaded object counted by its type, after the managed memory in whole MiB.
        public static void WriteObjectReport()
        {
            var counts = new SortedDictionary<string, int>(StringComparer.Ordinal);
            foreach (Object found in Resources.FindObjectsOfTypeAll(typeof(Object)))
            {
                string type = found.GetType().ToString();
                int count;
                counts.TryGetValue(type, out count);
                counts[type] = count + 1;
            }
            using (var writer = new StreamWriter(new FileStream(ReportPath(ObjectReportName), FileMode.Create)))
            {
                writer.WriteLine(MemoryLinePrefix + GC.GetTotalMemory(true) / 1048576);
                foreach (KeyValuePair<string, int> entry in counts)
                    writer.WriteLine(entry.Key + Separator + entry.Value);
            }
        }
    }
}
#endif
